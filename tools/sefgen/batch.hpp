// The batch format of `sefgen run`: one record call per line, the export's name and then its
// fields, separated by "|"; "\|" is a literal bar and "\\" a backslash; blank lines and lines
// whose first non-blank character is "#" are skipped.
#pragma once

#include "exports/host.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sefgen {

enum class Encoding { utf8, cp1252 };

// The most fields a record export takes.
using qvhost::maxRecordFields;

// One batch line read into buffers that the next line reuses: the splitting, the unescaping and
// the conversion to Windows-1252 in one pass over the line, each field written straight into the
// short text (length byte, then the characters) that the record export receives.
class BatchLine {
  public:
    enum class Kind { none, call, error };

    // Reads one line of the batch (without its line feed; a carriage return before it is dropped).
    // none: a blank or comment line; error: error() names the problem; call: the name and fields.
    // `skipped` is the number of bytes of the batch line before `line` (a byte-order mark), so that
    // a column named in an error is that of the line in the file.
    Kind read(std::string_view line, Encoding encoding, std::size_t skipped = 0);

    std::string_view name() const { return name_; } // in the batch's encoding, blanks trimmed
    std::size_t fieldCount() const { return count_; }
    // The short text of field k (from 0); only the first maxRecordFields are kept.
    const unsigned char* field(std::size_t k) const { return fields_[k].data(); }
    const std::string& error() const { return error_; } // UTF-8

  private:
    std::string name_;
    std::array<std::array<unsigned char, 256>, maxRecordFields> fields_{};
    std::array<unsigned char, 256> overflow_{}; // the fields beyond the most a record takes
    std::size_t count_ = 0;
    std::string error_;
};

} // namespace sefgen
