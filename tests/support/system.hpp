// The few services of the operating system that the test helpers need, one implementation per
// system (system_posix.cpp, system_windows.cpp).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qvtest::system {

int processId();

// Sets (value not null) or removes an environment variable of the process.
void setEnv(const char* name, const char* value);

// Redirects standard error (descriptor 2) into a new file; answers the saved descriptor to give
// back to restoreStderr, or -1 when the file cannot be created.
int redirectStderr(const std::filesystem::path& file);
void restoreStderr(int saved);

// Whether the locale environment (LC_ALL, LC_NUMERIC, LC_TIME, LANG) decides the regional
// settings of the library: on POSIX it does; on Windows they are the user's (wine runs the suite
// under pt-BR), and the variables change nothing.
bool regionalSettingsFollowEnvironment();

// Whether the library's default message box writes standard error (POSIX); on Windows it is
// MessageBoxW.
bool defaultBoxWritesStandardError();

// Removes the files (or folders) the library falls back to, where they are not relative to the
// working directory: on Windows "c:\SEF.txt", "c:\Erro_SEF.txt" and "c:\Log_SEF.txt" are in the
// root of drive C:, shared by every test. Nothing to do on POSIX.
void clearDefaultFiles();

// A shared library opened by its path, as a host opens it (dlopen, LoadLibraryW).
class Library {
  public:
    explicit Library(const std::filesystem::path& path);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    bool loaded() const { return handle_ != nullptr; }
    // Why the library could not be opened.
    const std::string& error() const { return error_; }
    void* symbol(const char* name) const;

  private:
    void* handle_ = nullptr;
    std::string error_;
};

// Watches a folder for removed files from construction on.
class RemovalWatch {
  public:
    explicit RemovalWatch(const std::filesystem::path& dir);
    ~RemovalWatch();
    RemovalWatch(const RemovalWatch&) = delete;
    RemovalWatch& operator=(const RemovalWatch&) = delete;
    bool watching() const;
    // The names of the files removed since the watch began, in the order of their removal.
    std::vector<std::string> removed();

  private:
    struct State;
    State* state_;
};

} // namespace qvtest::system
