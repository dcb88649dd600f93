#include "Library.h"
#include "win32/Texts.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace demo {

namespace {

// The system's text for an error code, without its line end.
std::string systemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = n > 0 && text != nullptr ? std::wstring(text, n) : std::wstring();
    if (text != nullptr) ::LocalFree(text);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' '))
        message.pop_back();
    return (message.empty() ? std::string("erro") : demo::win32::utf8(message)) + " (" +
           std::to_string(code) + ")";
}

} // namespace

std::unique_ptr<Library> Library::open(const char* file, std::string& why) {
    // The program's own folder comes first in the search for a bare name, as for any DLL it needs;
    // no dialog of the system's own when the library is missing.
    const UINT oldMode = ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE handle = ::LoadLibraryW(demo::win32::fromUtf8(file).c_str());
    const DWORD error = ::GetLastError();
    ::SetErrorMode(oldMode);
    if (handle == nullptr) {
        why = systemMessage(error);
        return nullptr;
    }
    return std::unique_ptr<Library>(new Library(reinterpret_cast<void*>(handle), file));
}

Library::~Library() {
    ::FreeLibrary(reinterpret_cast<HMODULE>(handle_));
}

void* Library::find(std::string_view name) const {
    const FARPROC function = ::GetProcAddress(reinterpret_cast<HMODULE>(handle_), std::string(name).c_str());
    void* address = nullptr;
    static_assert(sizeof address == sizeof function);
    std::memcpy(&address, &function, sizeof address);
    return address;
}

std::string Library::path() const {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(reinterpret_cast<HMODULE>(handle_), buffer.data(),
                                             static_cast<DWORD>(buffer.size()));
        if (n == 0) return file_;
        if (n < buffer.size()) return demo::win32::utf8(std::wstring_view(buffer.data(), n));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace demo
