// The Qt window resized: at its minimum size and at a large size nothing is clipped. Every control
// lies inside the window, every button's caption fits its button in the window's own font, the
// panel with the pictures stays whole and on top, and the status line lies below everything else.
#include "Core.h"
#include "Unit1.h"
#include "window_support.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace demotest;

// A library that answers nothing: the layout needs no calls.
class NoLibrary : public demo::Exports {
  public:
    void iniciaSEF(const demo::ShortText&, const demo::ShortText&, const demo::ShortText&) const override {}
    void finalizaSEF() const override {}
    int32_t infoVersao() const override { return 0; }
    void defineAviso(QvAviso) const override {}
    int32_t registro(std::string_view, std::span<const demo::ShortText>) const override { return 0; }
    uint8_t valida(std::string_view, std::span<const demo::ShortText>) const override { return 1; }
    std::optional<std::string> mensagensRegistro() const override { return std::nullopt; }
};

QRect inWindow(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

std::string name(const QWidget* w) {
    const QPushButton* b = qobject_cast<const QPushButton*>(w);
    return b != nullptr ? b->text().toStdString()
                        : w->objectName().toStdString() + " " + w->metaObject()->className();
}

// Everything a user sees on the current tab, checked at the window's current size.
void checkNothingIsClipped(demo::TForm1& w, const std::string& where) {
    SCOPED_TRACE(where);
    const QRect window = w.rect();
    const QRect panel = inWindow(w.Panel1, &w);
    const QRect status = inWindow(w.LinhaStatus, &w);
    EXPECT_TRUE(window.contains(panel)) << "panel " << panel.x() << "," << panel.y();
    EXPECT_TRUE(window.contains(status));
    EXPECT_GE(status.top(), panel.bottom() + 1) << "the status line lies below the panel";
    EXPECT_GE(status.height(), 2 * QFontMetrics(w.LinhaStatus->font()).height()) << "two lines at least";
    // The panel is on top: its middle and its corners are the panel's.
    for (const QPoint p :
         {panel.center(), panel.topLeft() + QPoint(2, 2), panel.bottomRight() - QPoint(2, 2)}) {
        const QWidget* top = w.childAt(p);
        EXPECT_TRUE(top == w.Panel1 || w.Panel1->isAncestorOf(top)) << p.x() << "," << p.y();
    }
    for (const QLabel* image : {w.Image1, w.Image2, w.Image3})
        EXPECT_TRUE(w.Panel1->rect().contains(image->geometry()));

    QWidget* page = w.PageControl1->currentWidget();
    for (QWidget* child : page->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&w)) continue;
        const QRect r = inWindow(child, &w);
        EXPECT_TRUE(window.contains(r)) << name(child) << " leaves the window";
        EXPECT_FALSE(r.intersects(status)) << name(child) << " lies under the status line";
        EXPECT_FALSE(r.intersects(panel)) << name(child) << " lies under the panel";
        if (auto* b = qobject_cast<QPushButton*>(child)) {
            QString shown = b->text();
            shown.remove(QLatin1Char('&'));
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(shown), b->width() - 8)
                << name(b) << " is cut";
            EXPECT_EQ(b->font().pointSizeF(), w.font().pointSizeF()) << name(b) << " is drawn smaller";
            EXPECT_LE(QFontMetrics(b->font()).height(), b->height() - 4) << name(b);
        }
    }
}

// The distinct columns of the record grid.
std::size_t recordColumns(const demo::TForm1& w) {
    std::set<int> xs;
    for (const QPushButton* b : w.TabSheet1->findChildren<QPushButton*>())
        xs.insert(b->x());
    return xs.size();
}

TEST(Layout, NothingIsClippedAtTheMinimumAndAtALargeSize) {
    NoLibrary library;
    RecordingBoxes boxes;
    demo::TForm1 w(library, boxes);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // The window cannot be made smaller than its minimum, which is no larger than its first size.
    const QSize least = w.minimumSize();
    EXPECT_LE(least.width(), 808);
    EXPECT_LE(least.height(), 608);
    w.resize(200, 150);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), least);

    const struct {
        QSize size;
        const char* what;
        std::size_t fewestColumns;
        std::size_t mostColumns;
    } sizes[] = {
        {least, "minimum", 4, 4}, {QSize(808, 608), "first", 4, 4}, {QSize(1600, 1000), "large", 9, 10}};
    for (const auto& s : sizes) {
        w.resize(s.size);
        QApplication::processEvents();
        ASSERT_EQ(w.size(), s.size);
        for (int tab = 0; tab < 3; ++tab) {
            w.PageControl1->setCurrentIndex(tab);
            QApplication::processEvents();
            checkNothingIsClipped(w, std::string(s.what) + " size, tab " + std::to_string(tab));
        }
        // Wider, the grids take more columns (113 pixels and 23 between them, in the 1,350 or so
        // pixels left of the panel); the panel keeps to the right edge.
        EXPECT_GE(recordColumns(w), s.fewestColumns) << s.what;
        EXPECT_LE(recordColumns(w), s.mostColumns) << s.what;
        EXPECT_EQ(w.width() - (w.Panel1->geometry().right() + 1), 8) << s.what;
    }
}

} // namespace
