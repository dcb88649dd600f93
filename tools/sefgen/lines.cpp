/*
 * Reads a file line by line through one 64 KiB buffer. fill reloads the buffer and records the end
 * of the file or a read error. next finds each line feed with memchr and keeps at most keep_ bytes
 * of the line. length_ and the carriage-return flag follow the whole line across refills.
 */
#include "lines.hpp"

#include <cstring>

namespace sefgen {

LineReader::LineReader(std::FILE* in, std::size_t keep)
    : in_(in)
    , keep_(keep)
    , buffer_(std::size_t{1} << 16) {}

bool LineReader::fill() {
    if (eof_ || failed_) return false;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), in_);
    at_ = 0;
    bytes_ += end_;
    if (end_ == 0) {
        // A folder opens like a file and fails on the first read: the error counts, not only the end.
        if (std::ferror(in_)) failed_ = true;
        eof_ = true;
        return false;
    }
    return true;
}

bool LineReader::next(std::string& line) {
    line.clear();
    length_ = 0;
    lineFeed_ = false;
    carriageReturn_ = false;
    bool any = false;
    while (at_ < end_ || fill()) {
        any = true;
        const char* start = buffer_.data() + at_;
        const std::size_t available = end_ - at_;
        const void* lf = std::memchr(start, '\n', available);
        const std::size_t n = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : available;
        // Example: with keep 10, a 25-byte line keeps its first 10 bytes and length_ ends at 25.
        if (line.size() < keep_) line.append(start, std::min(n, keep_ - line.size()));
        length_ += n;
        at_ += n;
        // When a refill starts with the line feed, n is 0 and the flag keeps its value from the
        // previous piece, so a CR at the end of that buffer still counts.
        if (n > 0) carriageReturn_ = start[n - 1] == '\r';
        if (lf) {
            ++at_;
            lineFeed_ = true;
            return true;
        }
    }
    // Text after the last line feed is returned as a line with lineFeed_ false; an empty end of
    // file returns false.
    return any && !failed_;
}

} // namespace sefgen
