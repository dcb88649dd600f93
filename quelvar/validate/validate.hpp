// Field validators: taxpayer identifiers, state and postal codes, the code lists of the layout and
// the CFOP table. None needs a session, writes anything or keeps state; each answers valid or
// invalid, and anything it cannot read is invalid.
#pragma once

#include "format/text.hpp"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace qv {

bool Verifica_CNPJ(std::string_view cnpj);
// The CNPJ as the Receita issues it from July 2026: fourteen characters once the punctuation and
// blanks are removed, the first twelve letters (either case) or digits, then two check digits of
// the values code - 48 ("A" is 17). A numeric CNPJ is one of them.
bool Verifica_CNPJ_Alfanumerico(std::string_view cnpj);
bool Verifica_CPF(std::string_view cpf);
// Every state registration is accepted for every state (the layout's own rule, which the records
// keep).
inline bool Verifica_InscEst(std::string_view, std::string_view) {
    return true;
}
// The state registration checked by its state's rule (inscricao_estadual.cpp): the state code read
// as Verifica_UF reads it, "ISENTO" valid for every state and the only registration of "EX".
bool Verifica_InscEst_UF(std::string_view inscricao, std::string_view uf);

// The characters an identifier may be written with besides its own, which its checks remove first:
// the punctuation ".", "-" and "/", and blanks. A blank is any character of code 0 to 32, as the
// library's trimming reads blanks everywhere (a tab or a line end pasted with the number included).
constexpr bool separadorIdentificador(char c) {
    return c == '.' || c == '-' || c == '/' || isTrimmable(c);
}
bool Verifica_CEP(std::string_view cep);
bool Verifica_CEP_UF(std::string_view cep, std::string_view uf);
// How a code list compares a value (after the blank test, on the value as passed).
enum class Comparacao : std::uint8_t {
    inteiro,           // the whole value, read by the integer conversion, is one of the values
    primeiroCaractere, // only the first character counts, case-sensitively
    textoExato,        // the value equals one of the codes: same length, same characters
};

struct Faixa {
    std::int32_t de;
    std::int32_t ate;
};

// A table of codes of one length (one to four characters) as a set, built at compile time: each
// position maps a byte to its share of an index (a mixed-radix number over the bytes that the codes
// have at that position), and a bitmap says which indices are codes. A byte that no code has at
// its position adds more than any index, so one comparison rejects it. Since no code is blank, a
// value that matches one is not blank either: the lookup needs no blank test.
class TabelaCodigos {
  public:
    static constexpr std::size_t maxComprimento = 4;
    static constexpr std::uint32_t maxIndices = 160 * 64;

    consteval explicit TabelaCodigos(std::span<const std::string_view> codigos) {
        if (codigos.empty()) throw "an empty code table";
        comprimento_ = codigos[0].size();
        if (comprimento_ == 0 || comprimento_ > maxComprimento) throw "codes of one to four characters";
        for (const std::string_view c : codigos) {
            if (c.size() != comprimento_) throw "codes of different lengths";
            if (isBlank(c)) throw "a blank code";
        }
        // The bytes each position has, numbered in byte order; the weight of a position is the
        // number of combinations of the positions after it.
        std::array<std::array<std::uint32_t, 256>, maxComprimento> classe{};
        std::array<std::uint32_t, maxComprimento> n{};
        for (std::size_t p = 0; p < comprimento_; ++p) {
            std::array<bool, 256> usado{};
            for (const std::string_view c : codigos)
                usado[static_cast<unsigned char>(c[p])] = true;
            for (std::size_t b = 0; b < 256; ++b)
                if (usado[b]) classe[p][b] = n[p]++;
        }
        std::uint32_t peso = 1;
        for (std::size_t p = comprimento_; p-- > 0;) {
            for (std::size_t b = 0; b < 256; ++b)
                peso_[p][b] = fora;
            for (const std::string_view c : codigos) {
                const auto b = static_cast<unsigned char>(c[p]);
                peso_[p][b] = static_cast<std::uint16_t>(classe[p][b] * peso);
            }
            peso *= n[p];
            if (peso > maxIndices) throw "too many combinations for a direct table";
        }
        indices_ = peso;
        for (const std::string_view c : codigos) {
            const std::uint32_t i = indice(c);
            bits_[i / 64] |= std::uint64_t{1} << (i % 64);
        }
    }

    constexpr bool contem(std::string_view valor) const {
        if (valor.size() != comprimento_) return false;
        const std::uint32_t i = indice(valor);
        return i < indices_ && ((bits_[i / 64] >> (i % 64)) & 1u) != 0;
    }

  private:
    static constexpr std::uint16_t fora = 0x4000; // above every index: the sum of four stays in range
    static_assert(fora >= maxIndices);
    constexpr std::uint32_t indice(std::string_view valor) const {
        const auto peso = [&](std::size_t p) -> std::uint32_t {
            return peso_[p][static_cast<unsigned char>(valor[p])];
        };
        switch (comprimento_) {
        case 1:
            return peso(0);
        case 2:
            return peso(0) + peso(1);
        case 3:
            return peso(0) + peso(1) + peso(2);
        default:
            return peso(0) + peso(1) + peso(2) + peso(3);
        }
    }
    std::array<std::array<std::uint16_t, 256>, maxComprimento> peso_{};
    std::array<std::uint64_t, maxIndices / 64> bits_{};
    std::size_t comprimento_ = 0;
    std::uint32_t indices_ = 0;
};

// One code list of the layout: its comparison and allowed values. Called like the export of the
// same name: Verifica_Modelo("01"). Each kind answers from a table made at compile time.
class ListaCodigos {
  public:
    // The allowed integers, as a set of the numbers 0 to 1023 (every list of the layout fits).
    static consteval ListaCodigos inteiros(std::initializer_list<Faixa> faixas) {
        ListaCodigos l{Comparacao::inteiro};
        for (const Faixa f : faixas) {
            if (f.de < 0 || f.ate < f.de || f.ate >= std::int32_t{maxInteiro})
                throw "a range outside 0 to 1023";
            for (std::int32_t n = f.de; n <= f.ate; ++n)
                l.marca(static_cast<std::uint32_t>(n));
        }
        return l;
    }
    // The allowed first characters, as a set of the 256 bytes. None is a blank (code 32 or less), so
    // a value whose first character is allowed is never blank.
    static consteval ListaCodigos primeiroCaractere(std::string_view permitidos) {
        ListaCodigos l{Comparacao::primeiroCaractere};
        for (const char c : permitidos) {
            if (isTrimmable(c)) throw "a blank first character";
            l.marca(static_cast<unsigned char>(c));
        }
        return l;
    }
    static consteval ListaCodigos textoExato(const TabelaCodigos& codigos) {
        ListaCodigos l{Comparacao::textoExato};
        l.codigos_ = &codigos;
        return l;
    }

    // Inlined at every call: where the list is one of those below, the compiler knows its kind and
    // keeps only that comparison.
    [[gnu::always_inline]] bool operator()(std::string_view valor) const {
        switch (tipo_) {
        case Comparacao::inteiro:
            return inteiroPermitido(valor);
        case Comparacao::primeiroCaractere:
            return !valor.empty() && marcado(static_cast<unsigned char>(valor.front()));
        case Comparacao::textoExato:
            return codigos_->contem(valor);
        }
        return false;
    }

  private:
    static constexpr std::uint32_t maxInteiro = 1024;
    explicit constexpr ListaCodigos(Comparacao t)
        : tipo_(t) {}
    constexpr void marca(std::uint32_t n) { bits_[n / 64] |= std::uint64_t{1} << (n % 64); }
    constexpr bool marcado(std::uint32_t n) const { return ((bits_[n / 64] >> (n % 64)) & 1u) != 0; }
    [[gnu::always_inline]] bool inteiroPermitido(std::string_view valor) const {
        // The usual field, one to four decimal digits and nothing else, is read directly: not blank,
        // and the integer conversion would give the same number. Each character adds the value of
        // its digit at its place; a character that is not a digit adds more than any four digits.
        const auto casa = [&valor](std::size_t c, std::size_t i) -> std::uint32_t {
            return valorCasa[c][static_cast<unsigned char>(valor[i])];
        };
        std::uint32_t n = 0;
        switch (valor.size()) {
        case 1:
            n = casa(0, 0);
            break;
        case 2:
            n = casa(1, 0) + casa(0, 1);
            break;
        case 3:
            n = casa(2, 0) + casa(1, 1) + casa(0, 2);
            break;
        case 4:
            n = casa(3, 0) + casa(2, 1) + casa(1, 2) + casa(0, 3);
            break;
        default:
            return inteiroEscrito(valor);
        }
        if (n < maxInteiro) return marcado(n);
        if (n < naoDigito) return false; // digits only: a number beyond every list
        return inteiroEscrito(valor);
    }
    // The value of a decimal digit at each place of a number of up to four digits (units, tens,
    // hundreds, thousands); any other byte gives naoDigito, more than four digits can sum to.
    static constexpr std::uint32_t naoDigito = 0x4000;
    static constexpr std::array<std::array<std::uint16_t, 256>, 4> valorCasa = [] {
        std::array<std::array<std::uint16_t, 256>, 4> t{};
        std::uint16_t peso = 1;
        for (auto& casa : t) {
            for (auto& v : casa)
                v = naoDigito;
            for (unsigned d = 0; d < 10; ++d)
                casa['0' + d] = static_cast<std::uint16_t>(d * peso);
            peso = static_cast<std::uint16_t>(peso * 10);
        }
        return t;
    }();
    static_assert(naoDigito > 9999); // four digits sum to 9999 at most
    // Any other form of the number (blanks, sign, hexadecimal), by the integer conversion.
    bool inteiroEscrito(std::string_view valor) const;
    std::array<std::uint64_t, maxInteiro / 64> bits_{}; // allowed integers or first characters
    const TabelaCodigos* codigos_ = nullptr;            // the codes of an exact-text list
    Comparacao tipo_;
};

// The tables behind the exact-text lists, and the lists themselves: defined here, so that a call
// of a list whose object the compiler sees answers without choosing the kind at run time.
inline constexpr std::array<std::string_view, 23> modelosDocumento = {
    "01", "02", "04", "06", "07", "08", "09", "10", "11", "13", "14", "15",
    "16", "17", "18", "20", "21", "22", "24", "25", "2B", "2C", "2D"};

inline constexpr std::array<std::string_view, 185> codigosMunicipio = {
    "0001", "0020", "0030", "0040", "0050", "0060", "0070", "0080", "0090", "0100", "0110", "0115", "0120",
    "0130", "0132", "0135", "0140", "0150", "0152", "0155", "0160", "0170", "0171", "0180", "0190", "0195",
    "0200", "0205", "0210", "0220", "0230", "0240", "0250", "0255", "0260", "0262", "0265", "0270", "0275",
    "0280", "0285", "0290", "0295", "0300", "0305", "0310", "0315", "0320", "0325", "0330", "0335", "0340",
    "0345", "0350", "0355", "0360", "0365", "0370", "0375", "0380", "0385", "0390", "0395", "0400", "0405",
    "0407", "0410", "0412", "0415", "0420", "0425", "0430", "0435", "0440", "0445", "0450", "0455", "0460",
    "0465", "0470", "0475", "0480", "0485", "0490", "0495", "0500", "0505", "0510", "0515", "0520", "0525",
    "0530", "0535", "0537", "0540", "0545", "0550", "0555", "0560", "0565", "0570", "0575", "0580", "0585",
    "0590", "0595", "0600", "0602", "0605", "0610", "0615", "0620", "0625", "0630", "0635", "0640", "0642",
    "0645", "0650", "0655", "0660", "0665", "0670", "0675", "0680", "0685", "0690", "0695", "0700", "0705",
    "0710", "0712", "0715", "0720", "0725", "0730", "0735", "0740", "0745", "0750", "0755", "0760", "0761",
    "0765", "0770", "0775", "0777", "0780", "0785", "0790", "0795", "0800", "0805", "0810", "0815", "0820",
    "0825", "0830", "0831", "0835", "0840", "0845", "0850", "0855", "0860", "0862", "0865", "0870", "0875",
    "0880", "0885", "0890", "0895", "0900", "0905", "0910", "0915", "0920", "0925", "0930", "0935", "0940",
    "0945", "0950", "0998",
};

// The CFOP table: the 459 fiscal operation codes that the layout accepts.
inline constexpr std::array<std::string_view, 459> tabelaCFOP = {
    "1101", "1102", "1111", "1113", "1116", "1117", "1118", "1120", "1121", "1122", "1124", "1125", "1126",
    "1151", "1152", "1153", "1154", "1201", "1202", "1203", "1204", "1205", "1206", "1207", "1208", "1209",
    "1251", "1252", "1253", "1254", "1255", "1256", "1257", "1301", "1302", "1303", "1304", "1305", "1306",
    "1351", "1352", "1353", "1354", "1355", "1356", "1401", "1403", "1406", "1407", "1408", "1409", "1410",
    "1411", "1414", "1415", "1451", "1452", "1501", "1503", "1504", "1551", "1552", "1553", "1554", "1555",
    "1556", "1557", "1601", "1602", "1603", "1901", "1902", "1903", "1904", "1905", "1906", "1907", "1908",
    "1909", "1910", "1911", "1912", "1913", "1914", "1915", "1916", "1917", "1918", "1919", "1920", "1921",
    "1922", "1923", "1924", "1925", "1926", "1949", "2101", "2102", "2111", "2113", "2116", "2117", "2118",
    "2120", "2121", "2122", "2124", "2125", "2126", "2151", "2152", "2153", "2154", "2201", "2202", "2203",
    "2204", "2205", "2206", "2207", "2208", "2209", "2251", "2252", "2253", "2254", "2255", "2256", "2257",
    "2301", "2302", "2303", "2304", "2305", "2306", "2351", "2352", "2353", "2354", "2355", "2356", "2401",
    "2403", "2406", "2407", "2408", "2409", "2410", "2411", "2414", "2415", "2501", "2503", "2504", "2551",
    "2552", "2553", "2554", "2555", "2556", "2557", "2603", "2901", "2902", "2903", "2904", "2905", "2907",
    "2908", "2909", "2910", "2911", "2912", "2913", "2914", "2915", "2916", "2917", "2918", "2919", "2920",
    "2921", "2922", "2923", "2924", "2925", "2949", "3101", "3102", "3126", "3127", "3201", "3202", "3205",
    "3206", "3207", "3211", "3251", "3301", "3351", "3352", "3353", "3354", "3355", "3356", "3503", "3551",
    "3553", "3556", "3930", "3949", "5101", "5102", "5103", "5104", "5105", "5106", "5109", "5110", "5111",
    "5112", "5113", "5114", "5115", "5116", "5117", "5118", "5119", "5120", "5122", "5123", "5124", "5125",
    "5151", "5152", "5153", "5155", "5156", "5201", "5202", "5205", "5206", "5207", "5208", "5209", "5210",
    "5251", "5252", "5253", "5254", "5255", "5256", "5257", "5258", "5301", "5302", "5303", "5305", "5306",
    "5307", "5351", "5352", "5353", "5354", "5355", "5356", "5357", "5401", "5402", "5403", "5405", "5408",
    "5409", "5410", "5411", "5412", "5413", "5414", "5415", "5451", "5501", "5502", "5503", "5551", "5552",
    "5553", "5554", "5555", "5556", "5557", "5601", "5602", "5603", "5901", "5902", "5903", "5904", "5905",
    "5906", "5907", "5908", "5909", "5910", "5911", "5912", "5913", "5914", "5915", "5916", "5917", "5918",
    "5919", "5920", "5921", "5922", "5923", "5924", "5925", "5926", "5927", "5928", "5929", "5931", "5932",
    "5949", "6101", "6102", "6103", "6104", "6105", "6106", "6107", "6108", "6109", "6110", "6111", "6112",
    "6113", "6114", "6115", "6116", "6117", "6118", "6119", "6120", "6122", "6123", "6124", "6125", "6151",
    "6152", "6153", "6155", "6156", "6201", "6202", "6205", "6206", "6207", "6208", "6209", "6210", "6251",
    "6252", "6253", "6254", "6255", "6256", "6257", "6258", "6301", "6302", "6303", "6304", "6305", "6306",
    "6307", "6351", "6352", "6353", "6354", "6355", "6356", "6357", "6401", "6402", "6403", "6404", "6405",
    "6408", "6409", "6410", "6411", "6412", "6413", "6414", "6415", "6501", "6502", "6503", "6551", "6552",
    "6553", "6554", "6555", "6556", "6557", "6603", "6901", "6902", "6903", "6904", "6905", "6906", "6907",
    "6908", "6909", "6910", "6911", "6912", "6913", "6914", "6915", "6916", "6917", "6918", "6919", "6920",
    "6921", "6922", "6923", "6924", "6925", "6929", "6931", "6932", "6949", "7101", "7102", "7105", "7106",
    "7127", "7201", "7202", "7205", "7206", "7207", "7210", "7211", "7251", "7301", "7358", "7501", "7551",
    "7553", "7556", "7930", "7949",
};

namespace tabelas {
inline constexpr TabelaCodigos modelos{modelosDocumento};
inline constexpr TabelaCodigos municipios{codigosMunicipio};
inline constexpr TabelaCodigos cfops{tabelaCFOP};
} // namespace tabelas

// clang-format off
inline constexpr ListaCodigos Verifica_Convenio             = ListaCodigos::inteiros({{2, 2}});
inline constexpr ListaCodigos Verifica_Operacao             = ListaCodigos::inteiros({{3, 3}});
inline constexpr ListaCodigos Verifica_Finalidade           = ListaCodigos::primeiroCaractere("12ADG");
inline constexpr ListaCodigos Verifica_Layout               = ListaCodigos::inteiros({{1, 1}});
inline constexpr ListaCodigos Verifica_Modelo               = ListaCodigos::textoExato(tabelas::modelos);
inline constexpr ListaCodigos Verifica_Tipo_Operacao        = ListaCodigos::inteiros({{1, 3}});
inline constexpr ListaCodigos Verifica_Situacao             = ListaCodigos::primeiroCaractere("DENSX");
inline constexpr ListaCodigos Verifica_Emitente             = ListaCodigos::primeiroCaractere("PT");
inline constexpr ListaCodigos Verifica_Classe_Energia       = ListaCodigos::inteiros(
    {{1, 5}, {10, 11}, {20, 21}, {30, 31}, {40, 40}, {50, 50}, {60, 60}, {70, 70}, {80, 80}});
inline constexpr ListaCodigos Verifica_Indicador            = ListaCodigos::inteiros({{0, 2}});
inline constexpr ListaCodigos Verifica_Classe_Telecom       = ListaCodigos::inteiros(
    {{1, 10}, {20, 29}, {40, 49}, {60, 60}, {70, 70}, {80, 89}});
inline constexpr ListaCodigos Verifica_CIF_FOB              = ListaCodigos::primeiroCaractere("012");
inline constexpr ListaCodigos Verifica_NumeroItem           = ListaCodigos::inteiros({{1, 999}});
inline constexpr ListaCodigos Verifica_Doc_Substituto       = ListaCodigos::primeiroCaractere("NS");
inline constexpr ListaCodigos Verifica_Movimento            = ListaCodigos::primeiroCaractere("NS");
inline constexpr ListaCodigos Verifica_Alteracao_Cadastro   = ListaCodigos::primeiroCaractere("NS");
inline constexpr ListaCodigos Verifica_Participante         = ListaCodigos::inteiros({{1, 3}});
inline constexpr ListaCodigos Verifica_Qualificacao_S20     = ListaCodigos::inteiros({{0, 1}});
inline constexpr ListaCodigos Verifica_Codigo_Municipio     = ListaCodigos::textoExato(tabelas::municipios);
inline constexpr ListaCodigos Verifica_Detalhamento         = ListaCodigos::inteiros({{1, 3}});
inline constexpr ListaCodigos Verifica_Origem               = ListaCodigos::inteiros({{0, 3}});
inline constexpr ListaCodigos Verifica_Controle_Credito     = ListaCodigos::inteiros({{1, 7}});
inline constexpr ListaCodigos Verifica_Reconhecido          = ListaCodigos::primeiroCaractere("JNS");
inline constexpr ListaCodigos Verifica_Utiliza_Credito      = ListaCodigos::inteiros({{1, 5}});
inline constexpr ListaCodigos Verifica_Responsabilidade     = ListaCodigos::primeiroCaractere("DI");
inline constexpr ListaCodigos Verifica_Faixa_Incentivo      = ListaCodigos::inteiros({{1, 4}});
inline constexpr ListaCodigos Verifica_Qualificacao_S60     = ListaCodigos::inteiros({{0, 1}});
inline constexpr ListaCodigos Verifica_Observacao_MR        = ListaCodigos::primeiroCaractere("NS");
inline constexpr ListaCodigos Verifica_Qualificacao_S74     = ListaCodigos::inteiros({{1, 3}, {9, 9}});
inline constexpr ListaCodigos Verifica_Qualificacao_S77     = ListaCodigos::inteiros({{2, 3}, {6, 7}, {13, 13}});
inline constexpr ListaCodigos Verifica_Origem_Processo      = ListaCodigos::inteiros({{1, 3}, {9, 9}});
inline constexpr ListaCodigos Verifica_Descricao            = ListaCodigos::inteiros({{17, 19}});
inline constexpr ListaCodigos Verifica_Qualificacao_S80     = ListaCodigos::inteiros({{0, 1}});
inline constexpr ListaCodigos Verifica_Qualificacao_S80_D01 = ListaCodigos::inteiros({{0, 2}});
inline constexpr ListaCodigos Verifica_Qualificacao_S80_D02 = ListaCodigos::inteiros({{0, 1}});
inline constexpr ListaCodigos Verifica_Qualificacao_S82     = ListaCodigos::inteiros({{0, 1}});
inline constexpr ListaCodigos Verifica_Qualificacao_S82_D01 = ListaCodigos::inteiros({{0, 1}});
inline constexpr ListaCodigos Verifica_Qualificacao_S82_D02 = ListaCodigos::inteiros({{0, 1}});
inline constexpr ListaCodigos Verifica_Livro                = ListaCodigos::inteiros(
    {{10, 10}, {20, 20}, {25, 25}, {30, 30}, {40, 40}, {45, 45}, {50, 50}, {55, 55}, {57, 57}, {60, 60}});
inline constexpr ListaCodigos Verifica_Posse                = ListaCodigos::inteiros({{1, 5}});
inline constexpr ListaCodigos Verifica_Id_Tipo              = ListaCodigos::inteiros({{1, 6}});
inline constexpr ListaCodigos Verifica_Tipo_Receita         = ListaCodigos::inteiros({{1, 6}});
inline constexpr ListaCodigos Verifica_Tipo_Informacao      = ListaCodigos::primeiroCaractere("ABC");
inline constexpr ListaCodigos Verifica_CFOP                 = ListaCodigos::textoExato(tabelas::cfops);
// clang-format on

// The state codes and the tax situation tails, for the two checks answered at the call.
namespace tabelas {

inline constexpr std::array<std::string_view, 28> estados = {
    "MG", "SP", "RJ", "AL", "AM", "BA", "DF", "MS", "MT", "TO", "AC", "MA", "RO", "RR",
    "PE", "RS", "PA", "PB", "CE", "GO", "SC", "ES", "AP", "PI", "RN", "SE", "PR", "EX"};

// The codes of the states as one set of letters per first letter: bit k of entry j is the code of
// the letters 'A' + j and 'A' + k.
inline constexpr std::array<std::uint32_t, 32> tabelaEstados = [] {
    std::array<std::uint32_t, 32> t{};
    for (const std::string_view e : estados)
        t[static_cast<std::size_t>(e[0] - 'A')] |= std::uint32_t{1} << (e[1] - 'A');
    return t;
}();

// The number of a letter of either case, A = 0 to Z = 25; 32 for every other byte.
inline constexpr std::array<std::uint8_t, 256> numeroLetra = [] {
    std::array<std::uint8_t, 256> t{};
    for (auto& n : t)
        n = 32;
    for (std::size_t k = 0; k < 26; ++k) {
        t['A' + k] = static_cast<std::uint8_t>(k);
        t['a' + k] = static_cast<std::uint8_t>(k);
    }
    return t;
}();

// A code of two characters after upper-casing: both letters, and one of the states.
constexpr bool codigoEstado(char primeira, char segunda) {
    const unsigned a = numeroLetra[static_cast<unsigned char>(primeira)];
    const unsigned b = numeroLetra[static_cast<unsigned char>(segunda)];
    return (a | b) < 32 && ((tabelaEstados[a] >> b) & 1u) != 0;
}

inline constexpr std::array<std::string_view, 11> finaisCST = {"00", "10", "20", "30", "40", "41",
                                                               "50", "51", "60", "70", "90"};
inline constexpr TabelaCodigos finalCST{finaisCST};

} // namespace tabelas

// A state code with blanks around it, or of another length.
bool ufComBrancos(std::string_view uf);

// A state code: upper case (a to z only), blanks removed from both ends, then one of the 28 codes.
// Two characters need no trimming (a blank is no letter, and a code is two letters).
inline bool Verifica_UF(std::string_view uf) {
    if (uf.size() == 2) return tabelas::codigoEstado(uf[0], uf[1]);
    return ufComBrancos(uf);
}

// A three-character tax situation code: origin "0", "1" or "2", then one of the 11 tails; what
// follows is ignored. A value shorter than three characters is invalid, and one that passes is
// not blank.
inline bool Verifica_CST(std::string_view cst) {
    return cst.size() >= 3 && static_cast<unsigned char>(cst[0] - '0') <= 2 &&
           tabelas::finalCST.contem(cst.substr(1, 2));
}

} // namespace qv
