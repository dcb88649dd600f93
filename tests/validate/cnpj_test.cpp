// The alphanumeric CNPJ (letters in its first twelve characters, each worth its code minus 48), and
// the two ways the library sums a CNPJ's weighted characters: SSE2 multiply-adds and the plain loop
// that the x86 DLL runs, compared here on the machine the tests run on.
#include "validate/cnpj.hpp"
#include "validate/validate.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

TEST(VerificaCNPJAlfanumerico, TheRuleOnLettersDigitsPunctuationAndLengths) {
    struct Caso {
        std::string_view cnpj;
        bool valido;
    };
    const Caso casos[] = {
        // The Receita's worked example: 12ABC34501DE gives the check digits 35.
        {"12.ABC.345/01DE-35", true},
        {"12ABC34501DE35", true},
        {"12abc34501de35", true}, // lower case read as upper case
        {"12.aBc.345/01dE-35", true},
        {" 12 ABC 345 01DE 35 ", true},
        {"\t12ABC34501DE35\r\n", true},
        {"12ABC34501DE36", false},
        {"12ABC34501DE25", false},
        {"12ABD34501DE35", false}, // a letter of the root changed
        // Numeric CNPJs keep their check digits under the same rule.
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"11222333000182", false},
        {"00000000000000", true}, // fourteen zeros: check digits 0 and 0, as Verifica_CNPJ answers
        // The check digits are digits.
        {"12ABC34501DE3A", false},
        {"12ABC34501DEA5", false},
        {"12ABC34501DE3a", false},
        // Fourteen characters once the punctuation and blanks are removed.
        {"12ABC34501DE3", false},
        {"12ABC34501DE355", false},
        {"012ABC34501DE35", false},
        {"112223330001", false},
        {"0", false},
        {"", false},
        {"   ", false},
        {"../-", false},
        // Any other character.
        {"12_ABC34501DE35", false},
        {"12ABC34501DE_35", false},
        {"12ABC345,01DE35", false},
        {"12\xC1"
         "BC34501DE35"sv,
         false},
        {"12ABC34501D\xC9"
         "35"sv,
         false},
        {"12ABC3450[DE35", false}, // "[" follows "Z"
        {"12ABC3450@DE35", false}, // "@" comes before "A"
        {"12ABC3450:DE35", false}, // ":" follows "9"
    };
    for (const Caso& c : casos)
        EXPECT_EQ(qv::Verifica_CNPJ_Alfanumerico(c.cnpj), c.valido) << "\"" << c.cnpj << "\"";
}

// Reading "A" as 10, as base 36 would, gives other check digits: 12ABC34501DE would end in 45, and
// AAAAAAAAAAAA in 31 instead of 45. A validator with that mistake accepts the first ones.
TEST(VerificaCNPJAlfanumerico, ALetterIsWorthItsCodeMinus48NotItsPlaceInBase36) {
    EXPECT_FALSE(qv::Verifica_CNPJ_Alfanumerico("12ABC34501DE45"));
    EXPECT_FALSE(qv::Verifica_CNPJ_Alfanumerico("AAAAAAAAAAAA31"));
    EXPECT_TRUE(qv::Verifica_CNPJ_Alfanumerico("AAAAAAAAAAAA45"));
    EXPECT_FALSE(qv::Verifica_CNPJ_Alfanumerico("ZZZZZZZZZZZZ59"));
    EXPECT_TRUE(qv::Verifica_CNPJ_Alfanumerico("ZZZZZZZZZZZZ62"));
}

// The rule read plainly: punctuation and blanks out, lower case up, 14 characters, the first 12
// A to Z or 0 to 9, the last 2 the check digits of the values code - 48.
bool pelaRegra(std::string_view v) {
    std::string t;
    for (const char ch : v) {
        if (ch == '.' || ch == '/' || ch == '-' || static_cast<unsigned char>(ch) <= 32) continue;
        t += (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
    }
    if (t.size() != 14) return false;
    for (std::size_t i = 0; i < 14; ++i) {
        const bool digito = t[i] >= '0' && t[i] <= '9';
        const bool letra = t[i] >= 'A' && t[i] <= 'Z';
        if (!(digito || (letra && i < 12))) return false;
    }
    const auto dv = [&](std::initializer_list<int> pesos) {
        int soma = 0;
        std::size_t i = 0;
        for (const int p : pesos)
            soma += p * (t[i++] - 48);
        return soma % 11 < 2 ? 0 : 11 - soma % 11;
    };
    return dv({5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) == t[12] - '0' &&
           dv({6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) == t[13] - '0';
}

struct Sorteio {
    std::uint32_t estado = 2024;
    std::uint32_t operator()(std::uint32_t n) {
        estado = estado * 1103515245u + 12345u;
        return (estado >> 8) % n;
    }
};

constexpr std::string_view alfabeto = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

TEST(VerificaCNPJAlfanumerico, AgreesWithTheRuleOnRandomRootsAndEveryPairOfCheckDigits) {
    Sorteio sorteio;
    int diferentes = 0;
    const auto compara = [&](std::string_view v) {
        if (qv::Verifica_CNPJ_Alfanumerico(v) != pelaRegra(v) && ++diferentes <= 5)
            ADD_FAILURE() << "\"" << v << "\"";
    };
    using namespace std::string_literals;
    const std::string estranhos = "\0 ./-_a\x80\xC1@[:"s;
    for (int k = 0; k < 300; ++k) {
        std::string base;
        for (int i = 0; i < 12; ++i)
            base += alfabeto[sorteio(k % 3 == 0 ? 10 : 36)];
        int validos = 0;
        for (int dv = 0; dv < 100; ++dv) {
            const std::string v = base + static_cast<char>('0' + dv / 10) + static_cast<char>('0' + dv % 10);
            compara(v);
            validos += qv::Verifica_CNPJ_Alfanumerico(v) ? 1 : 0;
            // the same in lower case, with punctuation and blanks between the characters
            std::string t;
            for (const char ch : v) {
                if (sorteio(4) == 0) t += ".-/ \t"[sorteio(5)];
                t += (ch >= 'A' && ch <= 'Z' && sorteio(2) == 0) ? static_cast<char>(ch + 32) : ch;
            }
            compara(t);
            // one character replaced by anything, or one more
            std::string u = v;
            u[sorteio(14)] = estranhos[sorteio(static_cast<std::uint32_t>(estranhos.size()))];
            compara(u);
            compara(v + alfabeto[sorteio(36)]);
        }
        EXPECT_EQ(validos, 1) << base; // exactly one pair of check digits is right
        for (std::size_t n = 0; n < 14; ++n)
            compara(std::string_view(base + "00").substr(0, n));
    }
    EXPECT_EQ(diferentes, 0);
}

// ---- the two roads of the sums ----

// The fourteen characters at every place of a buffer (the vector loads are unaligned), with every
// pair of check digits, and with every byte at every one of the fourteen places: the plain loop
// and the SSE2 multiply-adds give the same two sums.
TEST(SomasCNPJ, ThePlainLoopAndTheVectorSumsAgree) {
#if !defined(__SSE2__)
    GTEST_SKIP() << "no SSE2 on this machine: the plain loop is the only road";
#else
    Sorteio sorteio;
    int diferentes = 0;
    alignas(16) char area[64];
    const auto compara = [&](const std::string& v, std::size_t lugar) {
        std::memset(area, 0x5A, sizeof area);
        std::memcpy(area + lugar, v.data(), 14);
        const std::uint32_t laco = qv::cnpj::somasLaco(area + lugar);
        const std::uint32_t vetor = qv::cnpj::somasVetor(area + lugar);
        if (laco != vetor && ++diferentes <= 5)
            ADD_FAILURE() << "\"" << v << "\" at " << lugar << ": " << laco << " and " << vetor;
    };
    for (int k = 0; k < 200; ++k) {
        std::string base;
        for (int i = 0; i < 12; ++i)
            base += alfabeto[sorteio(k % 2 == 0 ? 10 : 36)];
        const std::size_t lugar = static_cast<std::size_t>(k % 16);
        for (int dv = 0; dv < 100; ++dv)
            compara(base + static_cast<char>('0' + dv / 10) + static_cast<char>('0' + dv % 10), lugar);
    }
    for (std::size_t p = 0; p < 14; ++p)
        for (int b = 0; b < 256; ++b) {
            std::string v;
            for (int i = 0; i < 14; ++i)
                v += static_cast<char>('0' + sorteio(10));
            v[p] = static_cast<char>(b);
            compara(v, (p + static_cast<std::size_t>(b)) % 16);
        }
    // The largest sums: fourteen "Z" and fourteen bytes 255.
    compara(std::string(14, 'Z'), 3);
    compara(std::string(14, '\xFF'), 5);
    EXPECT_EQ(diferentes, 0);
#endif
}

// The loop's sums against the weights as the rule states them, for a case worked by hand. The first
// sum of 11222333000181 over its first twelve digits is 5+4+6+4+18+24+21+18+0+0+0+2 = 102, whose
// check digit is 11 - 3 = 8, and with the check digit's own term 1 x 8 it is 110; the second,
// 6+5+8+6+4+27+24+21+0+0+0+3 + 2 x 8 = 120, check digit 11 - 10 = 1, and with 1 x 1 it is 121.
// Both are multiples of 11, as right check digits make them. The sums count the characters' codes:
// each adds 48 times its weight besides its digit.
TEST(SomasCNPJ, ThePlainLoopWeighsTheCodesAsTheRuleWeighsTheDigits) {
    const std::uint32_t s = qv::cnpj::somasLaco("11222333000181");
    const unsigned pesos1 = 5 + 4 + 3 + 2 + 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2 + 1;
    const unsigned pesos2 = 6 + 5 + 4 + 3 + 2 + 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2 + 1;
    EXPECT_EQ(s & 0xFFFF, 110 + 48 * pesos1);
    EXPECT_EQ(s >> 16, 121 + 48 * pesos2);
}

} // namespace
