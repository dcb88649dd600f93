// The fuzz target over every export of the library (libFuzzer). The input is read as a sequence of
// calls: an export chosen by one byte, then its arguments. Sessions open and close in any order,
// records come before, during and after them; texts are short texts of every length and byte, or
// null; widths and capacities are any 32-bit value; counted texts are constants or come from the
// memory manager; the file names are blank, equal to each other, a folder or in a missing folder.
// Every argument is a heap block of exactly its size, so that AddressSanitizer sees a one-byte
// over-read.
//
// Each call is checked against the contract of quelvar.h, not only for survival; a breach aborts
// with what was seen (a finding).
//
// Input format (the seed corpus is written by fuzz/make_seeds.py):
//   call      = export byte (index in the export list, modulo its length), then the arguments
//   short     = 0 (null) | nonzero, length byte, characters
//   int32     = four bytes, little-endian
//   counted   = mode byte (0 null, 1 constant, 2 from QM_NovoTexto, 3 negative length), length byte,
//               characters
//   result    = 0 (null buffer) | nonzero (a 256-byte buffer)
//   in-place  = capacity int32, length byte (may exceed the capacity), characters: the area holds
//               1 + the capacity held to 0..255 bytes
//   file name = one byte choosing among the names below
//   handler   = 0 (null: the default box) | nonzero (a box of the target)
//   checked   = kind byte: 0 arbitrary bytes (a length int32 held to 0..16384, the bytes), 1 lines of
//               records in any order with mutated keys (a count byte, then per line a template byte and
//               a mutation: position byte, character byte), 2 the session's own SEF file, 3 a folder,
//               4 a missing file, 5 a null name; then a callback byte (0 null, 1 the target's)
#include "exports/host.hpp"
#include "quelvar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

[[noreturn]] void breach(const std::string& what) {
    std::fprintf(stderr, "contract breach: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

void require(bool ok, const std::string& what) {
    if (!ok) breach(what);
}

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size)
        : p_(data)
        , end_(data + size) {}
    bool more() const { return p_ < end_; }
    std::uint8_t byte() { return p_ < end_ ? *p_++ : 0; }
    std::int32_t int32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(byte()) << (8 * i);
        return static_cast<std::int32_t>(v);
    }
    std::string bytes(std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s.push_back(static_cast<char>(byte()));
        return s;
    }

  private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

// A heap block of exactly n bytes, freed with the call's arguments.
struct Block {
    unsigned char* p = nullptr;
    std::size_t size = 0;
    std::string before; // its bytes before the call, for the arguments the library must not change
};

class Args {
  public:
    Args() = default;
    Args(const Args&) = delete;
    Args& operator=(const Args&) = delete;
    ~Args() {
        for (auto& b : blocks_)
            std::free(b.p);
        for (unsigned char* t : managed_)
            QM_LiberaReferencia(t);
    }
    unsigned char* block(std::size_t n) {
        auto* p = static_cast<unsigned char*>(std::malloc(n));
        if (p == nullptr) std::abort();
        blocks_.push_back({p, n, {}});
        return p;
    }
    // A short text parameter: never changed by the library.
    const unsigned char* shortText(Input& in) {
        if (in.byte() == 0) return nullptr;
        const std::size_t n = in.byte();
        const std::string chars = in.bytes(n);
        unsigned char* p = block(n + 1);
        p[0] = static_cast<unsigned char>(n);
        std::memcpy(p + 1, chars.data(), n);
        watch(p, n + 1);
        return p;
    }
    const unsigned char* shortText(std::string_view text) {
        unsigned char* p = block(text.size() + 1);
        p[0] = static_cast<unsigned char>(text.size());
        std::memcpy(p + 1, text.data(), text.size());
        watch(p, text.size() + 1);
        return p;
    }
    // A counted text parameter: neither its characters nor its reference count may change.
    const unsigned char* counted(Input& in, std::string* text) {
        const std::uint8_t mode = in.byte() % 4;
        const std::size_t n = in.byte();
        const std::string chars = in.bytes(n);
        text->clear();
        if (mode == 0) return nullptr;
        if (mode == 2) {
            unsigned char* t = QM_NovoTexto(reinterpret_cast<const unsigned char*>(chars.data()),
                                            static_cast<std::int32_t>(n));
            require(t != nullptr, "QM_NovoTexto answered null");
            managed_.push_back(t);
            watchRaw(t - 8, n + 9);
            *text = chars;
            return t;
        }
        unsigned char* b = block(8 + n + 1);
        const std::int32_t count = -1;
        const std::int32_t length =
            mode == 3 ? -static_cast<std::int32_t>(n) - 1 : static_cast<std::int32_t>(n);
        std::memcpy(b, &count, 4);
        std::memcpy(b + 4, &length, 4);
        std::memcpy(b + 8, chars.data(), n);
        b[8 + n] = 0;
        watch(b, 8 + n + 1);
        if (mode == 1) *text = chars;
        return b + 8;
    }
    // Checks that no watched argument changed.
    void unchanged(const char* name) const {
        for (const auto& b : blocks_)
            if (!b.before.empty())
                require(std::memcmp(b.p, b.before.data(), b.size) == 0,
                        std::string(name) + " changed a caller's text");
        for (const auto& [p, copy] : raw_)
            require(std::memcmp(p, copy.data(), copy.size()) == 0,
                    std::string(name) + " changed a counted text or its count");
    }

  private:
    void watch(unsigned char* p, std::size_t n) {
        for (auto& b : blocks_)
            if (b.p == p) b.before.assign(reinterpret_cast<const char*>(p), n);
    }
    void watchRaw(unsigned char* p, std::size_t n) {
        raw_.push_back({p, std::string(reinterpret_cast<char*>(p), n)});
    }
    std::vector<Block> blocks_;
    std::vector<unsigned char*> managed_;
    std::vector<std::pair<unsigned char*, std::string>> raw_;
};

std::string resultOf(const unsigned char* area) {
    return std::string(reinterpret_cast<const char*>(area + 1), area[0]);
}
std::string viewOf(const unsigned char* shortText) {
    return shortText ? resultOf(shortText) : std::string();
}

// ---- the files of the session ----

// The names a host may give, in the target's working folder: blank, the same name for two files, a
// folder, a name in a folder that does not exist, the layout's default given outright.
const char* const nomes[] = {"",      "sef.txt",       "erro.txt",    "log.txt", "   ",
                             "pasta", "falta/sef.txt", "c:\\SEF.txt", "sef.txt"};
constexpr std::size_t numNomes = sizeof nomes / sizeof nomes[0];
const char* const padroes[] = {"c:\\SEF.txt", "c:\\Erro_SEF.txt", "c:\\Log_SEF.txt"};

bool blank(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

// The text without the blanks (codes 0 to 32) around it, and with a to z as capitals.
std::string aparado(std::string s) {
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32)
        s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= 32)
        ++i;
    return s.substr(i);
}
std::string maiusculas(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string readAll(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return "<none>";
    std::string out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return failed ? "<none>" : out;
}

// What the target knows of the session, to check every record's answer against the SEF file.
struct Modelo {
    bool aberta = false;
    std::string sef = "sef.txt";   // the SEF file's path (a blank name falls back when written)
    std::string erro = "erro.txt"; // the error report's path
    bool sefBranco = false, erroBranco = false;
    // A blank SEF name falls back to its default at the first line the session writes, and the
    // file left at the default path is removed then.
    bool sefPadraoFeito = false;
    std::map<std::string, std::int64_t> linhas; // lines of each type written in the session
    bool confiavel = true;                      // false when the SEF file also takes other text

    std::string sefPath() const { return sefBranco ? padroes[0] : sef; }
    std::string erroPath() const { return erroBranco ? padroes[1] : erro; }
    bool mesmoArquivo() const { return sefPath() == erroPath(); }
};

Modelo modelo;
std::map<std::string, std::size_t> comprimentos; // the line length of each record export, once seen
std::vector<std::string> avisos;

void QV_CALL caixa(const char* texto) {
    require(texto != nullptr && std::strncmp(texto, "Erro ao tentar ", 15) == 0,
            std::string("message box text: ") + (texto ? texto : "(null)"));
    avisos.emplace_back(texto);
}

// The start of the line of a record export: "54", "60M", "88" + sequence + subtype + detail.
std::string inicioLinha(std::string_view nome, std::int64_t sequencia88) {
    std::string_view t = nome.substr(std::string_view("Registro").size());
    if (t.substr(0, 2) == "88") {
        char seq[32];
        std::snprintf(seq, sizeof seq, "%09lld", static_cast<long long>(sequencia88));
        return "88" + std::string(seq) + std::string(t.substr(4, 2)) + std::string(t.substr(8, 2));
    }
    return std::string(t);
}

// A record's answer against the SEF file before and after it.
void confereRegistro(std::string_view nome, std::int32_t r, const std::string& antes,
                     const std::string& depois) {
    const std::string n(nome);
    require(r == 0 || r == -1, n + " answered " + std::to_string(r));
    if (r == 0) require(modelo.aberta, n + " answered 0 without an open session");
    if (!modelo.confiavel || modelo.mesmoArquivo()) {
        if (r == 0) modelo.confiavel = false;
        return;
    }
    if (r == -1) {
        require(depois == antes, n + " answered -1 and changed the SEF file");
        return;
    }
    // The first line of a session whose SEF name is blank: the old file at the default path went.
    const bool defaulting = modelo.sefBranco && !modelo.sefPadraoFeito;
    modelo.sefPadraoFeito = true;
    const std::string base = antes == "<none>" || defaulting ? std::string() : antes;
    require(depois.size() > base.size() && depois.compare(0, base.size(), base) == 0,
            n + " answered 0 but the SEF file did not grow by its line");
    const std::string novo = depois.substr(base.size());
    std::vector<std::string> linhas;
    std::size_t i = 0;
    while (i < novo.size()) {
        const std::size_t fim = novo.find("\r\n", i);
        require(fim != std::string::npos, n + " left a line without CR LF");
        linhas.push_back(novo.substr(i, fim - i));
        i = fim + 2;
    }
    const bool r90 = nome == "Registro90";
    require(linhas.size() == 1 || (r90 && linhas.size() == 2),
            n + " wrote " + std::to_string(linhas.size()) + " lines");
    for (const std::string& l : linhas) {
        require(l.find_first_of("\r\n") == std::string::npos, n + " wrote a line with a line break inside");
        const std::string tipo = l.substr(0, 2);
        const std::string esperado = inicioLinha(nome, modelo.linhas["88"] + 1);
        require(l.compare(0, esperado.size(), esperado) == 0,
                n + " wrote a line that starts " + l.substr(0, 15));
        auto [it, novoComprimento] = comprimentos.emplace(n, l.size());
        require(it->second == l.size(), n + " wrote lines of " + std::to_string(it->second) + " and " +
                                            std::to_string(l.size()) + " characters");
        modelo.linhas[tipo] += 1;
    }
    if (r90) {
        // Each line: 126 characters, the last one the number of lines; the totals count the lines
        // of the SEF file by type, and 3 for records 10, 11 and 90.
        std::string totais;
        for (const std::string& l : linhas) {
            require(l.size() == 126 && l[125] == static_cast<char>('0' + linhas.size()),
                    "Registro90 wrote a line of the wrong shape: " + l);
            totais += l.substr(30, 90);
        }
        std::string esperado;
        std::int64_t total = 3;
        for (const char* t :
             {"50", "51", "53", "54", "55", "56", "60", "61", "70", "71", "74", "75", "76", "77", "88"}) {
            const std::int64_t c = modelo.linhas.count(t) ? modelo.linhas[t] : 0;
            if (c == 0) continue;
            char buf[32];
            std::snprintf(buf, sizeof buf, "%s%08lld", t, static_cast<long long>(c));
            esperado += buf;
            total += c;
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "99%08lld", static_cast<long long>(total));
        esperado += buf;
        std::string semBrancos = totais;
        semBrancos.erase(std::remove(semBrancos.begin(), semBrancos.end(), ' '), semBrancos.end());
        require(semBrancos == esperado,
                "Registro90 totals " + semBrancos + ", lines in the file " + esperado);
    }
}

// ---- the check of a whole file ----

// Lines of the records the rules between records compare (January 2005, informant 11222333000181
// in PE): an invoice with its IPI, tax substitution and items, a bill of lading and the invoice it
// carried, product and service codes, a cash-register day. The fuzzer picks them in any order and
// changes characters of their keys.
std::string campo(std::string_view t, std::size_t largura, bool numerico) {
    std::string s(t.substr(0, largura));
    return numerico ? std::string(largura - s.size(), '0') + s : s + std::string(largura - s.size(), ' ');
}
std::string n(std::string_view t, std::size_t w) {
    return campo(t, w, true);
}
std::string a(std::string_view t, std::size_t w) {
    return campo(t, w, false);
}
const std::string modelos[] = {
    "10" + n("11222333000181", 14) + a("032141840", 14) + a("Exemplo", 35) + a("Recife", 30) + "PE" +
        n("8133334444", 10) + "20050101" + "20050131" + "2311",
    "11" + a("Rua", 34) + n("100", 5) + a("", 22) + a("Centro", 15) + n("50050000", 8) + a("Maria", 28) +
        n("8133334444", 12),
    "50" + n("10456237000135", 14) + a("012345678", 14) + "20050103" + "PE" + "01" + a("1", 3) + n("123", 6) +
        "1102" + "T" + n("", 13 * 5 + 4) + "N" + n("", 8) + a("", 12) + n("", 3) + a("", 9) +
        n("", 2 + 16 + 7 + 7 + 9 + 13 * 5 + 5),
    "51" + n("10456237000135", 14) + a("012345678", 14) + "20050103" + "PE" + a("1", 3) + n("123", 6) +
        "1102" + n("", 13 * 4) + a("", 20) + "N" + n("", 13),
    "53" + n("10456237000135", 14) + a("012345678", 14) + "20050103" + "PE" + "01" + a("1", 3) + n("123", 6) +
        "1102" + "T" + n("", 39) + "N" + a("", 30),
    "54" + n("10456237000135", 14) + "01" + a("1", 3) + n("123", 6) + "1102" + "000" + "001" +
        a("PROD001", 14) + n("6000", 11) + n("60000", 12) + n("", 12 * 4 + 4) + a("012345678", 14) +
        "20050103" + "PE" + "0100",
    "54" + n("10456237000135", 14) + "01" + a("1", 3) + n("123", 6) + "1102" + "000" + "991" + a("", 14) +
        n("", 11) + n("1000", 12) + n("", 12 * 4 + 4) + a("012345678", 14) + "20050103" + "PE" + "0100",
    "60M" + std::string("20050105") + a("BE0509", 20) + "001" + "2D" + n("", 6 * 3 + 3 + 32) + a("", 37) +
        n("", 13 * 3 + 5),
    "60D" + std::string("20050105") + a("BE0509", 20) + a("PROD002", 14) + n("", 13 + 32) + "1700" +
        n("", 13) + a("", 19),
    "70" + n("56123456000101", 14) + a("ISENTO", 14) + "20050105" + "PE" + "08" + "1" + "  " + n("1234", 6) +
        "1353" + n("", 13 + 14 * 4) + "1" + "N" + "20050105" + a("", 12) + n("", 9),
    "71" + n("11222333000181", 14) + a("032141840", 14) + "20050105" + "PE" + "08" + "1" + "  " +
        n("1234", 6) + "PE" + n("10456237000135", 14) + a("012345678", 14) + "20050103" + "01" + a("1", 3) +
        n("123", 6) + n("100000", 14) + a("", 12),
    "75" + std::string("2005010120050131") + a("PROD001", 14) + a("", 8) + a("Produto", 53) + a("UN", 6) +
        n("", 3 + 4 + 4 + 4 + 12) + a("", 14) + n("", 6),
    "75" + std::string("2005010120050131") + a("SRV001", 14) + a("", 8) + a("Servico", 53) + a("UN", 6) +
        n("", 3 + 4 + 4 + 4 + 12) + a("", 14) + n("", 6),
    "77" + n("33300000000166", 14) + "22" + a("U", 2) + a("", 2) + n("98765", 10) + "1303" + "0" + "001" +
        a("SRV001", 11) + n("1000", 13) + n("", 12 * 3 + 2 + 14) + "0000000000" + a("ISENTO", 14) +
        "20050110" + "PE" + "01" + a("", 14),
    "90" + n("11222333000181", 14) + a("032141840", 14) + a("", 95) + "1",
};
constexpr std::size_t numModelos = sizeof modelos / sizeof modelos[0];
const char trocas[] = "0123456789 ANPSXEx\r\n";

struct Verificacao {
    std::int64_t chamadas = 0;
};

void QV_CALL constatacao(void* contexto, std::int32_t linha, const char* registro, std::int32_t gravidade,
                         const char* mensagem) {
    auto& v = *static_cast<Verificacao*>(contexto);
    ++v.chamadas;
    require(linha >= 0, "Verifica_Arquivo_SEF gave line " + std::to_string(linha));
    require(registro != nullptr && mensagem != nullptr && *mensagem != 0,
            "Verifica_Arquivo_SEF gave a null text or an empty message");
    require(gravidade == QV_GRAVIDADE_AVISO || gravidade == QV_GRAVIDADE_REJEICAO,
            "Verifica_Arquivo_SEF gave severity " + std::to_string(gravidade));
    std::array<unsigned char, 256> rotulo{}, valor{};
    const std::int32_t coluna = Campo_Constatacao(rotulo.data(), valor.data());
    require(coluna >= 0 && (coluna == 0) == (rotulo[0] == 0),
            "Campo_Constatacao: column " + std::to_string(coluna) + " with a label of " +
                std::to_string(rotulo[0]));
    const std::int32_t regra = Regra_Constatacao();
    require(regra >= 0 && regra <= 19, "Regra_Constatacao answered " + std::to_string(regra));
}

// ---- the export list ----

using Kind = qvhost::ExportKind;

struct Export {
    const char* name;
    Kind kind;
    int n;
    void (*fn)(); // the export, cast back by kind
};

const Export exportList[] = {
#define QV_EXPORT_LIBRARY(name, kind, n) {#name, Kind::kind, n, reinterpret_cast<void (*)()>(&name)},
#include "exports/exports.def"
};
constexpr std::size_t numExports = sizeof exportList / sizeof exportList[0];

void verificaArquivo(const Export& e, Input& in, Args& args);

template <class F> F as(const Export& e) {
    return reinterpret_cast<F>(e.fn);
}

std::size_t clampCapacity(std::int32_t c) {
    return static_cast<std::size_t>(std::clamp(c, 0, 255));
}

void nomeDe(Input& in, Args& args, const unsigned char** p, std::string* nome, bool* branco) {
    const std::size_t i = in.byte() % (numNomes + 1);
    if (i == numNomes) { // a null pointer: the empty name
        *p = nullptr;
        nome->clear();
    } else {
        *nome = nomes[i];
        *p = args.shortText(*nome);
    }
    *branco = blank(*nome);
}

// QUELVAR_FUZZ_TRACE=1 prints every call, to read a finding back.
const bool traca = std::getenv("QUELVAR_FUZZ_TRACE") != nullptr;

void chama(const Export& e, Input& in) {
    if (traca) std::fprintf(stderr, "%s\n", e.name);
    Args args;
    switch (e.kind) {
    case Kind::SESSION: {
        if (e.n == 0) {
            Finaliza_SEF();
            modelo.aberta = false;
            break;
        }
        const unsigned char* p[3];
        std::string n[3];
        bool b[3];
        for (int i = 0; i < 3; ++i)
            nomeDe(in, args, &p[i], &n[i], &b[i]);
        if (traca) std::fprintf(stderr, "  names [%s] [%s] [%s]\n", n[0].c_str(), n[1].c_str(), n[2].c_str());
        Inicia_SEF(p[0], p[1], p[2]);
        if (!modelo.aberta) {
            modelo = Modelo{};
            modelo.aberta = true;
            modelo.sef = n[0], modelo.sefBranco = b[0];
            modelo.erro = n[1], modelo.erroBranco = b[1];
        }
        break;
    }
    case Kind::VERSION:
        require(Info_Versao() == 103, "Info_Versao did not answer 103");
        break;
    case Kind::NOTICE:
        Define_Aviso(in.byte() == 0 ? nullptr : caixa);
        break;
    case Kind::FILTER: {
        const bool nulo = in.byte() == 0;
        unsigned char* out = nulo ? nullptr : args.block(256);
        std::string permitidos, texto;
        const unsigned char* a = args.counted(in, &permitidos);
        const unsigned char* t = args.counted(in, &texto);
        as<void(QV_CALL*)(unsigned char*, const unsigned char*, const unsigned char*)>(e)(out, a, t);
        if (out == nullptr) break;
        // A subsequence of the text, every character admitted (a to z tested as A to Z).
        const std::string r = resultOf(out);
        std::size_t j = 0;
        for (const char c : r) {
            const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
            require(permitidos.find(u) != std::string::npos, "RemoveInvalid kept a character not admitted");
            while (j < texto.size() && texto[j] != c)
                ++j;
            require(j < texto.size(), "RemoveInvalid answered what is not a part of the text");
            ++j;
        }
        break;
    }
    case Kind::PAD: {
        const bool nulo = in.byte() == 0;
        unsigned char* out = nulo ? nullptr : args.block(256);
        const unsigned char* t = args.shortText(in);
        const std::int32_t largura = in.int32();
        as<void(QV_CALL*)(unsigned char*, const unsigned char*, std::int32_t)>(e)(out, t, largura);
        if (out == nullptr) break;
        const std::size_t w = static_cast<std::uint32_t>(largura) & 0xFFu;
        std::string esperado = viewOf(t);
        if (w == 0)
            esperado.clear();
        else if (esperado.size() < w)
            esperado = std::string_view(e.name) == "AlfaStuff"
                           ? esperado + std::string(w - esperado.size(), ' ')
                           : std::string(w - esperado.size(), '0') + esperado;
        require(resultOf(out) == esperado, std::string(e.name) + " broke its width rule");
        break;
    }
    case Kind::FORMAT:
    case Kind::DATE_CONVERT: {
        const bool nulo = in.byte() == 0;
        const std::int32_t capacidade = in.int32();
        const std::int32_t largura = e.kind == Kind::FORMAT ? in.int32() : 0;
        const std::size_t cap = clampCapacity(capacidade);
        const std::uint8_t comprimento = in.byte();
        unsigned char* area = nulo ? nullptr : args.block(1 + cap);
        if (area != nullptr) {
            area[0] = comprimento;
            const std::string chars = in.bytes(cap);
            std::memcpy(area + 1, chars.data(), cap);
        }
        const std::string antes =
            area ? std::string(reinterpret_cast<char*>(area + 1), std::min<std::size_t>(comprimento, cap))
                 : "";
        if (e.kind == Kind::FORMAT)
            as<void(QV_CALL*)(unsigned char*, std::int32_t, std::int32_t)>(e)(area, capacidade, largura);
        else
            as<void(QV_CALL*)(unsigned char*, std::int32_t)>(e)(area, capacidade);
        if (area == nullptr) break;
        require(area[0] <= cap, std::string(e.name) + " wrote past the capacity");
        const std::string r = resultOf(area);
        if (e.kind == Kind::FORMAT) {
            const std::size_t w = static_cast<std::uint32_t>(largura) & 0xFFu;
            require(r.size() == std::min(w, cap), std::string(e.name) + " answered a field of another width");
            if (std::string_view(e.name) == "FormatoNum2")
                require(r.find_first_not_of("0123456789") == std::string::npos,
                        "FormatoNum2 left a non-digit");
        } else {
            std::string a = antes, b = r;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            require(a == b, "ddmmaaaaToSEFDate answered other characters than it was given");
        }
        break;
    }
    case Kind::DATE_TEST:
    case Kind::VALIDATOR: {
        const unsigned char* t = args.shortText(in);
        const std::uint8_t r = as<std::uint8_t(QV_CALL*)(const unsigned char*)>(e)(t);
        require(r <= 1, std::string(e.name) + " answered " + std::to_string(r));
        if (std::string_view(e.name) == "Verifica_CNPJ_Alfanumerico") {
            // Fourteen digits and nothing else: the numeric CNPJ's answer, by the same rule.
            const std::string v = viewOf(t);
            if (v.size() == 14 && v.find_first_not_of("0123456789") == std::string::npos)
                require(r == Verifica_CNPJ(t), "Verifica_CNPJ_Alfanumerico and Verifica_CNPJ differ on " + v);
            if (r == 1)
                require(std::count_if(v.begin(), v.end(),
                                      [](char c) {
                                          return static_cast<unsigned char>(c) > 32 && c != '.' && c != '-' &&
                                                 c != '/';
                                      }) == 14,
                        "Verifica_CNPJ_Alfanumerico accepted other than 14 characters: " + v);
        }
        if (e.kind == Kind::DATE_TEST) {
            const double v = SEFDateToDateTime(t);
            require(std::isfinite(v) && (r == 1 || v == 0.0),
                    "SEFDateToDateTime gave a value to an invalid date");
        }
        break;
    }
    case Kind::DATE_VALUE: {
        const unsigned char* t = args.shortText(in);
        require(std::isfinite(as<double(QV_CALL*)(const unsigned char*)>(e)(t)),
                "SEFDateToDateTime not finite");
        break;
    }
    case Kind::VALIDATOR_PAIR: {
        const unsigned char* a = args.shortText(in);
        const unsigned char* b = args.shortText(in);
        const std::uint8_t r =
            as<std::uint8_t(QV_CALL*)(const unsigned char*, const unsigned char*)>(e)(a, b);
        require(r <= 1, std::string(e.name) + " answered " + std::to_string(r));
        if (std::string_view(e.name) == "Verifica_InscEst_UF" && r == 1) {
            // Only a state code passes, and for "EX" only "ISENTO" (any case, blanks around).
            require(Verifica_UF(b) == 1, "Verifica_InscEst_UF accepted the state " + viewOf(b));
            if (maiusculas(aparado(viewOf(b))) == "EX")
                require(maiusculas(aparado(viewOf(a))) == "ISENTO",
                        "Verifica_InscEst_UF accepted for EX: " + viewOf(a));
        }
        break;
    }
    case Kind::VALIDATOR_COUNTED: {
        std::string x, y;
        const unsigned char* a = args.counted(in, &x);
        const unsigned char* b = args.counted(in, &y);
        const std::uint8_t r =
            as<std::uint8_t(QV_CALL*)(const unsigned char*, const unsigned char*)>(e)(a, b);
        require(r <= 1, std::string(e.name) + " answered " + std::to_string(r));
        break;
    }
    case Kind::RECORD: {
        std::array<const unsigned char*, qvhost::maxRecordFields> a{};
        for (int i = 0; i < e.n; ++i)
            a[static_cast<std::size_t>(i)] = args.shortText(in);
        const std::string antes = readAll(modelo.sefPath());
        const std::int32_t r = qvhost::callRecord(e.fn, std::span(a.data(), static_cast<std::size_t>(e.n)));
        if (traca) std::fprintf(stderr, "  -> %d\n", r);
        confereRegistro(e.name, r, antes, readAll(modelo.sefPath()));
        break;
    }
    case Kind::DESCRIBE_RECORD:
    case Kind::DESCRIBE_FIELD:
    case Kind::IDENTIFY_LINE: {
        // A record export's name most of the time, anything else otherwise.
        const qvhost::Export* nomeado = nullptr;
        const unsigned char* nome = nullptr;
        if (in.byte() % 4 != 0) {
            nomeado = &qvhost::exportList[in.byte() % std::size(qvhost::exportList)];
            nome = args.shortText(nomeado->name);
            if (nomeado->kind != Kind::RECORD) nomeado = nullptr;
        } else {
            nome = args.shortText(in);
        }
        unsigned char* texto1 = in.byte() == 0 ? nullptr : args.block(256);
        unsigned char* texto2 = in.byte() == 0 ? nullptr : args.block(256);
        std::array<std::int32_t, 4> n{-7, -7, -7, -7};
        std::int32_t r = 0;
        if (e.kind == Kind::DESCRIBE_RECORD) {
            r = as<std::int32_t(QV_CALL*)(const unsigned char*, unsigned char*, std::int32_t*,
                                          std::int32_t*)>(e)(nome, texto1, &n[0], &n[1]);
            require(r >= -1 && r <= static_cast<std::int32_t>(qvhost::maxRecordFields),
                    "Descreve_Registro answered " + std::to_string(r));
            if (nomeado != nullptr)
                require(r == nomeado->arguments && n[0] > 0, "a record export not described");
        } else if (e.kind == Kind::DESCRIBE_FIELD) {
            const std::int32_t indice = in.byte() == 0 ? in.int32() : in.byte() % 48;
            r = as<std::int32_t(QV_CALL*)(const unsigned char*, std::int32_t, unsigned char*, unsigned char*,
                                          std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*)>(e)(
                nome, indice, texto1, texto2, &n[0], &n[1], &n[2], &n[3]);
            require(r == 0 || r == -1, "Descreve_Campo answered " + std::to_string(r));
            require(r == -1 ? n == std::array<std::int32_t, 4>{} : (n[0] >= 1 && n[0] <= 6 && n[3] >= 1),
                    "Descreve_Campo gave a part that cannot be");
        } else {
            r = as<std::int32_t(QV_CALL*)(const unsigned char*, unsigned char*)>(e)(nome, texto1);
            require(r == 0 || r == -1, "Identifica_Linha answered " + std::to_string(r));
            if (r == 0 && texto1 != nullptr)
                require(qvhost::findExport(resultOf(texto1)) != nullptr, "Identifica_Linha named no export");
        }
        if (r == -1) {
            // The buffers the export was given are empty: the second only Descreve_Campo takes.
            const unsigned char* dados[] = {texto1, e.kind == Kind::DESCRIBE_FIELD ? texto2 : nullptr};
            for (const unsigned char* t : dados)
                require(t == nullptr || t[0] == 0, std::string(e.name) + " left a text after -1");
        }
        break;
    }
    case Kind::EXPLAIN: {
        // A buffer of exactly the capacity, so that a write beyond it shows under AddressSanitizer.
        const std::int32_t capacidade = in.byte() == 0 ? in.int32() : in.byte();
        const bool nulo = in.byte() == 0;
        const std::size_t tamanho =
            capacidade > 0 && capacidade <= 512 ? static_cast<std::size_t>(capacidade) : 0;
        char* destino = nulo || tamanho == 0 ? nullptr : reinterpret_cast<char*>(args.block(tamanho));
        const std::string antes = readAll(modelo.sefPath());
        const std::int32_t r = Mensagens_Registro(destino, destino != nullptr ? capacidade : 0);
        require(r >= 0, "Mensagens_Registro answered " + std::to_string(r));
        if (destino != nullptr)
            require(std::strlen(destino) == std::min<std::size_t>(static_cast<std::size_t>(r), tamanho - 1),
                    "Mensagens_Registro cut its text elsewhere than at its capacity");
        require(readAll(modelo.sefPath()) == antes, "Mensagens_Registro changed the SEF file");
        break;
    }
    case Kind::SETTING: // the records' state-registration rule, by the layout's or by the state's
        as<void(QV_CALL*)(std::int32_t)>(e)(in.byte() % 4 == 0 ? in.int32() : in.byte() % 2);
        break;
    case Kind::FILE_CHECK:
        verificaArquivo(e, in, args);
        break;
    case Kind::FINDING_FIELD: {
        // Outside a callback: no finding, empty texts (null areas are left alone).
        const bool nulos = in.byte() % 2 == 0;
        std::array<unsigned char, 256> rotulo, valor;
        rotulo.fill(0xEE);
        valor.fill(0xEE);
        const std::int32_t r = as<std::int32_t(QV_CALL*)(unsigned char*, unsigned char*)>(e)(
            nulos ? nullptr : rotulo.data(), nulos ? nullptr : valor.data());
        require(r == 0 && (nulos || (rotulo[0] == 0 && valor[0] == 0)),
                "Campo_Constatacao outside a callback answered " + std::to_string(r));
        break;
    }
    case Kind::FINDING_RULE:
        require(as<std::int32_t(QV_CALL*)()>(e)() == 0, "Regra_Constatacao outside a callback is not 0");
        break;
    case Kind::CHECKED_LINES: {
        const std::int32_t tipo = in.int32();
        require(as<std::int32_t(QV_CALL*)(std::int32_t)>(e)(tipo) >= 0,
                "Linhas_Verificadas answered below 0");
        break;
    }
    case Kind::MEMORY: // the memory manager's exports are exercised through the counted texts
        break;
    }
    args.unchanged(e.name);
}

// Writes a file to check (arbitrary bytes, or record lines in any order with their keys changed),
// or names the session's own SEF file, a folder, a missing file or nothing; checks it, with the
// target's callback or none, and holds the answer to the header's contract.
void verificaArquivo(const Export& e, Input& in, Args& args) {
    const std::uint8_t tipo = in.byte() % 6;
    std::string nome = "verificado.txt";
    if (tipo == 0) {
        const auto tamanho = static_cast<std::size_t>(std::clamp(in.int32(), 0, 16384));
        std::FILE* f = std::fopen(nome.c_str(), "wb");
        require(f != nullptr, "the target cannot write its file");
        const std::string bytes = in.bytes(tamanho);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    } else if (tipo == 1) {
        std::string texto;
        const std::size_t linhas = in.byte() % 64;
        for (std::size_t i = 0; i < linhas; ++i) {
            std::string l = modelos[in.byte() % numModelos];
            const std::size_t onde = in.byte();
            const char por = trocas[in.byte() % (sizeof trocas - 1)];
            if (onde < l.size()) l[onde] = por;
            texto += l + "\r\n";
        }
        std::FILE* f = std::fopen(nome.c_str(), "wb");
        require(f != nullptr, "the target cannot write its file");
        std::fwrite(texto.data(), 1, texto.size(), f);
        std::fclose(f);
    } else if (tipo == 2) {
        nome = modelo.sefPath();
    } else if (tipo == 3) {
        nome = "pasta";
    } else if (tipo == 4) {
        nome = "falta/verificado.txt";
    }
    const bool comCallback = in.byte() % 2 != 0;
    const unsigned char* arquivo = tipo == 5 ? nullptr : args.shortText(nome);
    Verificacao v;
    const std::int32_t r = as<std::int32_t(QV_CALL*)(const unsigned char*, QvConstatacao, void*)>(e)(
        arquivo, comCallback ? &constatacao : nullptr, &v);
    if (traca) std::fprintf(stderr, "  %s -> %d\n", nome.c_str(), r);
    const bool existe = fs::is_regular_file(nome);
    if (tipo == 3)
        require(r == QV_ARQUIVO_PASTA, "a folder checked as " + std::to_string(r));
    else if (tipo >= 4 || (tipo == 2 && !existe && !fs::is_directory(nome)))
        require(r == QV_ARQUIVO_FALTANDO, "a missing file checked as " + std::to_string(r));
    else if (existe)
        require(r >= 1 || (r == 0 && !readAll(nome).empty()), "a file checked as " + std::to_string(r));
    if (comCallback && r >= 0) require(v.chamadas == r, "the callback was called other than the count");
    if (r >= 0) require(Linhas_Verificadas(0) >= Linhas_Verificadas(-1), "more unknown lines than lines");
}

fs::path pastaTrabalho;

// Every input starts from the same state: no session, the three names given once and the folder
// emptied, the target's own message box.
void recomeca() {
    Finaliza_SEF();
    Define_Aviso(caixa);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(pastaTrabalho, ec))
        if (entry.path().filename() != "pasta") fs::remove_all(entry.path(), ec);
    const auto sef = std::string("\x07sef.txt");
    const auto erro = std::string("\x08"
                                  "erro.txt");
    const auto log = std::string("\x07log.txt");
    Inicia_SEF(reinterpret_cast<const unsigned char*>(sef.data()),
               reinterpret_cast<const unsigned char*>(erro.data()),
               reinterpret_cast<const unsigned char*>(log.data()));
    Finaliza_SEF();
    for (const auto& entry : fs::directory_iterator(pastaTrabalho, ec))
        if (entry.path().filename() != "pasta") fs::remove_all(entry.path(), ec);
    modelo = Modelo{};
    avisos.clear();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A folder of its own, in memory where the system has one: Finaliza_SEF syncs the files.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    pastaTrabalho = base / ("quelvar-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(pastaTrabalho / "pasta");
    fs::current_path(pastaTrabalho);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(pastaTrabalho, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    recomeca();
    Input in(data, size);
    while (in.more())
        chama(exportList[in.byte() % numExports], in);
    return 0;
}
