// Old output files at Inicia_SEF on Windows: the rules of the other systems, with Windows' own
// obstacles (a read-only attribute, a folder in the file's place, a file another program holds).
#include "session/session.hpp"
#include "support/support.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <windows.h>

using namespace qvtest;
namespace fs = std::filesystem;

namespace {

void write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

const std::string apagar = "Erro ao tentar apagar o arquivo ";
const std::string escrever = "Erro ao tentar escrever no arquivo ";

} // namespace

TEST(WindowsOldFiles, AReadOnlyOldFileIsRemoved) {
    TempDir dir;
    write(dir.path() / "SEF.txt", "old line\r\n");
    ASSERT_TRUE(::SetFileAttributesW((dir.path() / "SEF.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    AvisoRecorder box;
    qv::Sessao s;
    qv::Inicia_SEF(s, dir.file("SEF.txt"), dir.file("Erro.txt"), dir.file("Log.txt"));
    EXPECT_FALSE(fs::exists(dir.path() / "SEF.txt"));
    qv::GravaRegistro(s, "10LINE");
    EXPECT_EQ(readFile(dir.path() / "SEF.txt"), "10LINE\r\n");
    EXPECT_TRUE(box.messages().empty());
}

// A folder is no old output file: it stays, and the first line that cannot reach it is shown.
TEST(WindowsOldFiles, AFolderInTheFilesPlaceStaysAndItsWriteIsShown) {
    TempDir dir;
    fs::create_directory(dir.path() / "SEF.txt");
    AvisoRecorder box;
    qv::Sessao s;
    qv::Inicia_SEF(s, dir.file("SEF.txt"), dir.file("Erro.txt"), dir.file("Log.txt"));
    EXPECT_TRUE(box.messages().empty());
    qv::GravaRegistro(s, "10LINE");
    EXPECT_TRUE(fs::is_directory(dir.path() / "SEF.txt"));
    EXPECT_EQ(box.messages(), std::vector<std::string>{escrever + dir.file("SEF.txt")});
}

// Another program holds the old file open: emptied when it shares writing, otherwise shown, since
// the session would append to what the earlier run left in it.
TEST(WindowsOldFiles, AFileHeldOpenIsEmptiedOrShown) {
    TempDir dir;
    write(dir.path() / "SEF.txt", "old line\r\n");
    write(dir.path() / "Erro.txt", "old block\r\n");
    AvisoRecorder box;
    {
        const HANDLE shared =
            ::CreateFileW((dir.path() / "SEF.txt").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_EXISTING, 0, nullptr);
        const HANDLE locked = ::CreateFileW((dir.path() / "Erro.txt").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                            nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(shared, INVALID_HANDLE_VALUE);
        ASSERT_NE(locked, INVALID_HANDLE_VALUE);
        qv::Sessao s;
        qv::Inicia_SEF(s, dir.file("SEF.txt"), dir.file("Erro.txt"), dir.file("Log.txt"));
        ::CloseHandle(shared);
        ::CloseHandle(locked);
    }
    EXPECT_EQ(readFile(dir.path() / "SEF.txt"), "");
    EXPECT_EQ(readFile(dir.path() / "Erro.txt"), "old block\r\n");
    EXPECT_EQ(box.messages(), std::vector<std::string>{apagar + dir.file("Erro.txt")});
}

// The default names are real paths on Windows: the root of drive C:.
TEST(WindowsOldFiles, BlankNamesAreFilesInTheRootOfDriveC) {
    TempDir dir;
    WorkingDir cwd(dir.path());
    qv::Sessao s;
    qv::Inicia_SEF(s, "", " ", "");
    qv::GravaRegistro(s, "10LINE");
    qv::Finaliza_SEF(s);
    EXPECT_EQ(readFile(L"C:\\SEF.txt"), "10LINE\r\n");
    EXPECT_TRUE(fs::exists(L"C:\\Log_SEF.txt"));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// At Finaliza_SEF the files are made durable; one that another program holds without sharing
// writing cannot be, and is shown.
TEST(WindowsDurability, AFileThatCannotBeFlushedAtTheEndIsShown) {
    TempDir dir;
    AvisoRecorder box;
    qv::Sessao s;
    qv::Inicia_SEF(s, dir.file("SEF.txt"), dir.file("Erro.txt"), dir.file("Log.txt"));
    qv::GravaRegistro(s, "10LINE");
    const HANDLE held = ::CreateFileW((dir.path() / "SEF.txt").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    qv::Finaliza_SEF(s);
    ::CloseHandle(held);
    EXPECT_EQ(box.messages(), std::vector<std::string>{escrever + dir.file("SEF.txt")});
    EXPECT_EQ(readFile(dir.path() / "SEF.txt"), "10LINE\r\n");
    EXPECT_TRUE(fs::exists(dir.path() / "Log.txt"));
}
