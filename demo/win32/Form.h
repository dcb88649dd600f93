// The main window of the demonstration program on Windows, in Win32 and the common controls: the
// tab control with its three pages (the file-name edits and the record buttons, the validation
// buttons, the contact details), buttons with tooltips, the panel with the pictures, the status
// line and the context menu that runs sequence 01. It is a view of the core (Core.h), as the Qt
// window is on Linux: every click goes to the core, which calls the library and says which box and
// which status line to show.
#pragma once

#include "Core.h"
#include "Layout.h"

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace demo::win32 {

// Modal MessageBoxW boxes over the main window once there is one.
class ScreenBoxes : public Boxes {
  public:
    void setOwner(HWND owner) { owner_ = owner; }
    void show(BoxKind kind, std::string_view title, std::string_view text) override;

  private:
    HWND owner_ = nullptr;
};

class TForm1 : private View {
  public:
    // Creates the window, hidden; show() shows it. The window calls the library and shows every
    // result through the boxes; it installs its notice box in the library for as long as it exists.
    TForm1(HINSTANCE instance, const Exports& quelvar, Boxes& boxes);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    void show(int how);
    HWND handle() const { return window_; }

    // The controls, for the test mode.
    HWND PageControl1 = nullptr;
    std::array<HWND, 3> TabSheets{};   // "SEF", "Funções Adicionais", the contact details
    std::array<HWND, 3> Edits{};       // the SEF file, the error report, the statistics log
    std::vector<HWND> recordButtons;   // in the order of the grid, "Sai&r" last
    std::vector<HWND> functionButtons; // "Versão da DLL" last
    HWND Panel1 = nullptr;
    HWND Label1 = nullptr;
    std::array<HWND, 3> Images{};
    HWND LinhaStatus = nullptr;
    HWND Tooltips = nullptr;
    HMENU PopupMenu1 = nullptr;
    HFONT font() const { return font_; }

    // Shows the page of that tab, as a click on the tab does.
    void selectTab(int index);
    // Sets the client area's size (at least the minimum) and puts every control in its place.
    void resizeClient(Size size);
    Size clientSize() const;
    Size minimumClientSize() const { return minimumSize(measures_); }
    // Whether the contact labels open the browser and the mail client (off in the test mode).
    bool opensAddresses = true;

  private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK pageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK panelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK pictureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createControls();
    void createSefPage();
    void createFunctionsPage();
    void createContactPage();
    void createPanel();
    HWND button(HWND page, int id, std::string_view caption, std::string_view hint);
    HWND label(HWND parent, std::string_view text, Rect where, HFONT font);
    Measures measure() const;
    void arrange();
    void command(int id, int code, HWND control);
    void contextMenu(int x, int y);

    // The core's view.
    std::string arquivo(Arquivo which) const override;
    void mostraStatus(std::string_view texto) override;

    HINSTANCE instance_;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    HFONT bold_ = nullptr;
    HFONT big_ = nullptr;
    HFONT link_ = nullptr;
    HWND site_ = nullptr;
    HWND mail_ = nullptr;
    std::array<HWND, 3> fileLabels_{};
    std::vector<std::wstring> hints_; // the tooltips' texts, alive as long as the window
    Measures measures_;
    std::unique_ptr<Core> core_;
};

// The identifiers of the buttons and of the menu item.
inline constexpr int firstRecordId = 1000;
inline constexpr int firstFunctionId = 2000;
inline constexpr int siteId = 3001;
inline constexpr int mailId = 3002;
inline constexpr int sequencia01Id = 4001;

} // namespace demo::win32
