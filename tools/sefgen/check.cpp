/*
 * Checks a SEF file with the library and prints what it finds, as plain lines or as JSON objects.
 * check turns the file name into the library's short text, which is a length byte followed by
 * Windows-1252 bytes. Standard input, and any name that cannot be converted or is too long, is
 * first copied to a temporary file by CopiaTemporaria. Verifica_Arquivo_SEF then calls imprime
 * once per finding, passing an Impressao that counts them, and resumo prints the line counts that
 * Linhas_Verificadas reports. The exit status comes from that count.
 */
#include "check.hpp"

#include "format/encoding.hpp"
#include "quelvar.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace sefgen {

namespace {

// The record types, in the layout's order: the rows of the summary.
constexpr int tiposRegistro[] = {10, 11, 50, 51, 53, 54, 55, 56, 60, 61, 70, 71, 74, 75, 76, 77, 88, 90};

// The library's texts are Windows-1252; standard output gets UTF-8.
std::string utf8(std::string_view cp1252) {
    return qv::cp1252ToUtf8(cp1252);
}

// A JSON string of UTF-8 text; a byte that is not part of valid UTF-8 (a file name given on the
// command line) becomes U+FFFD.
void appendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    // i is moved forward by decodeUtf8 itself; on success the loop relies on i - from being the
    // length of the sequence just read.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t from = i;
        const auto cp = qv::decodeUtf8(text, i);
        if (!cp) {
            out.append("\\ufffd");
            // Moving forward one byte always makes progress; the next byte is then tried as the
            // start of a new sequence.
            i = from + 1;
            continue;
        }
        switch (*cp) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (*cp < 0x20) {
                char u[16];
                std::snprintf(u, sizeof u, "\\u%04x", static_cast<unsigned>(*cp));
                out.append(u);
            } else {
                // The original bytes of the sequence are copied unchanged, not encoded again.
                out.append(text.substr(from, i - from));
            }
        }
    }
    out.push_back('"');
}

// The number that starts a record check's message ("-3   ..."), when it has one.
std::optional<int> numeroDaMensagem(std::string_view m) {
    // Example: "-12 CNPJ inválido" gives 12 from from_chars and returns -12; a message without a
    // leading '-' has no number.
    if (m.size() < 2 || m[0] != '-') return std::nullopt;
    int n = 0;
    const auto [end, ec] = std::from_chars(m.data() + 1, m.data() + m.size(), n);
    // end == data + 1 means no digit followed the '-', as in "-x".
    if (ec != std::errc() || end == m.data() + 1) return std::nullopt;
    return -n;
}

// A short text is a length byte and then that many bytes: {3,'A','B','C'} gives "ABC". The length
// is at most 255, so a 256-byte area always holds it.
std::string_view shortTextOf(const unsigned char* area) {
    return {reinterpret_cast<const char*>(area + 1), area[0]};
}

// What the callback of the library's check prints: one line (or one JSON object) per finding.
struct Impressao {
    // Printed as the user typed it, even when the library read a temporary copy.
    std::string arquivo; // as given on the command line
    bool json = false;
    // Counts every callback; check uses it for the exit status and resumo prints it as the number
    // of findings.
    std::size_t impressas = 0;
};

// The callback that Verifica_Arquivo_SEF calls; contexto is the Impressao given to that call, and
// the fourth argument is not used.
void QV_CALL imprime(void* contexto, int32_t linha, const char* registro, int32_t, const char* mensagem) {
    Impressao& p = *static_cast<Impressao*>(contexto);
    ++p.impressas;
    const std::string_view reg = registro;
    const std::string_view msg = mensagem;
    std::string out;
    if (p.json) {
        unsigned char rotulo[256];
        unsigned char valor[256];
        // Only the JSON output asks for the finding's field; a positive result is taken to mean
        // that rotulo and valor were filled as short texts.
        const bool campo = Campo_Constatacao(rotulo, valor) > 0;
        const std::optional<int> numero = numeroDaMensagem(msg);
        out = "{\"file\":";
        appendJsonString(out, p.arquivo);
        out += ",\"line\":";
        // A line number of 0 or less is written as null, for a finding not tied to one line.
        out += linha > 0 ? std::to_string(linha) : "null";
        out += ",\"record\":";
        if (reg.empty())
            out += "null";
        else
            appendJsonString(out, utf8(reg));
        out += ",\"number\":";
        out += numero ? std::to_string(*numero) : "null";
        out += ",\"message\":";
        appendJsonString(out, utf8(msg));
        out += ",\"field\":";
        if (campo)
            appendJsonString(out, utf8(shortTextOf(rotulo)));
        else
            out += "null";
        out += ",\"value\":";
        if (campo)
            appendJsonString(out, utf8(shortTextOf(valor)));
        else
            out += "null";
        out += "}\n";
    } else {
        // Example: "nota.txt:7: REGISTRO 54: mensagem"; the line and record parts are left out
        // when there is none.
        out = p.arquivo + ":";
        if (linha > 0) out += std::to_string(linha) + ":";
        out += " ";
        if (!reg.empty()) out += utf8(reg) + ": ";
        out += utf8(msg) + "\n";
    }
    // The whole finding is written in a single fwrite, so its pieces are never split by other
    // output.
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// Prints the totals once the check has finished: n(0) is every line read, n(-1) the lines of
// unknown type, and n(tipo) the lines of each type.
void resumo(const Impressao& p) {
    std::string out;
    const auto n = [](int tipo) { return static_cast<std::size_t>(Linhas_Verificadas(tipo)); };
    if (p.json) {
        out = "{\"summary\":{\"file\":";
        appendJsonString(out, p.arquivo);
        out += ",\"lines\":" + std::to_string(n(0)) + ",\"records\":{";
        bool first = true;
        for (const int tipo : tiposRegistro) {
            if (n(tipo) == 0) continue;
            // first keeps a comma from coming before the first key; types with zero lines are left
            // out of the JSON object too.
            out += (first ? "\"" : ",\"") + std::to_string(tipo) + "\":" + std::to_string(n(tipo));
            first = false;
        }
        out += "},\"unknown\":" + std::to_string(n(-1)) + ",\"findings\":" + std::to_string(p.impressas) +
               "}}\n";
    } else {
        out = "\n" + std::to_string(n(0)) + " linha(s) lida(s) de " + p.arquivo + "\n";
        out += "Registro     linhas\n";
        char row[64];
        for (const int tipo : tiposRegistro) {
            if (n(tipo) == 0) continue;
            // The type is left-aligned in 10 columns and the count right-aligned in 8, so type 54
            // with 3 lines prints "54" then the 3 at column 19.
            std::snprintf(row, sizeof row, "%-10d %8zu\n", tipo, n(tipo));
            out += row;
        }
        // The "?" row appears only when some line had no known record type.
        if (n(-1) > 0) {
            std::snprintf(row, sizeof row, "%-10s %8zu\n", "?", n(-1));
            out += row;
        }
        // Singular for 1, plural otherwise, and its own sentence for 0.
        out += p.impressas == 0 ? "Nenhuma constatação.\n"
                                : std::to_string(p.impressas) +
                                      (p.impressas == 1 ? " constatação.\n" : " constatações.\n");
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// A copy of a stream (standard input) or of a file whose name the library cannot take (longer than
// a short text, or with a character outside Windows-1252), in a file of its own, removed at the end.
class CopiaTemporaria {
  public:
    CopiaTemporaria() = default;
    // The error_code overload of remove does not throw in a destructor; nothing is removed when no
    // file was created.
    ~CopiaTemporaria() {
        if (!caminho_.empty()) {
            std::error_code ec;
            std::filesystem::remove(caminho_, ec);
        }
    }
    // Copying is deleted so that two objects can never remove the same file.
    CopiaTemporaria(const CopiaTemporaria&) = delete;
    CopiaTemporaria& operator=(const CopiaTemporaria&) = delete;

    // Copies the stream in pieces; false when it cannot be read or the copy cannot be written.
    bool copia(std::FILE* in) {
        // The file is created before anything is read, so a failure to create it does not consume
        // the input.
        std::FILE* out = cria();
        if (out == nullptr) return false;
        char buffer[1 << 16];
        std::size_t n;
        bool ok = true;
        // A short write marks the copy as failed, but reading goes on to the end of the input.
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            if (std::fwrite(buffer, 1, n, out) != n) ok = false;
        // fread returning 0 does not say whether the input ended or failed; ferror tells the two
        // apart.
        if (std::ferror(in)) ok = false;
        // Buffered data is written when the file is closed, so a failure to close is also a failed
        // copy.
        if (std::fclose(out) != 0) ok = false;
        return ok;
    }
    // The copy's name for the library (Windows-1252).
    std::optional<std::string> nome() const { return nomeCp1252_; }

  private:
    std::FILE* cria() {
#ifdef _WIN32
        // GetTempFileNameW creates an empty file with a unique name in the temporary folder.
        wchar_t pasta[MAX_PATH + 1];
        wchar_t nome[MAX_PATH + 1];
        if (::GetTempPathW(MAX_PATH + 1, pasta) == 0 || ::GetTempFileNameW(pasta, L"sef", 0, nome) == 0)
            return nullptr;
        // Recorded before the name is converted, so the destructor removes the file even when the
        // conversion below fails.
        caminho_ = nome;
        char cp1252[MAX_PATH * 2];
        BOOL perdeu = FALSE;
        // WC_NO_BEST_FIT_CHARS with perdeu rejects any name that would not convert exactly; n
        // counts the terminating zero, hence n - 1, and n <= 1 means failure.
        const int n = ::WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, nome, -1, cp1252, sizeof cp1252,
                                            nullptr, &perdeu);
        if (n <= 1 || perdeu) return nullptr;
        nomeCp1252_ = std::string(cp1252, static_cast<std::size_t>(n - 1));
        // "wb" reopens the file that GetTempFileNameW already created, truncating it.
        return ::_wfopen(nome, L"wb");
#else
        std::error_code ec;
        std::string modelo = (std::filesystem::temp_directory_path(ec) / "sefgen-XXXXXX").string();
        if (ec) modelo = "/tmp/sefgen-XXXXXX";
        // mkstemp replaces XXXXXX in place and creates and opens the file in one step.
        const int fd = ::mkstemp(modelo.data());
        if (fd < 0) return nullptr;
        caminho_ = modelo;
        // nomeCp1252_ stays empty when the path has a character outside Windows-1252; check then
        // treats the input as unreadable.
        nomeCp1252_ = qv::utf8ToCp1252(modelo);
        std::FILE* f = ::fdopen(fd, "wb");
        // When fdopen fails the descriptor is closed here; caminho_ is already set, so the file is
        // still removed.
        if (f == nullptr) ::close(fd);
        return f;
#endif
    }
    std::filesystem::path caminho_;
    std::optional<std::string> nomeCp1252_;
};

// stdout is flushed first so that findings already printed come before the error; 2 is the
// unreadable-file status.
int naoLido(const CheckOptions& o) {
    std::fflush(stdout);
    std::cerr << "sefgen check: não foi possível ler o arquivo \"" << o.file << "\"\n";
    return 2;
}

} // namespace

int check(const CheckOptions& o) {
    // The library takes the file's name as a short text: standard input, and a name it cannot take,
    // are read through a copy.
    CopiaTemporaria copia;
    std::optional<std::string> nome;
    // "-" leaves nome empty, which sends standard input through the copy.
    if (o.file != "-") nome = qv::utf8ToCp1252(o.file);
    // 255 is the most a length byte can hold.
    if (!nome || nome->size() > 255) {
        std::FILE* in = o.file == "-" ? stdin : std::fopen(o.file.c_str(), "rb");
        if (in == nullptr) return naoLido(o);
        const bool copiado = copia.copia(in);
        // Only a file opened here is closed; stdin stays open.
        if (in != stdin) std::fclose(in);
        nome = copia.nome();
        // The temporary file's own name must also fit a short text.
        if (!copiado || !nome || nome->size() > 255) return naoLido(o);
    }
    unsigned char arquivo[256];
    // Byte 0 holds the length, and the name follows from byte 1.
    arquivo[0] = static_cast<unsigned char>(nome->size());
    nome->copy(reinterpret_cast<char*>(arquivo + 1), nome->size());

    Impressao p{o.file, o.json, 0};
    // copia is declared before this call and destroyed after it, so the temporary file is removed
    // only after the library has read it.
    const int32_t r = Verifica_Arquivo_SEF(arquivo, &imprime, &p);
    // A negative result is reported as an unreadable file, and no summary is printed.
    if (r < 0) return naoLido(o);
    resumo(p);
    std::fflush(stdout);
    // 0 with no finding and 1 with any finding.
    return p.impressas == 0 ? 0 : 1;
}

} // namespace sefgen
