// The Windows platform layer: names in Windows-1252 reach the wide file APIs through code page
// 1252, appends are binary, only files on a disk are removed, and the regional settings come from
// the locale with the Windows short date pattern.
#include "platform/windows.hpp"
#include "support/support.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <windows.h>

namespace {

using namespace qvtest;
namespace fs = std::filesystem;
namespace platform = qv::platform;

void write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A file held open by another program, with the sharing that program allows.
class HeldOpen {
  public:
    HeldOpen(const fs::path& p, DWORD share)
        : h_(::CreateFileW(p.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr)) {}
    ~HeldOpen() {
        if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
    }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool open() const { return h_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE h_;
};

// Bytes 0x80 and 0x9C are the euro sign and "œ" in Windows-1252 only: the name on disk shows that
// code page 1252 was used, whatever the machine's ANSI code page.
TEST(WindowsFiles, NamesAreWindows1252ConvertedToUtf16) {
    TempDir dir;
    const std::string name = dir.file("Relat\xC3\xB3rio") + " \x80\x9C.txt";
    EXPECT_EQ(platform::wideFromCp1252("a\xE7\xE3o \x80\x9C"), L"a\u00E7\u00E3o \u20AC\u0153");
    EXPECT_FALSE(platform::fileExists(name));
    EXPECT_TRUE(platform::appendToFile(name, "a\r\n"));
    const fs::path onDisk = dir.path() / L"Relat\u00F3rio \u20AC\u0153.txt";
    EXPECT_TRUE(fs::exists(onDisk));
    EXPECT_TRUE(platform::fileExists(name));
    EXPECT_TRUE(platform::deleteFile(name));
    EXPECT_FALSE(fs::exists(onDisk));
}

// The library writes CR LF itself: a text-mode append would turn it into CR CR LF.
TEST(WindowsFiles, AppendIsBinary) {
    TempDir dir;
    const std::string name = dir.file("out.txt");
    EXPECT_TRUE(platform::appendToFile(name, "a\r\n"));
    EXPECT_TRUE(platform::appendToFile(name, "b\nc\x1A\r\n"));
    EXPECT_EQ(readFile(dir.path() / "out.txt"), "a\r\nb\nc\x1A\r\n");
}

TEST(WindowsFiles, AppendFailsWhereNoFileCanBeWritten) {
    TempDir dir;
    write(dir.path() / "plain", "x");
    fs::create_directory(dir.path() / "folder");
    for (const std::string& name :
         {dir.file("missing/out.txt"), dir.file("plain/out.txt"), dir.file("folder"), dir.file("a<b>.txt")}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(platform::appendToFile(name, "line\r\n"));
    }
    EXPECT_EQ(readFile(dir.path() / "plain"), "x");
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

// Only a file on a disk is an old output file: a folder in its place and a device stay.
TEST(WindowsFiles, DeleteRemovesFilesOnlyAndReadOnlyOnesToo) {
    TempDir dir;
    write(dir.path() / "readonly.txt", "old\r\n");
    ASSERT_TRUE(::SetFileAttributesW((dir.path() / "readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(platform::deleteFile(dir.file("readonly.txt")));
    EXPECT_FALSE(fs::exists(dir.path() / "readonly.txt"));

    fs::create_directory(dir.path() / "folder");
    write(dir.path() / "folder" / "inside.txt", "x");
    EXPECT_TRUE(platform::deleteFile(dir.file("folder")));
    EXPECT_EQ(readFile(dir.path() / "folder" / "inside.txt"), "x");

    EXPECT_TRUE(platform::deleteFile("NUL"));
    EXPECT_TRUE(platform::deleteFile(dir.file("missing.txt")));
}

// Another program holding the file open without sharing its removal: the file is emptied when
// that program shares writing, and kept (false) when it does not.
TEST(WindowsFiles, AFileHeldOpenIsEmptiedOrKept) {
    TempDir dir;
    const fs::path shared = dir.path() / "shared.txt";
    const fs::path locked = dir.path() / "locked.txt";
    write(shared, "old\r\n");
    write(locked, "old\r\n");
    {
        const HeldOpen a(shared, FILE_SHARE_READ | FILE_SHARE_WRITE);
        const HeldOpen b(locked, FILE_SHARE_READ);
        ASSERT_TRUE(a.open());
        ASSERT_TRUE(b.open());
        EXPECT_TRUE(platform::deleteFile(dir.file("shared.txt")));
        EXPECT_FALSE(platform::deleteFile(dir.file("locked.txt")));
    }
    EXPECT_EQ(readFile(shared), "");
    EXPECT_EQ(readFile(locked), "old\r\n");
}

// FlushFileBuffers for a file on a disk; a missing file, a folder or a device has nothing to sync.
// A file that another program holds without sharing writing cannot be flushed by the library.
TEST(WindowsFiles, SyncFlushesFilesAndLeavesTheRestAlone) {
    TempDir dir;
    write(dir.path() / "SEF.txt", "10LINE\r\n");
    fs::create_directory(dir.path() / "folder");
    EXPECT_TRUE(platform::syncFile(dir.file("SEF.txt")));
    EXPECT_EQ(readFile(dir.path() / "SEF.txt"), "10LINE\r\n");
    for (const std::string& name :
         {dir.file("missing.txt"), dir.file("missing/x.txt"), dir.file("folder"), std::string("NUL")}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(platform::syncFile(name));
    }
    const HeldOpen held(dir.path() / "SEF.txt", FILE_SHARE_READ);
    ASSERT_TRUE(held.open());
    EXPECT_FALSE(platform::syncFile(dir.file("SEF.txt")));
}

// The Windows short date pattern is kept as it is and formatted by the system, zero padding and
// literals included; the separator comes from the same locale.
TEST(WindowsRegional, SeparatorAndShortDateOfNamedLocales) {
    struct Case {
        const wchar_t* locale;
        const char* separator;
        const char* pattern;
        const char* lastDay;  // 31 December 2005
        const char* firstDay; // 5 January 2005
    };
    const Case cases[] = {
        {L"pt-BR", ",", "dd/MM/yyyy", "31/12/2005", "05/01/2005"},
        {L"en-US", ".", "M/d/yyyy", "12/31/2005", "1/5/2005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const platform::Regional r = platform::regionalOf(c.locale);
        EXPECT_EQ(r.decimalSeparator, c.separator);
        EXPECT_EQ(r.dateFormat, c.pattern);
        EXPECT_EQ(platform::shortDate(r, 2005, 12, 31), c.lastDay);
        EXPECT_EQ(platform::shortDate(r, 2005, 1, 5), c.firstDay);
    }
    // Patterns of other settings: day and month without padding, two-digit years, literals.
    const std::pair<const char*, const char*> patterns[] = {
        {"d.M.yy", "5.1.05"},
        {"yyyy-MM-dd", "2005-01-05"},
        {"dd 'de' MM 'de' yyyy", "05 de 01 de 2005"},
    };
    for (const auto& [pattern, date] : patterns)
        EXPECT_EQ(platform::shortDate(platform::Regional{",", pattern}, 2005, 1, 5), date) << pattern;
}

// The suite runs under the Brazilian Portuguese settings of the user (the wine prefix's locale).
TEST(WindowsRegional, TheUsersSettings) {
    const platform::Regional r = platform::regional();
    EXPECT_EQ(r.decimalSeparator, ",");
    EXPECT_EQ(platform::shortDate(r, 2005, 1, 1), "01/01/2005");
    EXPECT_EQ(platform::shortDate(r, 2004, 2, 29), "29/02/2004");
}

// Watches for the message box of this thread: as soon as it shows, reads its caption and text and
// presses OK.
namespace shownBox {
HHOOK hook = nullptr;
bool appeared = false;
std::wstring caption;
std::wstring text;

void CALLBACK readAndClose(HWND box, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(box, timer);
    wchar_t buffer[512] = {};
    ::GetWindowTextW(box, buffer, 512);
    caption = buffer;
    ::GetDlgItemTextW(box, 0xFFFF, buffer, 512); // the text of a message box
    text = buffer;
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
}

LRESULT CALLBACK onWindow(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_ACTIVATE && !appeared) {
        appeared = true;
        ::SetTimer(reinterpret_cast<HWND>(w), 1, 10, readAndClose); // once its text is in place
    }
    return ::CallNextHookEx(hook, code, w, l);
}
} // namespace shownBox

// The default box is MessageBoxW, with the text converted through code page 1252. Without a display
// wine shows no window at all: the test is then skipped (scripts/test-windows.sh runs it again
// under a virtual display).
TEST(WindowsAviso, TheDefaultBoxIsMessageBoxWithTheTextInUnicode) {
    platform::defineAviso({});
    shownBox::hook = ::SetWindowsHookExW(WH_CBT, shownBox::onWindow, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(shownBox::hook, nullptr);
    platform::aviso("Erro ao tentar escrever no arquivo c:\\Relat\xF3rio \x80.txt");
    ::UnhookWindowsHookEx(shownBox::hook);
    if (!shownBox::appeared) GTEST_SKIP() << "MessageBoxW showed no window: there is no display";
    EXPECT_EQ(shownBox::text, L"Erro ao tentar escrever no arquivo c:\\Relat\u00F3rio \u20AC.txt");
    EXPECT_EQ(shownBox::caption, L"Quelvar");
}

TEST(WindowsAviso, AnInstalledBoxReceivesTheWindows1252Text) {
    std::vector<std::string> shown;
    platform::defineAviso([&shown](std::string_view text) { shown.emplace_back(text); });
    platform::aviso("a\xE7\xE3o \x80");
    platform::defineAviso({});
    EXPECT_EQ(shown, std::vector<std::string>{"a\xE7\xE3o \x80"});
}

} // namespace
