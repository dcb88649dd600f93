// Taxpayer identifiers (CNPJ, CPF, state registration) and address fields (state, postal code).
#include "validate/validate.hpp"

#include <bit>
#include <optional>
#include <string>

namespace qv {

namespace {

// A check digit from its weighted sum: 0 when the remainder is 0 or 1, else 11 - remainder (the
// rule of the CNPJ; for the CPF, whose rule is 11 - remainder and 0 for 10 or 11, it is the same).
constexpr unsigned digitoVerificador(unsigned soma) {
    const unsigned r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// The weights of the CNPJ's two check digits over its first twelve digits.
constexpr unsigned pesosCNPJ1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr unsigned pesosCNPJ2[12] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};

// Four weights as the 16-bit lanes of a multiplier, the weight of lane k's digit in lane 3 - k:
// multiplied by four digits in 16-bit lanes, the product's top lane is their weighted sum (at most
// 4 x 81; no lane carries into the next).
constexpr std::uint64_t lanes(unsigned w0, unsigned w1, unsigned w2, unsigned w3) {
    return std::uint64_t{w3} | std::uint64_t{w2} << 16 | std::uint64_t{w1} << 32 | std::uint64_t{w0} << 48;
}

// The two weighted sums of the first twelve characters, all digits (the second without the first
// check digit's term).
void somasCNPJ(const char* c, unsigned& soma1, unsigned& soma2) {
    if constexpr (std::endian::native == std::endian::little) {
        // Digits 1 to 8 and 5 to 12 as bytes (the first character in the lowest byte), split into
        // the even and the odd ones in 16-bit lanes; of the second load only digits 9 to 12 count.
        constexpr std::uint64_t uns = 0x0101010101010101;
        constexpr std::uint64_t pares = 0x00FF00FF00FF00FF;
        std::uint64_t a;
        std::uint64_t b;
        __builtin_memcpy(&a, c, 8);
        __builtin_memcpy(&b, c + 4, 8);
        a -= uns * '0';
        b = (b - uns * '0') >> 32;
        const std::uint64_t aPar = a & pares;
        const std::uint64_t aImpar = (a >> 8) & pares;
        const std::uint64_t bPar = b & pares;
        const std::uint64_t bImpar = (b >> 8) & pares;
        const auto soma = [&](const unsigned* p) {
            const std::uint64_t s = (aPar * lanes(p[0], p[2], p[4], p[6]) >> 48) +
                                    (aImpar * lanes(p[1], p[3], p[5], p[7]) >> 48) +
                                    (bPar * lanes(p[8], p[10], 0, 0) >> 48) +
                                    (bImpar * lanes(p[9], p[11], 0, 0) >> 48);
            return static_cast<unsigned>(s);
        };
        soma1 = soma(pesosCNPJ1);
        soma2 = soma(pesosCNPJ2);
    } else {
        soma1 = soma2 = 0;
        for (std::size_t i = 0; i < 12; ++i) {
            const auto d = static_cast<unsigned>(c[i] - '0');
            soma1 += pesosCNPJ1[i] * d;
            soma2 += pesosCNPJ2[i] * d;
        }
    }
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
    unsigned soma1 = 0;
    unsigned soma2 = 0;
    somasCNPJ(c, soma1, soma2);
    const unsigned dv1 = digitoVerificador(soma1);
    if (dv1 != static_cast<unsigned>(c[12] - '0')) return false;
    return digitoVerificador(soma2 + 2 * dv1) == static_cast<unsigned>(c[13] - '0');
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

bool Verifica_InscEst(std::string_view, std::string_view) {
    return true;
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
