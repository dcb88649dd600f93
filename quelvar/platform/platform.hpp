// The only code of the library that talks to the operating system: files, the message box and the
// regional settings. Names and texts cross this layer as Windows-1252 bytes; the implementation
// converts them to what the system uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qv::platform {

// A file name in the form the file system takes (UTF-8 on POSIX, UTF-16 on Windows), converted
// once from its Windows-1252 bytes. A session keeps one for each of its output files, so that it
// appends to a file record after record without converting its name again.
class NomeSistema {
  public:
#ifdef _WIN32
    using Caminho = std::wstring;
#else
    using Caminho = std::string;
#endif
    NomeSistema() = default;
    explicit NomeSistema(std::string_view cp1252) {
        assign(cp1252);
    }
    void assign(std::string_view cp1252);
    const Caminho& caminho() const {
        return caminho_;
    }

  private:
    Caminho caminho_;
};

bool fileExists(const NomeSistema& name);

// Removes the file (a regular file or a symbolic link; anything else is left in place). When a
// regular file cannot be removed it is emptied instead, so that nothing of an earlier run stays
// in it. False only when an old file keeps its content.
bool deleteFile(const NomeSistema& name);

// Opens the file for appending (creating it empty when missing), writes the bytes, closes it.
// The bytes land whole or not at all: when any step fails after a part was written, the file is
// cut back to the size it had before. False when any step failed; incompleto (when given) then
// tells whether even the cut-back failed, so that a part of the bytes may have stayed in the file
// (after a success it holds nothing to read).
bool appendToFile(const NomeSistema& name, std::string_view bytes, bool* incompleto = nullptr);

// Puts what was written to the file on stable storage, together with the folder entry that names
// it. True when that succeeded, or when there is nothing to make durable (no such file, or a name
// that is not a regular file, such as a device).
bool syncFile(const NomeSistema& name);

// The same, for a name given as Windows-1252 bytes, converted on every call.
inline bool fileExists(std::string_view name) {
    return fileExists(NomeSistema(name));
}
inline bool deleteFile(std::string_view name) {
    return deleteFile(NomeSistema(name));
}
inline bool appendToFile(std::string_view name, std::string_view bytes, bool* incompleto = nullptr) {
    return appendToFile(NomeSistema(name), bytes, incompleto);
}
inline bool syncFile(std::string_view name) {
    return syncFile(NomeSistema(name));
}

// A file read from its start, piece by piece, so that a file of any size is read without holding
// it whole (the file check). The name is the file system's form of a Windows-1252 name.
class ArquivoLido {
  public:
    enum class Abertura {
        aberto,   // open for reading
        faltando, // no file of that name (or a folder of the path is missing)
        pasta,    // the name is a folder
        erro,     // it cannot be opened for reading (permissions), or is no regular file (a pipe, a device)
    };
    ArquivoLido() = default;
    ~ArquivoLido();
    ArquivoLido(const ArquivoLido&) = delete;
    ArquivoLido& operator=(const ArquivoLido&) = delete;

    Abertura abre(const NomeSistema& nome);
    // Reads up to n bytes into destino: how many were read, 0 at the end of the file, -1 when the
    // read failed.
    std::ptrdiff_t le(char* destino, std::size_t n);

  private:
    std::intptr_t arquivo_ = -1; // the descriptor (POSIX) or the handle (Windows); -1: none
};

// A number that tells the calling thread from every other thread alive; never 0. Where the
// compiler reads the thread pointer (the address of the thread's control block, kept in a
// register) that is the number, without a call.
#if !defined(_WIN32) && defined(__has_builtin)
#if __has_builtin(__builtin_thread_pointer)
#define QV_ID_THREAD_INLINE 1
#endif
#endif
#ifdef QV_ID_THREAD_INLINE
inline std::uintptr_t idThread() noexcept {
    return reinterpret_cast<std::uintptr_t>(__builtin_thread_pointer());
}
#else
std::uintptr_t idThread() noexcept;
#endif

// Shows the text (Windows-1252) in the modal message box of the library, and returns once the
// user has confirmed it. The default box writes the text as one UTF-8 line on standard error.
void aviso(std::string_view text);

// Installs the message box; an empty function restores the default.
void defineAviso(std::function<void(std::string_view)> box);

// The regional settings that the library reads: the decimal separator and the short date form.
struct Regional {
    std::string decimalSeparator; // Windows-1252
    std::string dateFormat;       // the system's pattern of the short date, in strftime form
};

// Read from the process's locale environment (LC_ALL, then LC_NUMERIC / LC_TIME, then LANG),
// without touching the process's global locale. Falls back to the C settings.
Regional regional();

// The settings that the files and messages are written with: the regional settings of the user,
// except that where the user chose no country (on POSIX, the C or POSIX locale) the Brazilian
// forms stand in: DD/MM/AAAA and the decimal comma, as the readers of the SEF files expect.
Regional regionalDosArquivos();

// A date in the short date form of the settings, in Windows-1252.
std::string shortDate(const Regional& r, int year, int month, int day);

} // namespace qv::platform
