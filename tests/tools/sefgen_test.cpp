// sefgen versao and sefgen valida, end to end: the built program's standard output and exit
// status.
#include "sefgen_runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sefgentest::Result;
using sefgentest::sefgen;

struct Case {
    std::vector<std::string> args;
    std::string out;
    int status;
};

void check(const Case& c) {
    std::string shown;
    for (const auto& a : c.args)
        shown += " " + a;
    SCOPED_TRACE("sefgen" + shown);
    const Result r = sefgen(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.status, c.status);
    if (c.status == 2) {
        EXPECT_FALSE(r.err.empty()) << "a usage error says why on standard error";
    }
}

const std::string valido = "v\xC3\xA1lido";
const std::string invalido = "inv\xC3\xA1lido";

TEST(SefgenVersao, PrintsTheLibraryVersion) {
    check({{"versao"}, "103\n", 0});
}

TEST(SefgenValida, OneLinePerValueAndTheStatusOfAll) {
    const Case cases[] = {
        {{"valida", "Verifica_CNPJ", "11222333000181"}, "11222333000181: " + valido + "\n", 0},
        {{"valida", "Verifica_CNPJ", "11222333000181", "11.222.333/0001-81", "11222333000182"},
         "11222333000181: " + valido + "\n11.222.333/0001-81: " + invalido + "\n11222333000182: " + invalido +
             "\n",
         1},
        {{"valida", "Verifica_CPF", "123.456.789-09"}, "123.456.789-09: " + valido + "\n", 0},
        {{"valida", "Verifica_UF", "pe", "XX"}, "pe: " + valido + "\nXX: " + invalido + "\n", 1},
        {{"valida", "Verifica_CEP", "01000000", "01000001"},
         "01000000: " + invalido + "\n01000001: " + valido + "\n",
         1},
        // Two-argument validators take pairs.
        {{"valida", "Verifica_CEP_UF", "69300000", "RR", "69300000", "AM"},
         "69300000 RR: " + valido + "\n69300000 AM: " + invalido + "\n",
         1},
        {{"valida", "Verifica_CEP_UF", "70000000", "DF", "70000000", "GO"},
         "70000000 DF: " + valido + "\n70000000 GO: " + valido + "\n",
         0},
        // Counted texts through the shared memory manager.
        {{"valida", "Verifica_InscEst", "123", "SP", "", ""},
         "123 SP: " + valido + "\n : " + valido + "\n",
         0},
        // The state registration by its state's rule and the alphanumeric CNPJ.
        {{"valida", "Verifica_InscEst_UF", "0321418-40", "PE", "0321418-40", "BA", "ISENTO", "EX"},
         "0321418-40 PE: " + valido + "\n0321418-40 BA: " + invalido + "\nISENTO EX: " + valido + "\n",
         1},
        {{"valida", "Verifica_CNPJ_Alfanumerico", "12.ABC.345/01DE-35", "12ABC34501DE45"},
         "12.ABC.345/01DE-35: " + valido + "\n12ABC34501DE45: " + invalido + "\n",
         1},
        {{"valida", "IsSEFDate", "20040229", "20050229"},
         "20040229: " + valido + "\n20050229: " + invalido + "\n",
         1},
        {{"valida", "Verifica_UF", ""}, ": " + invalido + "\n", 1},
        // A value that begins with a minus sign is a value, not an option.
        {{"valida", "Verifica_Indicador", "-1", "2"}, "-1: " + invalido + "\n2: " + valido + "\n", 1},
        // Values are UTF-8 on the command line and shown as given.
        {{"valida", "Verifica_UF", "S\xC3\xA3o"}, "S\xC3\xA3o: " + invalido + "\n", 1},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(SefgenValida, UsageErrorsExitWith2AndPrintNoResult) {
    const Case cases[] = {
        {{"valida", "Verifica_Nada", "1"}, "", 2},
        {{"valida", "Inicia_SEF", "a", "b", "c"}, "", 2}, // an export, but no validator
        {{"valida", "AlfaStuff", "a"}, "", 2},
        {{"valida", "Verifica_CNPJ"}, "", 2},
        {{"valida", "Verifica_CEP_UF", "69300000"}, "", 2},
        {{"valida", "Verifica_CEP_UF", "69300000", "RR", "69300000"}, "", 2},
        {{"valida", "Verifica_InscEst", "123"}, "", 2},
        {{"valida"}, "", 2},
        {{"valida", "Verifica_InscEst_UF", "032141840"}, "", 2},
        {{"valida", "--lista", "Verifica_CNPJ"}, "", 2}, // the list or a validator, not both
        {{"valida", "--lista", "Verifica_CNPJ", "11222333000181"}, "", 2},
        {{}, "", 2},
        {{"versao", "extra"}, "", 2},
        {{"gera"}, "", 2},
        // A value that Windows-1252 cannot hold cannot reach the library.
        {{"valida", "Verifica_UF", "SP", "\xE2\x9C\x93"}, "", 2},
    };
    for (const Case& c : cases)
        check(c);
}

// Every validator that valida runs, one line each with the number of values one check takes, in
// the order of the list of exports; records, formatters and the session are not listed.
TEST(SefgenValida, ListaNamesEveryValidatorWithItsNumberOfValues) {
    const Result r = sefgen({"valida", "--lista"});
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> linhas;
    std::istringstream in(r.out);
    for (std::string linha; std::getline(in, linha);)
        linhas.push_back(linha);
    const std::vector<std::string> esperadas = {
        "Verifica_CNPJ 1 valor",
        "Verifica_CPF 1 valor",
        "Verifica_InscEst 2 valores",
        "Verifica_UF 1 valor",
        "Verifica_CEP 1 valor",
        "Verifica_CEP_UF 2 valores",
        "Verifica_Modelo 1 valor",
        "Verifica_CFOP 1 valor",
        "IsSEFDate 1 valor",
        "Verifica_InscEst_UF 2 valores",
        "Verifica_CNPJ_Alfanumerico 1 valor",
    };
    for (const std::string& e : esperadas)
        EXPECT_EQ(std::count(linhas.begin(), linhas.end(), e), 1) << e;
    // The 6 identifier and address validators, the 44 code lists, the CFOP, the date test and the
    // two beyond the layout's rules.
    EXPECT_EQ(linhas.size(), 6u + 44u + 1u + 1u + 2u) << r.out;
    for (const std::string& l : linhas) {
        EXPECT_EQ(l.find("Registro"), std::string::npos) << l;
        EXPECT_EQ(l.find("Stuff"), std::string::npos) << l;
        EXPECT_EQ(l.find("_SEF"), std::string::npos) << l;
    }
    // Each line's validator runs with that many values.
    for (const std::string& l : linhas) {
        const std::string nome = l.substr(0, l.find(' '));
        const bool par = l.ends_with(" 2 valores");
        std::vector<std::string> args = {"valida", nome, "1"};
        if (par) args.push_back("PE");
        EXPECT_NE(sefgen(args).status, 2) << l;
    }
}

} // namespace

namespace {

// sefgen campos: the fields of a record in call order, as the layout table gives them (name, kind,
// width, implied decimals, column, label), then the parts the library writes itself.
TEST(SefgenCampos, ListsTheFieldsOfARecordAsTheLayoutGivesThem) {
    const Result r = sefgen({"campos", "Registro54"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < r.out.size();) {
        const auto end = r.out.find('\n', at);
        rows.push_back(r.out.substr(at, end - at));
        at = end + 1;
    }
    // A title, the column names and one row per field.
    ASSERT_EQ(rows.size(), 2u + 20u) << r.out;
    EXPECT_EQ(rows[0], "Registro54: REGISTRO 54, linha de 154 caracteres; 20 campos, na ordem da chamada");
    auto words = [](const std::string& row) {
        std::vector<std::string> w;
        std::string word;
        for (const char c : row + " ") {
            if (c == ' ') {
                if (!word.empty()) w.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
        return w;
    };
    // Each field with an example of its value as a batch gives it: a quantity of 3 decimals, an
    // amount of 2, a date, a text.
    const std::vector<std::string> quantidade = {"9", "quantidade", "num",   "11",
                                                 "3", "52",         "1,000", "Quantidade:"};
    EXPECT_EQ(words(rows[2 + 8]), quantidade);
    const std::vector<std::string> valor = {"10", "valorProduto", "num",   "12", "2",
                                            "63", "518,19",       "Valor", "do", "Produto:"};
    EXPECT_EQ(words(rows[2 + 9]), valor);
    const std::vector<std::string> data = {
        "17", "dataEmissaoRecebimento",     "data", "8", "0", "141", "31/01/2005", "Data",
        "de", "Emiss\xC3\xA3o/Recebimento:"};
    EXPECT_EQ(words(rows[2 + 16]), data);
    const std::vector<std::string> produto = {"8",
                                              "codigoProdutoServico",
                                              "alfa",
                                              "14",
                                              "0",
                                              "38",
                                              "texto",
                                              "C\xC3\xB3"
                                              "digo",
                                              "do",
                                              "Produto/Servi\xC3\xA7o:"};
    EXPECT_EQ(words(rows[2 + 7]), produto);

    const Result unknown = sefgen({"campos", "Registro99"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("Registro99"), std::string::npos);
}

// The codes of an invoice get examples that their own checks accept: record 50's CNPJ, state,
// registration (PE's example of the state's rule), model, series, operation, issuer and situation.
TEST(SefgenCampos, TheCodesOfAnInvoiceHaveExamplesTheirChecksAccept) {
    const Result r = sefgen({"campos", "Registro50"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream rows(r.out);
    std::string row;
    std::vector<std::pair<std::string, std::string>> exemplos; // name, example
    while (std::getline(rows, row)) {
        std::istringstream words(row);
        std::string numero, nome, tipo, largura, decimais, coluna, exemplo;
        if (words >> numero >> nome >> tipo >> largura >> decimais >> coluna >> exemplo)
            exemplos.emplace_back(nome, exemplo);
    }
    const std::vector<std::pair<std::string, std::string>> codigos = {{"cnpjRemetente", "11222333000181"},
                                                                      {"inscricaoEstadual", "0321418-40"},
                                                                      {"uf", "PE"},
                                                                      {"modelo", "01"},
                                                                      {"serie", "1"},
                                                                      {"cfop", "5102"},
                                                                      {"emitente", "P"},
                                                                      {"situacaoNotaFiscal", "N"}};
    for (const auto& codigo : codigos)
        EXPECT_NE(std::find(exemplos.begin(), exemplos.end(), codigo), exemplos.end()) << codigo.first;
    for (const auto& v : std::vector<std::vector<std::string>>{{"Verifica_CNPJ", "11222333000181"},
                                                               {"Verifica_InscEst_UF", "0321418-40", "PE"},
                                                               {"Verifica_UF", "PE"},
                                                               {"Verifica_Modelo", "01"},
                                                               {"Verifica_CFOP", "5102"},
                                                               {"Verifica_Emitente", "P"},
                                                               {"Verifica_Situacao", "N"}}) {
        std::vector<std::string> args = {"valida"};
        args.insert(args.end(), v.begin(), v.end());
        EXPECT_EQ(sefgen(args).status, 0) << v[0];
    }
}

} // namespace

namespace {

// sefgen modelo: a batch line to fill in, one empty slot per field, under a comment that names the
// fields in their slots (the parameters of quelvar.h).
TEST(SefgenModelo, ALineToFillInUnderTheNamesOfItsFields) {
    const Case cases[] = {
        {{"modelo", "Registro54"},
         "# Registro54|cnpjRemetente|modelo|serie|numero|cfop|cst|numeroItem|codigoProdutoServico|quantidade|"
         "valorProduto|valorDesconto|baseCalculoIcms|baseCalculoIcmsSituacaoTributaria|valorIpi|aliquotaIcms|"
         "inscricaoEstadual|dataEmissaoRecebimento|uf|codigoApuracao|indicadorEspecial\n"
         "Registro54" +
             std::string(20, '|') + "\n",
         0},
        {{"modelo", "Registro60A"},
         "# "
         "Registro60A|dataEmissao|numeroSerieFabricacao|situacaoTributariaAliquota|valorTotalizadorParcial\n"
         "Registro60A||||\n",
         0},
        {{"modelo", "Registro90"}, "# Registro90 (sem campos)\nRegistro90\n", 0},
        {{"modelo", "Registro99"}, "", 2},
        {{"modelo"}, "", 2},
    };
    for (const Case& c : cases)
        check(c);
}

} // namespace
