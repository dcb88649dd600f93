// Reading a file line by line in constant memory: one buffer for the file, one reused text for the
// line, however long the file is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace sefgen {

class LineReader {
  public:
    // Reads from an open file; a line keeps at most `keep` bytes (the rest is counted, not kept).
    LineReader(std::FILE* in, std::size_t keep);

    // The next line into `line` without its line feed (a carriage return before it stays); false at
    // the end of the file or on a read error.
    bool next(std::string& line);

    std::size_t length() const { return length_; }     // the whole line's length, kept or not
    bool endedByLineFeed() const { return lineFeed_; } // false for the text after the last line feed
    // Whether the whole line, kept or not, ends with a carriage return.
    bool endsWithCarriageReturn() const { return carriageReturn_; }
    bool failed() const { return failed_; } // the file could not be read
    std::uint64_t bytesRead() const { return bytes_; }

  private:
    bool fill();
    std::FILE* in_;
    std::size_t keep_;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::size_t length_ = 0;
    bool lineFeed_ = false;
    bool carriageReturn_ = false;
    bool failed_ = false;
    bool eof_ = false;
    std::uint64_t bytes_ = 0;
};

} // namespace sefgen
