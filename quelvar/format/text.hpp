// Text helpers shared by the whole core: every field is a std::string of Windows-1252 bytes.
#pragma once

#include "format/encoding.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The longest text a field, a short text or a result buffer holds.
inline constexpr std::size_t maxShortText = 255;

// Characters of code 0 to 32 (blanks and control characters) are what trimming removes.
constexpr bool isTrimmable(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

constexpr std::string_view trimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isTrimmable(s[i]))
        ++i;
    return s.substr(i);
}

constexpr std::string_view trim(std::string_view s) {
    s = trimLeft(s);
    std::size_t n = s.size();
    while (n > 0 && isTrimmable(s[n - 1]))
        --n;
    return s.substr(0, n);
}

// A text is blank when nothing but characters of code 0 to 32 is in it.
constexpr bool isBlank(std::string_view s) {
    for (const char c : s)
        if (!isTrimmable(c)) return false;
    return true;
}

// A text of one to four decimal digits and nothing else, read without a loop: its number, or -1
// for any other text (a character that is not a digit gives a "digit" above 9).
constexpr std::int32_t upToFourDigits(std::string_view s) {
    const auto d = [&s](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i]) - '0');
    };
    std::uint32_t n = 0;
    std::uint32_t maior = 0;
    switch (s.size()) {
    case 1:
        n = maior = d(0);
        break;
    case 2:
        n = d(0) * 10 + d(1);
        maior = std::max(d(0), d(1));
        break;
    case 3:
        n = d(0) * 100 + d(1) * 10 + d(2);
        maior = std::max(std::max(d(0), d(1)), d(2));
        break;
    case 4:
        n = d(0) * 1000 + d(1) * 100 + d(2) * 10 + d(3);
        maior = std::max(std::max(d(0), d(1)), std::max(d(2), d(3)));
        break;
    default:
        return -1;
    }
    return maior > 9 ? -1 : static_cast<std::int32_t>(n);
}

// Bit 7 of every byte of the word that is not a decimal digit, and no other bit: each byte is worked
// on apart from its neighbours (no carry crosses a byte), so the answer holds byte by byte, in any
// byte order. The digits become 0 to 9 under the exclusive or; 0x76 added to the low seven bits
// carries into bit 7 exactly above 9, and a byte of 128 or more keeps its own bit 7. The one test
// of digits in a word, for eight digits at once and for runs of them (format/ajuste.hpp).
constexpr std::uint64_t naoDigitos(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    const std::uint64_t x = w ^ (ones * '0');
    return (((x & (ones * 0x7F)) + ones * (0x7F - 9)) | x) & (ones * 0x80);
}

// Whether the eight bytes at t are all decimal digits.
inline bool eightDigits(const char* t) {
    std::uint64_t x;
    __builtin_memcpy(&x, t, 8);
    return naoDigitos(x) == 0;
}

// Nothing but "0" characters (the empty text included): an empty numeric field or date as fitted.
// The eight characters of a date are compared at once.
inline bool soZeros(std::string_view s) {
    if (s.size() == 8) {
        std::uint64_t x;
        __builtin_memcpy(&x, s.data(), 8);
        return x == 0x0101010101010101 * '0';
    }
    for (const char c : s)
        if (c != '0') return false;
    return true;
}

// The integer conversion used wherever a field is read as a number: optional leading blanks, an
// optional sign, then decimal digits, or hexadecimal digits (of either case) after "$", "x" or
// "0x". Only those three prefixes introduce hexadecimal: a capital "X" is a stray character.
// Anything else (trailing blanks included) or a value outside the signed 32-bit range fails.
constexpr std::optional<std::int32_t> toInt32(std::string_view s) {
    // The usual field, up to nine decimal digits and nothing else, is read directly.
    if (const std::int32_t n = upToFourDigits(s); n >= 0) return n;
    if (s.size() > 4 && s.size() <= 9) {
        std::int32_t v = 0;
        std::size_t k = 0;
        for (; k < s.size(); ++k) {
            const auto digit = static_cast<unsigned char>(s[k] - '0');
            if (digit > 9) break;
            v = v * 10 + digit;
        }
        if (k == s.size()) return v;
    }
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i < s.size() && s[i] == 'x') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && s[i + 1] == 'x') {
        base = 16;
        i += 2;
    }
    if (i == s.size()) return std::nullopt;
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    if (base == 10) {
        for (; i < s.size(); ++i) {
            const auto digit = static_cast<unsigned char>(s[i] - '0');
            if (digit > 9) return std::nullopt;
            value = value * 10 + digit;
            if (value > limit) return std::nullopt;
        }
        return static_cast<std::int32_t>(negative ? -value : value);
    }
    for (; i < s.size(); ++i) {
        const char c = s[i];
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * base + digit;
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

// Replaces the text by the bytes (the working fields keep their storage from call to call).
inline void assignBytes(std::string& to, std::string_view from) {
    to.resize(from.size());
    if (!from.empty()) __builtin_memcpy(to.data(), from.data(), from.size());
}

// Appends the decimal form of a number.
inline void appendDecimal(std::string& out, std::int64_t n) {
    out += std::to_string(n);
}

} // namespace qv
