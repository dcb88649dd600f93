// Taxpayer identifiers (CNPJ, CPF, state registration) and address fields (state, postal code).
#include "validate/validate.hpp"

#include "validate/cnpj.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qv {

namespace {

// The CNPJ's check digits, each tested with its own term in the sum. For a weighted sum S and the
// check digit DV (0 when S mod 11 is 0 or 1, else 11 - S mod 11), a digit d is DV exactly when
// t = (S + d) mod 11 is 0, or is 1 with d = 0: so d is right when t <= (d == 0 ? 1 : 0). The
// second sum takes its term 2 x DV1 as 2 x d13, which is DV1 whenever the first test passed.
// The weights of both sums over the fourteen characters are cnpj::pesos1 and cnpj::pesos2.
//
// The sums are taken over the characters' codes, "0" being 48 (a letter's value in the
// alphanumeric CNPJ is its code minus 48 as well): what 48 times the weights adds is taken away,
// modulo 11, by adding its complement.
constexpr unsigned complemento(const std::array<unsigned, 14>& pesos) {
    return (11 - 48 * cnpj::totalPesos(pesos) % 11) % 11;
}
constexpr unsigned complemento1 = complemento(cnpj::pesos1);
constexpr unsigned complemento2 = complemento(cnpj::pesos2);

// The remainder modulo 11 of every sum of fourteen codes up to "Z" plus the complement: one load
// instead of a division.
constexpr std::size_t maxSomaCNPJ = cnpj::maxCodigo * cnpj::totalPesos(cnpj::pesos2) + 10;
constexpr std::array<std::uint8_t, maxSomaCNPJ + 1> resto11 = [] {
    std::array<std::uint8_t, maxSomaCNPJ + 1> r{};
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = static_cast<std::uint8_t>(i % 11);
    return r;
}();

// Whether the two check digits of fourteen characters are right: the twelve before them digits or
// capitals, the two check digits digits (both tested by the caller).
inline bool digitosCNPJ(const char* c) {
    const std::uint32_t somas = cnpj::somas(c);
    const unsigned t1 = resto11[(somas & 0xFFFF) + complemento1];
    const unsigned t2 = resto11[(somas >> 16) + complemento2];
    return t1 <= static_cast<unsigned>(c[12] == '0') && t2 <= static_cast<unsigned>(c[13] == '0');
}

// The check digits of the CPF from its weighted sum: 0 when the remainder is 0 or 1, else 11 -
// remainder (the rule's 11 - remainder, and 0 for 10 or 11, is the same).
constexpr unsigned digitoVerificador(unsigned soma) {
    const unsigned r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

struct FaixaCEP {
    std::string_view uf;
    std::int32_t de;
    std::int32_t ate;
};

// The postal-code prefix ranges of each state, in the order they are tried. Together they cover
// every prefix from 10 to 999; "EX" has none.
constexpr std::array<FaixaCEP, 28> faixasCEP = {{
    {"SP", 10, 199},  {"RJ", 200, 289}, {"ES", 290, 299}, {"MG", 300, 399}, {"BA", 400, 489},
    {"SE", 490, 499}, {"PE", 500, 569}, {"AL", 570, 579}, {"PB", 580, 589}, {"RN", 590, 599},
    {"CE", 600, 639}, {"PI", 640, 649}, {"MA", 650, 659}, {"PA", 660, 688}, {"AM", 690, 692},
    {"AM", 694, 698}, {"AP", 689, 689}, {"RR", 693, 693}, {"AC", 699, 699}, {"DF", 700, 769},
    {"GO", 700, 769}, {"TO", 770, 779}, {"MT", 780, 788}, {"MS", 790, 799}, {"RO", 789, 789},
    {"PR", 800, 879}, {"SC", 880, 899}, {"RS", 900, 999},
}};

// Steps shared by both postal-code checks; the prefix P when they pass.
std::optional<std::int32_t> prefixoCEP(std::string_view cep) {
    if (isBlank(cep)) return std::nullopt;
    const auto p = toInt32(cep.substr(0, 3));
    if (!p) return std::nullopt;
    const auto w = toInt32(cep);
    if (!w || *w <= 1000000) return std::nullopt;
    if (cep.size() < 6 || trim(cep.substr(5, 3)).size() != 3) return std::nullopt;
    return *p;
}

} // namespace

bool Verifica_CNPJ(std::string_view cnpj) {
    // A blank value is invalid. Beyond the empty one, every blank value has a blank among its first
    // fourteen characters, which the digit test below rejects anyway.
    if (cnpj.empty()) return false;
    // The first fourteen characters, completed on the right with "0"; each must be a digit.
    char completo[14];
    const char* c = cnpj.data();
    if (cnpj.size() < 14) {
        for (std::size_t i = 0; i < 14; ++i)
            completo[i] = i < cnpj.size() ? cnpj[i] : '0';
        c = completo;
    }
    // Characters 1 to 8 and 7 to 14, each eight tested together.
    if (!eightDigits(c) || !eightDigits(c + 6)) return false;
    return digitosCNPJ(c);
}

bool Verifica_CNPJ_Alfanumerico(std::string_view cnpj) {
    // The characters left once the punctuation and blanks are removed, lower case read as upper
    // case; a fifteenth is already too many.
    char c[14];
    std::size_t n = 0;
    for (const char ch : cnpj) {
        if (separadorIdentificador(ch)) continue;
        if (n == 14) return false;
        c[n++] = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
    }
    if (n != 14) return false;
    // The root and the order: capitals or digits; the check digits: digits.
    for (std::size_t i = 0; i < 12; ++i)
        if (!((c[i] >= '0' && c[i] <= '9') || (c[i] >= 'A' && c[i] <= 'Z'))) return false;
    if (c[12] < '0' || c[12] > '9' || c[13] < '0' || c[13] > '9') return false;
    return digitosCNPJ(c);
}

namespace {

// The CPF check digits of eleven digits d(0) to d(10).
template <class Digito> bool digitosCPF(Digito d) {
    const unsigned soma1 =
        10 * d(0) + 9 * d(1) + 8 * d(2) + 7 * d(3) + 6 * d(4) + 5 * d(5) + 4 * d(6) + 3 * d(7) + 2 * d(8);
    const unsigned dv1 = digitoVerificador(soma1);
    if (dv1 != d(9)) return false;
    const unsigned soma2 = 11 * d(0) + 10 * d(1) + 9 * d(2) + 8 * d(3) + 7 * d(4) + 6 * d(5) + 5 * d(6) +
                           4 * d(7) + 3 * d(8) + 2 * dv1;
    return digitoVerificador(soma2) == d(10);
}

} // namespace

bool Verifica_CPF(std::string_view cpf) {
    // A value that begins with eleven digits (an unformatted CPF, or a CNPJ): those are the first
    // eleven digits, and the value is not blank.
    if (cpf.size() >= 11 && eightDigits(cpf.data()) && eightDigits(cpf.data() + 3)) {
        const char* c = cpf.data();
        return digitosCPF(
            [c](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(c[i]) - '0'); });
    }
    if (isBlank(cpf)) return false;
    // The first eleven digits of the value, whatever stands between them, completed with 0.
    unsigned d[11] = {};
    std::size_t n = 0;
    for (const char c : cpf) {
        const unsigned digito = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digito > 9) continue;
        d[n] = digito;
        if (++n == 11) break;
    }
    return digitosCPF([&d](std::size_t i) { return d[i]; });
}

bool ufComBrancos(std::string_view uf) {
    if (uf.empty()) return false;
    // Upper case (a to z only), blanks removed from both ends, then one of the codes exactly.
    const std::string_view code = trim(uf);
    return code.size() == 2 && tabelas::codigoEstado(code[0], code[1]);
}

bool Verifica_CEP(std::string_view cep) {
    const auto p = prefixoCEP(cep);
    return p && *p >= 10 && *p <= 999;
}

bool Verifica_CEP_UF(std::string_view cep, std::string_view uf) {
    const auto p = prefixoCEP(cep);
    if (!p) return false;
    for (const auto& f : faixasCEP)
        if (f.uf == uf && *p >= f.de && *p <= f.ate) return true;
    return false;
}

} // namespace qv
