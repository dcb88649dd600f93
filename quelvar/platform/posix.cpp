// POSIX implementation of the platform layer.
#include "platform/platform.hpp"

#include "format/encoding.hpp"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <pthread.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace qv::platform {

namespace {

std::function<void(std::string_view)>& avisoBox() {
    static std::function<void(std::string_view)> box;
    return box;
}

void defaultAviso(std::string_view text) {
    std::string line = cp1252ToUtf8(text);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace

// File names arrive as Windows-1252 bytes; the file system wants UTF-8.
void NomeSistema::assign(std::string_view cp1252) {
    caminho_ = cp1252ToUtf8(cp1252);
}

bool fileExists(const NomeSistema& name) {
    struct stat st {};
    return ::stat(name.caminho().c_str(), &st) == 0;
}

// Only what can be an old output file is removed: a regular file, or a symbolic link itself. A
// device, a named pipe or a socket given as a name (/dev/null for a log nobody wants) stays; the
// writers then append to it like to any file they could not remove.
bool deleteFile(const NomeSistema& name) {
    const std::string& path = name.caminho();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return true;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return true;
    if (::unlink(path.c_str()) == 0) return true;
    // A file in a folder that forbids removal may still be writable: empty it.
    return S_ISREG(st.st_mode) && ::truncate(path.c_str(), 0) == 0;
}

namespace {

// Cuts a regular file back to its size before a failed append of which `written` bytes landed. With
// O_APPEND the offset stands right after them, so the size before is learnt only when needed and
// an append that succeeds pays nothing for it. False when the file cannot be cut back.
bool cutBack(int fd, std::size_t written) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    if (end < 0 || static_cast<std::size_t>(end) < written) return false;
    const off_t before = end - static_cast<off_t>(written);
    int r;
    do {
        r = ::ftruncate(fd, before);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

// The folder that holds the named file ("." for a bare name).
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// An append whose first write answered n without taking every byte: writes the rest (again after
// an interruption), cuts back out the part that landed when a write fails, and closes the file.
// Only a regular file can be cut back; a device or a pipe keeps whatever part it took.
[[gnu::cold]] [[gnu::noinline]] bool finishAppend(int fd, std::string_view bytes, ssize_t n,
                                                  bool* incompleto) {
    bool ok = true;
    std::size_t done = 0;
    for (;;) {
        if (n < 0 && errno == EINTR) {
            // interrupted before writing: the same bytes again
        } else if (n <= 0) {
            ok = false;
            break;
        } else {
            done += static_cast<std::size_t>(n);
        }
        if (done >= bytes.size()) break;
        n = ::write(fd, bytes.data() + done, bytes.size() - done);
    }
    bool whole = true; // the file holds no part of the bytes without all of them
    if (!ok && done > 0) whole = cutBack(fd, done);
    if (::close(fd) != 0 && ok) {
        ok = false;
        whole = false;
    }
    if (incompleto) *incompleto = !whole;
    return ok;
}

// A close that reports a failure of the written data (a network file system) leaves unknown what
// reached the file, and nothing can be cut back once it is closed.
[[gnu::cold]] [[gnu::noinline]] bool closeFailed(std::size_t written, bool* incompleto) {
    if (incompleto) *incompleto = written > 0;
    return false;
}

[[gnu::cold]] [[gnu::noinline]] bool openFailed(bool* incompleto) {
    if (incompleto) *incompleto = false;
    return false;
}

} // namespace

// The usual append is one open, one write that takes every byte and one close; anything else is
// finished apart.
bool appendToFile(const NomeSistema& name, std::string_view bytes, bool* incompleto) {
    const int fd = ::open(name.caminho().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) [[unlikely]]
        return openFailed(incompleto);
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (static_cast<std::size_t>(n) != bytes.size()) [[unlikely]] // a failure (-1) too
        return finishAppend(fd, bytes, n, incompleto);
    if (::close(fd) != 0) [[unlikely]]
        return closeFailed(bytes.size(), incompleto);
    return true;
}

bool syncFile(const NomeSistema& name) {
    const std::string& path = name.caminho();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC); // write-only
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return true;
    }
    bool ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    // The folder entry: a new file is durable only once the folder that names it is.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    // A file system that cannot sync a folder (EINVAL) keeps its entries by other means.
    if (::fsync(dir) != 0 && errno != EINVAL) ok = false;
    ::close(dir);
    return ok;
}

ArquivoLido::~ArquivoLido() {
    if (arquivo_ >= 0) ::close(static_cast<int>(arquivo_));
}

// A folder opens for reading on POSIX: it is told apart by its kind before anything is read. Only
// a regular file is read: a named pipe without a writer would hold the caller forever, and a
// device has no end; both are refused as unreadable (opened without waiting, then closed).
ArquivoLido::Abertura ArquivoLido::abre(const NomeSistema& nome) {
    if (arquivo_ >= 0) ::close(static_cast<int>(arquivo_));
    arquivo_ = -1;
    const std::string& path = nome.caminho();
    if (path.empty()) return Abertura::faltando;
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Abertura::faltando;
        if (errno == EISDIR) return Abertura::pasta;
        return Abertura::erro;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return Abertura::erro;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return S_ISDIR(st.st_mode) ? Abertura::pasta : Abertura::erro;
    }
    arquivo_ = fd;
    return Abertura::aberto;
}

std::ptrdiff_t ArquivoLido::le(char* destino, std::size_t n) {
    if (arquivo_ < 0) return -1;
    ssize_t lidos;
    do {
        lidos = ::read(static_cast<int>(arquivo_), destino, n);
    } while (lidos < 0 && errno == EINTR);
    return lidos;
}

#ifndef QV_ID_THREAD_INLINE
std::uintptr_t idThread() noexcept {
    const pthread_t self = ::pthread_self();
    if constexpr (std::is_pointer_v<pthread_t>)
        return reinterpret_cast<std::uintptr_t>(self);
    else
        return static_cast<std::uintptr_t>(self);
}
#endif

void aviso(std::string_view text) {
    auto& box = avisoBox();
    if (box)
        box(text);
    else
        defaultAviso(text);
}

void defineAviso(std::function<void(std::string_view)> box) {
    avisoBox() = std::move(box);
}

namespace {

// A locale object for one category from the environment, or the C locale when the environment
// names one that is not installed. Never changes the process's global locale.
class CategoryLocale {
  public:
    CategoryLocale(int mask) {
        loc_ = ::newlocale(mask, "", static_cast<locale_t>(0));
        if (loc_ == static_cast<locale_t>(0)) loc_ = ::newlocale(mask, "C", static_cast<locale_t>(0));
    }
    ~CategoryLocale() {
        if (loc_ != static_cast<locale_t>(0)) ::freelocale(loc_);
    }
    CategoryLocale(const CategoryLocale&) = delete;
    CategoryLocale& operator=(const CategoryLocale&) = delete;
    locale_t get() const { return loc_; }

  private:
    locale_t loc_ = static_cast<locale_t>(0);
};

std::string toCp1252OrAscii(std::string_view systemText) {
    if (auto cp = utf8ToCp1252(systemText)) return *cp;
    std::string out;
    for (const char c : systemText)
        if (static_cast<unsigned char>(c) < 0x80) out.push_back(c);
    return out;
}

} // namespace

Regional regional() {
    Regional r;
    {
        const CategoryLocale numeric(LC_NUMERIC_MASK);
        const char* radix = numeric.get() ? ::nl_langinfo_l(RADIXCHAR, numeric.get()) : nullptr;
        r.decimalSeparator = toCp1252OrAscii(radix && *radix ? radix : ".");
    }
    {
        const CategoryLocale time(LC_TIME_MASK);
        const char* fmt = time.get() ? ::nl_langinfo_l(D_FMT, time.get()) : nullptr;
        r.dateFormat = fmt && *fmt ? fmt : "%m/%d/%y";
    }
    return r;
}

namespace {

// The locale that the environment names for a category, as setlocale reads it: LC_ALL, then the
// category's own variable, then LANG, the first that is set and not empty; "" when none is.
std::string_view nomeDoLocale(const char* variavel) {
    for (const char* nome : {"LC_ALL", variavel, "LANG"}) {
        const char* valor = std::getenv(nome);
        if (valor != nullptr && *valor != 0) return valor;
    }
    return {};
}

// Whether the category's settings are those of no country: no locale named, "C", "POSIX" or a C
// locale with a character set ("C.UTF-8"), or a named locale that this system does not have (the
// settings then fall back to C).
bool semPais(int mask, const char* variavel) {
    const std::string_view nome = nomeDoLocale(variavel);
    if (nome.empty() || nome == "C" || nome == "POSIX" || nome.substr(0, 2) == "C.") return true;
    const locale_t loc = ::newlocale(mask, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) return true;
    ::freelocale(loc);
    return false;
}

} // namespace

// Decision: the C locale is no one's regional settings, it is what a machine has when nobody chose
// (a server, a container, "C.UTF-8" of a fresh system), and its forms ("03/01/24", "33.33") read
// wrongly to the Brazilians who receive the files; there the Brazilian forms stand in. A locale a
// user did choose is followed as it is.
Regional regionalDosArquivos() {
    Regional r = regional();
    if (semPais(LC_NUMERIC_MASK, "LC_NUMERIC")) r.decimalSeparator = ",";
    if (semPais(LC_TIME_MASK, "LC_TIME")) r.dateFormat = "%d/%m/%Y";
    return r;
}

std::string shortDate(const Regional& r, int year, int month, int day) {
    const CategoryLocale time(LC_TIME_MASK);
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    char buf[128];
    std::size_t n = 0;
    if (time.get() != static_cast<locale_t>(0))
        n = ::strftime_l(buf, sizeof buf, r.dateFormat.c_str(), &tm, time.get());
    else
        n = std::strftime(buf, sizeof buf, r.dateFormat.c_str(), &tm);
    return toCp1252OrAscii(std::string_view(buf, n));
}

} // namespace qv::platform
