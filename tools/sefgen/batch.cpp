#include "batch.hpp"

#include "format/encoding.hpp"

namespace sefgen {

BatchLine::Kind BatchLine::read(std::string_view line, Encoding encoding) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') return Kind::none;

    const std::size_t size = line.size();
    std::size_t i = 0;
    // The next byte of the current part, with the escapes undone; false at a separator or the end.
    auto next = [&](unsigned char& c, bool& escaped) {
        if (i == size || line[i] == '|') return false;
        escaped = line[i] == '\\' && i + 1 < size && (line[i + 1] == '|' || line[i + 1] == '\\');
        if (escaped) ++i;
        c = static_cast<unsigned char>(line[i++]);
        return true;
    };

    name_.clear();
    unsigned char c = 0;
    bool escaped = false;
    while (next(c, escaped))
        name_.push_back(static_cast<char>(c));
    const auto a = name_.find_first_not_of(" \t");
    const auto b = name_.find_last_not_of(" \t");
    name_ = a == std::string::npos ? std::string() : name_.substr(a, b - a + 1);

    count_ = 0;
    while (i < size) {
        ++i; // the separator
        std::array<unsigned char, 256>& text = count_ < maxRecordFields ? fields_[count_] : overflow_;
        ++count_;
        std::size_t length = 0; // in characters of Windows-1252
        std::size_t at = 0;     // bytes of the field read so far, escapes undone
        auto put = [&](unsigned char byte) {
            if (length < 255) text[1 + length] = byte;
            ++length;
        };
        while (i < size && line[i] != '|') {
            const auto byte = static_cast<unsigned char>(line[i]);
            if (encoding == Encoding::cp1252 || byte < 0x80) {
                next(c, escaped);
                put(c);
                ++at;
                continue;
            }
            // A UTF-8 sequence: its continuation bytes are never a separator or an escape, so it is
            // decoded in the line as it stands.
            const std::size_t start = i;
            const auto cp = qv::decodeUtf8(line, i);
            const auto cp1252 = cp ? qv::cp1252FromCodePoint(*cp) : std::nullopt;
            if (!cp1252) {
                error_ = "campo " + std::to_string(count_) + ": o caractere na posição " +
                         std::to_string(at + 1) + " não tem forma em Windows-1252 (ou o texto não é UTF-8)";
                return Kind::error;
            }
            put(*cp1252);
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
