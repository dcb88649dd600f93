// A shared library loaded at run time, as a host loads a DLL, and its functions found by name:
// dlopen on POSIX, LoadLibraryW on Windows.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace demo {

class Library {
  public:
    // Loads the library: a name with a folder as it is, a bare name where the system looks for the
    // libraries of this program (on POSIX the dynamic loader's folders, LD_LIBRARY_PATH and the
    // program's RUNPATH first; on Windows the program's own folder first). Nothing when it cannot
    // be loaded; why then says why, in UTF-8.
    static std::unique_ptr<Library> open(const char* file, std::string& why);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // The address of the function of that name; null when the library has none.
    void* find(std::string_view name) const;
    // The file the library was loaded from, in UTF-8 (the name given when the system cannot say).
    std::string path() const;

  private:
    Library(void* handle, std::string file)
        : handle_(handle)
        , file_(std::move(file)) {}
    void* handle_;
    std::string file_;
};

} // namespace demo
