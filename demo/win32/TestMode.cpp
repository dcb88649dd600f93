/*
 * Runs the test mode. It shows the form and reports its title, tab texts, edits, button captions,
 * tooltips and first menu item. It then resizes the form through three sizes and selects each tab
 * at each, checking control geometry and saving a BMP per tab and size. Last, it clicks buttons
 * with BM_CLICK and notes the status line after each click. Between steps, settle drains the
 * message queue and repaints, so each measurement and picture sees a window that has handled its
 * pending messages. All findings go to the Report as one hand-built JSON object per line, through
 * json and jsonList.
 */
#include "TestMode.h"

#include "Form.h"
#include "Samples.h"
#include "Texts.h"

#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace demo::win32 {

namespace {

// The buffer has one extra unit for the terminator GetWindowTextW writes, then is cut back to the
// length, so the result carries no trailing null; an empty control gives an empty string.
std::string windowText(HWND control) {
    const int n = ::GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    ::GetWindowTextW(control, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(n));
    return utf8(text);
}

// Lets the window handle everything it was sent and paint itself.
void settle(HWND window) {
    MSG message;
    // Three rounds of draining, repainting and a 50 ms pause give messages posted during painting,
    // such as those from a resize or a tab change, a chance to be handled before the next step
    // measures or captures.
    for (int round = 0; round < 3; ++round) {
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        ::RedrawWindow(window, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ::Sleep(50);
    }
}

// A control's rectangle in the window's client area.
RECT inClient(HWND control, HWND window) {
    // MapWindowPoints treats the RECT as two POINTs, left-top and right-bottom, turning the screen
    // rectangle from GetWindowRect into the window's client coordinates.
    RECT r{};
    ::GetWindowRect(control, &r);
    ::MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Edges count as inside, so a rectangle equal to outer is contained.
bool contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}
// The comparisons are strict, so rectangles that only touch along an edge (a.right == b.left) do
// not intersect.
bool intersects(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string describe(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", static_cast<long>(r.left),
                  static_cast<long>(r.top), static_cast<long>(r.right), static_cast<long>(r.bottom));
    return text;
}

// fontHeight is the LOGFONT lfHeight, which GDI allows to be negative, so callers compare it by
// absolute value.
struct CaptionMeasure {
    int width = 0;
    int height = 0;
    LONG fontHeight = 0;
};

// The caption as the button draws it: its width and height in the button's font (without the "&"
// of its shortcut), and the height of that font.
CaptionMeasure measureCaption(HWND button) {
    // The ampersand only marks the shortcut and is not drawn, so it is removed before measuring:
    // "A&B" is measured as "AB".
    std::wstring text = fromUtf8(windowText(button));
    std::erase(text, L'&');
    HFONT font = reinterpret_cast<HFONT>(::SendMessageW(button, WM_GETFONT, 0, 0));
    LOGFONTW logical{};
    ::GetObjectW(font, sizeof logical, &logical);
    HDC dc = ::GetDC(button);
    // The button's font must be selected into the DC for GetTextExtentPoint32W to measure in it;
    // the old object goes back before the DC is released.
    HGDIOBJ old = ::SelectObject(dc, font);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(button, dc);
    return {size.cx, size.cy, logical.lfHeight};
}

// Walks the direct children in z-order through GW_HWNDNEXT; grandchildren are not visited.
std::vector<HWND> children(HWND parent) {
    std::vector<HWND> found;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        found.push_back(child);
    return found;
}

// What is wrong with the window as it is now, on its current tab.
std::vector<std::string> geometryFaults(const TForm1& form, int tab) {
    // Each problem becomes one message string, and an empty list means the layout passed.
    std::vector<std::string> faults;
    HWND window = form.handle();
    RECT client{};
    ::GetClientRect(window, &client);
    const RECT panel = inClient(form.Panel1, window);
    const RECT status = inClient(form.LinhaStatus, window);
    if (!contains(client, panel)) faults.push_back("o painel sai da janela: " + describe(panel));
    if (!contains(client, status)) faults.push_back("a linha de status sai da janela: " + describe(status));
    // The status line must start at or below the panel's bottom edge.
    if (status.top < panel.bottom) faults.push_back("a linha de status cobre o painel");
    // The panel is on top of whatever lies beneath it.
    const POINT middle{(panel.left + panel.right) / 2, (panel.top + panel.bottom) / 2};
    // ChildWindowFromPointEx gives the child found at the panel's centre, skipping invisible and
    // transparent ones; any window other than Panel1 there counts as covering it.
    if (::ChildWindowFromPointEx(window, middle, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT) != form.Panel1)
        faults.push_back("o painel não está por cima");
    for (HWND image : form.Images)
        if (!contains(panel, inClient(image, window))) faults.push_back("uma figura sai do painel");

    LOGFONTW windowFont{};
    ::GetObjectW(form.font(), sizeof windowFont, &windowFont);
    // Only the sheet of the given tab is scanned, so tab must index TabSheets.
    for (HWND control : children(form.TabSheets[static_cast<std::size_t>(tab)])) {
        // Hidden controls are skipped, since they take no room on screen.
        if (!::IsWindowVisible(control)) continue;
        const RECT r = inClient(control, window);
        const std::string name = "\"" + windowText(control) + "\" " + describe(r);
        if (!contains(client, r)) faults.push_back(name + " sai da janela");
        if (intersects(r, status)) faults.push_back(name + " fica sob a linha de status");
        if (intersects(r, panel)) faults.push_back(name + " fica sob o painel");
        wchar_t kind[32] = {};
        ::GetClassNameW(control, kind, 32);
        // Controls of any class other than WC_BUTTONW skip the caption checks.
        if (std::wstring_view(kind) != WC_BUTTONW) continue;
        const CaptionMeasure caption = measureCaption(control);
        // The margins leave room for the border: a 100×24 button fails when its caption is wider
        // than 92 or taller than 20 pixels.
        if (caption.width > (r.right - r.left) - 8) faults.push_back(name + ": a legenda não cabe no botão");
        if (caption.height > (r.bottom - r.top) - 4)
            faults.push_back(name + ": a legenda é mais alta que o botão");
        // Heights are compared by absolute value because lfHeight may be negative: a caption font
        // of -11 against a window font of -12 is reported as smaller.
        if (std::abs(caption.fontHeight) < std::abs(windowFont.lfHeight))
            faults.push_back(name + ": a legenda tem uma fonte menor que a da janela");
    }
    return faults;
}

// Writes the low bytes of value, least significant first: value 0x36 with bytes 4 gives 36 00 00
// 00.
void writeLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A picture of the window's client area, as a 32-bit BMP, taken from what the window shows; when
// that is blank (a system that keeps no picture of the window), drawn again by PrintWindow.
std::string savePicture(HWND window, const std::wstring& file) {
    RECT client{};
    ::GetClientRect(window, &client);
    // GetClientRect puts left and top at 0, so right and bottom are the width and height.
    const int width = client.right;
    const int height = client.bottom;
    HDC screen = ::GetDC(window);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // The same header is written into the file, so the negative height also makes the BMP store
    // its rows top to bottom.
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP picture = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, picture);
    ::BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    ::GdiFlush();
    const auto* pixels = static_cast<const uint32_t*>(bits);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    bool blank = true;
    // The picture counts as blank when every pixel's colour, the low 24 bits, equals the first
    // pixel's; with no pixels or one pixel it is blank.
    for (std::size_t i = 1; i < count && blank; ++i)
        blank = (pixels[i] & 0xFFFFFF) == (pixels[0] & 0xFFFFFF);
    std::string how = "BitBlt";
    // PrintWindow draws into the same memory DC, overwriting the bits that the file then takes.
    if (blank) {
        ::PrintWindow(window, memory, PW_CLIENTONLY);
        ::GdiFlush();
        how = "PrintWindow";
    }
    std::ofstream out(file.c_str(), std::ios::binary);
    // 32-bit rows need no padding, so the pixel data is exactly width × height × 4 bytes: 800×600
    // gives 1,920,000.
    const uint32_t size = static_cast<uint32_t>(count * 4);
    out.put('B');
    out.put('M');
    // The file size is the 14-byte file header plus the 40-byte info header plus the pixels.
    writeLittleEndian(out, 14 + 40 + size, 4);
    writeLittleEndian(out, 0, 4);
    // The pixels start right after both headers, at offset 54.
    writeLittleEndian(out, 14 + 40, 4);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    out.write(static_cast<const char*>(bits), static_cast<std::streamsize>(size));
    ::SelectObject(memory, old);
    ::DeleteObject(picture);
    ::DeleteDC(memory);
    ::ReleaseDC(window, screen);
    // The stream state is read once after all writes, so any failed write answers "falhou" instead
    // of the capture method.
    return out ? how : "falhou";
}

// The tool is looked up by the button's parent window and the button's handle as its id; the
// 2048-unit buffer receives the text.
std::string tooltipOf(const TForm1& form, HWND button) {
    wchar_t text[2048] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = ::GetParent(button);
    tool.uId = reinterpret_cast<UINT_PTR>(button);
    tool.lpszText = text;
    ::SendMessageW(form.Tooltips, TTM_GETTEXTW, 2048, reinterpret_cast<LPARAM>(&tool));
    return utf8(text);
}

// Each item is escaped by json and the items are joined by commas; an empty vector gives "[]".
std::string jsonList(const std::vector<std::string>& utf8Items) {
    std::string list = "[";
    for (std::size_t i = 0; i < utf8Items.size(); ++i)
        list += (i > 0 ? "," : "") + json(utf8Items[i]);
    return list + "]";
}

// Presses a button through the control itself, as a click does, and notes the status line.
void press(TForm1& form, Report& report, int tab, HWND button) {
    // The tab is selected first so the button is on the visible sheet; the settle after BM_CLICK
    // lets the click's handler update the status line before it is read.
    form.selectTab(tab);
    settle(form.handle());
    report.line("\"tipo\":\"clique\",\"botao\":" + json(windowText(button)));
    ::SendMessageW(button, BM_CLICK, 0, 0);
    settle(form.handle());
    report.line("\"tipo\":\"status\",\"texto\":" + json(windowText(form.LinhaStatus)));
}

// Captions come in Windows-1252 and are compared after conversion to UTF-8, the encoding
// windowText answers; nullptr when no button matches.
HWND buttonWithCaption(const std::vector<HWND>& buttons, std::string_view cp1252Caption) {
    const std::string wanted = utf8(wide(cp1252Caption));
    for (HWND b : buttons)
        if (windowText(b) == wanted) return b;
    return nullptr;
}

} // namespace

std::string json(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Goes Windows-1252 to UTF-16 to UTF-8, then escapes.
std::string jsonCp1252(std::string_view cp1252) {
    return json(utf8(wide(cp1252)));
}

// The file is truncated, so each run starts with an empty report.
Report::Report(const std::wstring& file)
    : out_(file.c_str(), std::ios::binary | std::ios::trunc) {}

void Report::line(const std::string& members) {
    out_ << '{' << members << "}\n";
    // Flushing after each line keeps every line written so far in the file if the program stops
    // early.
    out_.flush();
}

void ReportBoxes::show(BoxKind kind, std::string_view title, std::string_view text) {
    // The cast indexes kinds by BoxKind's numeric value, so this order must match the enum's.
    const char* kinds[] = {"Plain", "Titled", "Notice", "Error"};
    report_.line(std::string("\"tipo\":\"caixa\",\"caixa\":\"") + kinds[static_cast<int>(kind)] +
                 "\",\"titulo\":" + jsonCp1252(title) + ",\"texto\":" + jsonCp1252(text));
}

// Expects a created but unshown form; answers 0 when the report stream is still good at the end, 1
// otherwise.
int runTestMode(TForm1& form, const std::wstring& folder, Report& report) {
    form.opensAddresses = false;
    form.show(SW_SHOWNORMAL);
    ::SetForegroundWindow(form.handle());
    settle(form.handle());
    HWND window = form.handle();

    // What the window shows before anything is pressed.
    std::vector<std::string> tabs;
    // TCM_GETITEMW copies each tab's text into the caller's buffer, at most 128 units.
    for (int i = 0; i < 3; ++i) {
        wchar_t text[128] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 128;
        ::SendMessageW(form.PageControl1, TCM_GETITEMW, static_cast<WPARAM>(i),
                       reinterpret_cast<LPARAM>(&item));
        tabs.push_back(utf8(text));
    }
    std::vector<std::string> edits;
    for (HWND edit : form.Edits)
        edits.push_back(windowText(edit));
    const Size first = form.clientSize();
    const Size least = form.minimumClientSize();
    report.line("\"tipo\":\"janela\",\"titulo\":" + json(windowText(window)) + ",\"abas\":" + jsonList(tabs) +
                ",\"edits\":" + jsonList(edits) + ",\"primeiro\":[" + std::to_string(first.width) + "," +
                std::to_string(first.height) + "],\"minimo\":[" + std::to_string(least.width) + "," +
                std::to_string(least.height) + "]");
    // "aba" is 0 for the record buttons and 1 for the function buttons, the tab indexes that press
    // uses later.
    for (const auto* grid : {&form.recordButtons, &form.functionButtons}) {
        std::vector<std::string> captions;
        std::vector<std::string> hints;
        for (HWND b : *grid) {
            captions.push_back(windowText(b));
            hints.push_back(tooltipOf(form, b));
        }
        report.line(std::string("\"tipo\":\"botoes\",\"aba\":") + (grid == &form.recordButtons ? "0" : "1") +
                    ",\"legendas\":" + jsonList(captions) + ",\"dicas\":" + jsonList(hints));
    }
    wchar_t item[128] = {};
    ::GetMenuStringW(form.PopupMenu1, 0, item, 128, MF_BYPOSITION);
    report.line("\"tipo\":\"menu\",\"itens\":" + jsonList({utf8(item)}) +
                ",\"quantos\":" + std::to_string(::GetMenuItemCount(form.PopupMenu1)));

    // The minimum, the first and a large size, every tab at each; the window cannot be made
    // smaller than its minimum.
    form.resizeClient({least.width / 2, least.height / 2});
    // Asking for half the minimum tests the size limit; the report records the size the window
    // actually took.
    settle(window);
    const Size shrunk = form.clientSize();
    report.line("\"tipo\":\"encolhida\",\"tamanho\":[" + std::to_string(shrunk.width) + "," +
                std::to_string(shrunk.height) + "]");
    const struct {
        const char* name;
        Size size;
    } sizes[] = {{"minimo", least}, {"primeiro", first}, {"grande", {1400, 1000}}};
    // Three sizes times three tabs give nine pictures, named like "aba2-grande.bmp".
    for (const auto& s : sizes) {
        form.resizeClient(s.size);
        settle(window);
        // The size actually reached is reported, not the one asked for.
        const Size now = form.clientSize();
        for (int tab = 0; tab < 3; ++tab) {
            form.selectTab(tab);
            settle(window);
            const std::wstring picture = L"aba" + std::to_wstring(tab) + L"-" + fromUtf8(s.name) + L".bmp";
            const std::string how = savePicture(window, folder + L"\\" + picture);
            std::vector<std::string> faults = geometryFaults(form, tab);
            report.line(std::string("\"tipo\":\"geometria\",\"tamanho\":\"") + s.name + "\",\"largura\":" +
                        std::to_string(now.width) + ",\"altura\":" + std::to_string(now.height) +
                        ",\"aba\":" + std::to_string(tab) + ",\"falhas\":" + jsonList(faults) +
                        ",\"imagem\":" + json(utf8(picture)) + ",\"captura\":\"" + how + "\"");
        }
    }

    // Buttons pressed through the controls, at the first size: the validators and the version,
    // then a session in files of the test's folder: "Registro 10", "Registro 11", a rejected
    // "Registro 71" and "Registro 90".
    form.resizeClient(first);
    settle(window);
    // Buttons whose caption is not found are skipped; the captions are Windows-1252, as
    // buttonWithCaption expects.
    for (const std::string_view caption :
         {std::string_view("CNPJ"), std::string_view("Insc. Est."), versaoCaption})
        if (HWND b = buttonWithCaption(form.functionButtons, caption)) press(form, report, 1, b);
    const std::wstring files[] = {folder + L"\\SEF.txt", folder + L"\\Erro_SEF.txt",
                                  folder + L"\\Log_SEF.txt"};
    // Edits 0, 1 and 2 get the SEF, error and log paths in that order.
    for (std::size_t i = 0; i < 3; ++i)
        ::SetWindowTextW(form.Edits[i], files[i].c_str());
    for (const char* caption : {"Registro 10", "Registro 11", "Registro 71", "Registro 90"}) {
        HWND b = buttonWithCaption(form.recordButtons, caption);
        if (b == nullptr) continue;
        // The picture is taken before "Registro 90" is pressed, so it shows the status line left
        // by the press before it.
        if (std::string_view(caption) == "Registro 90") {
            // The status line of the rejected record, in a picture.
            const std::string how = savePicture(window, folder + L"\\status.bmp");
            report.line("\"tipo\":\"imagem\",\"imagem\":\"status.bmp\",\"captura\":\"" + how + "\"");
        }
        press(form, report, 0, b);
    }

    report.line("\"tipo\":\"fim\"");
    ::DestroyWindow(window);
    // The window is destroyed before the exit code is read from the report.
    return report.good() ? 0 : 1;
}

} // namespace demo::win32
