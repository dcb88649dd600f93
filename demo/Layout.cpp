/*
 * Computes the window's minimum and start sizes and the rectangle of every control from a few font
 * and frame measures. The button size follows the widest caption and the line height, and both
 * grids take their column and row steps from it. minimumSize fits four columns of each grid beside
 * the fixed panel. place first raises the window to that minimum, then gives each grid as many
 * columns as fit left of the panel, and lets the status line take the height that is left.
 */
#include "Layout.h"

#include "Samples.h"

#include <algorithm>

namespace demo {

namespace {

constexpr Size defaultWindow{808, 608};
constexpr Size smallestButton{113, 25};
constexpr int captionPadding = 10; // room beside the caption for the button's frame
// Each gap is written as a step minus the smallest button. At the smallest button, record columns
// are 136 pixels apart, function columns 128 and rows 32. A wider button widens every step by the
// same amount.
constexpr int recordColumnGap = 136 - 113;
constexpr int functionColumnGap = 128 - 113;
constexpr int rowGap = 32 - 25;
constexpr int margin = 8;
constexpr int fewestColumns = 4;
constexpr int panelTop = 40;
constexpr int editStep = 184;
constexpr int editWidth = 176;
constexpr int statusFewestLines = 2;
constexpr int statusMostLines = 6;

// Example: a widest caption of 120 and a line height of 13 give 130 by 25, because 13 + 10 = 23 is
// below the smallest height.
Size buttonSize(const Measures& m) {
    return {std::max(smallestButton.width, m.widestCaption + captionPadding),
            std::max(smallestButton.height, m.lineHeight + 10)};
}

int labelHeight(const Measures& m) {
    return std::max(16, m.lineHeight + 3);
}
int editHeight(const Measures& m) {
    return std::max(21, m.lineHeight + 8);
}
int statusHeight(const Measures& m, int lines) {
    return lines * m.lineHeight + 10;
}

Grid grid(const Measures& m, int x, int y, int columnGap, std::size_t count, int columns) {
    const Size button = buttonSize(m);
    return Grid{x,       y,      button.width + columnGap, button.height + rowGap,
                columns, button, static_cast<int>(count)};
}

// The record grid starts below the labels and edits. With a line height of 13 that is 16 + 21 + 8
// + 11 = 56 pixels down the page.
Grid recordGrid(const Measures& m, int columns) {
    return grid(m, margin, labelHeight(m) + editHeight(m) + margin + 11, recordColumnGap, recordGridCount(),
                columns);
}
Grid functionGrid(const Measures& m, int columns) {
    return grid(m, margin, 16, functionColumnGap, functionGridCount(), columns);
}

// The right edge of the edits, in the page.
constexpr int editsRight = margin + 2 * editStep + editWidth;

// The most columns that fit left of the panel, never fewer than four.
int columnsFor(const Grid& g, int room) {
    if (room < g.x + g.button.width) return fewestColumns;
    // Example: room 700, x 8, button 113 and step 136 give (700 - 121) / 136 + 1 = 5 columns. Room
    // 560 gives 4.
    return std::max(fewestColumns, (room - g.x - g.button.width) / g.columnStep + 1);
}

// The room in the page left of the panel, with a margin before it.
int roomBeforePanel(Size window, const Measures& m) {
    // The grids are in page coordinates, so the page's left inset is taken off too.
    return window.width - margin - panelSize.width - m.pageLeft - margin;
}

// The bottom of everything above the status line, in the window.
int contentBottom(const Placement& p, const Measures& m) {
    // The panel is already in window coordinates, while the grids and edits are shifted by the
    // page's top inset. edits[0] stands for all three edits, which share one height.
    return std::max({p.panel.bottom(), m.pageTop + p.records.bottom(), m.pageTop + p.functions.bottom(),
                     m.pageTop + p.edits[0].bottom()});
}

} // namespace

std::size_t recordGridCount() {
    return recordButtons().size() + 1;
}
std::size_t functionGridCount() {
    return validationButtons().size() + 1;
}

Rect Grid::cell(int index) const {
    return {x + (index % columns) * columnStep, y + (index / columns) * rowStep, button.width, button.height};
}

Size minimumSize(const Measures& m) {
    const Grid records = recordGrid(m, fewestColumns);
    const Grid functions = functionGrid(m, fewestColumns);
    // The edits end at 8 + 2 * 184 + 176 = 552. At the smallest button the four-column record grid
    // ends at 8 + 3 * 136 + 113 = 529, so there the edits set the width.
    const int pageWidth = std::max({records.right(), functions.right(), editsRight}) + margin;
    const int width = m.pageLeft + pageWidth + panelSize.width + margin;
    const int above =
        std::max({panelTop + panelSize.height, m.pageTop + records.bottom(), m.pageTop + functions.bottom()});
    const int height = above + 4 + statusHeight(m, statusFewestLines) + 6;
    return {std::max(width, m.pageLeft + m.pageRight + 1), std::max(height, m.pageTop + m.pageBottom + 1)};
}

Size initialSize(const Measures& m) {
    const Size least = minimumSize(m);
    return {std::max(defaultWindow.width, least.width), std::max(defaultWindow.height, least.height)};
}

Placement place(Size window, const Measures& m) {
    const Size least = minimumSize(m);
    window = {std::max(window.width, least.width), std::max(window.height, least.height)};
    Placement p;
    p.page = {m.pageLeft, m.pageTop, window.width - m.pageLeft - m.pageRight,
              window.height - m.pageTop - m.pageBottom};
    for (int i = 0; i < 3; ++i) {
        p.labels[static_cast<std::size_t>(i)] = {margin + i * editStep, margin, editWidth, labelHeight(m)};
        p.edits[static_cast<std::size_t>(i)] = {margin + i * editStep, margin + labelHeight(m), editWidth,
                                                editHeight(m)};
    }
    const int room = roomBeforePanel(window, m);
    // The grid is built with one column only to obtain x, the button width and the step.
    // columnsFor then sets the real column count from the room.
    p.records = recordGrid(m, 1);
    p.records.columns = columnsFor(p.records, room);
    p.functions = functionGrid(m, 1);
    p.functions.columns = columnsFor(p.functions, room);

    p.panel = {window.width - margin - panelSize.width, panelTop, panelSize.width, panelSize.height};
    p.version = {8, 8, 60, labelHeight(m)};
    p.pictures = {Rect{16, 40, 200, 140}, Rect{16, 190, 200, 160}, Rect{16, 360, 200, 150}};

    // The status line along the bottom: two lines at least, more in a taller window, up to six.
    const int free = window.height - 6 - (contentBottom(p, m) + 4);
    // With a line height of 13, the status line is clamped between 2 * 13 + 10 = 36 and 6 * 13 +
    // 10 = 88 pixels. It ends 6 pixels above the window's bottom.
    const int height = std::clamp(free, statusHeight(m, statusFewestLines), statusHeight(m, statusMostLines));
    p.status = {margin, window.height - 6 - height, window.width - 2 * margin, height};
    return p;
}

} // namespace demo
