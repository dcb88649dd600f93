// The main window of the demonstration program in Qt: the file-name edits, one button per record
// export and per validator of the library, the side panel, the contact tab, the status line and
// the context menu that runs sequence 01. It is a view of the core (Core.h): every click goes to
// the core, which calls the library and says which box and which status line to show.
#pragma once

#include "Core.h"
#include "Layout.h"
#include "Samples.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QContextMenuEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QResizeEvent;
class QTabWidget;

namespace demo {

class MessageBoxes;

class TForm1 : public QWidget, private View {
  public:
    // The window calls the library and shows every result through the boxes; it installs its
    // notice box in the library for as long as it exists.
    TForm1(const Exports& quelvar, MessageBoxes& boxes, QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Reports a record function's result in a plain message box.
    void Trata_SEF_Int(int32_t resultado);

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // "SEF"
    QWidget* TabSheet2; // "Funções Adicionais"
    QWidget* TabSheet3; // the vendor's contact details
    QLineEdit* Edit1;   // the SEF file
    QLineEdit* Edit2;   // the error report
    QLineEdit* Edit3;   // the statistics log
    QPushButton* BitBtnSair;
    QPushButton* ButtonVersao;
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* LabelSite;
    QLabel* LabelEmail;
    QMenu* PopupMenu1;
    QAction* Sequncia011;
    QPlainTextEdit* LinhaStatus; // the last call: the export, its arguments and its result

    // What the layout needs of this window's font and tab control.
    Measures measures() const;

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildSefTab();
    void buildFunctionsTab();
    void buildContactTab();
    void buildPanel();
    // Puts every control in its place for the window's size.
    void arrange();

    // The core's view.
    std::string arquivo(Arquivo which) const override;
    void mostraStatus(std::string_view texto) override;

    // The core's boxes: the window's boxes, their texts converted.
    class CoreBoxes : public Boxes {
      public:
        explicit CoreBoxes(MessageBoxes& boxes)
            : boxes_(boxes) {}
        void show(BoxKind kind, std::string_view title, std::string_view text) override;

      private:
        MessageBoxes& boxes_;
    };

    CoreBoxes coreBoxes_;
    std::vector<QPushButton*> recordGrid_;   // in the order of the grid, "Sai&r" last
    std::vector<QPushButton*> functionGrid_; // "Versão da DLL" last
    std::vector<QWidget*> fileLabels_;
    std::unique_ptr<Core> core_;
};

} // namespace demo
