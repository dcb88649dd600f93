// The program's test mode, for the test that runs it under wine with a virtual display:
//
//   Demo_Quelvar.exe --teste FOLDER
//
// It builds the real window over the real library, shows it, and then, as a user would: sets it to
// its minimum size, to its first size and to a large one, and at each selects every tab in turn,
// checks that no control leaves the window or lies under the panel or the status line and that
// every caption fits its button in the window's own font, and saves a picture of the window
// (tabN-SIZE.bmp); then presses buttons through the controls themselves and notes what the
// status line and the boxes say. The boxes are noted, not shown, so that nobody has to close them.
// Everything goes to FOLDER/relatorio.jsonl, one JSON object per line, for the test to compare with
// the window's texts; the program then closes its window and exits with 0.
#pragma once

#include "Core.h"

#include <windows.h>

#include <fstream>
#include <string>
#include <string_view>

namespace demo::win32 {

class TForm1;

// The test's report: one JSON object per line, in UTF-8.
class Report {
  public:
    explicit Report(const std::wstring& file);
    bool good() const { return static_cast<bool>(out_); }
    // Writes one line, given as the members of its object, already in JSON ("\"a\":1,\"b\":\"x\"").
    void line(const std::string& members);

  private:
    std::ofstream out_;
};

// A JSON string of a UTF-8 text, quotes included.
std::string json(std::string_view utf8);
// A JSON string of a Windows-1252 text.
std::string jsonCp1252(std::string_view cp1252);

// The boxes of the test mode: noted in the report instead of being shown.
class ReportBoxes : public Boxes {
  public:
    explicit ReportBoxes(Report& report)
        : report_(report) {}
    void show(BoxKind kind, std::string_view title, std::string_view text) override;

  private:
    Report& report_;
};

// Runs the test mode over the window (created, not yet shown); answers the program's exit code.
int runTestMode(TForm1& form, const std::wstring& folder, Report& report);

} // namespace demo::win32
