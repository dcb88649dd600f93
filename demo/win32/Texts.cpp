/*
 * Converts texts between Windows-1252, UTF-16 and UTF-8. The Windows-1252 conversions go one
 * character at a time through qv's code-point mapping, and the UTF-8 conversions use
 * WideCharToMultiByte and MultiByteToWideChar.
 */
#include "Texts.h"

#include "format/encoding.hpp"

#include <windows.h>

namespace demo::win32 {

std::wstring wide(std::string_view cp1252, bool lineEnds) {
    std::wstring out;
    out.reserve(cp1252.size());
    for (const char c : cp1252) {
        // With lineEnds, a CR goes before each LF: "a\nb" becomes "a\r\nb".
        if (lineEnds && c == '\n') out += L'\r';
        out += static_cast<wchar_t>(qv::codePointFromCp1252(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string cp1252(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto unit = static_cast<char32_t>(text[i]);
        // A character outside the first plane (two UTF-16 units) has no Windows-1252 form.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            ++i;
        out.push_back(static_cast<char>(qv::cp1252FromCodePoint(unit).value_or('?')));
    }
    return out;
}

std::string utf8(std::wstring_view text) {
    // Empty input returns at once; otherwise the first call measures the size and the second fills
    // the string.
    if (text.empty()) return {};
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                        nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr,
                          nullptr);
    return out;
}

std::wstring fromUtf8(std::string_view utf8) {
    // Empty input returns at once; otherwise the first call counts the UTF-16 units and the second
    // fills them.
    if (utf8.empty()) return {};
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

} // namespace demo::win32
