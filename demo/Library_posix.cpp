#include "Library.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace demo {

namespace {

// The folders in which the dynamic loader looks for the libraries of this program, in its order:
// LD_LIBRARY_PATH, the program's RUNPATH (with $ORIGIN resolved), the system's folders. They are
// asked for explicitly because dlopen searches with the RUNPATH of whatever called it, and in a
// program built with the sanitizers that is the sanitizer's runtime, not this program.
std::vector<std::string> loaderSearchPath() {
    std::vector<std::string> folders;
    void* self = ::dlopen(nullptr, RTLD_NOW);
    if (self == nullptr) return folders;
    Dl_serinfo size{};
    if (::dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
        std::vector<std::max_align_t> area(size.dls_size / sizeof(std::max_align_t) + 1);
        auto* info = reinterpret_cast<Dl_serinfo*>(area.data());
        *info = size;
        if (::dlinfo(self, RTLD_DI_SERINFOSIZE, info) == 0 && ::dlinfo(self, RTLD_DI_SERINFO, info) == 0)
            for (unsigned i = 0; i < info->dls_cnt; ++i)
                folders.emplace_back(info->dls_serpath[i].dls_name);
    }
    ::dlclose(self);
    return folders;
}

// Opens the library: a name with a folder as it is; a bare name in the loader's folders, and
// last as dlopen itself finds it (the loader's cache of the system's libraries).
void* load(const char* file) {
    if (std::strchr(file, '/') == nullptr) {
        for (const std::string& folder : loaderSearchPath()) {
            const std::string path = (folder.empty() || folder.back() == '/' ? folder : folder + '/') + file;
            if (::access(path.c_str(), F_OK) != 0) continue;
            if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
        }
    }
    return ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

} // namespace

std::unique_ptr<Library> Library::open(const char* file, std::string& why) {
    void* handle = load(file);
    if (handle == nullptr) {
        const char* error = ::dlerror();
        why = error != nullptr ? error : "motivo desconhecido";
        return nullptr;
    }
    return std::unique_ptr<Library>(new Library(handle, file));
}

Library::~Library() {
    ::dlclose(handle_);
}

void* Library::find(std::string_view name) const {
    return ::dlsym(handle_, std::string(name).c_str());
}

std::string Library::path() const {
    link_map* map = nullptr;
    if (::dlinfo(handle_, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr &&
        *map->l_name != '\0')
        return map->l_name;
    return file_;
}

} // namespace demo
