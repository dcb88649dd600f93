// SEF dates: the AAAAMMDD form of the file, the host's DD/MM/AAAA form, and date values (days
// counted from 30 December 1899; 0 also stands for no date and for an invalid date).
#pragma once

#include "format/text.hpp"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qv {

namespace sefdate {

constexpr bool isLeapYear(int y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

inline constexpr unsigned char daysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr unsigned lastDay(int y, unsigned m) {
    return m == 2 && isLeapYear(y) ? 29 : daysInMonth[m - 1];
}

// A date text of eight digits, read by position: the integer conversion of each part would give
// the same numbers.
struct Digits {
    const char* t;
    constexpr unsigned digit(std::size_t i) const {
        return static_cast<unsigned>(static_cast<unsigned char>(t[i]) - '0');
    }
    constexpr int year() const {
        return static_cast<int>(digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3));
    }
    constexpr unsigned month() const { return digit(4) * 10 + digit(5); }
    constexpr unsigned day() const { return digit(6) * 10 + digit(7); }
    // The year's four digits are all "0", compared at once (the same in either byte order).
    bool yearZero() const {
        std::uint32_t y;
        std::memcpy(&y, t, 4);
        return y == 0x30303030u;
    }
    // Year 1 to 9999, month 1 to 12, day 1 to the month's length. The year is needed as a number
    // only for the 29th of February; otherwise it is valid unless it is 0000.
    bool valid() const {
        const unsigned m = month();
        const unsigned d = day();
        if (m - 1 > 11 || d == 0 || yearZero()) return false;
        return d <= daysInMonth[m - 1] || (m == 2 && d == 29 && isLeapYear(year()));
    }
};

} // namespace sefdate

// Any text but one of eight digits, read as IsSEFDate reads it.
bool isSEFDateParts(std::string_view text);

// 1 for a valid AAAAMMDD text (year from positions 1-4, month 5-6, day from position 7 on, at most
// eight characters; each read by the integer conversion). A day that converts to a number beyond
// any month's length, however large, makes the date invalid. The form of every formatted date
// field, eight digits, is read here, at the call.
[[gnu::always_inline]] inline bool IsSEFDate(std::string_view text) {
    if (text.size() == 8 && eightDigits(text.data())) return sefdate::Digits{text.data()}.valid();
    return isSEFDateParts(text);
}

// The date value of a valid SEF date text, 0 otherwise.
double SEFDateToDateTime(std::string_view text);

// DDMMAAAA -> AAAAMMDD by position (5 to the end, then 3-4, then 1-2), nothing validated; a blank
// text is left unchanged; positions that a short text lacks contribute nothing; cut to capacity.
void ddmmaaaaToSEFDate(std::string& text, std::size_t capacity = 255);
// The same on n characters in place (a record's date field: eight).
void ddmmaaaaToSEFDate(char* text, std::size_t n);

// The eight characters of a date field, DDMMAAAA, become AAAAMMDD in place.
inline void paraAAAAMMDD(char* p) {
    const char aaaammdd[8] = {p[4], p[5], p[6], p[7], p[2], p[3], p[0], p[1]};
    std::memcpy(p, aaaammdd, 8);
}
// The eight characters of a date field put back from AAAAMMDD into DDMMAAAA, written to out (the
// order the host gave them in, as a trace shows them).
inline void paraDDMMAAAA(const char* p, char* out) {
    const char ddmmaaaa[8] = {p[6], p[7], p[4], p[5], p[0], p[1], p[2], p[3]};
    std::memcpy(out, ddmmaaaa, 8);
}

// The date value of a calendar date (proleptic Gregorian, years 1 to 9999).
double dateValue(int year, unsigned month, unsigned day);

// First-day and last-day tests of record 10: d is the first (last) day of its own month.
bool isFirstDayOfMonth(double d);
bool isLastDayOfMonth(double d);

// A date value in the short date form of the regional settings.
std::string textoData(double d);

} // namespace qv
