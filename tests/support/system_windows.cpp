/*
 * Implements the system services with the C runtime and the Win32 API. Standard error is
 * redirected through _wopen, _dup and _dup2, and libraries are loaded with LoadLibraryW.
 * RemovalWatch keeps an overlapped ReadDirectoryChangesW read pending from construction onward and
 * collects and re-arms it in removed(). Regional settings and the default box do not follow the
 * environment, and the default files in the root of drive C: are removed on request.
 */
#include "support/system.hpp"

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <windows.h>

namespace qvtest::system {

int processId() {
    return static_cast<int>(::GetCurrentProcessId());
}

void setEnv(const char* name, const char* value) {
    // _putenv_s keeps the C runtime's copy and the process environment in step; an empty value
    // removes the variable.
    ::_putenv_s(name, value ? value : "");
}

int redirectStderr(const std::filesystem::path& file) {
    // _O_BINARY stops the runtime from turning LF into CR LF in the captured text.
    const int fd = ::_wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return -1;
    const int saved = ::_dup(2);
    ::_dup2(fd, 2);
    ::_close(fd);
    return saved;
}

void restoreStderr(int saved) {
    ::_dup2(saved, 2);
    ::_close(saved);
}

bool regionalSettingsFollowEnvironment() {
    return false;
}

bool defaultBoxWritesStandardError() {
    return false;
}

void clearDefaultFiles() {
    for (const char* name : {"c:\\SEF.txt", "c:\\Erro_SEF.txt", "c:\\Log_SEF.txt"}) {
        std::error_code ec;
        // Write permission is added first so that a read-only file can still be removed. Errors
        // are ignored, so files that do not exist are simply skipped.
        std::filesystem::permissions(name, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(name, ec);
    }
}

Library::Library(const std::filesystem::path& path)
    : handle_(reinterpret_cast<void*>(::LoadLibraryW(path.c_str()))) {
    if (handle_ == nullptr) error_ = "LoadLibraryW failed with error " + std::to_string(::GetLastError());
}

Library::~Library() {
    if (handle_ != nullptr) ::FreeLibrary(static_cast<HMODULE>(handle_));
}

void* Library::symbol(const char* name) const {
    return handle_ != nullptr ? reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(handle_), name))
                              : nullptr;
}

// ReadDirectoryChangesW, started before the removals and collected after them.
struct RemovalWatch::State {
    // FILE_FLAG_BACKUP_SEMANTICS lets CreateFileW open a folder, and FILE_FLAG_OVERLAPPED makes
    // the reads asynchronous.
    HANDLE dir = INVALID_HANDLE_VALUE;
    // A manual-reset event, signalled when the pending read completes and reset in removed().
    HANDLE event = nullptr;
    OVERLAPPED overlapped{};
    // FILE_NOTIFY_INFORMATION entries start on DWORD boundaries, so the buffer must be aligned to
    // match.
    alignas(DWORD) char buffer[8192];
    // True while a read is pending; watching() answers it.
    bool started = false;
};

RemovalWatch::RemovalWatch(const std::filesystem::path& dir)
    : state_(new State) {
    state_->dir = ::CreateFileW(dir.c_str(), FILE_LIST_DIRECTORY,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
    state_->event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // If either handle fails, started stays false and removed() returns nothing.
    if (state_->dir == INVALID_HANDLE_VALUE || state_->event == nullptr) return;
    state_->overlapped.hEvent = state_->event;
    // The read is started here so that removals made after construction are queued for removed().
    state_->started =
        ::ReadDirectoryChangesW(state_->dir, state_->buffer, sizeof state_->buffer, FALSE,
                                FILE_NOTIFY_CHANGE_FILE_NAME, nullptr, &state_->overlapped, nullptr) != 0;
}

RemovalWatch::~RemovalWatch() {
    if (state_->dir != INVALID_HANDLE_VALUE) {
        ::CancelIo(state_->dir);
        ::CloseHandle(state_->dir);
    }
    if (state_->event != nullptr) ::CloseHandle(state_->event);
    delete state_;
}

bool RemovalWatch::watching() const {
    return state_->started;
}

// Changes that arrive while no read is pending wait in the folder handle's queue for the next
// read: reads go on until none arrives for a moment.
std::vector<std::string> RemovalWatch::removed() {
    std::vector<std::string> names;
    // The first wait allows 2000 ms for the first batch; later waits allow 200 ms, so collecting
    // ends once changes stop arriving.
    DWORD wait = 2000;
    while (state_->started) {
        // Cleared first, so that a timed-out wait or a failed result ends the loop.
        state_->started = false;
        DWORD size = 0;
        if (::WaitForSingleObject(state_->event, wait) != WAIT_OBJECT_0 ||
            !::GetOverlappedResult(state_->dir, &state_->overlapped, &size, FALSE))
            break;
        // Entries are chained by NextEntryOffset, and 0 marks the last one. A size of 0 means
        // nothing was delivered, so the buffer is skipped.
        for (DWORD at = 0; size > 0;) {
            const auto* info = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(state_->buffer + at);
            if (info->Action == FILE_ACTION_REMOVED) {
                std::string name;
                // FileNameLength is in bytes, so it is divided by sizeof(WCHAR) to count
                // characters.
                for (DWORD i = 0; i < info->FileNameLength / sizeof(WCHAR); ++i)
                    name.push_back(static_cast<char>(info->FileName[i])); // the tests' names are ASCII
                names.push_back(name);
            }
            if (info->NextEntryOffset == 0) break;
            at += info->NextEntryOffset;
        }
        ::ResetEvent(state_->event);
        // The OVERLAPPED is zeroed and its event set again before it is reused for the next read.
        state_->overlapped = OVERLAPPED{};
        state_->overlapped.hEvent = state_->event;
        state_->started =
            ::ReadDirectoryChangesW(state_->dir, state_->buffer, sizeof state_->buffer, FALSE,
                                    FILE_NOTIFY_CHANGE_FILE_NAME, nullptr, &state_->overlapped, nullptr) != 0;
        wait = 200;
    }
    return names;
}

} // namespace qvtest::system
