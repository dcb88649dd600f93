// Demo_Quelvar.exe: the window program that exercises every record export and validator of
// Quelvar.dll with fixed sample data and shows each result in a message box.
//
//   Demo_Quelvar.exe                  the window
//   Demo_Quelvar.exe --teste FOLDER   the test mode (TestMode.h)
#include "Binding.h"
#include "Form.h"
#include "TestMode.h"
#include "Texts.h"

#include <shellapi.h>
#include <windows.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::wstring> arguments() {
    int count = 0;
    wchar_t** list = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::wstring> args;
    for (int i = 1; list != nullptr && i < count; ++i)
        args.emplace_back(list[i]);
    if (list != nullptr) ::LocalFree(list);
    return args;
}

void errorBox(const std::string& utf8) {
    ::MessageBoxW(nullptr, demo::win32::fromUtf8(utf8).c_str(),
                  demo::win32::fromUtf8(demo::programTitle).c_str(), MB_OK | MB_ICONERROR);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const std::vector<std::wstring> args = arguments();
    const bool testMode = args.size() == 2 && args[0] == L"--teste";
    std::unique_ptr<demo::win32::Report> report;
    if (testMode) {
        report = std::make_unique<demo::win32::Report>(args[1] + L"\\relatorio.jsonl");
        if (!report->good()) return 2;
    }

    // Every function the window uses is bound before the window exists: without the library, or
    // with a library that lacks one of them, the program does not start.
    std::unique_ptr<demo::Quelvar> quelvar;
    try {
        quelvar = demo::Quelvar::bind();
    } catch (const demo::BindError& e) {
        if (report)
            report->line("\"tipo\":\"erro\",\"texto\":" + demo::win32::json(e.what()));
        else
            errorBox(e.what());
        return 1;
    }

    try {
        demo::win32::ScreenBoxes screen;
        std::unique_ptr<demo::win32::ReportBoxes> noted;
        if (report) noted = std::make_unique<demo::win32::ReportBoxes>(*report);
        demo::Boxes& boxes = noted ? static_cast<demo::Boxes&>(*noted) : screen;
        demo::win32::TForm1 form(instance, *quelvar, boxes);
        if (report) {
            report->line(std::string("\"tipo\":\"biblioteca\",\"mensagens\":") +
                         (quelvar->temMensagens() ? "true" : "false"));
            return demo::win32::runTestMode(form, args[1], *report);
        }
        screen.setOwner(form.handle());
        form.show(show);
        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (::IsDialogMessageW(form.handle(), &message)) continue;
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        return 0;
    } catch (const std::exception& e) {
        if (report)
            report->line("\"tipo\":\"erro\",\"texto\":" + demo::win32::json(e.what()));
        else
            errorBox(e.what());
        return 1;
    }
}
