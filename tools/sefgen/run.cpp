#include "run.hpp"

#include "exports_table.hpp"
#include "format/encoding.hpp"
#include "lines.hpp"
#include "sugestoes.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#ifdef _WIN32
#include <windows.h> // NOMINMAX and WIN32_LEAN_AND_MEAN come from the build's settings
#endif

namespace sefgen {

namespace {

using Args = std::array<const unsigned char*, maxRecordFields>;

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
        shown_ = false;
    }
    // Takes the progress line off the terminal before another line is written there; the next
    // step draws it again.
    void clear() {
        if (!shown_) return;
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        shown_ = false;
        last_ = {};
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
        shown_ = true;
    }
    std::uint64_t size_;
    bool terminal_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_{};
    bool shown_ = false;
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

bool exists(const std::string& utf8) {
    std::error_code ec;
    return std::filesystem::exists(utf8, ec);
}

// A temporary file of this process, removed when it is closed (or the process ends).
std::FILE* temporaryFile() {
#ifdef _WIN32
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"sef", 0, name) == 0)
        return nullptr;
    return _wfopen(name, L"w+bTD");
#else
    const char* folder = std::getenv("TMPDIR");
    std::string name = std::string(folder != nullptr && *folder != 0 ? folder : "/tmp") + "/sefgen-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return nullptr;
    ::unlink(name.c_str());
    std::FILE* f = ::fdopen(fd, "w+b");
    if (f == nullptr) ::close(fd);
    return f;
#endif
}

// The lines of one record type kept aside by `--ordenar`, in a temporary file: each line's number
// in the batch and its text, in the batch's order. Memory holds only the file's buffer.
class Reserva {
  public:
    ~Reserva() {
        if (file_ != nullptr) std::fclose(file_);
    }
    // False when the temporary file cannot be made or written.
    bool add(std::size_t number, std::string_view text) {
        if (file_ == nullptr && (file_ = temporaryFile()) == nullptr) return false;
        const std::uint64_t n = number;
        const std::uint32_t size = static_cast<std::uint32_t>(text.size());
        bytes_ += text.size();
        return std::fwrite(&n, sizeof n, 1, file_) == 1 && std::fwrite(&size, sizeof size, 1, file_) == 1 &&
               std::fwrite(text.data(), 1, text.size(), file_) == text.size();
    }
    // Makes the lines ready to be read from the first; false when they cannot be.
    bool rewind() {
        return file_ == nullptr || (std::fflush(file_) == 0 && std::fseek(file_, 0, SEEK_SET) == 0);
    }
    // The next line; false after the last one, or when the file cannot be read (failed()).
    bool next(std::size_t& number, std::string& text) {
        if (file_ == nullptr) return false;
        std::uint64_t n = 0;
        std::uint32_t size = 0;
        if (std::fread(&n, sizeof n, 1, file_) != 1) {
            failed_ = std::ferror(file_) != 0;
            return false;
        }
        if (std::fread(&size, sizeof size, 1, file_) != 1) {
            failed_ = true;
            return false;
        }
        text.resize(size);
        if (std::fread(text.data(), 1, size, file_) != size) {
            failed_ = true;
            return false;
        }
        number = static_cast<std::size_t>(n);
        return true;
    }
    bool failed() const { return failed_; }
    std::uint64_t bytes() const { return bytes_; }

  private:
    std::FILE* file_ = nullptr;
    std::uint64_t bytes_ = 0;
    bool failed_ = false;
};

// The hint after the first record out of the order of types, when the batch is called as it is.
std::string orderHint() {
    std::string tipos;
    for (const std::string_view t : ordemDosTipos)
        tipos += (tipos.empty() ? "" : ", ") + std::string(t);
    return "dica: o arquivo SEF leva os registros tipo a tipo, na ordem " + tipos +
           "; sefgen run --ordenar chama as linhas do lote nessa ordem (cada tipo na ordem do lote)\n";
}

// The order observation of the library, as its messages begin (Windows-1252).
constexpr std::string_view quebraDeSequencia = "Quebra de sequ";

// One run over a batch: reads its lines, calls the record exports and says what each call answered.
class Execucao {
  public:
    explicit Execucao(const RunOptions& o)
        : o_(o) {}

    // Reads the batch line `number` (`length`: its whole length, of which `text` holds at most
    // maxBatchLine bytes): the record export it calls, or null for a blank or comment line and for
    // a bad line, which is reported.
    const Export* read(std::size_t number, std::string_view text, std::size_t length) {
        std::size_t skipped = 0;
        if (number == 1 && o_.encoding == Encoding::utf8 && text.substr(0, 3) == "\xEF\xBB\xBF") {
            text.remove_prefix(3);
            skipped = 3;
        }
        if (length > maxBatchLine) {
            bad(number, "a linha tem " + std::to_string(length) + " bytes; o máximo é " +
                            std::to_string(maxBatchLine));
            return nullptr;
        }
        const BatchLine::Kind kind = line_.read(text, o_.encoding, skipped);
        if (kind == BatchLine::Kind::none) return nullptr;
        if (kind == BatchLine::Kind::error) {
            bad(number, line_.error());
            return nullptr;
        }
        const Export* e = exports_.find(line_.name());
        if (e == nullptr || e->kind != ExportKind::RECORD) {
            const std::string nome =
                o_.encoding == Encoding::cp1252 ? qv::cp1252ToUtf8(line_.name()) : std::string(line_.name());
            std::string message = "\"" + nome + "\" não é uma exportação de registro da biblioteca";
            const std::string sugestao = quisDizer(nome, registros_);
            if (!sugestao.empty()) message += "; " + sugestao;
            bad(number, message);
            return nullptr;
        }
        // Fields left out at the end of the line are empty; a field more than the record takes is
        // a mistake in the line, never dropped silently.
        if (line_.fieldCount() > static_cast<std::size_t>(e->arguments)) {
            bad(number, std::string(e->name) + " recebe " + std::to_string(e->arguments) +
                            (e->arguments == 1 ? " campo" : " campos") + "; a linha tem " +
                            std::to_string(line_.fieldCount()) + " (sefgen campos " + std::string(e->name) +
                            " lista os campos)");
            return nullptr;
        }
        return e;
    }

    // Calls the export with the fields of the line last read, then says what the library answered.
    void call(std::size_t number, const Export& e, Progress& progress) {
        static const unsigned char vazio[1] = {0};
        for (std::size_t k = 0; k < static_cast<std::size_t>(e.arguments); ++k)
            args_[k] = k < line_.fieldCount() ? line_.field(k) : vazio;
        const bool rejeitado =
            qvhost::callRecord(e.function, std::span(args_).first(static_cast<std::size_t>(e.arguments))) !=
            0;
        ++calls_;
        if (rejeitado) ++rejected_;
        int32_t n = Mensagens_Registro(messages_.data(), static_cast<int32_t>(messages_.size()));
        if (n >= static_cast<int32_t>(messages_.size())) {
            messages_.resize(static_cast<std::size_t>(n) + 1);
            n = Mensagens_Registro(messages_.data(), static_cast<int32_t>(messages_.size()));
        }
        if (n <= 0 && !rejeitado) return;
        if (!rejeitado) ++observed_;
        if (o_.silencioso) return;
        say(number, e, rejeitado,
            std::string_view(messages_.data(), static_cast<std::size_t>(std::max(n, 0))), progress);
    }

    // A batch line that is not called: the file, its line number and why, on standard error.
    void bad(std::size_t number, const std::string& message) {
        std::cerr << o_.batch << ":" << number << ": " << message << "\n";
        ++bad_;
    }

    std::size_t calls() const { return calls_; }
    std::size_t rejected() const { return rejected_; }
    std::size_t observed() const { return observed_; }
    std::size_t badLines() const { return bad_; }
    bool said() const { return said_; } // a line was printed for a call

  private:
    // One line per message of the call, after the batch file and line number:
    //   lote.txt:7: Registro50 rejeitado: -2   CNPJ ou CPF Inválido :: 45678901000176
    // Errors begin with their number ("-2   "); what else a rejected call holds is an observation.
    void say(std::size_t number, const Export& e, bool rejeitado, std::string_view messages,
             Progress& progress) {
        const std::string where = o_.batch + ":" + std::to_string(number) + ": " + std::string(e.name);
        std::string out;
        bool quebra = false;
        if (messages.empty()) out = where + " rejeitado\n";
        while (!messages.empty()) {
            const auto end = messages.find("\r\n");
            std::string_view m = messages.substr(0, end);
            messages.remove_prefix(end == std::string_view::npos ? messages.size() : end + 2);
            m.remove_prefix(std::min(m.size(), m.find_first_not_of(" \t")));
            const bool erro = m.size() > 1 && m[0] == '-' && m[1] >= '0' && m[1] <= '9';
            quebra = quebra || m.substr(0, quebraDeSequencia.size()) == quebraDeSequencia;
            out += where;
            out += !rejeitado ? " aceito com observação: "
                   : erro     ? " rejeitado: "
                              : " rejeitado, com observação: ";
            out += qv::cp1252ToUtf8(m);
            out += "\n";
        }
        if (quebra && !o_.ordenar && !hinted_) {
            out += orderHint();
            hinted_ = true;
        }
        progress.clear();
        said_ = true;
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fflush(stdout);
    }

    const RunOptions& o_;
    const ExportIndex exports_;
    const std::vector<std::string_view> registros_ = nomesDosRegistros();
    BatchLine line_;
    Args args_{};
    std::vector<char> messages_ = std::vector<char>(4096);
    bool hinted_ = false;
    bool said_ = false;
    std::size_t calls_ = 0, rejected_ = 0, observed_ = 0, bad_ = 0;
};

} // namespace

namespace {

// The findings of the check of the SEF file written, as sefgen check prints them, with their
// severity; counted by severity.
struct Verificado {
    std::string arquivo; // as given on the command line
    bool silencioso = false;
    std::size_t rejeicoes = 0;
    std::size_t avisos = 0;
};

void QV_CALL constatacao(void* contexto, int32_t linha, const char* registro, int32_t gravidade,
                         const char* mensagem) {
    Verificado& v = *static_cast<Verificado*>(contexto);
    const bool rejeicao = gravidade == QV_GRAVIDADE_REJEICAO;
    ++(rejeicao ? v.rejeicoes : v.avisos);
    if (v.silencioso) return;
    std::string out = v.arquivo + ":";
    if (linha > 0) out += std::to_string(linha) + ":";
    out += " ";
    if (*registro != '\0') out += qv::cp1252ToUtf8(registro) + ": ";
    out += rejeicao ? "rejeição: " : "aviso: ";
    out += qv::cp1252ToUtf8(mensagem) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// Checks the SEF file written through the library's file check (the rules between records
// included) and prints its findings after the statistics; true when one of them gets a file
// rejected.
bool verificaEscrito(const RunOptions& o, const std::string& sefName) {
    std::printf("\nVerificação do arquivo SEF %s:\n", o.sef.c_str());
    std::fflush(stdout);
    Verificado v{o.sef, o.silencioso, 0, 0};
    const auto nome = qv::utf8ToCp1252(sefName);
    const int32_t n =
        nome ? Verifica_Arquivo_SEF(qvhost::ShortText(*nome).data(), constatacao, &v) : QV_ARQUIVO_FALTANDO;
    std::fflush(stdout);
    if (n < 0) {
        std::printf("o arquivo não pôde ser lido para a verificação.\n");
        return false;
    }
    if (n == 0)
        std::printf("nenhuma constatação.\n");
    else
        std::printf("%zu rejeição(ões), que fazem o estado rejeitar o arquivo; %zu aviso(s).\n", v.rejeicoes,
                    v.avisos);
    return v.rejeicoes > 0;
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

    Execucao execucao(o);
    LineReader reader(in, maxBatchLine);
    std::string text;
    std::size_t number = 0;

    // --ordenar: the whole batch is read first, each record type's lines kept aside in a file of
    // its own; nothing is called (and no old file removed) when the batch cannot be read whole.
    std::vector<std::unique_ptr<Reserva>> reservas;
    std::uint64_t reserved = 0;
    if (o.ordenar) {
        reservas.resize(ordemDosTipos.size());
        while (reader.next(text)) {
            ++number;
            const Export* e = execucao.read(number, text, reader.length());
            if (e == nullptr) continue;
            auto& r = reservas[std::min(lugarNaOrdem(e->name), reservas.size() - 1)];
            if (!r) r = std::make_unique<Reserva>();
            if (!r->add(number, text)) {
                std::cerr << "sefgen run: não foi possível guardar o lote num arquivo temporário ("
                          << std::strerror(errno) << "); nada foi chamado\n";
                return 2;
            }
        }
        if (reader.failed()) {
            std::cerr << "sefgen run: a leitura do lote \"" << o.batch << "\" falhou na linha " << number + 1
                      << "; nada foi chamado\n";
            return 2;
        }
        for (const auto& r : reservas)
            if (r) reserved += r->bytes();
    }

    const qvhost::ShortText sef(names[0]);
    const qvhost::ShortText erro(names[1]);
    const qvhost::ShortText log(names[2]);
    Inicia_SEF(sef.data(), erro.data(), log.data());

    bool unreadable = false;
    if (o.ordenar) {
        Progress progress(reserved);
        std::size_t done = 0;
        std::uint64_t bytes = 0;
        for (const auto& r : reservas) {
            if (!r) continue;
            if (!r->rewind()) {
                unreadable = true;
                break;
            }
            std::size_t at = 0;
            while (r->next(at, text)) {
                progress.step(++done, bytes += text.size());
                if (const Export* e = execucao.read(at, text, text.size())) execucao.call(at, *e, progress);
            }
            if (r->failed()) {
                unreadable = true;
                break;
            }
        }
        progress.finish(done, bytes);
        Finaliza_SEF();
        if (unreadable) {
            std::cerr << "sefgen run: o arquivo temporário do lote não pôde ser lido; a sessão foi fechada "
                         "com as linhas chamadas até ali\n";
            return 2;
        }
    } else {
        Progress progress(S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0);
        while (reader.next(text)) {
            ++number;
            progress.step(number, reader.bytesRead());
            if (const Export* e = execucao.read(number, text, reader.length()))
                execucao.call(number, *e, progress);
        }
        progress.finish(number, reader.bytesRead());
        unreadable = reader.failed();
        Finaliza_SEF();
        if (unreadable) {
            std::cerr << "sefgen run: a leitura do lote \"" << o.batch << "\" falhou na linha " << number + 1
                      << "; as linhas anteriores foram chamadas\n";
            return 2;
        }
    }

    const std::string sefName = writtenName(o.sef, "c:\\SEF.txt");
    const std::string erroName = writtenName(o.erro, "c:\\Erro_SEF.txt");
    const std::string logName = writtenName(o.log, "c:\\Log_SEF.txt");
    if (execucao.said()) std::printf("\n");
    printStatistics(statistics(logName));
    // Only the files that are there: a run without rejected or observed records writes no error
    // report, and a run without accepted records no SEF file.
    std::printf("\n");
    const std::pair<const char*, const std::string*> files[] = {{"Arquivo SEF:        ", &sefName},
                                                                {"Relatório de erros: ", &erroName},
                                                                {"Estatísticas:       ", &logName}};
    for (const auto& [title, name] : files)
        if (exists(*name)) std::printf("%s%s\n", title, shownPath(*name).c_str());
    if (execucao.rejected() > 0 || execucao.observed() > 0)
        std::printf("\n%zu registro(s) rejeitado(s), %zu aceito(s) com observação: veja %s.\n",
                    execucao.rejected(), execucao.observed(),
                    o.silencioso ? "o relatório de erros" : "as linhas acima e o relatório de erros");
    if (execucao.badLines() > 0)
        std::printf("%s%zu linha(s) do lote com erro, não chamada(s): veja as mensagens da saída de erros.\n",
                    execucao.rejected() > 0 || execucao.observed() > 0 ? "" : "\n", execucao.badLines());
    const bool rejeicao = !o.semVerificacao && exists(sefName) && verificaEscrito(o, sefName);
    return execucao.badLines() == 0 && execucao.rejected() == 0 && !rejeicao ? 0 : 1;
}

} // namespace sefgen
