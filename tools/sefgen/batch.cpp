#include "batch.hpp"

#include "format/encoding.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

namespace sefgen {

namespace {

// The bytes that end a run of bytes standing for themselves: the separator, the backslash and, in
// UTF-8, the bytes of a multi-byte sequence.
constexpr std::array<bool, 256> stopBytes(bool utf8) {
    std::array<bool, 256> stops{};
    stops['|'] = stops['\\'] = true;
    for (std::size_t b = 0x80; b < 256; ++b)
        stops[b] = utf8;
    return stops;
}
constexpr auto stopsUtf8 = stopBytes(true);
constexpr auto stopsCp1252 = stopBytes(false);

// The message of a character that cannot reach the library, with its column in the batch line and
// the remedy. A byte that is not UTF-8 is most often a batch saved in Windows-1252 (an ERP's
// export), which --encoding cp1252 reads as it is; a UTF-8 character without a Windows-1252 form
// has to be replaced in the batch.
std::string semForma(std::string_view line, std::size_t at, std::size_t skipped, std::optional<char32_t> cp) {
    char text[160];
    const std::size_t coluna = skipped + at + 1;
    if (!cp) {
        std::snprintf(text, sizeof text,
                      "o byte 0x%02X na coluna %zu não é UTF-8; se o lote está em Windows-1252, "
                      "rode com --encoding cp1252",
                      static_cast<unsigned>(static_cast<unsigned char>(line[at])), coluna);
    } else {
        std::snprintf(text, sizeof text,
                      "o caractere U+%04X na coluna %zu não tem forma em Windows-1252; troque-o no lote",
                      static_cast<unsigned>(*cp), coluna);
    }
    return text;
}

} // namespace

BatchLine::Kind BatchLine::read(std::string_view line, Encoding encoding, std::size_t skipped) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') return Kind::none;

    const std::size_t size = line.size();
    std::size_t i = 0;
    // An escape: "\|" stands for a bar and "\\" for a backslash; any other backslash is itself.
    auto escape = [&] {
        return line[i] == '\\' && i + 1 < size && (line[i + 1] == '|' || line[i + 1] == '\\');
    };

    name_.clear();
    for (; i < size && line[i] != '|'; ++i) {
        if (escape()) ++i;
        name_.push_back(line[i]);
    }
    const auto b = name_.find_last_not_of(" \t");
    name_.erase(b == std::string::npos ? 0 : b + 1);
    name_.erase(0, std::min(name_.size(), name_.find_first_not_of(" \t")));

    const auto& stops = encoding == Encoding::utf8 ? stopsUtf8 : stopsCp1252;
    count_ = 0;
    while (i < size) {
        ++i; // the separator
        std::array<unsigned char, 256>& text = count_ < maxRecordFields ? fields_[count_] : overflow_;
        ++count_;
        std::size_t length = 0; // in characters of Windows-1252
        std::size_t at = 0;     // bytes of the field read so far, escapes undone
        auto put = [&](const char* from, std::size_t n) {
            if (length < 255) std::memcpy(text.data() + 1 + length, from, std::min(n, 255 - length));
            length += n;
        };
        while (i < size) {
            // A run of bytes that stand for themselves, copied at once.
            std::size_t j = i;
            while (j < size && !stops[static_cast<unsigned char>(line[j])])
                ++j;
            put(line.data() + i, j - i);
            at += j - i;
            i = j;
            if (i == size || line[i] == '|') break;
            if (line[i] == '\\') {
                if (escape()) ++i;
                put(line.data() + i, 1);
                ++at;
                ++i;
                continue;
            }
            // A UTF-8 sequence: its continuation bytes are never a separator or an escape, so it is
            // decoded in the line as it stands.
            const std::size_t start = i;
            const auto cp = qv::decodeUtf8(line, i);
            const auto cp1252 = cp ? qv::cp1252FromCodePoint(*cp) : std::nullopt;
            if (!cp1252) {
                error_ = "campo " + std::to_string(count_) + ": " + semForma(line, start, skipped, cp);
                return Kind::error;
            }
            const char converted = static_cast<char>(*cp1252);
            put(&converted, 1);
            at += i - start;
        }
        if (length > 255) {
            error_ = "campo " + std::to_string(count_) + " tem " + std::to_string(length) +
                     " caracteres; o máximo é 255";
            return Kind::error;
        }
        text[0] = static_cast<unsigned char>(length);
    }
    return Kind::call;
}

} // namespace sefgen
