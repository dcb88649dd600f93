// Fitting a text to a field: the characters the field's kind admits, cut to the width and padded,
// written straight into the line. The record frame fits every field of a declared record through
// ajusta<W, T>, so that each fit is compiled for its own width and kind.
//
// The usual text has nothing to drop (an identifier, a code, a name in capitals) or little (an
// amount "600,00", a date "03/01/2005"): a short one is taken into a register whole, tested eight
// bytes at once and closed up there, a longer one is tested word by word and copied as it stands.
// Any other text goes through the character filter (alfaPorCaractere, numPorCaractere), which is
// also what ajustaCampo runs for a width known only at run time: the rules are written once.
// Words are read with memcpy from inside the text only; the tests look at every byte alike and the
// registers are filled and emptied in the text's order, whatever the byte order of the machine.
#pragma once

#include "format/escrita.hpp"
#include "format/fields.hpp"
#include "format/text.hpp"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__GNUC__) || defined(__clang__)
#define QV_AJUSTE_INLINE [[gnu::always_inline]] inline
// Tells the compiler what always holds there, so that it drops the tests that follow from it.
#define QV_AJUSTE_SUPOE(condicao)                                                                            \
    do {                                                                                                     \
        if (!(condicao)) __builtin_unreachable();                                                            \
    } while (false)
#else
#define QV_AJUSTE_INLINE inline
#define QV_AJUSTE_SUPOE(condicao) ((void)0)
#endif

namespace qv {

namespace ajuste {

// For every byte, 1 when the allowed set admits it: the set holds it, or holds the capital of a
// lower-case letter a to z (no other character has a test form of its own).
using Conjunto = std::array<unsigned char, 256>;

constexpr unsigned char formaTeste(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

constexpr Conjunto admitidos(std::string_view allowed) {
    std::array<bool, 256> in{};
    for (const char c : allowed)
        in[static_cast<unsigned char>(c)] = true;
    Conjunto set{};
    for (std::size_t b = 0; b < 256; ++b)
        set[b] = in[formaTeste(static_cast<unsigned char>(b))] ? 1 : 0;
    return set;
}

inline constexpr Conjunto conjuntoAlfa = admitidos(CaracteresAlfa);
inline constexpr Conjunto conjuntoNum = admitidos(CaracteresNum);

constexpr unsigned char byte(char c) {
    return static_cast<unsigned char>(c);
}

// The byte repeated in the eight bytes of a word.
constexpr std::uint64_t repete(unsigned char b) {
    return 0x0101010101010101ull * b;
}

QV_AJUSTE_INLINE std::uint64_t carrega8(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
QV_AJUSTE_INLINE std::uint32_t carrega4(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
QV_AJUSTE_INLINE std::uint16_t carrega2(const char* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// The n bytes at p (0 to 8) as a number whose lowest byte is the first of the text, the bytes the
// text does not fill zero: two loads that may overlap, never past either end of the text.
QV_AJUSTE_INLINE std::uint64_t carregaLE(const char* p, std::size_t n) {
    if constexpr (std::endian::native != std::endian::little) {
        std::uint64_t w = 0;
        for (std::size_t i = n; i-- > 0;)
            w = (w << 8) | static_cast<unsigned char>(p[i]);
        return w;
    } else {
        if (n >= 4) return carrega4(p) | (std::uint64_t{carrega4(p + n - 4)} << (8 * (n - 4)));
        if (n >= 2) return carrega2(p) | (std::uint64_t{carrega2(p + n - 2)} << (8 * (n - 2)));
        return n == 1 ? static_cast<unsigned char>(p[0]) : 0;
    }
}

// Writes the n lowest bytes of v (0 to 8), the lowest first.
QV_AJUSTE_INLINE void guardaLE(char* out, std::uint64_t v, std::size_t n) {
    if constexpr (std::endian::native != std::endian::little) {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = static_cast<char>(v >> (8 * i));
    } else {
        if (n >= 8) {
            std::memcpy(out, &v, 8);
            return;
        }
        if (n & 4) {
            const auto q = static_cast<std::uint32_t>(v);
            std::memcpy(out, &q, 4);
            out += 4;
            v >>= 32;
        }
        if (n & 2) {
            const auto d = static_cast<std::uint16_t>(v);
            std::memcpy(out, &d, 2);
            out += 2;
            v >>= 16;
        }
        if (n & 1) out[0] = static_cast<char>(v);
    }
}

// The lowest n bytes (0 to 8) set, the others zero.
inline constexpr std::array<std::uint64_t, 9> bytesAbaixo = [] {
    std::array<std::uint64_t, 9> t{};
    for (std::size_t n = 1; n < 9; ++n)
        t[n] = (t[n - 1] << 8) | 0xFF;
    return t;
}();

// Fills n bytes with the character. Fields are short: a few wide stores cost less than a call, and
// for a width the compiler knows they are a fixed sequence of stores.
QV_AJUSTE_INLINE void preenche(char* out, char c, std::size_t n) {
    const std::uint64_t v = repete(byte(c));
    if (n >= 8) {
        for (std::size_t k = 0; k + 8 < n; k += 8)
            std::memcpy(out + k, &v, 8);
        std::memcpy(out + n - 8, &v, 8);
        return;
    }
    if (n >= 4) {
        std::memcpy(out, &v, 4);
        std::memcpy(out + n - 4, &v, 4);
    } else if (n >= 2) {
        std::memcpy(out, &v, 2);
        std::memcpy(out + n - 2, &v, 2);
    } else if (n == 1) {
        out[0] = c;
    }
}

// naoDigitos (format/text.hpp) marks the bytes of a word that are not decimal digits.

// Bit 7 of every byte of the word that is not an ASCII capital, lower-case letter, digit or blank.
// The accented letters of the set are bytes of 0x80 and over: they are reported here too, and the
// character filter gives them their due.
constexpr std::uint64_t foraAlfaAscii(std::uint64_t w) {
    const std::uint64_t t = w & repete(0x7F);
    const std::uint64_t u = t | repete(0x20); // capitals as lower-case letters
    // bit 7 of (b + 0x80 - c) is set when b >= c, for b and c under 0x80
    auto desde = [](std::uint64_t b, unsigned char c) {
        return b + repete(static_cast<unsigned char>(0x80 - c));
    };
    const std::uint64_t letra = desde(u, 'a') & ~desde(u, 'z' + 1);
    const std::uint64_t digito = desde(t, '0') & ~desde(t, '9' + 1);
    const std::uint64_t branco = desde(t, ' ') & ~desde(t, ' ' + 1);
    return ((w | ~(letra | digito | branco)) & repete(0x80));
}

// True when the word test lets every byte of a text of more than eight bytes through.
template <std::uint64_t (*fora)(std::uint64_t)> QV_AJUSTE_INLINE bool todos(const char* p, std::size_t n) {
    std::uint64_t acc = 0;
    for (std::size_t k = 0; k + 8 < n; k += 8)
        acc |= fora(carrega8(p + k));
    acc |= fora(carrega8(p + n - 8));
    return acc == 0;
}

QV_AJUSTE_INLINE bool soDigitos(const char* p, std::size_t n) {
    return todos<naoDigitos>(p, n);
}
QV_AJUSTE_INLINE bool soAlfaAscii(const char* p, std::size_t n) {
    return todos<foraAlfaAscii>(p, n);
}

// Removes from the word the bytes whose bit 7 is set in m (the bytes above close up, zeros come in
// at the top); returns how many were removed.
//
// The words in the diagrams below hold characters of the text as carregaLE loads them: the first
// character in the lowest byte. Bytes are listed from byte 0 (the lowest) to byte 7, as they lie
// in memory on a little-endian machine; "." is a zero byte, "#" a byte whose bit 7 is set, FF a
// byte of ones. The decimal comma of "600,00":
//   w                      6  0  0  ,  0  0  .  .
//   m = naoDigitos(w)      .  .  .  #  .  .  .  .    (bytes 0 to 5 only: the text's six)
//   abaixo = (m >> 7) - 1  FF FF FF .  .  .  .  .    the bytes under the marked one
//   w >> 8                 0  0  ,  0  0  .  .  .
//   w after                6  0  0  0  0  .  .  .    bytes 0-2 of w, 3-7 of w >> 8; 1 removed
// With more marked bytes the loop does the same for the lowest, and moves the marks above it down
// with their bytes: "1.234,5" loses the point first, and its comma, now at byte 4, next.
QV_AJUSTE_INLINE std::size_t fecha(std::uint64_t& w, std::uint64_t m) {
    if (m != 0 && (m & (m - 1)) == 0) {
        // One byte to remove, the usual case (the decimal comma of "600,00").
        const std::uint64_t abaixo = (m >> 7) - 1;
        w = (w & abaixo) | ((w >> 8) & ~abaixo);
        return 1;
    }
    std::size_t removidos = 0;
    while (m != 0) {
        const std::uint64_t abaixo = ((m & (~m + 1)) >> 7) - 1; // the bytes under the lowest one set
        w = (w & abaixo) | ((w >> 8) & ~abaixo);
        m = (m >> 8) & ~abaixo;
        ++removidos;
    }
    return removidos;
}

// The whole rule, character by character, for any text (longer ones than 255 included) and any
// width from 0 (fields.cpp). The fittings below take the usual texts by a shorter road and give
// every other text to these.
std::size_t alfaPorCaractere(char* out, std::string_view text, std::size_t largura);
std::size_t numPorCaractere(char* out, std::string_view text, std::size_t largura);

// The count of admitted characters as the filter reports it: at most 255, since the filter keeps
// no more (a text of the record frame is never longer than that).
QV_AJUSTE_INLINE std::size_t contados(std::size_t n) {
    return n < maxShortText ? n : maxShortText;
}

// The character filter for a text no longer than the field (it cannot be cut then), trimmed if
// it is alphanumeric. The field is padded first; then every character is written in turn and kept
// or not by the count alone, so that only the place right after the kept characters (right
// before them, for a numeric field filled from the right) may hold a dropped one, and it gets its
// padding back. A short text (`curto`: at most eight characters) is run unrolled.
template <bool curto>
QV_AJUSTE_INLINE std::size_t alfaCabe(char* out, const char* p, std::size_t n, std::size_t largura) {
    preenche(out, ' ', largura);
    std::size_t k = 0;
    if constexpr (curto) {
#pragma GCC unroll 8
        for (std::size_t i = 0; i < n; ++i) {
            out[k] = p[i];
            k += conjuntoAlfa[byte(p[i])];
        }
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            out[k] = p[i];
            k += conjuntoAlfa[byte(p[i])];
        }
    }
    // k <= n <= largura: with a text shorter than the field the place after the kept characters is
    // always in it, and no test is needed.
    if (n < largura || k < largura) out[k] = ' ';
    QV_AJUSTE_SUPOE(k <= n);
    return k;
}
template <bool curto>
QV_AJUSTE_INLINE std::size_t numCabe(char* out, const char* p, std::size_t n, std::size_t largura) {
    preenche(out, '0', largura);
    // There are never fewer places left than characters to read.
    std::size_t lugar = largura;
    if constexpr (curto) {
#pragma GCC unroll 8
        for (std::size_t i = 1; i <= n; ++i) {
            out[lugar - 1] = p[n - i];
            lugar -= conjuntoNum[byte(p[n - i])];
        }
    } else {
        for (std::size_t i = n; i-- > 0;) {
            out[lugar - 1] = p[i];
            lugar -= conjuntoNum[byte(p[i])];
        }
    }
    // With a text shorter than the field a place is always left before the kept digits.
    if (n < largura || lugar > 0) out[lugar - 1] = '0';
    QV_AJUSTE_SUPOE(largura - lugar <= n);
    return largura - lugar;
}

// An alphanumeric field: the leading blanks and control characters removed, the characters of the
// alphanumeric set kept, cut to the width, padded with blanks on the right. A short text that fits
// goes character by character straight into the field; a longer one is tested eight bytes at a
// time and copied as it stands when it has nothing to drop.
QV_AJUSTE_INLINE std::size_t alfa(char* out, std::string_view text, std::size_t largura) {
    const char* const p = text.data();
    const std::size_t n = text.size();
    if (n != 0 && isTrimmable(p[0])) return alfaPorCaractere(out, text, largura);
    if (n >= 4 && n <= 8 && n <= largura) {
        // Four to eight characters in two words that may overlap: when all are letters, digits or
        // blanks ("PROD001", "ISENTO") they go to the field as they stand.
        const std::uint32_t a = carrega4(p), b = carrega4(p + n - 4);
        if (foraAlfaAscii(a | (std::uint64_t{b} << 32)) == 0) {
            preenche(out, ' ', largura);
            std::memcpy(out, &a, 4);
            std::memcpy(out + n - 4, &b, 4);
            return n;
        }
    }
    if (n <= largura && n <= 8) return alfaCabe<true>(out, p, n, largura);
    if (n <= 8 || !soAlfaAscii(p, n)) return alfaPorCaractere(out, text, largura);
    if (n >= largura) {
        copiaCurta(out, p, largura);
        return contados(n);
    }
    copiaCurta(out, p, n);
    preenche(out + n, ' ', largura - n);
    return n;
}

// A numeric field: the digits kept, the leftmost ones when there are more than the width, padded
// with zeros on the left. A very short text goes character by character straight into the field;
// one of up to eight is taken into a register whole; a longer one is tested eight bytes at a time
// and copied as it stands when it holds only digits.
QV_AJUSTE_INLINE std::size_t num(char* out, std::string_view text, std::size_t largura) {
    const char* const p = text.data();
    const std::size_t n = text.size();
    if (n <= 4 && n <= largura) return numCabe<true>(out, p, n, largura);
    if (n <= 8) {
        // In one word: what is not a digit is closed up in the register ("600,00", "17,00"), then
        // the digits and the zeros before them go to the field in one or two stores.
        // "600,00" into a field of 13 (bytes as in the diagram of fecha):
        //   w after fecha          6  0  0  0  0  .  .  .    k = 5 digits
        //   w << 8 x (8 - k)       .  .  .  6  0  0  0  0    the digits at the top
        //   | "0" x (8 - k)        0  0  0  6  0  0  0  0    stored at out + 13 - 8, after 5 "0"
        // Into a field of 6: w << 8 x (6 - k) is  .  6  0  0  0  0, a "0" in byte 0, 6 bytes
        // stored. Into a field of 3 (more digits than places): bytes 0 to 2 of w, "600".
        std::uint64_t w = carregaLE(p, n);
        const std::size_t k = n - fecha(w, naoDigitos(w) & bytesAbaixo[n]);
        if (k > largura) {
            guardaLE(out, w, largura); // the leftmost digits
            return k;
        }
        // The digits shifted up past the zeros. w is zero when no digit is left, so a shift by 64
        // (which would give 0) may be one by 0.
        if (largura > 8) {
            preenche(out, '0', largura - 8);
            guardaLE(out + largura - 8, (w << ((64 - 8 * k) & 63)) | (repete('0') & bytesAbaixo[8 - k]), 8);
        } else {
            guardaLE(out, (w << ((8 * (largura - k)) & 63)) | (repete('0') & bytesAbaixo[largura - k]),
                     largura);
        }
        return k;
    }
    if (n == largura && largura <= 16) {
        // As wide as the field (a CNPJ's fourteen digits): tested and copied in two words that may
        // overlap, both at places the compiler knows.
        const std::uint64_t a = carrega8(p), b = carrega8(p + largura - 8);
        if ((naoDigitos(a) | naoDigitos(b)) != 0) return numPorCaractere(out, text, largura);
        std::memcpy(out, &a, 8);
        std::memcpy(out + largura - 8, &b, 8);
        return largura;
    }
    if (!soDigitos(p, n)) return numPorCaractere(out, text, largura);
    if (n >= largura) {
        copiaCurta(out, p, largura);
        return contados(n);
    }
    preenche(out, '0', largura - n);
    copiaCurta(out + largura - n, p, n);
    return n;
}

// A date as hosts write it, DD/MM/AAAA: ten characters whose third and sixth are not digits and
// the others are. Its eight digits go to the field in one store; any other text is fitted as a
// numeric field of eight.
//   w = characters 1 to 8    0  3  /  0  1  /  2  0
//   ano = characters 9, 10   0  5  .  .  .  .  .  .
//   naoDigitos(w)            .  .  #  .  .  #  .  .    exactly the two separators
//   w & 0xFFFF               0  3  .  .  .  .  .  .    the day
//   (w >> 8), bytes 2-3      .  .  0  1  .  .  .  .    the month
//   (w >> 16), bytes 4-5     .  .  .  .  2  0  .  .    the century
//   ano << 48                .  .  .  .  .  .  0  5    the rest of the year
//   v                        0  3  0  1  2  0  0  5    "03012005", one store of eight bytes
// (ano's six upper bytes are tested as "0", which is a digit, so only its own two count.)
QV_AJUSTE_INLINE std::size_t data(char* out, std::string_view text) {
    if (text.size() == 10) {
        const std::uint64_t w = carregaLE(text.data(), 8);
        const std::uint64_t ano = carregaLE(text.data() + 8, 2);
        constexpr std::uint64_t barras = 0x0000800000800000ull; // bytes 2 and 5
        if (naoDigitos(w) == barras && naoDigitos(ano | (repete('0') & ~bytesAbaixo[2])) == 0) {
            const std::uint64_t v =
                (w & 0xFFFF) | ((w >> 8) & 0xFFFF0000ull) | ((w >> 16) & 0xFFFF00000000ull) | (ano << 48);
            guardaLE(out, v, 8);
            return 8;
        }
    }
    return num(out, text, 8);
}

} // namespace ajuste

// Fits a text of at most 255 characters to a field of exactly the width W: the contract of
// ajustaCampo (the kind T is alfa, num or data; a date is fitted as eight digits in the host's
// order). Writes exactly W bytes to out; returns the length of the filtered text before it was cut.
template <std::size_t W, Tipo T> QV_AJUSTE_INLINE std::size_t ajusta(char* out, std::string_view text) {
    static_assert(W >= 1 && W <= maxShortText, "a field is 1 to 255 characters wide");
    static_assert(T != Tipo::constante, "a constant is written as it stands, not fitted");
    static_assert(T != Tipo::data || W == 8, "a date field is eight digits wide");
    if constexpr (T == Tipo::alfa)
        return ajuste::alfa(out, text, W);
    else if constexpr (T == Tipo::data)
        return ajuste::data(out, text);
    else
        return ajuste::num(out, text, W);
}

} // namespace qv
