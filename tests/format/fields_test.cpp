// Character filtering, padding and cutting of fields; the trace and observation lines of the
// labelled formatters.
#include "format/fields.hpp"
#include "session/session.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;
using namespace qv::literals;

// The bytes an alphanumeric field admits: the capitals, the fourteen accented letters in both
// cases, the blank and the digits.
std::string alfaBytes() {
    std::string s = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    s += "\xE0\xE2\xEA\xF4\xFB\xE3\xF5\xE1\xE9\xED\xF3\xFA\xE7\xFC";
    s += "\xC0\xC2\xCA\xD4\xDB\xC3\xD5\xC1\xC9\xCD\xD3\xDA\xC7\xDC";
    s += " 0123456789";
    return s;
}

std::string allBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b)
        s.push_back(static_cast<char>(b));
    return s;
}

// A record's label as the trace lines hold it: padded with blanks to the record's label width.
std::string rotulo(std::string_view label, std::size_t width) {
    std::string s(label);
    s.resize(std::max(width, s.size()), ' ');
    return s;
}

std::vector<std::string> linhas(const qv::ListaLinhas& lista) {
    return {lista.begin(), lista.end()};
}

std::string observacao(std::string_view label, std::size_t permitido, std::size_t passados) {
    return std::string(label) +
           "\tQuantidade de caracteres maior que o permitido - Permitido: " + std::to_string(permitido) +
           "; Passados: " + std::to_string(passados);
}

// ---- RemoveInvalid ----

TEST(RemoveInvalid, AlphanumericSetKeepsExactlyItsCharactersAndLowerCaseAToZ) {
    const std::string admitted = alfaBytes();
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const bool expected = admitted.find(c) != std::string::npos || (c >= 'a' && c <= 'z');
        const std::string in = std::string("<") + c + ">";
        EXPECT_EQ(qv::RemoveInvalid(qv::CaracteresAlfa, in), expected ? std::string(1, c) : std::string())
            << "byte " << b;
    }
}

TEST(RemoveInvalid, KeepsTheOriginalCaseAndOrder) {
    struct Case {
        std::string_view allowed;
        std::string_view text;
        std::string_view result;
    };
    const Case cases[] = {
        {qv::CaracteresAlfa, "Rua São João, 12-A"_cp, "Rua São João 12A"_cp},
        {qv::CaracteresAlfa, "ação AÇÃO"_cp, "ação AÇÃO"_cp},
        // accented letters outside the set are dropped, whatever their case
        {qv::CaracteresAlfa, "èñÑÈäÄ-/.,;:!?"_cp, ""sv},
        {qv::CaracteresAlfa, "a\tb\r\nc\0d"sv, "abcd"sv},
        {qv::CaracteresNum, "-5,00"sv, "500"sv},
        {qv::CaracteresNum, "12.345.678/0001-90"sv, "12345678000190"sv},
        {qv::CaracteresNum, "abc"sv, ""sv},
        {""sv, "anything 123"sv, ""sv},
        {"0"sv, "10203x0"sv, "000"sv},
        // the test form is the capital: a lower-case set admits nothing, a capital admits both cases
        {"abc"sv, "abcABC"sv, ""sv},
        {"A"sv, "aAbB"sv, "aA"sv},
        // the accented letters have no test form of their own: only the byte itself matches
        {"\xC7"sv, "\xE7\xC7"sv, "\xC7"sv},
        {"-/"sv, "12/34-5"sv, "/-"sv},
        {""sv, ""sv, ""sv},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qv::RemoveInvalid(c.allowed, c.text), c.result) << c.text;
}

TEST(RemoveInvalid, ResultHoldsAtMost255Characters) {
    const std::string a255(255, 'A');
    EXPECT_EQ(qv::RemoveInvalid(qv::CaracteresAlfa, a255), a255);
    // the 256th admitted character and those after it are dropped
    EXPECT_EQ(qv::RemoveInvalid(qv::CaracteresAlfa, a255 + "BCD"), a255);
    EXPECT_EQ(qv::RemoveInvalid(qv::CaracteresNum, std::string(300, '7')), std::string(255, '7'));
    // what counts is the number of admitted characters, not the length of the text
    std::string mixed;
    for (int i = 0; i < 200; ++i)
        mixed += "1-";
    EXPECT_EQ(qv::RemoveInvalid(qv::CaracteresNum, mixed), std::string(200, '1'));
    // a text of every byte, many times over, still gives 255 characters
    std::string big;
    for (int i = 0; i < 30; ++i)
        big += allBytes();
    EXPECT_EQ(qv::RemoveInvalid(qv::CaracteresNum, big).size(), 255u);
}

TEST(RemoveInvalid, OutputOverloadReplacesThePreviousContent) {
    std::string out = "old content";
    qv::RemoveInvalid(out, qv::CaracteresNum, "a1b2");
    EXPECT_EQ(out, "12");
    qv::RemoveInvalid(out, qv::CaracteresNum, "none");
    EXPECT_EQ(out, "");
}

// ---- AlfaStuff and NumStuff ----

TEST(Stuff, PadsToTheWidthAndNeverCuts) {
    struct Case {
        std::string_view text;
        std::size_t width;
        std::string alfa;
        std::string num;
    };
    const Case cases[] = {
        {"ABC", 0, "", ""},
        {"", 0, "", ""},
        {"ABCDEF", 3, "ABCDEF", "ABCDEF"},
        {"ABC", 3, "ABC", "ABC"},
        {"12", 5, "12   ", "00012"},
        {"", 4, "    ", "0000"},
        {" x ", 5, " x   ", "00 x "},
        {"", 255, std::string(255, ' '), std::string(255, '0')},
        {std::string_view("\xE7"), 2, "\xE7 ", "0\xE7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qv::AlfaStuff(c.text, c.width), c.alfa) << c.text << " / " << c.width;
        EXPECT_EQ(qv::NumStuff(c.text, c.width), c.num) << c.text << " / " << c.width;
    }
}

// ---- FormatoAlfa2 and FormatoNum2 ----

struct Formato2Case {
    std::string text;
    std::size_t width;
    std::string result;
};

TEST(FormatoAlfa2, BecomesAnAlphanumericFieldOfExactlyTheWidth) {
    const Formato2Case cases[] = {
        {"  x-y", 4, "xy  "},
        {"ABC", 0, ""},
        {"", 0, ""},
        {"", 5, "     "},
        {"   ", 3, "   "},
        {"---", 3, "   "},
        {"ABCDEFGH", 3, "ABC"},
        {"ABC", 3, "ABC"},
        // only the leading blanks and control characters go; inner and trailing blanks stay
        {"\t\x01\r\n a b ", 6, "a b   "},
        {"ab     ", 3, "ab "},
        // characters outside the set are dropped before the cut, so they take no room
        {"A.B.C.D", 3, "ABC"},
        {std::string("Jos\xE9 Mar\xEDn\xF1o", 12), 12, std::string("Jos\xE9 Mar\xEDno ", 12)},
        {std::string(255, 'z'), 255, std::string(255, 'z')},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        qv::FormatoAlfa2(t, c.width);
        EXPECT_EQ(t, c.result) << "\"" << c.text << "\" width " << c.width;
    }
}

TEST(FormatoNum2, BecomesANumericFieldOfExactlyTheWidth) {
    const Formato2Case cases[] = {
        {"12.345.678/0001-90", 14, "12345678000190"},
        {"1234567", 5, "12345"}, // the leftmost digits are kept
        {"12", 5, "00012"},
        {"", 8, "00000000"},
        {"ABC", 3, "000"},
        {"-5,00", 5, "00500"},
        {" 1 2 ", 3, "012"},
        {"999", 0, ""},
        {"518,19", 13, "0000000051819"},
        {"518,1", 13, "0000000005181"},
        {"", 255, std::string(255, '0')},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        qv::FormatoNum2(t, c.width);
        EXPECT_EQ(t, c.result) << "\"" << c.text << "\" width " << c.width;
    }
}

TEST(Formato2, ResultIsCutToTheCapacityOfTheCallersArea) {
    struct Case {
        bool alfa;
        std::string text;
        std::size_t width;
        std::size_t capacity;
        std::string result;
    };
    const Case cases[] = {
        {true, "ABC", 10, 5, "ABC  "}, {true, "ABCDE", 10, 5, "ABCDE"}, {true, "A-B", 4, 3, "AB "},
        {false, "12", 10, 4, "0000"}, // the padding itself is cut
        {false, "1234", 3, 4, "123"},  {true, "AB", 3, 0, ""},          {false, "12", 3, 255, "012"},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        if (c.alfa)
            qv::FormatoAlfa2(t, c.width, c.capacity);
        else
            qv::FormatoNum2(t, c.width, c.capacity);
        EXPECT_EQ(t, c.result) << "\"" << c.text << "\" width " << c.width << " capacity " << c.capacity;
    }
}

// ---- the observation of a cut field ----

// The label padded to the record's label width (a longer label as it is), the width and the length
// of the filtered text, in decimal; the observations of one record accumulate in call order.
TEST(ObservacaoCorte, NamesTheFieldItsWidthAndTheLengthGiven) {
    qv::ListaLinhas observacoes;
    qv::observacaoCorte(observacoes, "Logradouro:", 29, 10, 18);
    qv::observacaoCorte(observacoes, "CNPJ:", 0, 8, 14);
    qv::observacaoCorte(observacoes, "Código do Produto/Serviço:"_cp, 20, 14, 255);
    EXPECT_EQ(linhas(observacoes),
              (std::vector<std::string>{
                  observacao(rotulo("Logradouro:", 29), 10, 18),
                  "CNPJ:\tQuantidade de caracteres maior que o permitido - Permitido: 8; Passados: 14",
                  observacao("Código do Produto/Serviço:"_cp, 14, 255),
              }));
}

} // namespace
