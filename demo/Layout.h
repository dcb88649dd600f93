// Where the window's controls go, for any size of the window, the same for every view: the tab
// control fills the window; the "SEF" tab holds the three labelled edits and the record buttons,
// "Funções Adicionais" the validation buttons; the panel with the pictures lies over the right-hand
// part of the tabs and the status line over their bottom, below everything else.
//
// The window has a minimum size, the one at which all of this fits with four columns of buttons.
// A wider window takes more columns (the grids reflow); a taller one gives the status line more
// lines. A button is as wide as its widest caption needs, never narrower than 113 pixels: a font
// with wider captions makes the buttons and the minimum size grow, so that no caption is ever cut
// or drawn smaller.
#pragma once

#include <array>
#include <cstddef>

namespace demo {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr int right() const { return x + width; } // one past the last column
    constexpr int bottom() const { return y + height; }
    constexpr bool contains(const Rect& r) const {
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    constexpr bool intersects(const Rect& r) const {
        return r.x < right() && x < r.right() && r.y < bottom() && y < r.bottom();
    }
    bool operator==(const Rect&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// What the view measures with its toolkit and its font.
struct Measures {
    int widestCaption = 0; // the widest caption of both grids, in pixels, in each button's own font
    int lineHeight = 0;    // the height of one line of the window's font
    // The page of the tab control inside the window that it fills: the insets of its frame on the
    // left, right and bottom and of the frame and the row of tabs at the top.
    int pageLeft = 0;
    int pageTop = 0;
    int pageRight = 0;
    int pageBottom = 0;
};

// A grid of buttons, in page coordinates, filled row by row.
struct Grid {
    int x = 0;
    int y = 0;
    int columnStep = 0;
    int rowStep = 0;
    int columns = 0;
    Size button;
    int count = 0;
    Rect cell(int index) const;
    int rows() const { return columns > 0 ? (count + columns - 1) / columns : 0; }
    int bottom() const { return rows() > 0 ? y + (rows() - 1) * rowStep + button.height : y; }
    int right() const { return x + (columns - 1) * columnStep + button.width; }
};

struct Placement {
    Rect page;                    // the tab control's page, in the window
    std::array<Rect, 3> labels;   // "Arquivo de SEF:" and the others, in the page
    std::array<Rect, 3> edits;    // in the page
    Grid records;                 // the record buttons and "Sai&r", in the page
    Grid functions;               // the validation buttons and "Versão da DLL", in the page
    Rect panel;                   // in the window
    Rect version;                 // the label "v1.0", in the panel
    std::array<Rect, 3> pictures; // in the panel
    Rect status;                  // in the window
};

// The buttons of each grid: the record buttons and the exit button, the validation buttons and
// the version button.
std::size_t recordGridCount();
std::size_t functionGridCount();

// The window's size at start: 808 by 608 pixels, or the minimum size when that is larger.
Size initialSize(const Measures& m);
Size minimumSize(const Measures& m);
// The controls for a window of that size (at least the minimum size).
Placement place(Size window, const Measures& m);

// Panel and pictures, in pixels.
inline constexpr Size panelSize{233, 521};

} // namespace demo
