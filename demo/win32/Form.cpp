/*
 * Builds and runs the demonstration's main Win32 window, which the Core uses as its View and whose
 * clicks are passed into that Core. The constructor registers four window classes, makes the
 * fonts, creates the window and its controls unplaced, measures captions and tab insets, then
 * sizes the window and calls arrange(), which asks demo::place for every rectangle; WM_SIZE calls
 * arrange() again. Pages and the panel are separate windows whose procedures forward WM_COMMAND,
 * WM_CTLCOLORSTATIC and WM_NOTIFY to the main window, so onMessage handles button, link and tab
 * events in one place. Button ids are contiguous runs from firstRecordId and firstFunctionId, and
 * command() maps an id back to its entry in the same list the buttons were built from.
 */
#include "Form.h"

#include "Pictures.h"
#include "Samples.h"
#include "Texts.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <stdexcept>

namespace demo::win32 {

namespace {

// The class names the constructor registers, with windowProc, pageProc, panelProc and pictureProc
// as their procedures in this order.
constexpr const wchar_t* formClass = L"TForm1";
constexpr const wchar_t* pageClass = L"QuelvarPagina";
constexpr const wchar_t* panelClass = L"QuelvarPainel";
constexpr const wchar_t* pictureClass = L"QuelvarImagem";

// Sets only position and size: SWP_NOZORDER keeps the stacking that createControls sets up, and
// SWP_NOACTIVATE leaves the focus where it is.
void place(HWND control, const Rect& r) {
    ::SetWindowPos(control, nullptr, r.x, r.y, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The caption as drawn, without the "&" that marks its shortcut.
std::wstring shownCaption(HWND control) {
    const int n = ::GetWindowTextLengthW(control);
    // GetWindowTextLengthW counts no terminator, so the buffer has one more place for the L'\0'
    // that GetWindowTextW writes, and the resize drops it again.
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    ::GetWindowTextW(control, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(n));
    // Removing each '&' makes the measured text match what the button draws, so "Sai&r" is
    // measured as "Sair".
    std::erase(text, L'&');
    return text;
}

int textWidth(HWND control) {
    HDC dc = ::GetDC(control);
    // A fresh DC does not carry the control's font, so the font set with WM_SETFONT is selected
    // before measuring, and the previous object is put back before the DC is released.
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    const std::wstring text = shownCaption(control);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    // Width in pixels of the caption alone, without the button's borders or margins; measure()
    // keeps the widest.
    return size.cx;
}

} // namespace

void ScreenBoxes::show(BoxKind kind, std::string_view title, std::string_view text) {
    // Any kind other than Notice and Error shows no icon; until setOwner is called, owner_ is null
    // and the box has no owner window.
    UINT icon = 0;
    if (kind == BoxKind::Notice) icon = MB_ICONWARNING;
    if (kind == BoxKind::Error) icon = MB_ICONERROR;
    ::MessageBoxW(owner_, wide(text).c_str(), wide(title).c_str(), MB_OK | icon);
}

// The steps run in the order each one needs: fonts before controls take them, the window before
// its children, the controls before measure() reads their captions, measures_ before arrange() and
// WM_GETMINMAXINFO use it, and the Core last.
TForm1::TForm1(HINSTANCE instance, const Exports& quelvar, Boxes& boxes)
    : instance_(instance) {
    // Loads the common-control classes before any tab, tooltip, button, edit or static control is
    // created.
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_TAB_CLASSES | ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);

    // The classes of the window, its pages, its panel and its pictures, registered once.
    static bool registered = false;
    // The flag is static, so a second TForm1 in the same process skips registration, which would
    // fail for class names already registered.
    if (!registered) {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.hInstance = instance;
        c.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        c.lpfnWndProc = &TForm1::windowProc;
        c.lpszClassName = formClass;
        c.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));
        // Only the main class's failure throws. The later registrations reuse c and keep every
        // field set before them: the page class has no icon, and the panel and picture classes get
        // the white background.
        if (::RegisterClassExW(&c) == 0) throw std::runtime_error("a classe da janela não foi registrada");
        c.hIcon = nullptr;
        c.lpfnWndProc = &TForm1::pageProc;
        c.lpszClassName = pageClass;
        ::RegisterClassExW(&c);
        c.lpfnWndProc = &TForm1::panelProc;
        c.lpszClassName = panelClass;
        c.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
        ::RegisterClassExW(&c);
        c.lpfnWndProc = &TForm1::pictureProc;
        c.lpszClassName = pictureClass;
        ::RegisterClassExW(&c);
        registered = true;
    }

    // The window's font is the system's font of messages and dialogs; bold for "Sai&r" and "v1.0".
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // Every font derives from the message font, so the window follows the user's system settings.
    LOGFONTW base = metrics.lfMessageFont;
    font_ = ::CreateFontIndirectW(&base);
    LOGFONTW bold = base;
    bold.lfWeight = FW_BOLD;
    bold_ = ::CreateFontIndirectW(&bold);
    LOGFONTW big = bold;
    // Doubling lfHeight doubles the size whatever its sign, e.g. -12 becomes -24.
    big.lfHeight = base.lfHeight * 2;
    big_ = ::CreateFontIndirectW(&big);
    LOGFONTW link = base;
    link.lfUnderline = TRUE;
    link_ = ::CreateFontIndirectW(&link);

    // Created at a provisional 808 by 608 with this as the create parameter; windowProc stores it
    // at WM_NCCREATE, before this call returns.
    window_ = ::CreateWindowExW(WS_EX_CONTROLPARENT, formClass, wide(windowCaption).c_str(),
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, 808, 608,
                                nullptr, nullptr, instance, this);
    if (window_ == nullptr) throw std::runtime_error("a janela não foi criada");
    createControls();

    // The size the layout asks for: 808 by 608 pixels of client area, more if the font needs it,
    // centred on the desktop.
    measures_ = measure();
    // initialSize gives a client size; AdjustWindowRectEx adds the frame and caption so that the
    // client area, not the outer window, gets that size.
    const Size start = initialSize(measures_);
    RECT frame{0, 0, start.width, start.height};
    ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
    RECT desk{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &desk, 0);
    const int w = static_cast<int>(frame.right - frame.left);
    const int h = static_cast<int>(frame.bottom - frame.top);
    // Centres within the work area but never left of or above it: with a work area 1920 wide from
    // 0 and a window 824 wide, x is (1920 - 824) / 2 = 548; a window wider than the area gets x =
    // desk.left.
    const int x = static_cast<int>(desk.left) + std::max(0, static_cast<int>(desk.right - desk.left) - w) / 2;
    const int y = static_cast<int>(desk.top) + std::max(0, static_cast<int>(desk.bottom - desk.top) - h) / 2;
    ::SetWindowPos(window_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    // Places every control for the final client size; the pages are created hidden, and
    // selectTab(0) shows the first.
    arrange();
    selectTab(0);

    // Built once every control and measure exists; the View it receives is this window, through
    // the private base.
    core_ = std::make_unique<Core>(quelvar, boxes, static_cast<View&>(*this));
}

TForm1::~TForm1() {
    // The Core is released before the window it uses as its View is destroyed.
    core_.reset();
    // Clearing GWLP_USERDATA makes windowProc pass the messages of destruction, WM_DESTROY
    // included, to DefWindowProcW, so deleting the form posts no WM_QUIT; IsWindow skips this when
    // "Sai&r" or the close box already destroyed the window.
    if (window_ != nullptr && ::IsWindow(window_)) {
        ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        ::DestroyWindow(window_);
    }
    if (PopupMenu1 != nullptr) ::DestroyMenu(PopupMenu1);
    // The fonts are deleted only after the controls that were given them are gone.
    for (HFONT f : {font_, bold_, big_, link_})
        if (f != nullptr) ::DeleteObject(f);
}

void TForm1::show(int how) {
    ::ShowWindow(window_, how);
    ::UpdateWindow(window_);
}

// SS_NOPREFIX draws "&" as written; labels created with an empty Rect get their place from
// arrange().
HWND TForm1::label(HWND parent, std::string_view text, Rect where, HFONT font) {
    HWND control =
        ::CreateWindowExW(0, WC_STATICW, wide(text).c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, where.x,
                          where.y, where.width, where.height, parent, nullptr, instance_, nullptr);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// Each button starts at 113 by 25 at the origin until arrange() places it; the id travels in the
// HMENU argument and comes back as WM_COMMAND's low word.
HWND TForm1::button(HWND page, int id, std::string_view caption, std::string_view hint) {
    HWND control = ::CreateWindowExW(0, WC_BUTTONW, wide(caption).c_str(),
                                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 113, 25, page,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    if (!hint.empty()) {
        // A hint of several lines keeps its lines: the tooltip breaks at "\n" once it has a width.
        hints_.push_back(wide(hint));
        // TTF_IDISHWND makes uId the button's handle, so the tip covers the whole button without a
        // rectangle; TTF_SUBCLASS lets the tooltip watch the button's mouse messages itself.
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = page;
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = hints_.back().data();
        ::SendMessageW(Tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    return control;
}

void TForm1::createControls() {
    // Created at the provisional size; measure() resizes it to 808 by 608 again to read its
    // insets.
    PageControl1 = ::CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                                     808, 608, window_, nullptr, instance_, nullptr);
    ::SendMessageW(PageControl1, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    const std::string_view tabs[] = {sefTab, functionsTab, contactTab};
    // Tabs and pages match index for index, so selectTab(i) shows TabSheets[i] when tab i is
    // chosen.
    for (int i = 0; i < 3; ++i) {
        std::wstring text = wide(tabs[i]);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        ::SendMessageW(PageControl1, TCM_INSERTITEMW, static_cast<WPARAM>(i),
                       reinterpret_cast<LPARAM>(&item));
        // Pages are children of the main window, not of the tab control, so they are siblings laid
        // over it; they start hidden and pass this to pageProc as the create parameter.
        TabSheets[static_cast<std::size_t>(i)] =
            ::CreateWindowExW(WS_EX_CONTROLPARENT, pageClass, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 10, 10,
                              window_, nullptr, instance_, this);
    }

    // Owned by the main window; TTS_NOPREFIX keeps "&" in hints as written.
    Tooltips = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                 WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
    ::SendMessageW(Tooltips, TTM_SETMAXTIPWIDTH, 0, 640);
    ::SendMessageW(Tooltips, TTM_SETDELAYTIME, TTDT_AUTOPOP, 30000);

    // The pages' creators call button(), which adds tools to Tooltips, so the tooltip must exist
    // first.
    createSefPage();
    createFunctionsPage();
    createContactPage();
    createPanel();

    // Read-only and multiline with a vertical scrollbar; mostraStatus replaces its whole text.
    LinhaStatus = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"",
                                    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_CLIPSIBLINGS | ES_MULTILINE |
                                        ES_READONLY | ES_AUTOVSCROLL,
                                    0, 0, 10, 10, window_, nullptr, instance_, nullptr);
    ::SendMessageW(LinhaStatus, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);

    // The tab control lies beneath its pages, the panel and the status line over them.
    ::SetWindowPos(PageControl1, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetWindowPos(Panel1, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetWindowPos(LinhaStatus, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    // Its one item sends WM_COMMAND with sequencia01Id and no control handle, which command() uses
    // to tell it from a button.
    PopupMenu1 = ::CreatePopupMenu();
    ::AppendMenuW(PopupMenu1, MF_STRING, sequencia01Id, wide(sequencia01Caption).c_str());
}

void TForm1::createSefPage() {
    // The labels, edits and buttons all start unplaced; arrange() reads fileLabels_, Edits and
    // recordButtons in the order built here.
    HWND page = TabSheets[0];
    for (std::size_t i = 0; i < 3; ++i) {
        fileLabels_[i] = label(page, fileLabels[i], {}, font_);
        Edits[i] = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, wide(fileDefaults[i]).c_str(),
                                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 176, 21, page,
                                     nullptr, instance_, nullptr);
        ::SendMessageW(Edits[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    // Ids run from firstRecordId in the order of demo::recordButtons(), and "Sai&r" takes the next
    // one: with five records, 1000 to 1004 and then 1005.
    int id = firstRecordId;
    for (const RecordButton& b : demo::recordButtons())
        recordButtons.push_back(button(page, id++, b.caption, b.hint));
    HWND sair = button(page, id, sairCaption, "");
    ::SendMessageW(sair, WM_SETFONT, reinterpret_cast<WPARAM>(bold_), FALSE);
    recordButtons.push_back(sair);
}

void TForm1::createFunctionsPage() {
    HWND page = TabSheets[1];
    // As on the first page, validation ids start at firstFunctionId, and "Versão da DLL" takes the
    // one after the last.
    int id = firstFunctionId;
    for (const ValidationButton& b : demo::validationButtons())
        functionButtons.push_back(button(page, id++, b.caption, b.hint));
    functionButtons.push_back(button(page, id, versaoCaption, versaoHint));
}

void TForm1::createContactPage() {
    // This page's controls have fixed coordinates; arrange() moves only the page itself.
    HWND page = TabSheets[2];
    label(page, vendor, {24, 24, 500, 32}, big_);
    // Each line sits 22 pixels below the previous one: with three lines, y is 72, 94 and 116, then
    // 150 for the site after the gap and 172 for the mail.
    int y = 72;
    for (const std::string_view line : contactLines) {
        label(page, line, {24, y, 500, 18}, font_);
        y += 22;
    }
    y += 12;
    label(page, siteLabel, {24, y, 60, 18}, font_);
    // SS_NOTIFY makes the static send STN_CLICKED in a WM_COMMAND to its page, which pageProc
    // passes on with siteId or mailId.
    site_ = ::CreateWindowExW(0, WC_STATICW, wide(siteText).c_str(), WS_CHILD | WS_VISIBLE | SS_NOTIFY, 88, y,
                              300, 18, page, reinterpret_cast<HMENU>(static_cast<INT_PTR>(siteId)), instance_,
                              nullptr);
    y += 22;
    label(page, mailLabel, {24, y, 60, 18}, font_);
    mail_ = ::CreateWindowExW(0, WC_STATICW, wide(mailText).c_str(), WS_CHILD | WS_VISIBLE | SS_NOTIFY, 88, y,
                              300, 18, page, reinterpret_cast<HMENU>(static_cast<INT_PTR>(mailId)), instance_,
                              nullptr);
    for (HWND link : {site_, mail_})
        ::SendMessageW(link, WM_SETFONT, reinterpret_cast<WPARAM>(link_), FALSE);
}

void TForm1::createPanel() {
    // Starts at panelSize and is then sized by arrange(); panelProc forwards its children's colour
    // requests so they can be painted white like the panel.
    Panel1 = ::CreateWindowExW(WS_EX_STATICEDGE, panelClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0,
                               0, panelSize.width, panelSize.height, window_, nullptr, instance_, this);
    Label1 = label(Panel1, versionLabel, {}, bold_);
    for (std::size_t i = 0; i < 3; ++i) {
        // Each picture keeps its index 0 to 2 in GWLP_USERDATA, and pictureProc reads it back as
        // the Picture to draw.
        Images[i] = ::CreateWindowExW(0, pictureClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, Panel1,
                                      nullptr, instance_, nullptr);
        ::SetWindowLongPtrW(Images[i], GWLP_USERDATA, static_cast<LONG_PTR>(i));
    }
}

// Needs the buttons to exist with their fonts set, since the widths come from their captions.
Measures TForm1::measure() const {
    Measures m;
    for (const std::vector<HWND>* grid : {&recordButtons, &functionButtons})
        for (HWND b : *grid)
            m.widestCaption = std::max(m.widestCaption, textWidth(b));
    HDC dc = ::GetDC(window_);
    HGDIOBJ old = ::SelectObject(dc, font_);
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(window_, dc);
    // A lineHeight of 0 is how arrange() and WM_GETMINMAXINFO know that measuring has not happened
    // yet.
    m.lineHeight = tm.tmHeight + tm.tmExternalLeading;
    // The insets of the tab control's page: its display area inside a control of a known size.
    ::SetWindowPos(PageControl1, nullptr, 0, 0, 808, 608, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT page{0, 0, 808, 608};
    ::SendMessageW(PageControl1, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
    m.pageLeft = page.left;
    m.pageTop = page.top;
    m.pageRight = 808 - page.right;
    m.pageBottom = 608 - page.bottom;
    return m;
}

Size TForm1::clientSize() const {
    RECT client{};
    ::GetClientRect(window_, &client);
    // GetClientRect's left and top are 0, so right and bottom are the width and height.
    return {client.right, client.bottom};
}

// The SetWindowPos below sends WM_SIZE, and onMessage rearranges the controls.
void TForm1::resizeClient(Size size) {
    RECT frame{0, 0, size.width, size.height};
    ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
    const int w = static_cast<int>(frame.right - frame.left);
    const int h = static_cast<int>(frame.bottom - frame.top);
    // The window stays on the desktop: moved up and left as far as its new size needs.
    RECT now{};
    ::GetWindowRect(window_, &now);
    RECT desk{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &desk, 0);
    // Keeps the old corner unless the new size would cross the work area's right or bottom edge,
    // but never goes past its left or top: a right edge of 1920, a width of 900 and a left of 1500
    // give min(1500, 1020) = 1020.
    const int x = std::max(static_cast<int>(desk.left),
                           std::min(static_cast<int>(now.left), static_cast<int>(desk.right) - w));
    const int y = std::max(static_cast<int>(desk.top),
                           std::min(static_cast<int>(now.top), static_cast<int>(desk.bottom) - h));
    ::SetWindowPos(window_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::arrange() {
    // WM_SIZE arrives during creation, before the buttons or the measures exist, and those calls
    // do nothing.
    if (recordButtons.empty() || measures_.lineHeight == 0) return;
    const Size client = clientSize();
    // demo::place gives every rectangle from the client size and the measures; this method only
    // applies them.
    const Placement p = demo::place(client, measures_);
    // The tab control fills the client area, and all three pages get the same rectangle even while
    // hidden, so switching tabs needs no layout.
    place(PageControl1, {0, 0, client.width, client.height});
    for (HWND page : TabSheets)
        place(page, p.page);
    for (std::size_t i = 0; i < 3; ++i) {
        place(fileLabels_[i], p.labels[i]);
        place(Edits[i], p.edits[i]);
    }
    for (std::size_t i = 0; i < recordButtons.size(); ++i)
        place(recordButtons[i], p.records.cell(static_cast<int>(i)));
    for (std::size_t i = 0; i < functionButtons.size(); ++i)
        place(functionButtons[i], p.functions.cell(static_cast<int>(i)));
    place(Panel1, p.panel);
    place(Label1, p.version);
    for (std::size_t i = 0; i < 3; ++i)
        place(Images[i], p.pictures[i]);
    place(LinhaStatus, p.status);
    ::InvalidateRect(window_, nullptr, TRUE);
}

// Called for TCN_SELCHANGE and by the constructor; an index outside 0 to 2 hides every page.
void TForm1::selectTab(int index) {
    ::SendMessageW(PageControl1, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    for (std::size_t i = 0; i < TabSheets.size(); ++i)
        ::ShowWindow(TabSheets[i], static_cast<int>(i) == index ? SW_SHOW : SW_HIDE);
}

std::string TForm1::arquivo(Arquivo which) const {
    // The Arquivo value is cast to an index into Edits.
    HWND edit = Edits[static_cast<std::size_t>(which)];
    const int n = ::GetWindowTextLengthW(edit);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    ::GetWindowTextW(edit, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(n));
    // The text is returned converted by cp1252 into a std::string.
    return cp1252(text);
}

void TForm1::mostraStatus(std::string_view texto) {
    ::SetWindowTextW(LinhaStatus, wide(texto, true).c_str());
}

void TForm1::command(int id, int code, HWND control) {
    // A menu item's WM_COMMAND carries no control handle, which keeps a button with the same id
    // from matching here.
    if (control == nullptr && id == sequencia01Id) {
        core_->clique([this] { core_->sequencia01(); });
        return;
    }
    // Link clicks are consumed even when opensAddresses is off, so the test mode never reaches the
    // shell.
    if ((id == siteId || id == mailId) && code == STN_CLICKED) {
        if (opensAddresses)
            ::ShellExecuteW(window_, L"open", fromUtf8(id == siteId ? siteAddress : mailAddress).c_str(),
                            nullptr, nullptr, SW_SHOWNORMAL);
        return;
    }
    // Past this point only button clicks count; other notifications are ignored.
    if (code != BN_CLICKED) return;
    const auto records = demo::recordButtons();
    const auto validations = demo::validationButtons();
    // The ranges mirror createSefPage and createFunctionsPage: with five records, id 1002 calls
    // registro on records[2] and 1005 is "Sai&r".
    if (id >= firstRecordId && id < firstRecordId + static_cast<int>(records.size())) {
        const RecordButton& b = records[static_cast<std::size_t>(id - firstRecordId)];
        core_->clique([this, &b] { core_->registro(b); });
    } else if (id == firstRecordId + static_cast<int>(records.size())) {
        ::DestroyWindow(window_); // "Sai&r": the window closes, which ends the program
    } else if (id >= firstFunctionId && id < firstFunctionId + static_cast<int>(validations.size())) {
        const ValidationButton& b = validations[static_cast<std::size_t>(id - firstFunctionId)];
        core_->clique([this, &b] { core_->valida(b); });
    } else if (id == firstFunctionId + static_cast<int>(validations.size())) {
        core_->clique([this] { core_->versao(); });
    }
}

void TForm1::contextMenu(int x, int y) {
    // WM_CONTEXTMENU gives -1, -1 when the keyboard, not the mouse, opened the menu.
    if (x == -1 && y == -1) {
        // From the keyboard: at the window's top left corner.
        POINT corner{0, 0};
        ::ClientToScreen(window_, &corner);
        x = corner.x;
        y = corner.y;
    }
    ::TrackPopupMenu(PopupMenu1, TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, 0, window_, nullptr);
}

LRESULT TForm1::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        arrange();
        return 0;
    case WM_GETMINMAXINFO: {
        // Until measure() has run there is no minimum, and the default tracking size applies.
        if (measures_.lineHeight == 0) break;
        const Size least = minimumSize(measures_);
        RECT frame{0, 0, least.width, least.height};
        ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        // minimumSize is for the client area; converting it to a frame size makes a drag stop
        // there.
        info->ptMinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
        return 0;
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // The tab control is a child of the main window, so its notifications come here directly.
        if (header->hwndFrom == PageControl1 && header->code == TCN_SELCHANGE) {
            selectTab(static_cast<int>(::SendMessageW(PageControl1, TCM_GETCURSEL, 0, 0)));
            return 0;
        }
        break;
    }
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_CONTEXTMENU:
        // The casts to short keep the sign, since coordinates are negative on a monitor left of or
        // above the primary one.
        contextMenu(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return 0;
    case WM_CTLCOLORSTATIC: {
        HWND control = reinterpret_cast<HWND>(lParam);
        HDC dc = reinterpret_cast<HDC>(wParam);
        // Links reach here forwarded from the contact page: blue text with the page's button-face
        // colour behind it.
        if (control == site_ || control == mail_) {
            ::SetTextColor(dc, RGB(0x1F, 0x4E, 0x9A));
            ::SetBkMode(dc, TRANSPARENT);
            // Brushes from GetSysColorBrush and GetStockObject belong to the system, so returning
            // them needs no cleanup.
            return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
        }
        // Children of the panel, such as Label1, get a white background to match the panel class.
        if (::GetParent(control) == Panel1) {
            ::SetBkColor(dc, RGB(255, 255, 255));
            return reinterpret_cast<LRESULT>(::GetStockObject(WHITE_BRUSH));
        }
        break;
    }
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return ::DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // CreateWindowExW sends WM_NCCREATE before it returns, so window_ is set here for the messages
    // that follow during creation; earlier messages find no form and go to DefWindowProcW.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<TForm1*>(create->lpCreateParams)->window_ = hwnd;
    }
    auto* form = reinterpret_cast<TForm1*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (form == nullptr) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    try {
        return form->onMessage(message, wParam, lParam);
    } catch (...) {
        // Nothing escapes into the system's message dispatch; the core shows the errors of clicks.
        return 0;
    }
}

// The pages pass their buttons' clicks, their labels' colours and the links' clicks to the window.
LRESULT CALLBACK TForm1::pageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Pages and the panel both pass this as their create parameter, stored here for the forwarding
    // below.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<TForm1*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Forwarding keeps wParam and lParam, so the main window sees the original control id, handle
    // and notification code.
    if (form != nullptr && form->window_ != nullptr &&
        (message == WM_COMMAND || message == WM_CTLCOLORSTATIC || message == WM_NOTIFY))
        return ::SendMessageW(form->window_, message, wParam, lParam);
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::panelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The panel needs the same forwarding; only its class's background differs.
    return pageProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::pictureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // GWLP_USERDATA holds the index set in createPanel, read as the Picture to draw.
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        HDC dc = ::BeginPaint(hwnd, &paint);
        RECT area{};
        ::GetClientRect(hwnd, &area);
        drawPicture(dc, area, static_cast<Picture>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
        ::EndPaint(hwnd, &paint);
        return 0;
    }
    // drawPicture fills the whole area itself, so skipping the erase avoids painting the
    // background twice and the flicker that comes with it.
    if (message == WM_ERASEBKGND) return 1;
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace demo::win32
