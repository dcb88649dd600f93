// State registrations (inscrição estadual): the check digits of each of the 27 states, as the states
// publish them today. Where a state has two forms (BA, PE, RN, RO, TO; MT's shorter numbers) both are
// valid, and where it restricts the first digits only the prefixes it issues today pass.
//
// Notation of the comments: "W 9..2 over 8" weighs the first eight digits 9, 8, ..., 2 from the
// left; "std" is the usual modulus 11 digit: r = sum mod 11, the digit is 0 when r < 2, else 11 - r.
#include "validate/validate.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace qv {

namespace {

// A registration as the rules read it: its digits (fourteen at most, the longest form), and whether
// SP's rural producer "P" stood before them.
struct Inscricao {
    std::array<std::uint8_t, 14> d{};
    std::size_t n = 0;
    bool rural = false;

    unsigned operator[](std::size_t i) const { return d[i]; }
    // The first two digits as a number (the prefixes). Only read once the length is known.
    unsigned prefixo() const { return d[0] * 10u + d[1]; }
    // The first k digits as a number (AP's and GO's ranges).
    std::uint32_t numero(std::size_t k) const {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < k; ++i)
            v = v * 10 + d[i];
        return v;
    }
};

// The weights, left to right, over the digits from the place `de` on.
unsigned soma(const Inscricao& ie, std::size_t de, std::initializer_list<unsigned> pesos) {
    unsigned s = 0;
    for (const unsigned p : pesos)
        s += p * ie[de++];
    return s;
}

// "W maior..2 over maior - 1" from the place `de`, or over fewer digits (`quantos`), whose weights
// then stop above 2.
unsigned decrescente(const Inscricao& ie, std::size_t de, unsigned maior, std::size_t quantos) {
    unsigned s = 0;
    for (std::size_t i = 0; i < quantos; ++i)
        s += (maior - static_cast<unsigned>(i)) * ie[de + i];
    return s;
}
unsigned decrescente(const Inscricao& ie, unsigned maior) {
    return decrescente(ie, 0, maior, maior - 1);
}

// std: 0 when the remainder is 0 or 1, else 11 - remainder.
constexpr unsigned padrao(unsigned soma) {
    const unsigned r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// 11 - remainder, and 10 or 11 lose 10 (10 gives 0, 11 gives 1).
constexpr unsigned onzeMenosDez(unsigned soma) {
    const unsigned t = 11 - soma % 11;
    return t > 9 ? t - 10 : t;
}

// Modulus 10: 10 - (sum mod 10), and 10 gives 0.
constexpr unsigned modulo10(unsigned soma) {
    return (10 - soma % 10) % 10;
}

// (sum x 10) mod 11, and 10 gives 0 (AL, RN).
constexpr unsigned vezesDez(unsigned soma) {
    const unsigned t = soma * 10 % 11;
    return t == 10 ? 0 : t;
}

// The nine-digit rule of most states: W 9..2 over 8, std.
bool nove(const Inscricao& ie) {
    return ie.n == 9 && padrao(decrescente(ie, 9)) == ie[8];
}

// AC and DF: 13 digits; D1: W 4,3,2,9,8,7,6,5,4,3,2 over 11, D2: W 5,4,3,2,9,8,7,6,5,4,3,2 over
// 12; each 11 - r, and 10 or 11 give 0 (which is std).
bool treze(const Inscricao& ie) {
    return ie.n == 13 && padrao(soma(ie, 0, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == ie[11] &&
           padrao(soma(ie, 0, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == ie[12];
}

// AP: 9 digits, begins "03". The first 8 as a number choose p and d: up to 03017000 p = 5, d = 0;
// up to 03019022 p = 9, d = 1; above p = 0, d = 0. digit = 11 - ((p + W 9..2) mod 11); 10 gives 0,
// 11 gives d.
bool amapa(const Inscricao& ie) {
    if (ie.n != 9 || ie.prefixo() != 3) return false;
    const std::uint32_t numero = ie.numero(8);
    const unsigned p = numero <= 3017000 ? 5 : numero <= 3019022 ? 9 : 0;
    const unsigned d = numero > 3017000 && numero <= 3019022 ? 1 : 0;
    const unsigned t = 11 - (p + decrescente(ie, 9)) % 11;
    return (t == 10 ? 0 : t == 11 ? d : t) == ie[8];
}

// AM: 9 digits; W 9..2 over 8; a sum below 11 gives 11 - sum (so 1 and 0 give no digit), else std.
bool amazonas(const Inscricao& ie) {
    if (ie.n != 9) return false;
    const unsigned s = decrescente(ie, 9);
    return (s < 11 ? 11 - s : padrao(s)) == ie[8];
}

// BA: 8 or 9 digits; the 1st digit (8 digits) or the 2nd (9) chooses the modulus: 0 to 5 or 8,
// modulus 10; 6, 7 or 9, modulus 11 (std). The second check digit (the last) comes first, over the
// base without both (W 7..2, or W 8..2); then the first over the base followed by the second
// (W 8..2, or W 9..2).
bool bahia(const Inscricao& ie) {
    const std::size_t n = ie.n;
    if (n != 8 && n != 9) return false;
    const unsigned seletor = n == 8 ? ie[0] : ie[1];
    const bool mod10 = seletor <= 5 || seletor == 8;
    const auto digito = [mod10](unsigned s) { return mod10 ? modulo10(s) : padrao(s); };
    const std::size_t base = n - 2;
    const unsigned d2 = digito(decrescente(ie, 0, static_cast<unsigned>(n - 1), base));
    if (d2 != ie[n - 1]) return false;
    const unsigned d1 = digito(decrescente(ie, 0, static_cast<unsigned>(n), base) + 2 * d2);
    return d1 == ie[n - 2];
}

// GO: 9 digits, begins 10, 11, 15 or 20 to 29; W 9..2 over 8, r = sum mod 11: r = 0 gives 0; r = 1
// gives 1 when the first 8 digits lie in 10103105..10119997, else 0; otherwise 11 - r.
bool goias(const Inscricao& ie) {
    if (ie.n != 9) return false;
    const unsigned p = ie.prefixo();
    if (p != 10 && p != 11 && p != 15 && (p < 20 || p > 29)) return false;
    const unsigned r = decrescente(ie, 9) % 11;
    unsigned digito = 11 - r;
    if (r == 0) {
        digito = 0;
    } else if (r == 1) {
        const std::uint32_t numero = ie.numero(8);
        digito = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
    }
    return digito == ie[8];
}

// MT: 11 digits, and numbers of 9 or 10 digits with the zeros on the left left out; W
// 3,2,9,8,7,6,5,4,3,2 over 10, std.
bool matoGrosso(const Inscricao& lida) {
    if (lida.n < 9 || lida.n > 11) return false;
    Inscricao ie;
    ie.n = 11;
    const std::size_t zeros = 11 - lida.n;
    for (std::size_t i = 0; i < lida.n; ++i)
        ie.d[zeros + i] = lida.d[i];
    return padrao(soma(ie, 0, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == ie[10];
}

// MS: 9 digits, begins 28 or 50; W 9..2 over 8, r = sum mod 11: r = 0 gives 0; else t = 11 - r,
// and t above 9 gives 0.
bool matoGrossoDoSul(const Inscricao& ie) {
    if (ie.n != 9 || (ie.prefixo() != 28 && ie.prefixo() != 50)) return false;
    const unsigned r = decrescente(ie, 9) % 11;
    const unsigned t = r == 0 ? 0 : 11 - r;
    return (t > 9 ? 0 : t) == ie[8];
}

// MG: 13 digits: municipality (3), number (6), order (2), D1, D2. D1: the 11 digits with a "0" put
// after the municipality, multiplied by 1, 2, 1, 2, ... and the digits of the products added; D1 =
// the next multiple of 10 minus that sum (10 gives 0). D2: W 3,2,11,10,9,8,7,6,5,4,3,2 over the 11
// digits followed by D1, std.
bool minasGerais(const Inscricao& ie) {
    if (ie.n != 13) return false;
    std::array<unsigned, 12> doze{};
    for (std::size_t i = 0, j = 0; i < 12; ++i)
        doze[i] = i == 3 ? 0 : ie[j++];
    unsigned s = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        const unsigned produto = doze[i] * (i % 2 == 0 ? 1 : 2);
        s += produto / 10 + produto % 10;
    }
    return modulo10(s) == ie[11] && padrao(soma(ie, 0, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == ie[12];
}

// PR: 10 digits; D1: W 3,2,7,6,5,4,3,2 over 8; D2: W 4,3,2,7,6,5,4,3,2 over 9; std.
bool parana(const Inscricao& ie) {
    return ie.n == 10 && padrao(soma(ie, 0, {3, 2, 7, 6, 5, 4, 3, 2})) == ie[8] &&
           padrao(soma(ie, 0, {4, 3, 2, 7, 6, 5, 4, 3, 2})) == ie[9];
}

// PE: today 9 digits, D1: W 8..2 over 7, D2: W 9..2 over 8, std; the old form 14 digits, W
// 5,4,3,2,1,9,8,7,6,5,4,3,2 over 13, 11 - r and a result above 9 loses 10.
bool pernambuco(const Inscricao& ie) {
    if (ie.n == 9) return padrao(decrescente(ie, 8)) == ie[7] && padrao(decrescente(ie, 9)) == ie[8];
    return ie.n == 14 && onzeMenosDez(soma(ie, 0, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2})) == ie[13];
}

// RN: 9 or 10 digits, begins 20; W 9..2 (or 10..2) over all but the last; (sum x 10) mod 11, 10
// gives 0.
bool rioGrandeDoNorte(const Inscricao& ie) {
    if ((ie.n != 9 && ie.n != 10) || ie.prefixo() != 20) return false;
    return vezesDez(decrescente(ie, static_cast<unsigned>(ie.n))) == ie[ie.n - 1];
}

// RO: since 08/2000 14 digits, W 6,5,4,3,2,9,8,7,6,5,4,3,2 over 13; the old form 9 digits, the 3
// municipality digits left out and W 6,5,4,3,2 over the next 5. Both: 11 - r, 10 or 11 lose 10.
bool rondonia(const Inscricao& ie) {
    if (ie.n == 14) return onzeMenosDez(soma(ie, 0, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == ie[13];
    return ie.n == 9 && onzeMenosDez(soma(ie, 3, {6, 5, 4, 3, 2})) == ie[8];
}

// SP: industry and commerce, 12 digits: D1 (the 9th) W 1,3,4,5,6,7,8,10 over 8, D2 (the 12th) W
// 3,2,10,9,8,7,6,5,4,3,2 over 11, each the last decimal digit of (sum mod 11). Rural producer: "P"
// and 12 digits, the first 0; only D1 is checked, over the 8 digits after the "P".
bool saoPaulo(const Inscricao& ie) {
    if (ie.n != 12) return false;
    const bool d1 = soma(ie, 0, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 == ie[8];
    if (ie.rural) return ie[0] == 0 && d1;
    return d1 && soma(ie, 0, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10 == ie[11];
}

// TO: 9 digits, the nine-digit rule; the old form 11 digits, whose 3rd and 4th are 01, 02, 03 or
// 99 and are left out: W 9..2 over the other 8 before the last, std.
bool tocantins(const Inscricao& ie) {
    if (ie.n == 9) return nove(ie);
    if (ie.n != 11) return false;
    const unsigned tipo = ie[2] * 10 + ie[3];
    if (tipo != 1 && tipo != 2 && tipo != 3 && tipo != 99) return false;
    const unsigned s = decrescente(ie, 0, 9, 2) + decrescente(ie, 4, 7, 6);
    return padrao(s) == ie[10];
}

// A state code as one number, so that the states can be the cases of a switch.
constexpr std::uint16_t codigoUF(const char (&c)[3]) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(c[0]) << 8 |
                                      static_cast<unsigned char>(c[1]));
}

constexpr char maiuscula(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The state code read as Verifica_UF reads it (blanks around removed, a to z as capitals), since a
// host passes the code of its own record here as it does there and a state valid there must be
// valid here; 0 for anything that is not one of the 28 codes.
std::uint16_t estadoDe(std::string_view texto) {
    const std::string_view t = trim(texto);
    if (t.size() != 2 || !tabelas::codigoEstado(t[0], t[1])) return 0;
    const char c[3] = {maiuscula(t[0]), maiuscula(t[1]), '\0'};
    return codigoUF(c);
}

// "ISENTO" in any case, blanks around it removed.
bool isento(std::string_view texto) {
    const std::string_view t = trim(texto);
    constexpr std::string_view palavra = "ISENTO";
    if (t.size() != palavra.size()) return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (maiuscula(t[i]) != palavra[i]) return false;
    return true;
}

// Reads the registration: its digits once the punctuation and blanks are removed, and a "P" (upper
// case, as the state writes it) before them. False for any other character, for more digits than
// the longest form, and for a registration without a digit other than 0 (empty or zeros only).
bool le(std::string_view texto, Inscricao& ie) {
    bool naoZero = false;
    for (const char c : texto) {
        if (separadorIdentificador(c)) continue;
        if (c == 'P' && ie.n == 0 && !ie.rural) {
            ie.rural = true;
            continue;
        }
        const unsigned digito = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digito > 9 || ie.n == ie.d.size()) return false;
        ie.d[ie.n++] = static_cast<std::uint8_t>(digito);
        naoZero = naoZero || digito != 0;
    }
    return naoZero;
}

bool confere(std::uint16_t estado, const Inscricao& ie) {
    switch (estado) {
    case codigoUF("AC"): // begins 01
        return ie.n == 13 && ie.prefixo() == 1 && treze(ie);
    case codigoUF("DF"): // begins 07 or 08
        return ie.n == 13 && (ie.prefixo() == 7 || ie.prefixo() == 8) && treze(ie);
    case codigoUF("AL"): // 9 digits, begins 24; W 9..2 over 8, (sum x 10) mod 11, 10 gives 0
        return ie.n == 9 && ie.prefixo() == 24 && vezesDez(decrescente(ie, 9)) == ie[8];
    case codigoUF("AP"):
        return amapa(ie);
    case codigoUF("AM"):
        return amazonas(ie);
    case codigoUF("BA"):
        return bahia(ie);
    case codigoUF("CE"):
    case codigoUF("ES"):
    case codigoUF("PB"):
    case codigoUF("PI"):
    case codigoUF("SC"):
    case codigoUF("SE"):
        return nove(ie);
    case codigoUF("GO"):
        return goias(ie);
    case codigoUF("MA"): // the nine-digit rule, begins 12
        return ie.n == 9 && ie.prefixo() == 12 && nove(ie);
    case codigoUF("MT"):
        return matoGrosso(ie);
    case codigoUF("MS"):
        return matoGrossoDoSul(ie);
    case codigoUF("MG"):
        return minasGerais(ie);
    case codigoUF("PA"): // the nine-digit rule, begins 15 or (the new numbering) 75 to 79
        return ie.n == 9 && (ie.prefixo() == 15 || (ie.prefixo() >= 75 && ie.prefixo() <= 79)) && nove(ie);
    case codigoUF("PR"):
        return parana(ie);
    case codigoUF("PE"):
        return pernambuco(ie);
    case codigoUF("RJ"): // 8 digits; W 2,7,6,5,4,3,2 over 7, std
        return ie.n == 8 && padrao(soma(ie, 0, {2, 7, 6, 5, 4, 3, 2})) == ie[7];
    case codigoUF("RN"):
        return rioGrandeDoNorte(ie);
    case codigoUF("RS"): // 10 digits; W 2,9,8,7,6,5,4,3,2 over 9, 11 - r and 10 or 11 give 0 (std)
        return ie.n == 10 && padrao(soma(ie, 0, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == ie[9];
    case codigoUF("RO"):
        return rondonia(ie);
    case codigoUF("RR"): // 9 digits, begins 24; W 1,2,...,8 over 8, sum mod 9
        return ie.n == 9 && ie.prefixo() == 24 && soma(ie, 0, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == ie[8];
    case codigoUF("SP"):
        return saoPaulo(ie);
    case codigoUF("TO"):
        return tocantins(ie);
    default: // "EX" has no registration but "ISENTO"
        return false;
    }
}

} // namespace

bool Verifica_InscEst_UF(std::string_view inscricao, std::string_view uf) {
    const std::uint16_t e = estadoDe(uf);
    if (e == 0) return false;
    if (isento(inscricao)) return true;
    Inscricao ie;
    if (!le(inscricao, ie)) return false;
    // The "P" of a rural producer is SP's alone.
    if (ie.rural && e != codigoUF("SP")) return false;
    return confere(e, ie);
}

} // namespace qv
