// The built library, opened by its path, resolves every name of the export list.
#include "quelvar.h"
#include "support/support.hpp"
#include "support/system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

// Each name the list passes to QV_EXPORT_LIBRARY is turned into its text here, so the array
// follows the list with no second copy of the names.
const char* const exportNames[] = {
#define QV_EXPORT_LIBRARY(name, kind, n) #name,
#include "exports/exports.def"
};

// The same list is expanded again, this time through QV_EXPORT_MEMORY; the second test expects
// exactly three names from it.
const char* const memoryManagerNames[] = {
#define QV_EXPORT_MEMORY(name, n) #name,
#include "exports/exports.def"
};

using qvtest::system::Library;

TEST(ExportList, EveryNameResolvesInTheBuiltLibrary) {
    // The library is loaded from a file path at run time, so symbol() looks each name up in that
    // built file.
    const Library quelvar(qvtest::utf8Path(QUELVAR_LIBRARY));
    // ASSERT ends the test if loading fails, because every lookup below would fail too; error()
    // says why it failed.
    ASSERT_TRUE(quelvar.loaded()) << quelvar.error();
    // Failing names are collected rather than checked one by one, so a single message lists all of
    // them.
    std::vector<std::string> missing;
    for (const char* name : exportNames)
        if (quelvar.symbol(name) == nullptr) missing.emplace_back(name);
    EXPECT_TRUE(missing.empty()) << "not exported: " << testing::PrintToString(missing);
}

TEST(ExportList, TheMemoryManagerResolvesItsThreeExports) {
    const Library quelvarmm(qvtest::utf8Path(QUELVARMM_LIBRARY));
    ASSERT_TRUE(quelvarmm.loaded()) << quelvarmm.error();
    // The three names are also written out here, so a name missing from the list still fails to
    // resolve.
    for (const char* name : {"QM_NovoTexto", "QM_AdicionaReferencia", "QM_LiberaReferencia"})
        EXPECT_NE(quelvarmm.symbol(name), nullptr) << name;
    // The list names the same three.
    EXPECT_EQ(std::vector<std::string>(std::begin(memoryManagerNames), std::end(memoryManagerNames)),
              (std::vector<std::string>{"QM_NovoTexto", "QM_AdicionaReferencia", "QM_LiberaReferencia"}));
}

// What the list says of an export (its kind and number of arguments) against its declaration in
// the public header: the hosts that call exports by name through the list rely on both.
template <class F> struct Signature;
// Only pointers to QV_CALL functions match, so an export declared any other way leaves Signature
// incomplete and the build fails. Argument counts come from the pack size: (Text, Area) gives 2.
// The fold over an empty pack is true, so a function with no arguments also counts as shortTexts.
template <class R, class... A> struct Signature<R(QV_CALL*)(A...)> {
    static constexpr int arguments = sizeof...(A);
    // Kinds whose arguments are all short texts.
    static constexpr bool shortTexts = (std::is_same_v<A, const unsigned char*> && ...);
    using Result = R;
};

using Text = const unsigned char*;
using Area = unsigned char*;
// A session export returns nothing and takes only short texts; a void function of three Text
// arguments matches.
template <class F>
constexpr bool kindSession = std::is_void_v<typename Signature<F>::Result>&& Signature<F>::shortTexts;
// A record export returns int32_t and takes only short texts; the number of texts is checked
// against the list separately.
template <class F>
constexpr bool kindRecord = std::is_same_v<typename Signature<F>::Result, int32_t>&& Signature<F>::shortTexts;

#define QV_KIND_SESSION(name) kindSession<decltype(&name)>
#define QV_KIND_VERSION(name) std::is_same_v<decltype(&name), int32_t(QV_CALL*)(void)>
#define QV_KIND_NOTICE(name) std::is_same_v<decltype(&name), void(QV_CALL*)(QvAviso)>
#define QV_KIND_FILTER(name) std::is_same_v<decltype(&name), void(QV_CALL*)(Area, Text, Text)>
#define QV_KIND_PAD(name) std::is_same_v<decltype(&name), void(QV_CALL*)(Area, Text, int32_t)>
#define QV_KIND_FORMAT(name) std::is_same_v<decltype(&name), void(QV_CALL*)(Area, int32_t, int32_t)>
#define QV_KIND_DATE_TEST(name) std::is_same_v<decltype(&name), uint8_t(QV_CALL*)(Text)>
#define QV_KIND_DATE_VALUE(name) std::is_same_v<decltype(&name), double(QV_CALL*)(Text)>
#define QV_KIND_DATE_CONVERT(name) std::is_same_v<decltype(&name), void(QV_CALL*)(Area, int32_t)>
// VALIDATOR_PAIR and VALIDATOR_COUNTED accept the same type, so the kind check cannot tell those
// two apart.
#define QV_KIND_VALIDATOR(name) std::is_same_v<decltype(&name), uint8_t(QV_CALL*)(Text)>
#define QV_KIND_VALIDATOR_PAIR(name) std::is_same_v<decltype(&name), uint8_t(QV_CALL*)(Text, Text)>
#define QV_KIND_VALIDATOR_COUNTED(name) std::is_same_v<decltype(&name), uint8_t(QV_CALL*)(Text, Text)>
#define QV_KIND_DESCRIBE_RECORD(name)                                                                        \
    std::is_same_v<decltype(&name), int32_t(QV_CALL*)(Text, Area, int32_t*, int32_t*)>
#define QV_KIND_IDENTIFY_LINE(name) std::is_same_v<decltype(&name), int32_t(QV_CALL*)(Text, Area)>
#define QV_KIND_DESCRIBE_FIELD(name)                                                                         \
    std::is_same_v<decltype(&name),                                                                          \
                   int32_t(QV_CALL*)(Text, int32_t, Area, Area, int32_t*, int32_t*, int32_t*, int32_t*)>
#define QV_KIND_EXPLAIN(name) std::is_same_v<decltype(&name), int32_t(QV_CALL*)(char*, int32_t)>
#define QV_KIND_RECORD(name) kindRecord<decltype(&name)>
#define QV_KIND_FILE_CHECK(name)                                                                             \
    std::is_same_v<decltype(&name), int32_t(QV_CALL*)(Text, QvConstatacao, void*)>
#define QV_KIND_FINDING_FIELD(name) std::is_same_v<decltype(&name), int32_t(QV_CALL*)(Area, Area)>
#define QV_KIND_FINDING_RULE(name) std::is_same_v<decltype(&name), int32_t(QV_CALL*)(void)>
#define QV_KIND_CHECKED_LINES(name) std::is_same_v<decltype(&name), int32_t(QV_CALL*)(int32_t)>
#define QV_KIND_SETTING(name) std::is_same_v<decltype(&name), void(QV_CALL*)(int32_t)>
// Memory entries pass the kind check unconditionally; only their argument count is compared.
#define QV_KIND_MEMORY(name) true

// One row per export: its name, whether the header's type fits its listed kind, and the listed and
// declared argument counts.
struct Declared {
    const char* name;
    bool kindAgrees;
    int listed;
    int declared;
};
// The kind is pasted onto QV_KIND_, so a kind in the list with no macro above stops the build.
const Declared declarations[] = {
#define QV_EXPORT(name, kind, n) {#name, QV_KIND_##kind(name), n, Signature<decltype(&name)>::arguments},
#include "exports/exports.def"
};

TEST(ExportList, KindsAndArgumentCountsAgreeWithTheHeader) {
    for (const Declared& d : declarations) {
        // Each failure in the loop is reported with the export's name, so one test run reports
        // every export that disagrees.
        SCOPED_TRACE(d.name);
        EXPECT_TRUE(d.kindAgrees);
        EXPECT_EQ(d.listed, d.declared);
    }
}

} // namespace
