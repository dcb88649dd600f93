/*
 * Implements the test helpers as scope guards. Each constructor changes one piece of process state
 * (a temporary folder, an environment variable, the working directory or descriptor 2), and its
 * destructor puts it back. Anything that differs between POSIX and Windows goes through the
 * system:: functions. readFile and crlfLines work on raw bytes, and the file names are converted
 * between UTF-8 and Windows-1252.
 */
#include "support/support.hpp"

#include "support/system.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qvtest {

namespace fs = std::filesystem;

TempDir::TempDir() {
    const char* base = std::getenv("QV_TEST_TMP");
    // The folder name joins the suite, the test, the process id and a per-process counter, as in
    // Suite.Case.<pid>.0, so parallel processes and several TempDirs in one test get separate
    // folders.
    fs::path root = base ? fs::path(base) : fs::temp_directory_path() / "quelvar-tests";
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // Parameterized test names contain '/', which would otherwise create nested folders.
    for (char& c : name)
        if (c == '/') c = '_';
    path_ = root / (name + "." + std::to_string(system::processId()) + "." + std::to_string(counter++));
    // Clears whatever is left at the same path, so the test starts with an empty folder.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // Owner permissions are given back to the folder itself in case a test removed them. The
    // error_code overloads keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string TempDir::file(std::string_view name) const {
    const std::u8string full = (path_ / utf8Path(name)).u8string();
    const auto cp =
        qv::utf8ToCp1252(std::string_view(reinterpret_cast<const char*>(full.data()), full.size()));
    // An empty string is returned when the path has a character that Windows-1252 cannot hold.
    return cp ? *cp : std::string();
}

fs::path utf8Path(std::string_view utf8) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // If the file cannot be opened, nothing is inserted and the result is empty.
    out << in.rdbuf();
    return out.str();
}

bool exists(const fs::path& path) {
    return fs::exists(path);
}

std::vector<std::string> crlfLines(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the file does not end with CR LF: " << content.substr(start);
            // A trailing piece without CR LF is still returned as the last line, so "a\r\nb" gives
            // {"a", "b"} along with the failure.
            lines.push_back(content.substr(start));
            break;
        }
        const std::string line = content.substr(start, end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a bare line feed in: " << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

EnvGuard::EnvGuard(const char* name, const char* value)
    : name_(name) {
    // The old value is copied before setEnv, because the change can invalidate the pointer that
    // getenv returned.
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    system::setEnv(name, value);
}

EnvGuard::~EnvGuard() {
    // If the variable did not exist before, it is removed again.
    system::setEnv(name_.c_str(), had_ ? old_.c_str() : nullptr);
}

LocaleEnv::LocaleEnv(const char* name)
    : all_("LC_ALL", name)
    , numeric_("LC_NUMERIC", nullptr)
    , time_("LC_TIME", nullptr)
    , lang_("LANG", nullptr) {}

WorkingDir::WorkingDir(const fs::path& dir)
    : old_(fs::current_path()) {
    // Default files are cleared before the change and again after the restore, so they neither
    // leak into a test nor out of it.
    system::clearDefaultFiles();
    fs::current_path(dir);
}

WorkingDir::~WorkingDir() {
    std::error_code ec;
    fs::current_path(old_, ec);
    system::clearDefaultFiles();
}

StderrCapture::StderrCapture(const fs::path& file)
    : file_(file) {
    // Buffered output is flushed so it reaches the old destination before fd 2 is swapped.
    std::fflush(stderr);
    saved_ = system::redirectStderr(file);
    if (saved_ < 0) ADD_FAILURE() << "cannot create " << file;
}

StderrCapture::~StderrCapture() {
    finish();
}

std::string StderrCapture::finish() {
    if (saved_ >= 0) {
        std::fflush(stderr);
        system::restoreStderr(saved_);
        // Setting -1 makes a second finish() (the destructor calls it) skip the restore and only
        // read the file again.
        saved_ = -1;
    }
    return readFile(file_);
}

} // namespace qvtest
