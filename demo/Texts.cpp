/*
 * Converts between QString and Windows-1252 bytes one character at a time through the library's
 * mapping.
 */
#include "Texts.h"

#include "format/encoding.hpp"

#include <QList>

namespace demo {

std::string toCp1252(QStringView text) {
    std::string cp1252;
    // UCS-4 joins surrogate pairs, so a character beyond the BMP yields one '?', not two.
    for (const char32_t cp : text.toUcs4())
        cp1252.push_back(static_cast<char>(qv::cp1252FromCodePoint(cp).value_or('?')));
    return cp1252;
}

QString fromCp1252(std::string_view cp1252) {
    QString text;
    text.reserve(static_cast<qsizetype>(cp1252.size()));
    for (const char c : cp1252)
        text.append(QChar(static_cast<char16_t>(qv::codePointFromCp1252(static_cast<unsigned char>(c)))));
    return text;
}

} // namespace demo
