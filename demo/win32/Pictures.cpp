/*
 * Draws the three pictures of the panel with GDI, each scaled to whatever rectangle it gets.
 * drawPicture paints the rectangle white, saves the DC and moves the viewport origin to its
 * corner, so each drawer works in coordinates from 0 to width and from 0 to height. Each drawer
 * creates its own pens, brushes and fonts, selects the previous objects back in and deletes its
 * own before returning.
 */
#include "Pictures.h"

#include <algorithm>

namespace demo::win32 {

namespace {

// Shared by the drawers; the blue is the same as the link colour in the main window.
const COLORREF blue = RGB(0x1F, 0x4E, 0x9A);
const COLORREF green = RGB(0x2E, 0x9E, 0x4F);
const COLORREF lightGreen = RGB(0x5C, 0xC0, 0x78);
const COLORREF red = RGB(0xC6, 0x2E, 0x2E);
const COLORREF paper = RGB(0xFB, 0xFB, 0xF4);
const COLORREF ink = RGB(0x55, 0x5B, 0x66);

// A pen of that width with round ends and joins.
HPEN roundPen(COLORREF color, int width) {
    LOGBRUSH brush{BS_SOLID, color, 0};
    // A geometric pen is needed for round caps and joins; a width of 0 or less from a tiny picture
    // becomes 1.
    return ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                          static_cast<DWORD>(std::max(1, width)), &brush, 0, nullptr);
}

// The vendor's mark: a blue Q whose tail is a green tick.
void mark(HDC dc, int width, int height) {
    // The mark fills 80% of the smaller side, centred: in 100 by 80, side is 64, the square starts
    // at (18, 8), the centre is (50, 40), and the ring pen is 8 wide (64 * 14 / 100 truncated).
    const int side = std::min(width, height) * 8 / 10;
    const int left = (width - side) / 2;
    const int top = (height - side) / 2;
    const int cx = left + side / 2;
    const int cy = top + side / 2;
    HPEN ring = roundPen(blue, side * 14 / 100);
    HGDIOBJ old = ::SelectObject(dc, ring);
    // The ring from 60 degrees round to 0, leaving the lower right open for the tail.
    ::Arc(dc, left, top, left + side, top + side, cx + side / 4, cy - side * 43 / 100, cx + side / 2, cy);
    HPEN tail = roundPen(green, side * 12 / 100);
    ::SelectObject(dc, tail);
    // In hundredths of side, the tick starts just right of and below the centre, dips, then rises
    // up and to the right beyond the ring.
    const POINT tick[] = {{cx + side * 2 / 100, cy + side * 12 / 100},
                          {cx + side * 20 / 100, cy + side * 30 / 100},
                          {cx + side * 62 / 100, cy - side * 22 / 100}};
    ::Polyline(dc, tick, 3);
    ::SelectObject(dc, old);
    ::DeleteObject(ring);
    ::DeleteObject(tail);
}

// A page of the SEF file: fixed-width lines of digits under the file's name.
void sefFile(HDC dc, int width, int height) {
    // The page is 64% of the width and 90% of the height; fold, the size of the cut corner, is 22%
    // of the page's width.
    const int left = width * 18 / 100;
    const int top = height * 5 / 100;
    const int right = left + width * 64 / 100;
    const int bottom = top + height * 90 / 100;
    const int fold = (right - left) * 22 / 100;
    HPEN pen = ::CreatePen(PS_SOLID, 2, ink);
    HBRUSH brush = ::CreateSolidBrush(paper);
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    HGDIOBJ oldBrush = ::SelectObject(dc, brush);
    const POINT outline[] = {
        {left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}};
    ::Polygon(dc, outline, 5);
    // The crease of the fold, drawn over the polygon's cut corner.
    const POINT corner[] = {{right - fold, top}, {right - fold, top + fold}, {right, top + fold}};
    ::Polyline(dc, corner, 3);

    ::SetBkMode(dc, TRANSPARENT);
    // Negative heights ask for that character height in pixels: for a page 90 high, the title is
    // 11 and the digits 4 (90 * 55 / 1000 truncated).
    HFONT title = ::CreateFontW(-(bottom - top) * 13 / 100, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                VARIABLE_PITCH | FF_SWISS, L"Tahoma");
    // oldFont is the DC's font from before both fonts here, so selecting it back frees both for
    // deletion.
    HGDIOBJ oldFont = ::SelectObject(dc, title);
    ::SetTextColor(dc, blue);
    ::TextOutW(dc, left + 8, top + 6, L"SEF", 3);
    HFONT digits = ::CreateFontW(-(bottom - top) * 55 / 1000, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 FIXED_PITCH | FF_MODERN, L"Courier New");
    ::SelectObject(dc, digits);
    ::SetTextColor(dc, ink);
    const wchar_t* const lines[] = {L"10000000000000", L"11Logradouro",   L"50000020050101",
                                    L"54000000000001", L"88000000001100", L"88000000002800",
                                    L"90000000000000"};
    int y = top + (bottom - top) * 25 / 100;
    for (const wchar_t* line : lines) {
        ::TextOutW(dc, left + 8, y, line, static_cast<int>(::wcslen(line)));
        y += (bottom - top) * 85 / 1000;
    }
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldPen);
    ::SelectObject(dc, oldBrush);
    ::DeleteObject(title);
    ::DeleteObject(digits);
    ::DeleteObject(pen);
    ::DeleteObject(brush);
}

// The statistics of a session: one bar per record type, the rejected part in red.
void statistics(HDC dc, int width, int height) {
    // The axes take 80% of the width and 78% of the height, leaving margins around the bars.
    const int left = width / 10;
    const int top = height / 10;
    const int right = left + width * 8 / 10;
    const int bottom = top + height * 78 / 100;
    HPEN axis = ::CreatePen(PS_SOLID, 2, ink);
    HGDIOBJ oldPen = ::SelectObject(dc, axis);
    ::MoveToEx(dc, left, top, nullptr);
    ::LineTo(dc, left, bottom);
    ::LineTo(dc, right, bottom);
    // Written and rejected lines of six record types, in hundredths of the highest.
    const int written[] = {35, 55, 95, 70, 45, 80};
    const int rejected[] = {0, 10, 5, 15, 0, 5};
    // Six slots across the axis; each bar starts a fifth into its slot and takes six tenths of it,
    // split into a light and a dark green half.
    const int slot = (right - left) / 6;
    for (int i = 0; i < 6; ++i) {
        const int x = left + slot * i + slot / 5;
        const int w = slot * 6 / 10;
        // Heights are percentages of the plot: with a height of 100, the plot runs from 10 to 88;
        // written 95 gives 74 and rejected 5 gives 3, so green spans 14 to 88 and red spans 11 to
        // 14.
        const int ok = (bottom - top) * written[i] / 100;
        const int bad = (bottom - top) * rejected[i] / 100;
        const RECT light{x, bottom - ok, x + w / 2, bottom};
        const RECT dark{x + w / 2, bottom - ok, x + w, bottom};
        const RECT top_{x, bottom - ok - bad, x + w, bottom - ok};
        // Brushes are made and deleted for each bar; FillRect uses the brush it is given, not the
        // selected pen.
        HBRUSH b1 = ::CreateSolidBrush(lightGreen);
        HBRUSH b2 = ::CreateSolidBrush(green);
        HBRUSH b3 = ::CreateSolidBrush(red);
        ::FillRect(dc, &light, b1);
        ::FillRect(dc, &dark, b2);
        // A rejected value of 0 draws no red.
        if (bad > 0) ::FillRect(dc, &top_, b3);
        ::DeleteObject(b1);
        ::DeleteObject(b2);
        ::DeleteObject(b3);
    }
    ::SelectObject(dc, oldPen);
    ::DeleteObject(axis);
}

} // namespace

void drawPicture(HDC dc, const RECT& area, Picture picture) {
    ::FillRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    // One RestoreDC then undoes the viewport origin and the text colour and background mode that
    // the drawers set.
    const int saved = ::SaveDC(dc);
    ::SetViewportOrgEx(dc, area.left, area.top, nullptr);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // Any other value draws nothing on the white background.
    switch (picture) {
    case Picture::mark:
        mark(dc, width, height);
        break;
    case Picture::sefFile:
        sefFile(dc, width, height);
        break;
    case Picture::statistics:
        statistics(dc, width, height);
        break;
    }
    ::RestoreDC(dc, saved);
}

} // namespace demo::win32
