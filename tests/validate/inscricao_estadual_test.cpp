// State registrations by their states' rules: the examples each state publishes, registrations
// written with punctuation, the lengths and prefixes of each state, and numbers generated here by a
// plain reading of each state's rule whose check digits are then changed.
#include "validate/validate.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

const std::vector<std::string_view> estados = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                               "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                               "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

// One published example of a state, and what becomes of it: a digit of its body changed, a length
// that is none of the state's forms, a prefix the state does not issue with check digits that are
// right for the digits (empty for a state without prefixes), and the example with punctuation.
struct Exemplo {
    std::string_view uf;
    std::string_view valido;
    std::string_view digitoTrocado;
    std::string_view outroComprimento;
    std::string_view outroPrefixo;
    std::string_view pontuado;
};

const Exemplo exemplos[] = {
    {"AC", "0100482300112", "0100582300112", "010048230011", "0200482300194", "01.004.823/001-12"},
    {"AL", "240000048", "240010048", "24000004", "250000040", "24.000.004-8"},
    {"AP", "030123459", "030133459", "0301234590", "040123456", "03.012.345-9"},
    {"AM", "999999990", "999909990", "99999999", "", "99.999.999-0"},
    {"BA", "12345663", "12346663", "1234566", "", "123456-63"},
    {"BA", "123456748", "123466748", "1234567481", "", "1234567-48"},
    {"CE", "060000015", "060010015", "06000001", "", "06.000001-5"},
    {"DF", "0730000100109", "0730100100109", "073000010010", "0930000100144", "07.300001.001-09"},
    {"ES", "999999990", "999909990", "9999999900", "", "999.999.99-0"},
    {"GO", "109876547", "109886547", "10987654", "129876542", "10.987.654-7"},
    {"MA", "120000385", "120010385", "1200003850", "130000388", "12.000.038-5"},
    {"MT", "00130000019", "00131000019", "001300000190", "", "0013000001-9"},
    {"MS", "280000383", "280010383", "28000038", "290000386", "28.000.038-3"},
    {"MG", "0623079040081", "0623179040081", "062307904008", "", "062.307.904/0081"},
    {"PA", "159999995", "159909995", "15999999", "169999998", "15-999999-5"},
    {"PB", "060000015", "060010015", "0600000150", "", "06.000.001-5"},
    {"PR", "1234567850", "1234667850", "123456785", "", "123.45678-50"},
    {"PE", "032141840", "032151840", "03214184", "", "0321418-40"},
    {"PE", "18100100000049", "18101100000049", "1810010000004", "", "18.1.001.0000004-9"},
    {"PI", "012345679", "012355679", "01234567", "", "01.234.567-9"},
    {"RJ", "99999993", "99990993", "9999999", "", "99.999.99-3"},
    {"RN", "200400401", "200410401", "20040040", "210400404", "20.040.040-1"},
    {"RN", "2000400400", "2000500400", "20004004001", "2100400401", "20.0.040.040-0"},
    {"RS", "2243658792", "2243758792", "224365879", "", "224/3658792"},
    {"RO", "00000000625213", "00000100625213", "0000000062521", "", "0000000062521-3"},
    {"RO", "101625213", "101626213", "10162521", "", "101.62521-3"},
    {"RR", "240061536", "240071536", "24006153", "250061538", "24.006.153-6"},
    {"SC", "251040852", "251050852", "25104085", "", "251.040.852"},
    {"SP", "110042490114", "110052490114", "11004249011", "", "110.042.490.114"},
    {"SP", "P011004243002", "P011014243002", "P01100424300", "P111004244002", "P-01100424.3/002"},
    {"SE", "271234563", "271244563", "27123456", "", "27.123.456-3"},
    {"TO", "290021014", "290031014", "2900210140", "", "29.002.101-4"},
    {"TO", "29010227836", "29011227836", "2901022783", "29040227836", "29.01.022783-6"},
};

TEST(VerificaInscEstUF, ThePublishedExamplesOfEveryStateAndWhatBreaksThem) {
    for (const Exemplo& e : exemplos) {
        SCOPED_TRACE(std::string(e.uf) + " " + std::string(e.valido));
        EXPECT_TRUE(qv::Verifica_InscEst_UF(e.valido, e.uf));
        EXPECT_TRUE(qv::Verifica_InscEst_UF(e.pontuado, e.uf)) << e.pontuado;
        EXPECT_FALSE(qv::Verifica_InscEst_UF(e.digitoTrocado, e.uf)) << e.digitoTrocado;
        EXPECT_FALSE(qv::Verifica_InscEst_UF(e.outroComprimento, e.uf)) << e.outroComprimento;
        if (!e.outroPrefixo.empty()) {
            EXPECT_FALSE(qv::Verifica_InscEst_UF(e.outroPrefixo, e.uf)) << e.outroPrefixo;
        }
    }
    // Every state has its examples.
    for (const auto uf : estados) {
        bool temExemplo = false;
        for (const Exemplo& e : exemplos)
            temExemplo = temExemplo || e.uf == uf;
        EXPECT_TRUE(temExemplo) << uf;
    }
}

TEST(VerificaInscEstUF, FormsPrefixesAndPaddingOfEachState) {
    struct Caso {
        std::string_view uf;
        std::string_view inscricao;
        bool valida;
    };
    const Caso casos[] = {
        // MT: numbers of 9 or 10 digits are read with zeros on the left; 8 digits are not.
        {"MT", "130000019", true},
        {"MT", "0130000019", true},
        {"MT", "13.000.001-9", true},
        {"MT", "00013000012", true},
        {"MT", "13000012", false}, // 8 digits: not read as 00013000012
        // No other state pads: AM's example without its leading digit, SP's with a zero more.
        {"AM", "99999990", false},
        {"AM", "0999999990", false},
        {"PI", "12345679", false},
        {"SP", "0110042490114", false},
        // RO's old form leaves the 3 municipality digits out of the sum: any three pass.
        {"RO", "999625213", true},
        {"RO", "000625213", true},
        // TO's old form: the 3rd and 4th digits 01, 02, 03 or 99 are left out of the sum.
        {"TO", "29020227836", true},
        {"TO", "29030227836", true},
        {"TO", "29990227836", true},
        {"TO", "29000227836", false},
        {"TO", "29980227836", false},
        // The prefixes each state issues: AC 01; DF 07 and 08; GO 10, 11, 15, 20 to 29; MS 28 and
        // 50; PA 15 and 75 to 79; AL and RR 24; AP 03; MA 12; RN 20 (check digits right for each).
        {"DF", "0830000100172", true},
        {"DF", "0630000100129", false},
        {"GO", "119876540", true},
        {"GO", "159876540", true},
        {"GO", "209876549", true},
        {"GO", "299876543", true},
        {"GO", "309876540", false},
        {"GO", "149876548", false},
        {"MS", "500000387", true},
        {"MS", "510000380", false},
        {"PA", "759999996", true},
        {"PA", "799999997", true},
        {"PA", "749999993", false},
        {"PA", "809999994", false},
        // GO, remainder 1: the digit 1 inside 10103105..10119997, 0 outside it.
        {"GO", "101031051", true},
        {"GO", "101031050", false},
        {"GO", "101199971", true},
        {"GO", "101199970", false},
        {"GO", "101000090", true},
        {"GO", "101000091", false},
        {"GO", "101200030", true},
        {"GO", "101200031", false},
        // AP, by the first eight digits: up to 03017000 p = 5 and 11 gives 0; up to 03019022 p = 9
        // and 11 gives 1; above p = 0 and 11 gives 0. 10 gives 0 in all three.
        {"AP", "030000020", true},
        {"AP", "030000021", false},
        {"AP", "030170071", true},
        {"AP", "030170070", false},
        {"AP", "030190290", true},
        {"AP", "030190291", false},
        {"AP", "030000080", true},
        // the ends of the ranges: 03017000 is the first's, 03019022 the second's
        {"AP", "030170007", true},
        {"AP", "030190225", true},
        {"AP", "030170011", true},
        {"AP", "030190231", true},
        {"AP", "030170020", true},
        {"AP", "030190240", true},
        // SP's rural producer: "P", then 12 digits whose first is 0; only the 9th after "P" is a
        // check digit, the last three are free; the "P" is upper case, first, and SP's alone.
        {"SP", "P011004243999", true},
        {"SP", "P011004244002", false},
        {"SP", "p011004243002", false},
        {"SP", "0P11004243002", false},
        {"SP", "PP011004243002", false},
        {"SP", "P", false},
        {"PE", "P032141840", false},
        // Both forms are valid where a state has two; a length between them is not.
        {"PE", "0321418400", false},
        {"RN", "20040040110", false},
        // The longest form has fourteen digits: fifteen are too many.
        {"PE", "181001000000490", false},
        {"RO", "000000006252130", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(qv::Verifica_InscEst_UF(c.inscricao, c.uf), c.valida) << c.uf << " " << c.inscricao;
}

TEST(VerificaInscEstUF, IsentoIsValidForEveryStateAndTheOnlyRegistrationOfEX) {
    std::vector<std::string_view> todos = estados;
    todos.push_back("EX");
    for (const auto uf : todos)
        for (const auto isento : {"ISENTO"sv, "isento"sv, "Isento"sv, "  ISENTO "sv, "\tisento\r\n"sv})
            EXPECT_TRUE(qv::Verifica_InscEst_UF(isento, uf)) << uf << " \"" << isento << "\"";
    for (const auto uf : estados)
        for (const auto outro : {"ISENTA"sv, "ISENT0"sv, "ISENTO."sv, "I SENTO"sv, "ISENTOS"sv, "-ISENTO"sv})
            EXPECT_FALSE(qv::Verifica_InscEst_UF(outro, uf)) << uf << " \"" << outro << "\"";
    // A registration valid for its state is still not one of a foreign party.
    for (const Exemplo& e : exemplos)
        EXPECT_FALSE(qv::Verifica_InscEst_UF(e.valido, "EX")) << e.valido;
}

TEST(VerificaInscEstUF, TheStateIsReadAsVerificaUFReadsIt) {
    for (const auto uf : {"PE"sv, "pe"sv, "Pe"sv, " PE "sv, "\tpe\n"sv})
        EXPECT_TRUE(qv::Verifica_InscEst_UF("032141840", uf)) << "\"" << uf << "\"";
    for (const auto uf : {""sv, " "sv, "P"sv, "PEX"sv, "P E"sv, "XX"sv, "BR"sv, "\xC9X"sv, "ex-"sv})
        for (const auto inscricao : {"032141840"sv, "ISENTO"sv}) {
            EXPECT_FALSE(qv::Verifica_InscEst_UF(inscricao, uf)) << "\"" << uf << "\"";
        }
}

TEST(VerificaInscEstUF, EmptyZerosAndOtherCharactersAreInvalid) {
    // Punctuation and blanks (any character of code 0 to 32) are removed wherever they stand.
    EXPECT_TRUE(qv::Verifica_InscEst_UF(" 0321418 - 40 ", "PE"));
    EXPECT_TRUE(qv::Verifica_InscEst_UF("\t032.141.840\r\n", "PE"));
    EXPECT_TRUE(qv::Verifica_InscEst_UF("0/3/2/1/4/1/8/4/0", "PE"));
    for (const auto uf : estados) {
        for (const auto t :
             {""sv, "   "sv, ".-/"sv, "0"sv, "000000000"sv, "00000000"sv, "0000000000"sv, "00000000000"sv,
              "000.000.000-00"sv, "0000000000000"sv, "00000000000000"sv, "P000000000000"sv})
            EXPECT_FALSE(qv::Verifica_InscEst_UF(t, uf)) << uf << " \"" << t << "\"";
    }
    // Any other character, wherever it stands.
    for (const auto t : {"03214184O"sv, "0321418,40"sv, "0321418_40"sv, "+032141840"sv, "032141840x"sv,
                         "0321\xB9"
                         "41840"sv,
                         "03214184\xE7"sv, "032141840;"sv, "0321418\\40"sv})
        EXPECT_FALSE(qv::Verifica_InscEst_UF(t, "PE")) << "\"" << t << "\"";
}

// ---- the rules read plainly, to make numbers of every state ----

int digito(const std::string& s, std::size_t i) {
    return s[i] - '0';
}

// The weights, left to right, over the digits from `de`.
int pesos(const std::string& s, std::size_t de, std::initializer_list<int> w) {
    int soma = 0;
    for (const int p : w)
        soma += p * digito(s, de++);
    return soma;
}

// The weights from `maior` down to 2 over the digits from `de`.
int decrescentes(const std::string& s, std::size_t de, int maior) {
    int soma = 0;
    for (int p = maior; p >= 2; --p)
        soma += p * digito(s, de++);
    return soma;
}

// r = sum mod 11; 0 when r < 2, else 11 - r.
int modulo11(int soma) {
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

char c(int d) {
    return static_cast<char>('0' + d);
}

// The registration `s` of the state with its check digits put in their places (what stands there
// is ignored); "" when no digit completes it.
std::string completa(std::string_view uf, std::string s) {
    const std::size_t n = s.size();
    if (uf == "AC" || uf == "DF") {
        const auto dv = [](int soma) { return 11 - soma % 11 >= 10 ? 0 : 11 - soma % 11; };
        s[11] = c(dv(pesos(s, 0, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
        s[12] = c(dv(pesos(s, 0, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
    } else if (uf == "AL" || (uf == "RN")) {
        const int t = decrescentes(s, 0, static_cast<int>(n)) * 10 % 11;
        s[n - 1] = c(t == 10 ? 0 : t);
    } else if (uf == "AP") {
        const long numero = std::stol(s.substr(0, 8));
        const int p = numero <= 3017000 ? 5 : numero <= 3019022 ? 9 : 0;
        const int d = (numero > 3017000 && numero <= 3019022) ? 1 : 0;
        const int t = 11 - (p + decrescentes(s, 0, 9)) % 11;
        s[8] = c(t == 10 ? 0 : t == 11 ? d : t);
    } else if (uf == "AM") {
        const int soma = decrescentes(s, 0, 9);
        const int d = soma < 11 ? 11 - soma : modulo11(soma);
        if (d > 9) return "";
        s[8] = c(d);
    } else if (uf == "BA") {
        const int seletor = digito(s, n == 8 ? 0 : 1);
        const bool mod10 = seletor <= 5 || seletor == 8;
        const auto dv = [mod10](int soma) { return mod10 ? (10 - soma % 10) % 10 : modulo11(soma); };
        // The second first, over the base; then the first over the base and the second.
        const std::string base = s.substr(0, n - 2);
        s[n - 1] = c(dv(decrescentes(base, 0, static_cast<int>(n - 1))));
        s[n - 2] = c(dv(decrescentes(base + s[n - 1], 0, static_cast<int>(n))));
    } else if (uf == "GO") {
        const int r = decrescentes(s, 0, 9) % 11;
        const long numero = std::stol(s.substr(0, 8));
        s[8] = c(r == 0 ? 0 : r == 1 ? (numero >= 10103105 && numero <= 10119997 ? 1 : 0) : 11 - r);
    } else if (uf == "MT") {
        s[10] = c(modulo11(pesos(s, 0, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
    } else if (uf == "MS") {
        const int r = decrescentes(s, 0, 9) % 11;
        const int t = r == 0 ? 0 : 11 - r;
        s[8] = c(t > 9 ? 0 : t);
    } else if (uf == "MG") {
        // The 11 digits with a 0 after the municipality, times 1, 2, 1, 2...; the products' digits.
        const std::string doze = s.substr(0, 3) + "0" + s.substr(3, 8);
        int soma = 0;
        for (std::size_t i = 0; i < 12; ++i) {
            const int produto = digito(doze, i) * (i % 2 == 0 ? 1 : 2);
            soma += produto / 10 + produto % 10;
        }
        s[11] = c((10 - soma % 10) % 10);
        s[12] = c(modulo11(pesos(s, 0, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
    } else if (uf == "PR") {
        s[8] = c(modulo11(pesos(s, 0, {3, 2, 7, 6, 5, 4, 3, 2})));
        s[9] = c(modulo11(pesos(s, 0, {4, 3, 2, 7, 6, 5, 4, 3, 2})));
    } else if (uf == "PE" && n == 9) {
        s[7] = c(modulo11(decrescentes(s, 0, 8)));
        s[8] = c(modulo11(decrescentes(s, 0, 9)));
    } else if (uf == "PE") {
        const int t = 11 - pesos(s, 0, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        s[13] = c(t > 9 ? t - 10 : t);
    } else if (uf == "RJ") {
        s[7] = c(modulo11(pesos(s, 0, {2, 7, 6, 5, 4, 3, 2})));
    } else if (uf == "RS") {
        const int t = 11 - pesos(s, 0, {2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        s[9] = c(t >= 10 ? 0 : t);
    } else if (uf == "RO") {
        const int soma =
            n == 14 ? pesos(s, 0, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) : pesos(s, 3, {6, 5, 4, 3, 2});
        const int t = 11 - soma % 11;
        s[n - 1] = c(t >= 10 ? t - 10 : t);
    } else if (uf == "RR") {
        s[8] = c(pesos(s, 0, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
    } else if (uf == "SP" && s[0] == 'P') {
        s[9] = c(pesos(s, 1, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10);
    } else if (uf == "SP") {
        s[8] = c(pesos(s, 0, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10);
        s[11] = c(pesos(s, 0, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10);
    } else if (uf == "TO" && n == 11) {
        s[10] = c(modulo11(decrescentes(s.substr(0, 2) + s.substr(4, 6), 0, 9)));
    } else { // CE, ES, MA, PA, PB, PI, SC, SE, TO: W 9..2 over 8, std
        s[8] = c(modulo11(decrescentes(s, 0, 9)));
    }
    return s;
}

// The places of the check digits that the rule checks, in a registration of that state and length.
std::vector<std::size_t> lugaresDosDigitos(std::string_view uf, const std::string& s) {
    const std::size_t n = s.size();
    if (uf == "AC" || uf == "DF" || uf == "MG") return {11, 12};
    if (uf == "BA" || uf == "PR" || (uf == "PE" && n == 9)) return {n - 2, n - 1};
    if (uf == "SP" && s[0] == 'P') return {9};
    if (uf == "SP") return {8, 11};
    return {n - 1};
}

// A fixed sequence of pseudo-random numbers, so every run checks the same registrations.
struct Sorteio {
    std::uint32_t estado = 2229;
    std::uint32_t operator()(std::uint32_t n) {
        estado = estado * 1103515245u + 12345u;
        return (estado >> 8) % n;
    }
    std::string digitos(std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += c(static_cast<int>((*this)(10)));
        return s;
    }
    template <class T> T umDe(std::initializer_list<T> l) {
        return l.begin()[(*this)(static_cast<std::uint32_t>(l.size()))];
    }
};

// A registration of the state in one of its forms, its check digits still to be put in: the
// prefixes the state issues, the rest random (AP and GO also inside their ranges).
std::string corpo(std::string_view uf, Sorteio& r) {
    const auto umPrefixo = [&r](std::initializer_list<std::string_view> p) { return std::string(r.umDe(p)); };
    if (uf == "AC") return "01" + r.digitos(11);
    if (uf == "DF") return umPrefixo({"07", "08"}) + r.digitos(11);
    if (uf == "AL" || uf == "RR") return "24" + r.digitos(7);
    if (uf == "AP") {
        // Up to 03017000, up to 03019022, or above.
        switch (r(3)) {
        case 0:
            return "0" + std::to_string(3000000 + r(17001)) + "0";
        case 1:
            return "0" + std::to_string(3017001 + r(2022)) + "0";
        default:
            return "03" + r.digitos(7);
        }
    }
    if (uf == "BA") return r.digitos(r(2) == 0 ? 8 : 9);
    if (uf == "GO") {
        if (r(4) == 0) return std::to_string(10103105 + r(10119997 - 10103105 + 1)) + "0";
        return umPrefixo({"10", "11", "15", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29"}) +
               r.digitos(7);
    }
    if (uf == "MA") return "12" + r.digitos(7);
    if (uf == "MT") return r.digitos(11);
    if (uf == "MS") return umPrefixo({"28", "50"}) + r.digitos(7);
    if (uf == "MG") return r.digitos(13);
    if (uf == "PA") return umPrefixo({"15", "75", "76", "77", "78", "79"}) + r.digitos(7);
    if (uf == "PR" || uf == "RS") return r.digitos(10);
    if (uf == "PE" || uf == "RO") return r.digitos(r(2) == 0 ? 9 : 14);
    if (uf == "RJ") return r.digitos(8);
    if (uf == "RN") return "20" + r.digitos(r(2) == 0 ? 7 : 8);
    if (uf == "SP") return r(2) == 0 ? "P0" + r.digitos(11) : r.digitos(12);
    if (uf == "TO" && r(2) == 0) return r.digitos(2) + umPrefixo({"01", "02", "03", "99"}) + r.digitos(7);
    return r.digitos(9);
}

TEST(VerificaInscEstUF, GeneratedRegistrationsPassAndAnyOtherCheckDigitFails) {
    Sorteio sorteio;
    int falhas = 0;
    const auto confere = [&](std::string_view uf, const std::string& s, bool esperado) {
        if (qv::Verifica_InscEst_UF(s, uf) != esperado && ++falhas <= 10)
            ADD_FAILURE() << uf << " " << s << " should be " << (esperado ? "valid" : "invalid");
    };
    for (const auto uf : estados) {
        int gerados = 0;
        while (gerados < 400) {
            const std::string s = completa(uf, corpo(uf, sorteio));
            if (s.empty() || s.find_first_not_of("P0") == std::string::npos) continue; // none, or zeros only
            ++gerados;
            confere(uf, s, true);
            for (const std::size_t lugar : lugaresDosDigitos(uf, s))
                for (char d = '0'; d <= '9'; ++d) {
                    if (d == s[lugar]) continue;
                    std::string t = s;
                    t[lugar] = d;
                    confere(uf, t, false);
                }
            // MT's zeros on the left may be left out, down to 9 digits.
            if (uf == "MT")
                for (std::size_t z = 1; z <= 2 && s[z - 1] == '0'; ++z)
                    confere(uf, s.substr(z), true);
        }
    }
    EXPECT_EQ(falhas, 0);
}

} // namespace
