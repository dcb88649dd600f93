#include "run.hpp"

#include "exports_table.hpp"
#include "format/encoding.hpp"
#include "lines.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace sefgen {

namespace {

using Args = std::array<const unsigned char*, maxRecordFields>;
using Caller = int32_t (*)(AnyFunction, const Args&);

template <std::size_t... I> int32_t callWith(AnyFunction f, const Args& a, std::index_sequence<I...>) {
    using Function = int32_t(QV_CALL*)(decltype((void)I, static_cast<const unsigned char*>(nullptr))...);
    return reinterpret_cast<Function>(f)(a[I]...);
}

template <std::size_t N> int32_t callN(AnyFunction f, const Args& a) {
    return callWith(f, a, std::make_index_sequence<N>{});
}

template <std::size_t... N> constexpr std::array<Caller, sizeof...(N)> callers(std::index_sequence<N...>) {
    return {&callN<N>...};
}

// A record export with any number of fields, up to the most a record has.
constexpr auto recordCallers = callers(std::make_index_sequence<maxRecordFields + 1>{});

// The whole content of a file; nothing when it cannot be opened or read. A folder opens like a
// file but fails on the first read, so the read errors are checked, not only the opening.
std::optional<std::string> readAll(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return std::nullopt;
    std::string content;
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        content.append(buffer, n);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) return std::nullopt;
    return content;
}

std::vector<unsigned char> shortText(std::string_view cp1252) {
    std::vector<unsigned char> t(cp1252.size() + 1);
    t[0] = static_cast<unsigned char>(cp1252.size());
    std::copy(cp1252.begin(), cp1252.end(), t.begin() + 1);
    return t;
}

// The progress line on a terminal, once a batch has passed 10,000 lines: the lines done, the rate
// and, for a batch in a regular file, the share of its bytes read.
class Progress {
  public:
    explicit Progress(std::uint64_t size)
        : size_(size)
        , terminal_(::isatty(STDERR_FILENO) != 0) {}
    void step(std::size_t done, std::uint64_t bytes) {
        if (!terminal_ || done <= 10000) return;
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < std::chrono::milliseconds(200)) return;
        last_ = now;
        show(done, bytes);
    }
    void finish(std::size_t done, std::uint64_t bytes) {
        if (!terminal_ || done <= 10000) return;
        show(done, bytes);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }

  private:
    void show(std::size_t done, std::uint64_t bytes) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
        if (size_ > 0)
            std::fprintf(stderr, "\r%zu linhas, %.0f linhas/s, %.0f%%", done, rate,
                         100.0 * static_cast<double>(std::min(bytes, size_)) / static_cast<double>(size_));
        else
            std::fprintf(stderr, "\r%zu linhas, %.0f linhas/s", done, rate);
        std::fflush(stderr);
    }
    std::uint64_t size_;
    bool terminal_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_{};
};

// Every export by name, looked up once per batch line.
class ExportIndex {
  public:
    ExportIndex() {
        for (const Export& e : exportTable)
            byName_.emplace(e.name, &e);
    }
    const Export* find(std::string_view name) const {
        const auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }

  private:
    std::unordered_map<std::string_view, const Export*> byName_;
};

// A batch line longer than this is refused (it would hold fields beyond the library's 255
// characters anyway); the reader keeps no more of it, so memory stays flat.
constexpr std::size_t maxBatchLine = std::size_t{1} << 20;

struct Row {
    std::string tipo;
    std::string gravados, observacoes, erros;
};

// The per-type counts, read back from the statistics log the library wrote.
std::vector<Row> statistics(const std::string& logPath) {
    std::vector<Row> rows;
    const auto content = readAll(logPath);
    if (!content) return rows;
    std::istringstream in(*content);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::istringstream cellStream(line);
        std::string cell;
        while (std::getline(cellStream, cell, '\t'))
            cells.push_back(cell);
        if (cells.size() >= 4 && cells[0].rfind("Registro ", 0) == 0)
            rows.push_back({cells[0].substr(9), cells[1], cells[2], cells[3]});
        else if (cells.size() >= 5 && cells[0] == "Total")
            rows.push_back({"Total", cells[2], cells[3], cells[4]});
    }
    return rows;
}

void printStatistics(const std::vector<Row>& rows) {
    // The heading is written out: "com observações" is wider in bytes than on the screen.
    std::printf("Registro     gravados   com observações   rejeitados\n");
    for (const Row& r : rows)
        std::printf("%-10s %10s %17s %12s\n", r.tipo.c_str(), r.gravados.c_str(), r.observacoes.c_str(),
                    r.erros.c_str());
}

// The name under which the library writes a file: a blank name (characters of code 32 or less
// only) stands for the layout's default.
std::string writtenName(const std::string& given, const char* fallback) {
    const bool blank =
        std::all_of(given.begin(), given.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
    return blank ? fallback : given;
}

std::string shownPath(const std::string& utf8) {
    std::error_code ec;
    const auto p = std::filesystem::absolute(utf8, ec);
    return ec ? utf8 : p.string();
}

} // namespace

int run(const RunOptions& o) {
    const bool fromStdin = o.batch == "-";
    std::FILE* in = fromStdin ? stdin : std::fopen(o.batch.c_str(), "rb");
    if (in == nullptr) {
        std::cerr << "sefgen run: não foi possível ler o lote \"" << o.batch << "\"\n";
        return 2;
    }
    struct Closer {
        std::FILE* f;
        bool own;
        ~Closer() {
            if (own) std::fclose(f);
        }
    } closer{in, !fromStdin};
    // A folder opens like a file: it is refused before the session opens, as a batch that cannot
    // be read.
    struct stat info {};
    if (::fstat(::fileno(in), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::cerr << "sefgen run: não foi possível ler o lote \"" << o.batch << "\"\n";
        return 2;
    }

    std::array<std::string, 3> names;
    const std::array<const std::string*, 3> given = {&o.sef, &o.erro, &o.log};
    for (std::size_t i = 0; i < 3; ++i) {
        auto cp = qv::utf8ToCp1252(*given[i]);
        if (!cp || cp->size() > 255) {
            std::cerr << "sefgen run: o nome de arquivo \"" << *given[i]
                      << "\" não pode ser passado à biblioteca (mais de 255 caracteres ou sem forma em "
                         "Windows-1252)\n";
            return 2;
        }
        names[i] = std::move(*cp);
    }

    const auto sef = shortText(names[0]);
    const auto erro = shortText(names[1]);
    const auto log = shortText(names[2]);
    Inicia_SEF(sef.data(), erro.data(), log.data());

    const ExportIndex exports;
    bool clean = true;
    std::size_t rejected = 0;
    Progress progress(S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0);
    auto bad = [&](std::size_t number, const std::string& message) {
        std::cerr << o.batch << ":" << number << ": " << message << "\n";
        clean = false;
    };
    LineReader reader(in, maxBatchLine);
    std::string text;
    BatchLine line;
    Args args{};
    std::size_t number = 0;
    while (reader.next(text)) {
        ++number;
        progress.step(number, reader.bytesRead());
        std::string_view view = text;
        if (number == 1 && o.encoding == Encoding::utf8 && view.substr(0, 3) == "\xEF\xBB\xBF")
            view.remove_prefix(3);
        if (reader.length() > maxBatchLine) {
            bad(number, "a linha tem " + std::to_string(reader.length()) + " bytes; o máximo é " +
                            std::to_string(maxBatchLine));
            continue;
        }
        const BatchLine::Kind kind = line.read(view, o.encoding);
        if (kind == BatchLine::Kind::none) continue;
        if (kind == BatchLine::Kind::error) {
            bad(number, line.error());
            continue;
        }
        const Export* e = exports.find(line.name());
        if (e == nullptr || e->kind != ExportKind::RECORD) {
            bad(number,
                "\"" + std::string(line.name()) + "\" não é uma exportação de registro da biblioteca");
            continue;
        }
        if (line.fieldCount() != static_cast<std::size_t>(e->arguments)) {
            bad(number, std::string(line.name()) + " recebe " + std::to_string(e->arguments) +
                            " campos; a linha tem " + std::to_string(line.fieldCount()));
            continue;
        }
        for (std::size_t k = 0; k < line.fieldCount(); ++k)
            args[k] = line.field(k);
        if (recordCallers[line.fieldCount()](e->function, args) != 0) ++rejected;
    }
    progress.finish(number, reader.bytesRead());
    const bool unreadable = reader.failed();
    Finaliza_SEF();
    if (unreadable) {
        std::cerr << "sefgen run: a leitura do lote \"" << o.batch << "\" falhou na linha " << number + 1
                  << "; as linhas anteriores foram chamadas\n";
        return 2;
    }

    const std::string sefName = writtenName(o.sef, "c:\\SEF.txt");
    const std::string erroName = writtenName(o.erro, "c:\\Erro_SEF.txt");
    const std::string logName = writtenName(o.log, "c:\\Log_SEF.txt");
    printStatistics(statistics(logName));
    std::printf("\nArquivo SEF:        %s\nRelatório de erros: %s\nEstatísticas:       %s\n",
                shownPath(sefName).c_str(), shownPath(erroName).c_str(), shownPath(logName).c_str());
    if (rejected > 0) std::printf("\n%zu registro(s) rejeitado(s): veja o relatório de erros.\n", rejected);
    return clean && rejected == 0 ? 0 : 1;
}

} // namespace sefgen
