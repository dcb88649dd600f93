// The host kit of this tree: what every program that calls the library through its C interface
// needs beside quelvar.h (sefgen, the demonstration window, the benchmark, the tests). Header
// only: the kinds of exports and the list of the library's exports, short and counted texts, and
// the call of a record export by its number of fields.
#pragma once

#include "quelvar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

namespace qvhost {

// The kinds of the list of exports (exports.def describes their C signatures).
enum class ExportKind {
    SESSION,
    VERSION,
    NOTICE,
    FILTER,
    PAD,
    FORMAT,
    DATE_TEST,
    DATE_VALUE,
    DATE_CONVERT,
    VALIDATOR,
    VALIDATOR_PAIR,
    VALIDATOR_COUNTED,
    DESCRIBE_RECORD,
    IDENTIFY_LINE,
    DESCRIBE_FIELD,
    EXPLAIN,
    RECORD,
    SETTING,
    FILE_CHECK,
    FINDING_FIELD,
    FINDING_RULE,
    CHECKED_LINES,
    MEMORY
};

struct Export {
    std::string_view name;
    ExportKind kind;
    int arguments;
};

// Every export of the library itself (not the memory manager's), in the order of the list.
inline constexpr Export exportList[] = {
#define QV_EXPORT_LIBRARY(name, kind, n) Export{#name, ExportKind::kind, n},
#include "exports/exports.def"
};

// The export of that name in the list; null when there is none.
constexpr const Export* findExport(std::string_view name) {
    for (const Export& e : exportList)
        if (e.name == name) return &e;
    return nullptr;
}

// A short text: one length byte and up to 255 Windows-1252 characters (a longer text is cut).
class ShortText {
  public:
    ShortText() = default;
    explicit ShortText(std::string_view cp1252) {
        const std::size_t n = std::min<std::size_t>(cp1252.size(), 255);
        bytes_[0] = static_cast<unsigned char>(n);
        if (n > 0) std::memcpy(bytes_.data() + 1, cp1252.data(), n);
    }
    const unsigned char* data() const { return bytes_.data(); }
    // The characters, without the length byte.
    std::string_view cp1252() const { return {reinterpret_cast<const char*>(bytes_.data() + 1), bytes_[0]}; }

  private:
    std::array<unsigned char, 256> bytes_{};
};

// A counted text of the shared memory manager, released when it goes out of scope.
class CountedText {
  public:
    explicit CountedText(std::string_view cp1252)
        : p_(QM_NovoTexto(reinterpret_cast<const unsigned char*>(cp1252.data()),
                          static_cast<int32_t>(cp1252.size()))) {}
    ~CountedText() { QM_LiberaReferencia(p_); }
    CountedText(const CountedText&) = delete;
    CountedText& operator=(const CountedText&) = delete;
    unsigned char* get() const { return p_; }

  private:
    unsigned char* p_;
};

// The most fields a record export takes.
inline constexpr std::size_t maxRecordFields = 32;

namespace detail {

using RecordArgs = std::array<const unsigned char*, maxRecordFields>;
using Caller = int32_t (*)(void (*)(), const RecordArgs&);

template <std::size_t... I> int32_t callWith(void (*f)(), const RecordArgs& a, std::index_sequence<I...>) {
    using Function = int32_t(QV_CALL*)(decltype((void)I, static_cast<const unsigned char*>(nullptr))...);
    return reinterpret_cast<Function>(f)(a[I]...);
}

template <std::size_t N> int32_t callN(void (*f)(), const RecordArgs& a) {
    return callWith(f, a, std::make_index_sequence<N>{});
}

template <std::size_t... N> constexpr std::array<Caller, sizeof...(N)> callers(std::index_sequence<N...>) {
    return {&callN<N>...};
}

inline constexpr auto recordCallers = callers(std::make_index_sequence<maxRecordFields + 1>{});

} // namespace detail

// Calls a record export (its address, as any function) with its short texts, as many as it takes
// (at most maxRecordFields; more are not passed).
inline int32_t callRecord(void (*record)(), std::span<const unsigned char* const> fields) {
    detail::RecordArgs a{};
    const std::size_t n = std::min(fields.size(), maxRecordFields);
    std::copy_n(fields.begin(), n, a.begin());
    return detail::recordCallers[n](record, a);
}

// The same for an address found by name in a loaded library.
inline int32_t callRecord(void* address, std::span<const unsigned char* const> fields) {
    void (*record)() = nullptr;
    static_assert(sizeof record == sizeof address);
    std::memcpy(&record, &address, sizeof record);
    return callRecord(record, fields);
}

static_assert(std::ranges::all_of(exportList, [](const Export& e) {
    return e.kind != ExportKind::RECORD || e.arguments <= static_cast<int>(maxRecordFields);
}));

} // namespace qvhost
