// Windows implementation of the platform layer: the wide file APIs, MessageBoxW and the user's
// regional settings.
#include "platform/windows.hpp"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace qv::platform {

std::wstring wideFromCp1252(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int n = ::MultiByteToWideChar(1252, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) ::MultiByteToWideChar(1252, 0, text.data(), size, wide.data(), n);
    return wide;
}

std::string cp1252FromWide(std::wstring_view text) {
    std::string out;
    for (const wchar_t c : text) {
        char byte = 0;
        BOOL usedDefault = FALSE;
        const int n =
            ::WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &c, 1, &byte, 1, nullptr, &usedDefault);
        if (n == 1 && !usedDefault) out.push_back(byte);
    }
    return out;
}

namespace {

std::function<void(std::string_view)>& avisoBox() {
    static std::function<void(std::string_view)> box;
    return box;
}

class Handle {
  public:
    explicit Handle(HANDLE h)
        : h_(h) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    bool close() {
        if (!valid()) return true;
        const bool ok = ::CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

  private:
    HANDLE h_;
};

// Whether the name is a file on a disk: not a folder, a device (NUL, COM1) or a pipe.
bool isDiskFile(const std::wstring& path) {
    Handle h(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                           nullptr));
    if (!h.valid()) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileType(h.get()) == FILE_TYPE_DISK && ::GetFileInformationByHandle(h.get(), &info) != 0 &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace

// File names arrive as Windows-1252 bytes; the wide APIs want UTF-16.
void NomeSistema::assign(std::string_view cp1252) {
    caminho_ = wideFromCp1252(cp1252);
}

bool fileExists(const NomeSistema& name) {
    const std::wstring& path = name.caminho();
    return !path.empty() && ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Only what can be an old output file is removed: a file on a disk (or a symbolic link itself). A
// folder, a device or a pipe given as a name stays; the writers then append to it like to any file
// they could not remove. A read-only file is removed as on POSIX, where the folder decides. A file
// that another program holds open without sharing its removal is emptied instead when it can be.
bool deleteFile(const NomeSistema& name) {
    const std::wstring& path = name.caminho();
    if (path.empty()) return true;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    if (!isDiskFile(path)) return true;
    if (::DeleteFileW(path.c_str())) return true;
    if (::GetLastError() == ERROR_ACCESS_DENIED && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
        ::SetFileAttributesW(path.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY))) {
        if (::DeleteFileW(path.c_str())) return true;
        ::SetFileAttributesW(path.c_str(), attributes);
    }
    Handle h(::CreateFileW(path.c_str(), GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, TRUNCATE_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    return h.valid() && h.close();
}

// Binary append, whole or not at all: the size before the write is kept, and a write that fails
// part way cuts the file back to it, so no partial line is ever left behind; incompleto tells when
// even that cut failed.
bool appendToFile(const NomeSistema& name, std::string_view bytes, bool* incompleto) {
    if (incompleto != nullptr) *incompleto = false;
    const std::wstring& path = name.caminho();
    if (path.empty()) return false;
    Handle h(::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.valid()) return false;
    LARGE_INTEGER before{};
    if (!::SetFilePointerEx(h.get(), LARGE_INTEGER{}, &before, FILE_END)) return false;
    bool ok = true;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(h.get(), bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            ok = false;
            break;
        }
        done += written;
    }
    bool whole = true; // the file holds no part of the bytes without all of them
    if (!ok && done > 0)
        whole = ::SetFilePointerEx(h.get(), before, nullptr, FILE_BEGIN) && ::SetEndOfFile(h.get());
    if (!h.close() && ok) {
        ok = false;
        whole = done == 0;
    }
    if (!whole && incompleto != nullptr) *incompleto = true;
    return ok;
}

// FlushFileBuffers puts the file's data and size on the disk; NTFS keeps the folder entry that
// names the file in its journal, so the folder needs nothing more. A missing file, a folder or a
// device has nothing to make durable.
bool syncFile(const NomeSistema& name) {
    const std::wstring& path = name.caminho();
    if (path.empty() || !isDiskFile(path)) return true;
    Handle h(::CreateFileW(path.c_str(), GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.valid()) return false;
    const bool ok = ::FlushFileBuffers(h.get()) != 0;
    return h.close() && ok;
}

ArquivoLido::~ArquivoLido() {
    if (arquivo_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(arquivo_));
}

// The file is shared with every other use while it is read: a program that is still writing it,
// or removes it, is not stopped by the check. Only a file on a disk is read.
ArquivoLido::Abertura ArquivoLido::abre(const NomeSistema& nome) {
    if (arquivo_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(arquivo_));
    arquivo_ = -1;
    const std::wstring& path = nome.caminho();
    if (path.empty()) return Abertura::faltando;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD e = ::GetLastError();
        return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND || e == ERROR_INVALID_NAME
                   ? Abertura::faltando
                   : Abertura::erro;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Abertura::pasta;
    const HANDLE h =
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) return Abertura::erro;
    if (::GetFileType(h) != FILE_TYPE_DISK) { // a device or a pipe: no file to read to its end
        ::CloseHandle(h);
        return Abertura::erro;
    }
    arquivo_ = reinterpret_cast<std::intptr_t>(h);
    return Abertura::aberto;
}

std::ptrdiff_t ArquivoLido::le(char* destino, std::size_t n) {
    if (arquivo_ == -1) return -1;
    DWORD lidos = 0;
    const DWORD pedido = static_cast<DWORD>(std::min<std::size_t>(n, 1u << 30));
    if (!::ReadFile(reinterpret_cast<HANDLE>(arquivo_), destino, pedido, &lidos, nullptr)) return -1;
    return static_cast<std::ptrdiff_t>(lidos);
}

std::uintptr_t idThread() noexcept {
    return ::GetCurrentThreadId();
}

void aviso(std::string_view text) {
    auto& box = avisoBox();
    if (box) {
        box(text);
        return;
    }
    const std::wstring wide = wideFromCp1252(text);
    ::MessageBoxW(nullptr, wide.c_str(), L"Quelvar",
                  MB_OK | MB_ICONWARNING | MB_TASKMODAL | MB_SETFOREGROUND);
}

void defineAviso(std::function<void(std::string_view)> box) {
    avisoBox() = std::move(box);
}

namespace {

std::wstring localeInfo(const wchar_t* localeName, LCTYPE type) {
    wchar_t buf[128];
    const int n = ::GetLocaleInfoEx(localeName, type, buf, static_cast<int>(std::size(buf)));
    return n > 1 ? std::wstring(buf, static_cast<std::size_t>(n - 1)) : std::wstring();
}

} // namespace

// The short date keeps the form of the Windows regional settings (dd/MM/yyyy, M/d/yyyy): only
// shortDate reads it, through GetDateFormatEx.
Regional regionalOf(const wchar_t* localeName) {
    Regional r;
    r.decimalSeparator = cp1252FromWide(localeInfo(localeName, LOCALE_SDECIMAL));
    if (r.decimalSeparator.empty()) r.decimalSeparator = ".";
    const std::string pattern = cp1252FromWide(localeInfo(localeName, LOCALE_SSHORTDATE));
    r.dateFormat = pattern.empty() ? "dd/MM/yyyy" : pattern;
    return r;
}

Regional regional() {
    return regionalOf(LOCALE_NAME_USER_DEFAULT);
}

// A Windows user always has a country in the regional settings: they are followed as they are.
Regional regionalDosArquivos() {
    return regional();
}

std::string shortDate(const Regional& r, int year, int month, int day) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    const std::wstring pattern = wideFromCp1252(r.dateFormat);
    wchar_t buf[128];
    const int n = ::GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &st, pattern.c_str(), buf,
                                    static_cast<int>(std::size(buf)), nullptr);
    if (n > 1) return cp1252FromWide(std::wstring_view(buf, static_cast<std::size_t>(n - 1)));
    // A date the system does not format (outside its calendar): day, month and year in digits.
    char digits[32];
    const int m = std::snprintf(digits, sizeof digits, "%02d/%02d/%04d", day, month, year);
    return std::string(digits, static_cast<std::size_t>(m > 0 ? m : 0));
}

} // namespace qv::platform
