// The rules between records of the file check, through the core: one small file keeps each rule
// and one breaks it. The lines are composed from the records' declarations; the expected findings
// (line, severity, rule, message) are written out from the rules' page.
#include "format/encoding.hpp"
#include "support/support.hpp"
#include "verificacao/arquivo_sef.hpp"
#include "verificacao/verificacao.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace qv;
using qv::verificacao::Gravidade;
using qv::verificacao::Regra;
using qvtest::arquivo;
using qvtest::compoe;
using qvtest::troca;
using qvtest::v;
using Linhas = std::vector<std::string>;

// January 2005, informant 11222333000181 in PE: an invoice of a supplier in PE (record 50, its IPI
// in 51, its tax substitution in 53, two items in 54), a cash register's day (60M, 60A, 60D), a
// summary of documents (61), a bill of lading (70) and the invoice it carried (71), an inventory
// item (74), three product and service codes (75), a communication service (76, 77).
Linhas base() {
    // The supplier's CNPJ and inscription are shared by records 50, 51, 53, 54 and 71 so that
    // their keys match one another, and one equipment serial ties records 60M, 60A and 60D
    // together.
    const std::string cnpj = "10456237000135", ie = "012345678", serial = "BE050975610000012345";
    // The lines must stay in the order of the Base enum below, since every case reaches them by
    // those indexes.
    return {
        compoe(Registro10,
               {v(C10::cnpjEstabelecimentoInformante, "11222333000181"),
                v(C10::inscricaoEstadual, "032141840"), v(C10::nomeContribuinte, "Exemplo"),
                v(C10::municipio, "Recife"), v(C10::uf, "PE"), v(C10::fax, "8133334444"),
                v(C10::dataInicial, "20050101"), v(C10::dataFinal, "20050131"), v(C10::convenio, "2"),
                v(C10::codigoIdentificacaoOperacoes, "3"), v(C10::codigoFinalidadeArquivoDigital, "1"),
                v(C10::codigoIdentificacaoLayout, "1")}),
        compoe(Registro11,
               {v(C11::logradouro, "Rua das Flores"), v(C11::numero, "100"), v(C11::bairro, "Boa Vista"),
                v(C11::cep, "50050000"), v(C11::nomePessoaContato, "Maria"), v(C11::telefone, "8133334444")}),
        compoe(Registro50,
               {v(C50::cnpjRemetente, cnpj), v(C50::inscricaoEstadual, ie),
                v(C50::dataEmissaoRecebimento, "20050103"), v(C50::uf, "PE"), v(C50::modelo, "01"),
                v(C50::serie, "1"), v(C50::numero, "123"), v(C50::cfop, "1102"), v(C50::emitente, "T"),
                v(C50::valorTotalVariacaoCfopAliquota, "100000"), v(C50::situacaoNotaFiscal, "N")}),
        compoe(Registro51, {v(C51::cnpjRemetente, cnpj), v(C51::inscricaoEstadual, ie),
                            v(C51::dataEmissaoRecebimento, "20050103"), v(C51::uf, "PE"), v(C51::serie, "1"),
                            v(C51::numero, "123"), v(C51::cfop, "1102"), v(C51::situacaoNotaFiscal, "N")}),
        compoe(Registro53, {v(C53::cnpjContribuinte, cnpj), v(C53::inscricaoEstadual, ie),
                            v(C53::dataEmissaoRecebimento, "20050103"), v(C53::uf, "PE"),
                            v(C53::modelo, "01"), v(C53::serie, "1"), v(C53::numero, "123"),
                            v(C53::cfop, "1102"), v(C53::emitente, "T"), v(C53::situacaoNotaFiscal, "N")}),
        compoe(Registro54,
               {v(C54::cnpjRemetente, cnpj), v(C54::modelo, "01"), v(C54::serie, "1"), v(C54::numero, "123"),
                v(C54::cfop, "1102"), v(C54::cst, "000"), v(C54::numeroItem, "1"),
                v(C54::codigoProdutoServico, "PROD001"), v(C54::quantidade, "6000"),
                v(C54::valorProduto, "60000"), v(C54::inscricaoEstadual, ie),
                v(C54::dataEmissaoRecebimento, "20050103"), v(C54::uf, "PE")}),
        compoe(Registro54,
               {v(C54::cnpjRemetente, cnpj), v(C54::modelo, "01"), v(C54::serie, "1"), v(C54::numero, "123"),
                v(C54::cfop, "1102"), v(C54::cst, "000"), v(C54::numeroItem, "2"),
                v(C54::codigoProdutoServico, "PROD002"), v(C54::quantidade, "4000"),
                v(C54::valorProduto, "40000"), v(C54::inscricaoEstadual, ie),
                v(C54::dataEmissaoRecebimento, "20050103"), v(C54::uf, "PE")}),
        compoe(Registro60M, {v(C60M::dataEmissao, "20050105"), v(C60M::numeroSerieFabricacao, serial),
                             v(C60M::numeroOrdemSequencialEquipamento, "1"),
                             v(C60M::modeloDocumentoFiscal, "2D"), v(C60M::numeroContadorInicioDia, "1200"),
                             v(C60M::numeroContadorFinalDia, "1350"), v(C60M::numeroContadorReducaoZ, "45")}),
        compoe(Registro60A,
               {v(C60A::dataEmissao, "20050105"), v(C60A::numeroSerieFabricacao, serial),
                v(C60A::situacaoTributariaAliquota, "1700"), v(C60A::valorTotalizadorParcial, "726216")}),
        compoe(Registro60D, {v(C60D::dataEmissao, "20050105"), v(C60D::numeroSerieFabricacao, serial),
                             v(C60D::codigoProduto, "PROD001"), v(C60D::quantidade, "2000"),
                             v(C60D::valorProduto, "2000"), v(C60D::situacaoTributariaAliquota, "1700")}),
        compoe(Registro61,
               {v(C61::dataEmissao, "20050106"), v(C61::modelo, "02"), v(C61::serie, "D"),
                v(C61::numeroInicialOrdem, "101"), v(C61::numeroFinalOrdem, "150"), v(C61::cfop, "5102")}),
        compoe(Registro70, {v(C70::cnpjEmitente, "56123456000101"), v(C70::inscricaoEstadual, "ISENTO"),
                            v(C70::dataEmissaoUtilizacao, "20050105"), v(C70::uf, "PE"), v(C70::modelo, "08"),
                            v(C70::serie, "1"), v(C70::numero, "1234"), v(C70::cfop, "1353"),
                            v(C70::cifFob, "1"), v(C70::situacaoNotaFiscal, "N")}),
        compoe(Registro71,
               {v(C71::cnpjTomador, "11222333000181"), v(C71::inscricaoEstadualTomador, "032141840"),
                v(C71::dataEmissaoConhecimento, "20050105"), v(C71::ufTomador, "PE"),
                v(C71::modeloConhecimento, "08"), v(C71::serie, "1"), v(C71::numeroConhecimento, "1234"),
                v(C71::ufRemetenteDestinatario, "PE"), v(C71::cnpjRemetenteDestinatario, cnpj),
                v(C71::inscricaoEstadualRemetenteDestinatario, ie), v(C71::dataEmissaoNotaFiscal, "20050103"),
                v(C71::modelo, "01"), v(C71::serieNotaFiscal, "1"), v(C71::numero, "123")}),
        compoe(Registro74, {v(C74::dataInventario, "20050131"), v(C74::codigoProduto, "PROD001"),
                            v(C74::quantidade, "2000"), v(C74::valorProduto, "20000"),
                            v(C74::codigoPosseItens, "1"), v(C74::codigoIdentificacaoItens, "1")}),
        compoe(Registro75, {v(C75::dataInicial, "20050101"), v(C75::dataFinal, "20050131"),
                            v(C75::codigoProdutoServico, "PROD001"), v(C75::descricao, "Microcomputador"),
                            v(C75::cst, "000")}),
        compoe(Registro75,
               {v(C75::dataInicial, "20050101"), v(C75::dataFinal, "20050131"),
                v(C75::codigoProdutoServico, "PROD002"), v(C75::descricao, "Teclado"), v(C75::cst, "000")}),
        compoe(Registro75, {v(C75::dataInicial, "20050101"), v(C75::dataFinal, "20050131"),
                            v(C75::codigoProdutoServico, "SRV001"), v(C75::descricao, "Servico de dados"),
                            v(C75::cst, "000")}),
        compoe(Registro76, {v(C76::cnpjTomador, "33300000000166"), v(C76::inscricaoEstadual, "ISENTO"),
                            v(C76::modelo, "22"), v(C76::serie, "U"), v(C76::numero, "98765"),
                            v(C76::cfop, "1303"), v(C76::dataEmissaoRecebimento, "20050110"),
                            v(C76::ufRemetente, "PE"), v(C76::situacaoNotaFiscal, "N")}),
        compoe(Registro77, {v(C77::cnpjTomador, "33300000000166"), v(C77::modelo, "22"), v(C77::serie, "U"),
                            v(C77::numero, "98765"), v(C77::cfop, "1303"), v(C77::numeroItem, "1"),
                            v(C77::codigoServico, "SRV001"), v(C77::quantidade, "1000"),
                            v(C77::inscricaoEstadual, "ISENTO"), v(C77::dataEmissaoRecebimento, "20050110"),
                            v(C77::uf, "PE"), v(C77::tipoReceita, "1")}),
    };
}
// Where the lines of the base are (from 0; the file's line numbers are one more).
enum Base : std::size_t {
    // Each value is an index into base(). Once a case inserts or erases a line, every later line
    // moves by one, so some cases add to an index (l53 + 2) and the expected line numbers count
    // the shift.
    l10,
    l11,
    l50,
    l51,
    l53,
    // Items 1 and 2 of invoice 000123, with codes PROD001 and PROD002.
    l54a,
    l54b,
    l60M,
    l60A,
    l60D,
    l61,
    l70,
    l71,
    l74,
    // The three records 75 hold PROD001, PROD002 and SRV001, already in ascending code order.
    l75a,
    l75b,
    l75c,
    l76,
    l77
};

// One finding of a rule between records, compared whole by the defaulted ==, so line, severity,
// rule and exact text must all match; linha is the file's line, counted from 1.
struct Achado {
    std::size_t linha;
    Gravidade gravidade;
    Regra regra;
    std::string mensagem; // UTF-8
    bool operator==(const Achado&) const = default;
};
// Lets gtest print an Achado when a comparison fails; the enums are cast to int so they print as
// numbers.
std::ostream& operator<<(std::ostream& os, const Achado& a) {
    return os << "{" << a.linha << ", " << static_cast<int>(a.gravidade) << ", rule "
              << static_cast<int>(a.regra) << ", \"" << a.mensagem << "\"}";
}

// Only regras is compared by the tests; outras goes into failure messages, so a finding of another
// kind is shown without failing the comparison.
struct Verificado {
    std::vector<Achado> regras;      // the findings of the rules between records
    std::vector<std::string> outras; // every other finding, for the message of a failed test
};

// Runs the core check on the text and sorts each finding by its rule, with Regra::nenhuma marking
// one that belongs to no rule between records. Messages arrive in Windows-1252 and are turned into
// UTF-8 so the expectations can be written as plain strings. With default Opcoes no inscription
// validator is set, so the state-registration rule stays off.
Verificado verifica(const std::string& texto, const qv::verificacao::Opcoes& opcoes = {}) {
    Verificado v;
    qv::verificacao::verificaTexto(
        texto,
        [&](const qv::verificacao::Constatacao& c) {
            if (c.regra == Regra::nenhuma)
                v.outras.push_back(std::to_string(c.linha) + ": " + qv::cp1252ToUtf8(c.mensagem));
            else
                v.regras.push_back({c.linha, c.gravidade, c.regra, qv::cp1252ToUtf8(c.mensagem)});
        },
        opcoes);
    return v;
}

// Every case builds on base(), so this proves the starting point is clean: neither a rule finding
// nor any other.
TEST(RegrasEntreRegistros, TheBaseFileHasNoFinding) {
    const Verificado v = verifica(arquivo(base()));
    // An empty expected vector, so any unexpected finding is printed in full through the
    // operator<< above.
    EXPECT_EQ(v.regras, std::vector<Achado>{});
    EXPECT_EQ(v.outras, std::vector<std::string>{});
}

// A record 50 of invoice 000124 of the same supplier, on 3 January, in the given situation.
std::string nota124(const Linhas& b, std::string_view situacao, std::string_view data = "20050103",
                    std::string_view modelo = "01") {
    // Each troca rewrites a different field of the record 50 line, so their order does not matter.
    // With the defaults only the number differs from the base invoice, and "124" is fitted to
    // "000124", as the messages show. The model parameter lets a case avoid model 01, whose
    // invoices in force need their items in record 54.
    std::string l = troca(b[l50], Registro50, v(C50::numero, "124"));
    l = troca(l, Registro50, v(C50::situacaoNotaFiscal, std::string(situacao)));
    l = troca(l, Registro50, v(C50::modelo, std::string(modelo)));
    return troca(l, Registro50, v(C50::dataEmissaoRecebimento, std::string(data)));
}

// Each case pairs a file that keeps one rule with one that breaks it; R and A shorten the two
// severities the expectations use.
TEST(RegrasEntreRegistros, EachRuleKeptAndBroken) {
    using E = std::vector<Achado>;
    const auto R = Gravidade::rejeicao;
    const auto A = Gravidade::aviso;
    const auto insere = [](Linhas& l, std::size_t antes, std::string linha) {
        l.insert(l.begin() + static_cast<std::ptrdiff_t>(antes), std::move(linha));
    };
    // mantem may be empty, meaning the base alone keeps the rule; quebra is called without a
    // check, so every case must set it.
    struct Caso {
        const char* what;
        std::function<void(Linhas&)> mantem; // a file that keeps the rule (nothing: the base)
        std::function<void(Linhas&)> quebra;
        E esperado;
    };
    const Caso casos[] = {
        {"record 50 in ascending date order (a cancelled invoice of the 4th after one of the 3rd)",
         [&](Linhas& l) { insere(l, l51, nota124(l, "S", "20050104")); },
         [&](Linhas& l) { insere(l, l51, nota124(l, "S", "20050102")); },
         {{4, A, Regra::ordemData,
           "Registro 50 fora da ordem de data: 20050102 depois de 20050103 (linha 3)"}}},
        {"record 54 in the order of CNPJ, model, series, number and item",
         {},
         [](Linhas& l) { std::swap(l[l54a], l[l54b]); },
         {{7, A, Regra::ordem54,
           "Registro 54 fora da ordem de CNPJ, modelo, série, número e item: (CNPJ 10456237000135, modelo "
           "01, "
           "série 1, número 000123, item 001) depois de (CNPJ 10456237000135, modelo 01, série 1, número "
           "000123, item 002) (linha 6)"}}},
        {"record 60: the master line before its analytic lines (60A and 60D in any order)",
         [](Linhas& l) { std::swap(l[l60A], l[l60D]); },
         [](Linhas& l) { std::swap(l[l60M], l[l60A]); },
         {{9, A, Regra::ordem60,
           "Registro 60M fora da ordem de data e equipamento, com o 60M antes dos seus 60A e 60D: 60M de "
           "20050105, equipamento BE050975610000012345 depois de 60A de 20050105, equipamento "
           "BE050975610000012345 (linha 8)"}}},
        {"record 75 in the order of product code",
         {},
         [](Linhas& l) { std::swap(l[l75a], l[l75b]); },
         {{16, A, Regra::ordem75,
           "Registro 75 fora da ordem de código do produto: PROD001 depois de PROD002 (linha 15)"}}},
        {"a record 51 finds its record 50 by CNPJ, series, number, date and CFOP",
         {},
         [](Linhas& l) { l[l51] = troca(l[l51], Registro51, v(C51::numero, "124")); },
         {{4, R, Regra::nota51,
           "Registro 51 sem registro 50 correspondente (CNPJ 10456237000135, modelo 01, série 1, número "
           "000124, "
           "data 20050103, CFOP 1102)"}}},
        {"a record 53 finds its record 50 also by the inscription",
         {},
         [](Linhas& l) { l[l53] = troca(l[l53], Registro53, v(C53::inscricaoEstadual, "ISENTO")); },
         {{5, R, Regra::nota53,
           "Registro 53 sem registro 50 correspondente (CNPJ 10456237000135, Inscrição Estadual ISENTO, data "
           "20050103, UF PE, modelo 01, série 1, número 000123, CFOP 1102)"}}},
        {"two records 53 of one invoice and CFOP (one for each CFOP of the invoice is kept)",
         [&](Linhas& l) {
             // Adds a record 50 of the same invoice with CFOP 1403 at index 3, which pushes record
             // 53 to l53 + 1. Its copy with CFOP 1403 goes right after it, so each CFOP of the
             // invoice has one record 53.
             insere(l, l51, troca(l[l50], Registro50, v(C50::cfop, "1403")));
             insere(l, l53 + 2, troca(l[l53 + 1], Registro53, v(C53::cfop, "1403")));
         },
         [&](Linhas& l) { insere(l, l53 + 1, l[l53]); },
         {{6, R, Regra::repetido53,
           "Registro 53 repetido para a mesma nota fiscal e CFOP (CNPJ 10456237000135, Inscrição Estadual "
           "012345678, data 20050103, UF PE, modelo 01, série 1, número 000123, CFOP 1102): já na linha 5"}}},
        {"a record 54 finds its record 50 by CNPJ, model, series, number and CFOP, also one that comes "
         "later in the file",
         [](Linhas& l) { std::rotate(l.begin() + l50, l.begin() + l50 + 1, l.begin() + l54b + 1); },
         [](Linhas& l) { l[l54a] = troca(l[l54a], Registro54, v(C54::cfop, "1403")); },
         {{6, R, Regra::nota54,
           "Registro 54 sem registro 50 correspondente (CNPJ 10456237000135, modelo 01, série 1, número "
           "000123, "
           "CFOP 1403)"}}},
        {"an invoice of model 01 in force has its items in record 54 (a cancelled one needs none)",
         [&](Linhas& l) { insere(l, l51, nota124(l, "S")); },
         [&](Linhas& l) { insere(l, l51, nota124(l, "N")); },
         {{4, A, Regra::itens50,
           "Registro 50 de modelo 01 sem registro 54 com os seus itens (CNPJ 10456237000135, modelo 01, "
           "série 1, "
           "número 000124)"}}},
        {"a record 71 finds its record 70, the model compared as a number",
         [](Linhas& l) { l[l71] = troca(l[l71], Registro71, v(C71::modeloConhecimento, "8")); },
         [](Linhas& l) { l[l71] = troca(l[l71], Registro71, v(C71::numeroConhecimento, "1235")); },
         {{13, R, Regra::conhecimento71,
           "Registro 71 sem registro 70 correspondente (data 20050105, modelo 08, série 1, subsérie em "
           "branco, "
           "número 001235)"}}},
        {"a product code of record 60D without its record 75",
         {},
         [](Linhas& l) { l[l60D] = troca(l[l60D], Registro60D, v(C60D::codigoProduto, "PROD003")); },
         {{10, R, Regra::produto75,
           "Registro 60D sem registro 75 correspondente (código do produto PROD003)"}}},
        {"two items with the same unknown code give one finding; the record 75 left unused is a warning",
         {},
         [](Linhas& l) {
             for (std::size_t i : {l54a, l54b})
                 l[i] = troca(l[i], Registro54, v(C54::codigoProdutoServico, "PROD009"));
         },
         {{6, R, Regra::produto75,
           "Registro 54 sem registro 75 correspondente (código do produto PROD009); mais 1 linha(s) do "
           "registro "
           "54 com a mesma chave"},
          {16, A, Regra::sobra75,
           "Registro 75 sem uso: nenhum registro do arquivo usa o código PROD002 (está sobrando Registro "
           "75)"}}},
        {"a service code of record 77 without its record 75: a warning",
         {},
         [](Linhas& l) { l.erase(l.begin() + l75c); },
         {{18, A, Regra::servico75,
           "Registro 77 sem registro 75 correspondente (código do serviço SRV001)"}}},
        {"the records 50 of one invoice give one situation",
         [](Linhas& l) { l.insert(l.begin() + l51, troca(l[l50], Registro50, v(C50::cfop, "1403"))); },
         [](Linhas& l) {
             std::string outra = troca(l[l50], Registro50, v(C50::cfop, "1403"));
             l.insert(l.begin() + l51, troca(outra, Registro50, v(C50::situacaoNotaFiscal, "S")));
         },
         {{4, A, Regra::situacao50,
           "Registro 50 com situação S diferente da situação N do registro 50 da mesma nota fiscal na linha "
           "3 "
           "(CNPJ 10456237000135, modelo 01, série 1, número 000123)"}}},
        {"record 10's period is one calendar month",
         {},
         [](Linhas& l) { l[l10] = troca(l[l10], Registro10, v(C10::dataFinal, "20050228")); },
         {{1, R, Regra::periodoMes,
           "Registro 10 com período que não é um mês: de 20050101 a 20050228 (do primeiro ao último dia de "
           "um "
           "mesmo mês)"}}},
        {"a cancelled invoice dated outside the period (an invoice in force is reported by its record's "
         "own check, not again)",
         [&](Linhas& l) { insere(l, l51, nota124(l, "N", "20050201", "02")); },
         [&](Linhas& l) { insere(l, l51, nota124(l, "S", "20050201")); },
         {{4, R, Regra::periodoData,
           "Registro 50 com data fora do período do Registro 10: 20050201 (período de 20050101 a "
           "20050131)"}}},
        {"a tax guide dated outside the period: a warning",
         [](Linhas& l) {
             l.insert(l.begin() + l60M,
                      compoe(Registro55, {v(C55::cnpjContribuinte, "11222333000181"),
                                          v(C55::dataGnre, "20050115"), v(C55::ufSubstituto, "PE"),
                                          v(C55::ufFavorecida, "BA"), v(C55::dataVencimento, "20050209")}));
         },
         [](Linhas& l) {
             // Dated 15 February, with a due date to match: outside the period, and expected as a
             // warning only.
             l.insert(l.begin() + l60M,
                      compoe(Registro55, {v(C55::cnpjContribuinte, "11222333000181"),
                                          v(C55::dataGnre, "20050215"), v(C55::ufSubstituto, "PE"),
                                          v(C55::ufFavorecida, "BA"), v(C55::dataVencimento, "20050309")}));
         },
         {{8, A, Regra::periodoData,
           "Registro 55 com data fora do período do Registro 10: 20050215 (período de 20050101 a "
           "20050131)"}}},
        {"an item above 990 has no product (and needs no record 75) and only the product's value",
         [](Linhas& l) {
             // A freight item 991 copied from item 2 of the invoice; the kept file clears both the
             // product code and the quantity.
             std::string frete = troca(l[l54b], Registro54, v(C54::numeroItem, "991"));
             frete = troca(frete, Registro54, v(C54::codigoProdutoServico, ""));
             // Clearing the quantity is what keeps the rule, since item 991 may carry only the
             // product's value.
             frete = troca(frete, Registro54, v(C54::quantidade, ""));
             l.insert(l.begin() + l60M, frete);
         },
         [](Linhas& l) {
             // The broken file clears only the code, so item 2's quantity 4000 stays, fitted to 11
             // digits as 00000004000 in the message.
             std::string frete = troca(l[l54b], Registro54, v(C54::numeroItem, "991"));
             frete = troca(frete, Registro54, v(C54::codigoProdutoServico, ""));
             l.insert(l.begin() + l60M, frete);
         },
         {{8, A, Regra::itemEspecial54,
           "Registro 54 de item 991 (frete, seguro ou outras despesas) com o campo \"Quantidade:\" "
           "preenchido: "
           "00000004000 (só se informa o Valor do Produto)"}}},
        {"the CFOP of a party of record 10's state begins with 1 or 5",
         {},
         [](Linhas& l) { l[l70] = troca(l[l70], Registro70, v(C70::cfop, "2353")); },
         {{12, A, Regra::ufCfop,
           "Registro 70 com CFOP 2353 para a UF PE, a mesma do Registro 10: o CFOP deve começar por 1 ou "
           "5"}}},
        {"the CFOP of a party of another state begins with 2 or 6",
         [](Linhas& l) {
             // A record 76 moved to BA needs a CFOP beginning with 2; the broken file keeps the
             // base's 1303.
             l[l76] = troca(l[l76], Registro76, v(C76::ufRemetente, "BA"));
             l[l76] = troca(l[l76], Registro76, v(C76::cfop, "2303"));
         },
         [](Linhas& l) { l[l76] = troca(l[l76], Registro76, v(C76::ufRemetente, "BA")); },
         {{18, A, Regra::ufCfop,
           "Registro 76 com CFOP 1303 para a UF BA, diferente da do Registro 10 (PE): o CFOP deve começar "
           "por 2 "
           "ou 6"}}},
        {"a foreign party (UF EX): CNPJ zeros, ISENTO and a CFOP of foreign trade",
         [](Linhas& l) {
             // A foreign party with an empty CNPJ, the base's ISENTO inscription and CFOP 3301
             // keeps every check of this rule.
             l[l76] = troca(l[l76], Registro76, v(C76::ufRemetente, "EX"));
             l[l76] = troca(l[l76], Registro76, v(C76::cnpjTomador, ""));
             l[l76] = troca(l[l76], Registro76, v(C76::cfop, "3301"));
         },
         [](Linhas& l) {
             l[l76] = troca(l[l76], Registro76, v(C76::ufRemetente, "EX"));
             l[l76] = troca(l[l76], Registro76, v(C76::inscricaoEstadual, "123"));
         },
         {{18, A, Regra::ufCfop,
           "Registro 76 de participante estrangeiro (UF EX) com CNPJ 33300000000166: deve ser zeros"},
          {18, A, Regra::ufCfop,
           "Registro 76 de participante estrangeiro (UF EX) com Inscrição Estadual 123: deve ser ISENTO"},
          {18, A, Regra::ufCfop,
           "Registro 76 com CFOP 1303 para participante estrangeiro (UF EX): o CFOP deve começar por 3 ou "
           "7"}}},
    };
    // Each case starts twice from a fresh base(), so the broken file never sees the kept file's
    // changes and no case leaks into the next. A case without mantem checks the base itself once
    // more.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.what);
        Linhas mantem = base();
        if (c.mantem) c.mantem(mantem);
        const Verificado ok = verifica(arquivo(mantem));
        EXPECT_EQ(ok.regras, E{}) << testing::PrintToString(ok.outras);
        Linhas quebra = base();
        c.quebra(quebra);
        const Verificado v = verifica(arquivo(quebra));
        EXPECT_EQ(v.regras, c.esperado) << testing::PrintToString(v.outras);
    }
}

// The state registrations against their states: the rule runs with the validator the check is
// given, on every registration of a document (a blank one is its record's to report).
TEST(RegrasEntreRegistros, StateRegistrationsGoToTheValidator) {
    // The validator lambda captures nothing, so it reaches this list through the static pointer,
    // which is set before the first check.
    std::vector<std::pair<std::string, std::string>> vistas;
    static std::vector<std::pair<std::string, std::string>>* registro = nullptr;
    registro = &vistas;
    qv::verificacao::Opcoes opcoes;
    // Records each inscription and state it is asked about, and accepts every inscription except
    // those whose first five characters are 99999.
    opcoes.inscricaoValida = [](std::string_view ie, std::string_view uf) {
        registro->emplace_back(std::string(ie), std::string(uf));
        return ie.substr(0, 5) != "99999";
    };
    Linhas l = base();
    EXPECT_EQ(verifica(arquivo(l), opcoes).regras, std::vector<Achado>{});
    // Records 10, 50, 51, 53, the two 54, 70, the two parties of 71, 76 and 77 (the blank one of
    // record 74 is not asked).
    EXPECT_EQ(vistas.size(), 11u) << testing::PrintToString(vistas);
    l[l70] = troca(l[l70], Registro70, v(C70::inscricaoEstadual, "99999"));
    EXPECT_EQ(verifica(arquivo(l), opcoes).regras,
              (std::vector<Achado>{{12, Gravidade::rejeicao, Regra::inscricaoEstadual,
                                    "Registro 70 com Inscrição Estadual inválida para a UF PE: 99999"}}));
    // Without a validator the rule does not run.
    EXPECT_EQ(verifica(arquivo(l)).regras, std::vector<Achado>{});
}

// What the rules keep grows with the distinct keys, not with the lines: a file whose five hundred
// records 54 refer to one missing invoice gives one finding, with the count of the lines.
TEST(RegrasEntreRegistros, OneFindingPerMissingKey) {
    // Without these records the two records 54 refer to no invoice, and l[2] is now item 1, the
    // line every inserted item copies.
    Linhas l = base();
    l.erase(l.begin() + l50, l.begin() + l54a); // no records 50, 51 and 53
    // Items 001, 003 to 500, then 002: one order finding, at the item 002.
    for (int item = 3; item <= 500; ++item)
        l.insert(l.begin() + item, troca(l[2], Registro54, v(C54::numeroItem, std::to_string(item))));
    const Verificado v = verifica(arquivo(l));
    ASSERT_EQ(v.regras.size(), 2u) << testing::PrintToString(v.regras);
    EXPECT_EQ(v.regras[0].regra, Regra::ordem54);
    EXPECT_EQ(v.regras[0].linha, 502u);
    EXPECT_EQ(
        v.regras[1],
        (Achado{3, Gravidade::rejeicao, Regra::nota54,
                "Registro 54 sem registro 50 correspondente (CNPJ 10456237000135, modelo 01, série 1, número "
                "000123, CFOP 1102); mais 499 linha(s) do registro 54 com a mesma chave"}));
}

} // namespace
