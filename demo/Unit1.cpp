/*
 * Builds the Qt main window as a view of the core: the three tabs, the side panel, the status line
 * and the context menu are all created in the constructor, and buttons, menu item and links act
 * through lambdas. Record and validation buttons are made from the sample tables, and each click
 * hands the button's table entry to the core's clique wrapper. The core reads the file names back
 * through arquivo and reports through mostraStatus and the converted boxes. Placement comes from
 * the layout functions, fed by measures of the font and the tab frame, and is reapplied on every
 * resize.
 */
#include "Unit1.h"

#include "MessageBoxes.h"
#include "Pictures.h"
#include "Texts.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace demo {

namespace {

QString text(std::string_view cp1252) {
    return fromCp1252(cp1252);
}

// The window's font: one size for every caption, in which every caption of the grids fits a
// button of 113 pixels.
QFont windowFont() {
    // A condensed face at 7.5 points keeps the widest grid caption within a 113-pixel button; if
    // Qt substitutes another face, measures() reports that face's real caption widths to the
    // layout.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSizeF(7.5);
    return font;
}

QPushButton* gridButton(QWidget* page, std::string_view caption, std::string_view hint) {
    // The button is parented to the page, so it is deleted with it; an empty hint shows no
    // tooltip.
    auto* button = new QPushButton(text(caption), page);
    button->setToolTip(text(hint));
    return button;
}

// The caption as drawn, without the "&" that marks its shortcut.
QString shownCaption(const QPushButton* button) {
    QString caption = button->text();
    // Every '&' is dropped, so "Sai&r" is measured as "Sair".
    caption.remove(QLatin1Char('&'));
    return caption;
}

// The tab control, which tells where its pages lie as the style draws it.
class PageControl : public QTabWidget {
  public:
    using QTabWidget::QTabWidget;
    // Asks the current style for the contents rectangle, so measures() learns the frame's margin
    // on each side instead of assuming one.
    QRect pageRect() const {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
    }
};

QRect qrect(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// A label that opens an address with the user's default browser or mail client when clicked.
class LinkLabel : public QLabel {
  public:
    // Drawn as a link, in blue and underlined with a hand cursor; the address is kept as Latin-1
    // text.
    LinkLabel(const QString& text, const char* address, QWidget* parent)
        : QLabel(text, parent)
        , address_(QString::fromLatin1(address)) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, QColor(0x1F, 0x4E, 0x9A));
        setPalette(palette);
        QFont font = this->font();
        font.setUnderline(true);
        setFont(font);
        setCursor(Qt::PointingHandCursor);
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Opens only on a left-button release inside the label, so a press dragged outside cancels
        // the click; the base handler runs in every case.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            QDesktopServices::openUrl(QUrl(address_));
        QLabel::mouseReleaseEvent(event);
    }

  private:
    QString address_;
};

} // namespace

TForm1::TForm1(const Exports& quelvar, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent)
    , coreBoxes_(boxes) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(text(windowCaption));
    setFont(windowFont());

    // The tabs come before the panel and the status line, so those two are created later and stack
    // above the tab control; the SEF tab is shown first.
    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    buildSefTab();
    buildFunctionsTab();
    buildContactTab();
    PageControl1->setCurrentWidget(TabSheet1);
    buildPanel();

    LinhaStatus = new QPlainTextEdit(this);
    LinhaStatus->setObjectName(QStringLiteral("LinhaStatus"));
    LinhaStatus->setReadOnly(true);
    LinhaStatus->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    LinhaStatus->setFrameShape(QFrame::StyledPanel);

    // The size the layout asks for: 808 by 608 pixels, more if the font needs it; never smaller
    // than the minimum, at which everything fits.
    const Measures m = measures();
    const Size least = demo::minimumSize(m);
    const Size start = initialSize(m);
    setMinimumSize(least.width, least.height);
    resize(start.width, start.height);
    arrange();
    // The window is not shown yet, so the start size, not the current geometry, centres it on the
    // screen's available area; with no screen it stays where Qt puts it.
    if (const QScreen* desk = screen())
        move(desk->availableGeometry().center() - QPoint(start.width / 2, start.height / 2));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Sequncia011 = PopupMenu1->addAction(text(sequencia01Caption));
    Sequncia011->setObjectName(QStringLiteral("Sequncia011"));
    // The menu item goes through the same clique wrapper as the buttons, so sequence 01 is run by
    // the core like a click.
    QObject::connect(Sequncia011, &QAction::triggered, this,
                     [this] { core_->clique([this] { core_->sequencia01(); }); });

    // Made last, once every control exists, because the core receives this window as its view; the
    // lambdas connected above only dereference core_ when clicked, and arrange() before this needs
    // no core.
    core_ = std::make_unique<Core>(quelvar, coreBoxes_, static_cast<View&>(*this));
}

TForm1::~TForm1() = default;

Measures TForm1::measures() const {
    Measures m;
    // Both grids count, each button in its own font, so the bold "Sai&r" is measured at its bold
    // width.
    for (const std::vector<QPushButton*>* grid : {&recordGrid_, &functionGrid_})
        for (const QPushButton* b : *grid)
            m.widestCaption =
                std::max(m.widestCaption, QFontMetrics(b->font()).horizontalAdvance(shownCaption(b)));
    m.lineHeight = QFontMetrics(font()).height();
    const QRect page = static_cast<const PageControl*>(PageControl1)->pageRect();
    const QRect whole = PageControl1->rect();
    // Margins are the distances from each edge of the tab control to its contents; right() and
    // bottom() are both inclusive, which cancels out. For a control at 0,0 whose page starts at
    // 4,24, pageLeft is 4 and pageTop 24.
    m.pageLeft = page.left() - whole.left();
    m.pageTop = page.top() - whole.top();
    m.pageRight = whole.right() - page.right();
    m.pageBottom = whole.bottom() - page.bottom();
    return m;
}

void TForm1::arrange() {
    // The tab control must fill the window first, because measures() reads its page rectangle at
    // this size.
    PageControl1->setGeometry(0, 0, width(), height());
    const Placement p = demo::place({width(), height()}, measures());
    for (std::size_t i = 0; i < fileLabels_.size(); ++i)
        fileLabels_[i]->setGeometry(qrect(p.labels[i]));
    QLineEdit* const edits[] = {Edit1, Edit2, Edit3};
    for (std::size_t i = 0; i < 3; ++i)
        edits[i]->setGeometry(qrect(p.edits[i]));
    // Placed by index, so the vectors' order must match the layout's cells: "Sai&r" takes the last
    // record cell and "Versão da DLL" the last function cell.
    for (std::size_t i = 0; i < recordGrid_.size(); ++i)
        recordGrid_[i]->setGeometry(qrect(p.records.cell(static_cast<int>(i))));
    for (std::size_t i = 0; i < functionGrid_.size(); ++i)
        functionGrid_[i]->setGeometry(qrect(p.functions.cell(static_cast<int>(i))));
    Panel1->setGeometry(qrect(p.panel));
    LinhaStatus->setGeometry(qrect(p.status));
    // Panel and status line are children of the window, not of a page; raising them keeps them
    // above the tab control that covers the whole window.
    Panel1->raise();
    LinhaStatus->raise();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

std::string TForm1::arquivo(Arquivo which) const {
    // Any value other than SEF or Erro selects the log edit.
    const QLineEdit* edit = which == Arquivo::SEF ? Edit1 : which == Arquivo::Erro ? Edit2 : Edit3;
    // A character outside Windows-1252 becomes '?' in the path handed to the core.
    return toCp1252(edit->text());
}

void TForm1::mostraStatus(std::string_view texto) {
    LinhaStatus->setPlainText(text(texto));
}

void TForm1::CoreBoxes::show(BoxKind kind, std::string_view title, std::string_view text) {
    // Both texts come from the core in Windows-1252 and are converted before the window's box
    // shows them.
    boxes_.show(kind, fromCp1252(title), fromCp1252(text));
}

void TForm1::buildSefTab() {
    // The page gets no parent here; addTab makes the tab control its owner.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, text(sefTab));

    QLineEdit** const edits[] = {&Edit1, &Edit2, &Edit3};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* label = new QLabel(text(fileLabels[i]), TabSheet1);
        fileLabels_.push_back(label);
        // Writing through the reference stores the new edit in Edit1, Edit2 or Edit3, which
        // arquivo() and arrange() read.
        QLineEdit*& edit = *edits[i];
        edit = new QLineEdit(text(fileDefaults[i]), TabSheet1);
        edit->setObjectName(QStringLiteral("Edit") + QString::number(i + 1));
        // The label is the edit's buddy, so a mnemonic in its caption would focus the edit.
        label->setBuddy(edit);
    }

    for (const RecordButton& b : recordButtons()) {
        QPushButton* button = gridButton(TabSheet1, b.caption, b.hint);
        button->setObjectName(text(b.exportName));
        QObject::connect(button, &QPushButton::clicked, this,
                         [this, &b] { core_->clique([this, &b] { core_->registro(b); }); });
        recordGrid_.push_back(button);
    }
    // "Sai&r" closes the window without involving the core and is appended last to take the grid's
    // final cell.
    BitBtnSair = gridButton(TabSheet1, sairCaption, "");
    BitBtnSair->setObjectName(QStringLiteral("BitBtnSair"));
    QFont bold = BitBtnSair->font();
    bold.setBold(true);
    BitBtnSair->setFont(bold);
    QObject::connect(BitBtnSair, &QPushButton::clicked, this, [this] { close(); });
    recordGrid_.push_back(BitBtnSair);
}

void TForm1::buildFunctionsTab() {
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, text(functionsTab));

    for (const ValidationButton& b : validationButtons()) {
        QPushButton* button = gridButton(TabSheet2, b.caption, b.hint);
        button->setObjectName(text(b.exportName));
        QObject::connect(button, &QPushButton::clicked, this,
                         [this, &b] { core_->clique([this, &b] { core_->valida(b); }); });
        functionGrid_.push_back(button);
    }
    // Appended after every validator; its click asks the core for the library's version.
    ButtonVersao = gridButton(TabSheet2, versaoCaption, versaoHint);
    ButtonVersao->setObjectName(QStringLiteral("ButtonVersao"));
    QObject::connect(ButtonVersao, &QPushButton::clicked, this,
                     [this] { core_->clique([this] { core_->versao(); }); });
    functionGrid_.push_back(ButtonVersao);
}

void TForm1::buildContactTab() {
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet3, text(contactTab));

    auto* name = new QLabel(text(vendor), TabSheet3);
    QFont big = name->font();
    big.setPointSize(16);
    big.setBold(true);
    name->setFont(big);
    name->setGeometry(24, 24, 500, 32);

    // Fixed coordinates, since arrange() never moves this page: four lines from 72 at 22 pixels
    // each end at 160, plus 12 puts the site row at 172 and the mail row at 194.
    int y = 72;
    for (const std::string_view line : contactLines) {
        auto* label = new QLabel(text(line), TabSheet3);
        label->setGeometry(24, y, 500, 18);
        y += 22;
    }
    y += 12;
    auto* site = new QLabel(text(siteLabel), TabSheet3);
    site->setGeometry(24, y, 60, 18);
    LabelSite = new LinkLabel(text(siteText), siteAddress, TabSheet3);
    LabelSite->setObjectName(QStringLiteral("LabelSite"));
    LabelSite->setGeometry(88, y, 300, 18);
    y += 22;
    auto* mail = new QLabel(text(mailLabel), TabSheet3);
    mail->setGeometry(24, y, 60, 18);
    LabelEmail = new LinkLabel(text(mailText), mailAddress, TabSheet3);
    LabelEmail->setObjectName(QStringLiteral("LabelEmail"));
    LabelEmail->setGeometry(88, y, 300, 18);
}

void TForm1::buildPanel() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    // Auto-fill is needed for the white palette colour to paint the panel's background.
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);

    Label1 = new QLabel(text(versionLabel), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setGeometry(8, 8, 60, 16);

    // The member is bound by reference, so assigning p.label fills Image1, Image2 or Image3.
    struct Picture {
        QLabel*& label;
        const char* name;
        QPixmap (*draw)(QSize);
        QRect where;
    };
    const Picture pictures[] = {
        {Image1, "Image1", &markPicture, QRect(16, 40, 200, 140)},
        {Image2, "Image2", &sefFilePicture, QRect(16, 190, 200, 160)},
        {Image3, "Image3", &statisticsPicture, QRect(16, 360, 200, 150)},
    };
    for (const Picture& p : pictures) {
        p.label = new QLabel(Panel1);
        p.label->setObjectName(QString::fromLatin1(p.name));
        p.label->setGeometry(p.where);
        // Each picture is drawn at its label's exact size, so no scaling happens.
        p.label->setPixmap(p.draw(p.where.size()));
    }
    Panel1->raise();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    // Opens the menu at the cursor for right clicks that reach the window; accepting keeps the
    // event from going on to a parent.
    PopupMenu1->popup(event->globalPos());
    event->accept();
}

void TForm1::Trata_SEF_Int(int32_t resultado) {
    // The core decides which box reports the result.
    core_->trataSEFInt(resultado);
}

} // namespace demo
