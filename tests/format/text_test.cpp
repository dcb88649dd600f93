// Trimming, the blank test, the integer conversion and the digits of a word.
#include "format/text.hpp"
#include "support/leitura_inteiro.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// ---- trimming and the blank test ----

TEST(Trim, RemovesCodesZeroToThirtyTwoFromBothEndsOnly) {
    struct Case {
        std::string_view text;
        std::string_view trimmed;
        std::string_view trimmedLeft;
    };
    const Case cases[] = {
        {""sv, ""sv, ""sv},
        {"abc"sv, "abc"sv, "abc"sv},
        {"  abc  "sv, "abc"sv, "abc  "sv},
        {"\0\x01\t\r\n\x1F ab c\x20\x1f\0"sv, "ab c"sv, "ab c\x20\x1f\0"sv},
        // '!' (33), the no-break space (A0) and the other high bytes are characters, not blanks.
        {"!a!"sv, "!a!"sv, "!a!"sv},
        {"\xA0x\xA0"sv, "\xA0x\xA0"sv, "\xA0x\xA0"sv},
        {"\x7F\xFF"sv, "\x7F\xFF"sv, "\x7F\xFF"sv},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qv::trim(c.text), c.trimmed) << "text: " << c.text;
        EXPECT_EQ(qv::trimLeft(c.text), c.trimmedLeft) << "text: " << c.text;
    }
}

TEST(Trim, EveryByteUpToThirtyTwoIsBlankAndNoneAbove) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(qv::isBlank(one), b <= 32) << "byte " << b;
    }
    EXPECT_TRUE(qv::isBlank(""));
    EXPECT_TRUE(qv::isBlank("\0 \t \0"sv));
    EXPECT_FALSE(qv::isBlank("   .   "));
}

// ---- the integer conversion ----

struct IntCase {
    std::string_view text;
    std::optional<std::int32_t> value; // nothing: the conversion fails
};

void expectConversions(std::initializer_list<IntCase> cases) {
    for (const auto& c : cases) {
        const auto got = qv::toInt32(c.text);
        if (c.value) {
            ASSERT_TRUE(got.has_value()) << "\"" << c.text << "\" should convert to " << *c.value;
            EXPECT_EQ(*got, *c.value) << "\"" << c.text << "\"";
        } else {
            EXPECT_FALSE(got.has_value()) << "\"" << c.text << "\" should fail, gave " << got.value_or(0);
        }
    }
}

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

TEST(IntegerConversion, DecimalWithLeadingBlanksAndSign) {
    expectConversions({
        {"0", 0},
        {"2", 2},
        {"02", 2},
        {"0000000000000000000002", 2},
        {"+2", 2},
        {"-2", -2},
        {"-0", 0},
        {" 2", 2},
        {"     -17", -17},
        {"   +999", 999},
    });
}

TEST(IntegerConversion, BlanksSignsAndStrayCharactersFail) {
    expectConversions({
        {"", std::nullopt},
        {" ", std::nullopt},
        {"     ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"  -", std::nullopt},
        {"2 ", std::nullopt},  // trailing blank
        {" 2 ", std::nullopt}, // trailing blank
        {"2\t", std::nullopt},
        {"2\0"sv, std::nullopt},
        {"\t2", std::nullopt}, // only blanks may lead, not control characters
        {"\0"
         "2"sv,
         std::nullopt},
        {"- 2", std::nullopt}, // no blank between sign and digits
        {"+-2", std::nullopt},
        {"--2", std::nullopt},
        {"2-", std::nullopt},
        {"1.5", std::nullopt},
        {"1,5", std::nullopt},
        {"1 000", std::nullopt},
        {"two", std::nullopt},
        {"2a", std::nullopt},
        {"\xB2", std::nullopt}, // superscript two is not a digit
    });
}

TEST(IntegerConversion, HexadecimalAfterDollarXOrZeroX) {
    expectConversions({
        {"$1F", 31},
        {"$1f", 31},
        {"$0", 0},
        {"x10", 16},
        {"xFF", 255},
        {"0x10", 16},
        {"0xabcdef", 0xABCDEF},
        {"-$10", -16},
        {"+0x1A", 26},
        {"  -x2", -2},
        {" $A", 10},
        {"$00000000000000000001", 1},
    });
}

TEST(IntegerConversion, MalformedHexadecimalFails) {
    expectConversions({
        {"$", std::nullopt},
        {"x", std::nullopt},
        {"0x", std::nullopt},
        {"-$", std::nullopt},
        {"$G", std::nullopt},
        {"0xg", std::nullopt},
        {"$ 1", std::nullopt},
        {"$1 ", std::nullopt},
        {"$-1", std::nullopt},
        {"0x-1", std::nullopt},
        {"$0x1", std::nullopt},
        {"$$1", std::nullopt},
        {"1F", std::nullopt}, // hexadecimal digits without a prefix
        {"1x1", std::nullopt},
        {"00x1", std::nullopt}, // only one zero belongs to the prefix
        // The prefixes are "$", "x" and "0x"; capital X introduces nothing.
        {"X10", std::nullopt},
        {"0X10", std::nullopt},
        {"-X1", std::nullopt},
    });
}

TEST(IntegerConversion, ValuesOutsideTheSigned32BitRangeFail) {
    expectConversions({
        {"2147483647", int32Max},
        {"+2147483647", int32Max},
        {"0002147483647", int32Max},
        {"-2147483648", int32Min},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"4294967296", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"-99999999999999999999999", std::nullopt},
        {"$7FFFFFFF", int32Max},
        {"-$80000000", int32Min},
        {"0x7fffffff", int32Max},
        {"$80000000", std::nullopt},
        {"$FFFFFFFF", std::nullopt},
        {"x100000000", std::nullopt},
        {"-0x80000001", std::nullopt},
        {"$FFFFFFFFFFFFFFFFFFFF", std::nullopt},
    });
}

} // namespace

namespace {

// Every text of up to five characters over the characters the conversion treats apart (blanks,
// signs, the three prefixes, digits, hexadecimal letters of both cases and their neighbours), and
// every run of nine to eleven digits around the limits, against the conversion read plainly.
TEST(IntegerConversion, AgreesWithTheRuleOnEveryShortText) {
    int diferentes = 0;
    const auto compara = [&](std::string_view t) {
        const auto esperado = qvtest::leInteiro(t);
        const auto obtido = qv::toInt32(t);
        if (obtido.has_value() == esperado.has_value() && (!obtido || *obtido == *esperado)) return;
        if (++diferentes <= 5) ADD_FAILURE() << "\"" << t << "\"";
    };
    using namespace std::string_literals;
    qvtest::cadaTexto(" \t+-$xX0/:19aAfFg\0"s, 5, compara);
    for (const std::string_view t : {"999999999", "000000001", "1000000000", "2147483647", "2147483648",
                                     "02147483647", "-2147483648", "-2147483649", "4294967295"})
        compara(t);
    EXPECT_EQ(diferentes, 0);
}

} // namespace

namespace {

// ---- the digits of a word ----

// Every byte at every one of the eight places, the other seven digits (or all other bytes too):
// naoDigitos marks exactly the bytes that are not "0" to "9", bit 7 of each and no other bit, and
// eightDigits answers whether none is marked.
TEST(DigitsOfAWord, EveryByteAtEveryPlaceIsMarkedExactlyWhenItIsNoDigit) {
    const auto ehDigito = [](unsigned b) { return b >= '0' && b <= '9'; };
    int diferentes = 0;
    const auto confere = [&](const unsigned char(&bytes)[8]) {
        std::uint64_t w = 0;
        std::uint64_t esperado = 0;
        for (unsigned i = 0; i < 8; ++i) {
            w |= std::uint64_t{bytes[i]} << (8 * i);
            if (!ehDigito(bytes[i])) esperado |= std::uint64_t{0x80} << (8 * i);
        }
        char texto[8];
        std::memcpy(texto, bytes, 8);
        if ((qv::naoDigitos(w) != esperado || qv::eightDigits(texto) != (esperado == 0)) && ++diferentes <= 5)
            ADD_FAILURE() << std::hex << w;
    };
    for (unsigned lugar = 0; lugar < 8; ++lugar)
        for (unsigned b = 0; b < 256; ++b) {
            unsigned char digitos[8] = {'0', '1', '2', '3', '4', '5', '6', '9'};
            digitos[lugar] = static_cast<unsigned char>(b);
            confere(digitos);
            // the same byte beside its neighbours, so that a carry or a borrow across bytes shows
            unsigned char vizinhos[8] = {'9', '0', '/', ':', 0x00, 0xFF, 0x80, 0xB9};
            vizinhos[lugar] = static_cast<unsigned char>(b);
            confere(vizinhos);
            unsigned char iguais[8];
            std::memset(iguais, static_cast<int>(b), 8);
            confere(iguais);
        }
    EXPECT_EQ(diferentes, 0);
}

} // namespace
