// Writing the lines of the error report in place: short copies without a call, texts the
// compiler composes, and the one shape of a trace line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qv {

// Copies n bytes, sizeof(Palavra) to twice as many, as two words that may overlap.
template <class Palavra> [[gnu::always_inline]] inline void copiaDuas(char* p, const char* s, std::size_t n) {
    Palavra a, b;
    std::memcpy(&a, s, sizeof a);
    std::memcpy(&b, s + n - sizeof b, sizeof b);
    std::memcpy(p, &a, sizeof a);
    std::memcpy(p + n - sizeof b, &b, sizeof b);
}

// Copies n bytes (the two places never overlap). Most texts of a line and most fields are short:
// those are copied with a few word moves, which may overlap each other, instead of a call; none
// reads or writes past either end.
[[gnu::always_inline]] inline void copiaCurta(char* p, const char* s, std::size_t n) {
    if (n > 16) {
        std::memcpy(p, s, n);
    } else if (n >= 8) {
        copiaDuas<std::uint64_t>(p, s, n);
    } else if (n >= 4) {
        copiaDuas<std::uint32_t>(p, s, n);
    } else if (n > 0) {
        const char a = s[0], b = s[n / 2], c = s[n - 1];
        p[0] = a;
        p[n / 2] = b;
        p[n - 1] = c;
    }
}

// Writes the text at p and answers the place after it.
[[gnu::always_inline]] inline char* poe(char* p, std::string_view t) {
    copiaCurta(p, t.data(), t.size());
    return p + t.size();
}

// A text of at most N characters composed by appending, at compile time or at run time.
template <std::size_t N> struct TextoConstante {
    std::array<char, N> c{};
    std::size_t n = 0;
    constexpr void append(std::string_view t) {
        for (const char ch : t)
            c[n++] = ch;
    }
    constexpr void append(std::size_t k, char ch) {
        for (std::size_t i = 0; i < k; ++i)
            c[n++] = ch;
    }
    constexpr std::string_view view() const { return {c.data(), n}; }
};

// Appends at a place of the caller's that has room for all that is appended.
struct Escrita {
    char* p;
    void append(std::string_view t) { p = poe(p, t); }
    void append(std::size_t k, char ch) {
        std::memset(p, ch, k);
        p += k;
    }
};

// A trace line is the label part (a tab, the label padded with blanks to the label width, a tab),
// the field's text before formatting, " -> " and the formatted field.
inline constexpr std::string_view setaTraco = " -> ";

constexpr std::size_t larguraRotuloTraco(std::size_t rotulo, std::size_t larguraRotulo) {
    return 2 + (rotulo > larguraRotulo ? rotulo : larguraRotulo);
}

template <class Texto>
constexpr void escreveRotuloTraco(Texto& t, std::string_view rotulo, std::size_t larguraRotulo) {
    t.append("\t");
    t.append(rotulo);
    if (rotulo.size() < larguraRotulo) t.append(larguraRotulo - rotulo.size(), ' ');
    t.append("\t");
}

constexpr std::size_t tamanhoLinhaTraco(std::string_view rotulo, std::string_view antes,
                                        std::string_view depois) {
    return rotulo.size() + antes.size() + setaTraco.size() + depois.size();
}

// Writes the trace line at p, its label part already composed.
[[gnu::always_inline]] inline void escreveLinhaTraco(char* p, std::string_view rotulo, std::string_view antes,
                                                     std::string_view depois) {
    poe(poe(poe(poe(p, rotulo), antes), setaTraco), depois);
}

} // namespace qv
