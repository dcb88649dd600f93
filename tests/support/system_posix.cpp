/*
 * Implements the system services with POSIX calls: getpid, setenv and unsetenv, open with dup and
 * dup2 for standard error, dlopen for libraries, and a nonblocking inotify descriptor for
 * removals. Regional settings follow the environment, the default box writes standard error, and
 * there are no default files to clear.
 */
#include "support/system.hpp"

#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace qvtest::system {

int processId() {
    return static_cast<int>(::getpid());
}

void setEnv(const char* name, const char* value) {
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

int redirectStderr(const std::filesystem::path& file) {
    // O_CLOEXEC keeps child processes from inheriting the capture file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    // The duplicate of the original fd 2 is what restoreStderr puts back and then closes.
    const int saved = ::dup(2);
    ::dup2(fd, 2);
    ::close(fd);
    return saved;
}

void restoreStderr(int saved) {
    ::dup2(saved, 2);
    ::close(saved);
}

bool regionalSettingsFollowEnvironment() {
    return true;
}

bool defaultBoxWritesStandardError() {
    return true;
}

void clearDefaultFiles() {}

Library::Library(const std::filesystem::path& path)
    : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) error_ = ::dlerror();
}

Library::~Library() {
    if (handle_ != nullptr) ::dlclose(handle_);
}

void* Library::symbol(const char* name) const {
    return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr;
}

struct RemovalWatch::State {
    int fd = -1;
};

RemovalWatch::RemovalWatch(const std::filesystem::path& dir)
    : state_(new State) {
    state_->fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // If the watch cannot be added, fd returns to -1, so watching() answers false.
    if (state_->fd >= 0 && ::inotify_add_watch(state_->fd, dir.c_str(), IN_DELETE) < 0) {
        ::close(state_->fd);
        state_->fd = -1;
    }
}

RemovalWatch::~RemovalWatch() {
    if (state_->fd >= 0) ::close(state_->fd);
    delete state_;
}

bool RemovalWatch::watching() const {
    return state_->fd >= 0;
}

std::vector<std::string> RemovalWatch::removed() {
    std::vector<std::string> names;
    if (state_->fd < 0) return names;
    alignas(inotify_event) char buffer[4096];
    // Because the descriptor is nonblocking, read returns -1 when nothing was removed, and the
    // loop does not run. Each event is a header followed by len bytes of padded name.
    const ssize_t n = ::read(state_->fd, buffer, sizeof buffer);
    for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        names.emplace_back(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return names;
}

} // namespace qvtest::system
