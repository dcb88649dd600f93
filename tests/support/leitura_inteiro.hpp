// A plain reading of the integer conversion, for tests that compare a validator with its rule over
// many texts: optional leading spaces, an optional sign, then decimal digits, or hexadecimal digits
// after "$", "x" or "0x"; nothing else may follow, and the value must fit a signed 32-bit integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qvtest {

inline std::optional<std::int64_t> leInteiro(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    bool negativo = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negativo = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (s.starts_with("$") || s.starts_with("x")) {
        base = 16;
        s.remove_prefix(1);
    } else if (s.starts_with("0x")) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty()) return std::nullopt;
    std::int64_t valor = 0;
    for (const char c : s) {
        int digito = 0;
        if (c >= '0' && c <= '9')
            digito = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digito = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digito = c - 'A' + 10;
        else
            return std::nullopt;
        valor = valor * base + digito;
        if (valor > 2147483648LL) return std::nullopt;
    }
    if (negativo) valor = -valor;
    if (valor < INT32_MIN || valor > INT32_MAX) return std::nullopt;
    return valor;
}

// Blank: nothing but characters of code 0 to 32.
inline bool branco(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

// Calls f with every text of 0 to n characters over the alphabet.
template <class F> void cadaTexto(std::string_view alfabeto, std::size_t n, F&& f) {
    std::string t;
    auto passo = [&](auto&& self) -> void {
        f(std::string_view(t));
        if (t.size() == n) return;
        for (const char c : alfabeto) {
            t.push_back(c);
            self(self);
            t.pop_back();
        }
    };
    passo(passo);
}

} // namespace qvtest
