// Record 88, subtypes 60, 61, 74, 77 and 78.
#include "records/record_fixture.hpp"

#include <map>

using namespace qvtest;

namespace {

// Baseline arguments that subtype 60 detail 00 accepts after the header; the first test checks how
// each one is written: "05/01/2005" becomes "20050105", "1" becomes "001", and "1.234,56" drops
// its separators and pads to "0000000123456".
const std::vector<std::string> valid60_00 = {"0",        "05/01/2005", "1",       "3",    "1.234,56",
                                             "1.200,00", "204,00",     "LANC 01", "5102", "S"};
// "1.000,00" is written as the 13-digit "0000000100000"; the date and qualification follow the
// detail 00 rules.
const std::vector<std::string> valid60_10 = {"0", "05/01/2005", "1700", "1.000,00", "170,00"};
// The series "D" becomes "D  " and the empty subseries two blanks; "101" pads to "000101", the
// quantity "10,000" to 11 digits, and the amounts to 12.
const std::vector<std::string> valid61_00 = {"05/01/2005", "02",       "D",       "",
                                             "101",        "150",      "PROD001", "10,000",
                                             "1.000,00",   "1.000,00", "17,00",   "170,00"};
const std::vector<std::string> valid74_00 = {"1", "12345678", "1", "1", "5.000,00"};
// The period "2004/12" is written as "200412"; the slash is dropped from "PROC 123/2004", which
// then pads with 18 blanks to 30 characters.
const std::vector<std::string> valid77_00 = {"02", "A01", "150,00", "2004/12", "PROC 123/2004",
                                             "1",  "01",  "12345"};
// The revenue code "51" is written as "0051" and the observation "123" as "00123".
const std::vector<std::string> valid78_00 = {"17", "170,00", "51", "2005/01", "09/02/2005", "123"};

// Adds `restart`, which lets a test loop start each case from a fresh session.
class R88SummaryTest : public RecordTest {
  protected:
    // A new session in the same folder, with or without records 10 and 11.
    void restart(bool header) {
        qv::Sessao fresh;
        // The old session moves into `fresh` and is destroyed when `restart` returns; `s` starts
        // unopened until one of the calls below.
        std::swap(s, fresh);
        if (header)
            openWithHeader();
        else
            open();
    }
};

// A label padded to the record's label width, as its trace line shows it.
std::string padded(const std::string& label, std::size_t width) {
    // Width counts Windows-1252 bytes, so each accented letter counts once while the returned
    // label stays UTF-8; "Modelo:" with width 27 gets 20 blanks. Width must be at least the
    // label's length.
    return label + rep(width - cp(label).size(), ' ');
}

} // namespace

TEST_F(R88SummaryTest, SummaryLinesFollowTheLayout) {
    // Without records 10 and 11 every call here would be rejected and nothing would reach SEF.txt.
    openWithHeader();
    // On failure the error section of the report is printed.
    ASSERT_EQ(call(qv::Registro88_S60_D00, valid60_00), 0) << ::testing::PrintToString(lastErrors());
    // Each line starts "88", a 9-digit sequence, subtype and detail, then the fields in layout
    // order, padded to fixed widths.
    EXPECT_EQ(lastSefLine(), "88"
                             "000000001"
                             "60"
                             "00"
                             "0"
                             "20050105"
                             "001"
                             "003"
                             "0000000123456"
                             "0000000120000"
                             "0000000020400"
                             "LANC 01     "
                             "5102"
                             "S");
    // 2+9+2+2 for the prefix plus 1+8+3+3+13+13+13+12+4+1 for the fields gives 86.
    EXPECT_EQ(lastSefLine().size(), 86u);

    // A rejected line in between takes no sequence number.
    ASSERT_EQ(call(qv::Registro88_S60_D10, with(valid60_10, {{qv::C88_S60_D10::qualificacao, "2"}})), -1);

    // The sequence reads 2 after the rejected call, so only accepted lines advance it.
    ASSERT_EQ(call(qv::Registro88_S60_D10, valid60_10), 0) << ::testing::PrintToString(lastErrors());
    EXPECT_EQ(lastSefLine(), "88"
                             "000000002"
                             "60"
                             "10"
                             "0"
                             "20050105"
                             "1700"
                             "0000000100000"
                             "0000000017000");
    EXPECT_EQ(lastSefLine().size(), 54u);

    // Subtype 61 has no qualification, so the date follows the detail right after the prefix.
    ASSERT_EQ(call(qv::Registro88_S61_D00, valid61_00), 0) << ::testing::PrintToString(lastErrors());
    EXPECT_EQ(lastSefLine(), "88"
                             "000000003"
                             "61"
                             "00"
                             "20050105"
                             "02"
                             "D  "
                             "  "
                             "000101"
                             "000150"
                             "PROD001       "
                             "00000010000"
                             "000000100000"
                             "000000100000"
                             "1700"
                             "000000017000");
    EXPECT_EQ(lastSefLine().size(), 107u);

    ASSERT_EQ(call(qv::Registro88_S74_D00, valid74_00), 0) << ::testing::PrintToString(lastErrors());
    EXPECT_EQ(lastSefLine(), "88"
                             "000000004"
                             "74"
                             "00"
                             "1"
                             "12345678"
                             "1"
                             "1"
                             "0000000500000");
    EXPECT_EQ(lastSefLine().size(), 39u);

    ASSERT_EQ(call(qv::Registro88_S77_D00, valid77_00), 0) << ::testing::PrintToString(lastErrors());
    // The process number keeps its space but loses the slash.
    EXPECT_EQ(lastSefLine(), "88"
                             "000000005"
                             "77"
                             "00"
                             "02"
                             "A01"
                             "0000000015000"
                             "200412"
                             "PROC 1232004" +
                                 rep(18, ' ') +
                                 "1"
                                 "01"
                                 "12345");
    EXPECT_EQ(lastSefLine().size(), 77u);

    ASSERT_EQ(call(qv::Registro88_S78_D00, valid78_00), 0) << ::testing::PrintToString(lastErrors());
    EXPECT_EQ(lastSefLine(), "88"
                             "000000006"
                             "78"
                             "00"
                             "17"
                             "0000000017000"
                             "0051"
                             "200501"
                             "20050209"
                             "00123");
    EXPECT_EQ(lastSefLine().size(), 53u);
    // Six accepted lines and the one rejected subtype 60 detail 10 call are counted apart.
    EXPECT_EQ(s.entrada(qv::Indice::r88).gravados, 6);
    EXPECT_EQ(s.entrada(qv::Indice::r88).erros, 1);
}

// A rejected call writes a trace block: a header naming subtype and detail, then one line per
// field with tab, padded label, tab and value.
TEST_F(R88SummaryTest, TraceHeadersAndLabels) {
    struct Case {
        const qv::Layout* layout;
        std::size_t arguments;
        const char* header;
        // For 60/00 the longest label, "Código de Lançamento Associado à Operação:", has 42
        // characters and the width is 43.
        std::size_t width;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {&qv::Registro88_S60_D00,
         10,
         "REGISTRO 88 SUBTIPO: 60 DETALHE: 00",
         43,
         {"Qualificação:", "Data de Emissão:", "Número do Primeiro Equipamento:",
          "Número do Último Equipamento:", "Venda Bruta:", "Venda Líquida:", "ICMS Debitado:",
          "Código de Lançamento Associado à Operação:", "CFOP:", "Observação MR:"}},
        {&qv::Registro88_S60_D10,
         5,
         "REGISTRO 88 SUBTIPO: 60 DETALHE: 10",
         30,
         {"Qualificação:", "Data de Emissão:", "Situação Tributária/Alíquota:", "Valor Acumulado:",
          "Débito no ICMS:"}},
        {&qv::Registro88_S61_D00,
         12,
         "REGISTRO 88 SUBTIPO: 61 DETALHE: 00",
         27,
         {"Data de Emissão:", "Modelo:", "Série:", "Subsérie:", "Número Inicial:", "Número Final:",
          "Código do Produto/Serviço:", "Quantidade:", "Valor da Mercadoria:", "Base de Cálculo do ICMS:",
          "Alíquota da Mercadoria:", "Valor do ICMS:"}},
        {&qv::Registro88_S74_D00,
         5,
         "REGISTRO 88 SUBTIPO: 74 DETALHE: 00",
         35,
         {"Código de Posse:", "Código NBM:", "Código de Identificação dos Itens:", "Qualificação:",
          "Valor da Situação:"}},
        {&qv::Registro88_S77_D00,
         8,
         "REGISTRO 88 SUBTIPO: 77 DETALHE: 00",
         27,
         {"Qualificação:", "Descrição:", "Valor:", "Período Fiscal Referência:", "Número do Processo:",
          "Origem do Processo:", "Código da Apuração:", "Observação:"}},
        {&qv::Registro88_S78_D00,
         6,
         "REGISTRO 88 SUBTIPO: 78 DETALHE: 00",
         33,
         {"Descrição:", "Valor do DAE:", "Código Receita do DAE:", "Período Fiscal de Referência:",
          "Data de Vencimento da Obrigação:", "Observação:"}},
    };
    open(); // no record 10: every call is rejected, and its block shows the trace
    for (const Case& c : cases) {
        // Empty arguments in the layout's own count, so the trace has one line per field.
        ASSERT_EQ(call(*c.layout, std::vector<std::string>(c.arguments, "")), -1) << c.header;
        const auto trace = lastTrace();
        // One extra line for the header.
        ASSERT_EQ(trace.size(), c.labels.size() + 1) << c.header;
        EXPECT_EQ(trace[0], c.header);
        // Only the tab, padded label and second tab are compared, as UTF-8 on both sides; the
        // value after them is not checked.
        for (std::size_t i = 0; i < c.labels.size(); ++i)
            EXPECT_EQ(trace[i + 1].substr(0, 2 + padded(c.labels[i], c.width).size()),
                      "\t" + padded(c.labels[i], c.width) + "\t")
                << c.header << " field " << i + 1;
    }
}

TEST_F(R88SummaryTest, OptionalFieldsAndCodeChecks) {
    // A case lists the errors it expects, or, if there are none, where in the accepted line to
    // find the text it expects.
    struct Case {
        const qv::Layout* layout;
        std::vector<std::string> fields;
        std::vector<std::string> errors; // none: the line is written
        std::size_t position = 0;        // of the accepted line, from 1, as the layout counts
        std::string written = {};
    };
    // Positions are counted from the layout: for 60/00 the prefix takes 15 bytes, so the
    // qualification is at 16, the date at 17, and after 3+3+13+13+13+12 the CFOP is at 82 and the
    // observation at 86.
    const std::vector<Case> cases = {
        // Cash-register summary: the CFOP is checked only when filled, whatever the qualification.
        {&qv::Registro88_S60_D00, with(valid60_00, {{qv::C88_S60_D00::cfop, ""}}), {}, 82, "0000"},
        {&qv::Registro88_S60_D00,
         with(valid60_00, {{qv::C88_S60_D00::qualificacao, "0"}, {qv::C88_S60_D00::cfop, "9999"}}),
         {"-4   Para Qualificação igual \"1 - Totais do período\", o CFOP não deve ser preenchido :: 9999"}},
        {&qv::Registro88_S60_D00,
         with(valid60_00, {{qv::C88_S60_D00::qualificacao, "1"}, {qv::C88_S60_D00::cfop, "9999"}}),
         {"-4   Para Qualificação igual \"1 - Totais do período\", o CFOP não deve ser preenchido :: 9999"}},
        {&qv::Registro88_S60_D00,
         with(valid60_00, {{qv::C88_S60_D00::qualificacao, "1"}, {qv::C88_S60_D00::cfop, "5102"}}),
         {},
         82,
         "5102"},
        // The cash-register observation may be left blank.
        {&qv::Registro88_S60_D00, with(valid60_00, {{qv::C88_S60_D00::observacaoMr, ""}}), {}, 86, " "},
        {&qv::Registro88_S60_D00, with(valid60_00, {{qv::C88_S60_D00::observacaoMr, "N"}}), {}, 86, "N"},
        {&qv::Registro88_S60_D00,
         with(valid60_00, {{qv::C88_S60_D00::observacaoMr, "X"}}),
         {"-3   Código da Observação MR Inválido :: X"}},
        {&qv::Registro88_S60_D00,
         with(valid60_00, {{qv::C88_S60_D00::qualificacao, "2"}}),
         {"-1   Código da Qualificação Inválido :: 2"}},
        // Optional dates: empty is written as zeros, an impossible date is rejected.
        {&qv::Registro88_S60_D00, with(valid60_00, {{qv::C88_S60_D00::dataEmissao, ""}}), {}, 17, "00000000"},
        {&qv::Registro88_S60_D00,
         with(valid60_00, {{qv::C88_S60_D00::dataEmissao, "30/02/2005"}}),
         {"-2   Data de Emissão Inválida (AAAAMMDD) :: 20050230"}},
        {&qv::Registro88_S60_D10, with(valid60_10, {{qv::C88_S60_D10::dataEmissao, ""}}), {}, 17, "00000000"},
        {&qv::Registro88_S60_D10,
         with(valid60_10, {{qv::C88_S60_D10::dataEmissao, "30/02/2005"}}),
         {"-2   Data de Emissão Inválida (AAAAMMDD) :: 20050230"}},
        {&qv::Registro88_S61_D00, with(valid61_00, {{qv::C88_S61_D00::dataEmissao, ""}}), {}, 16, "00000000"},
        {&qv::Registro88_S61_D00,
         with(valid61_00, {{qv::C88_S61_D00::dataEmissao, "30/02/2005"}}),
         {"-1   Data de Emissão Inválida (AAAAMMDD) :: 20050230"}},
        {&qv::Registro88_S78_D00,
         with(valid78_00, {{qv::C88_S78_D00::dataVencimentoObrigacao, ""}}),
         {},
         41,
         "00000000"},
        {&qv::Registro88_S78_D00,
         with(valid78_00, {{qv::C88_S78_D00::dataVencimentoObrigacao, "30/02/2005"}}),
         {"-2   Data de Vencimento da Obrigação Inválida (AAAAMMDD) :: 20050230"}},
        // The model is numeric: only its digits are written and checked.
        {&qv::Registro88_S61_D00, with(valid61_00, {{qv::C88_S61_D00::modelo, "2B"}}), {}, 24, "02"},
        {&qv::Registro88_S61_D00, with(valid61_00, {{qv::C88_S61_D00::modelo, "1"}}), {}, 24, "01"},
        {&qv::Registro88_S61_D00,
         with(valid61_00, {{qv::C88_S61_D00::modelo, "03"}}),
         {"-2   Código do Modelo do Documento Fiscal Inválido :: 03"}},
        // Inventory totals: only the possession code may be zero.
        {&qv::Registro88_S74_D00, with(valid74_00, {{qv::C88_S74_D00::codigoPosse, "0"}}), {}, 16, "0"},
        {&qv::Registro88_S74_D00, with(valid74_00, {{qv::C88_S74_D00::codigoPosse, ""}}), {}, 16, "0"},
        {&qv::Registro88_S74_D00,
         with(valid74_00, {{qv::C88_S74_D00::codigoPosse, "6"}}),
         {"-1   Código de Posse Inválido :: 6"}},
        {&qv::Registro88_S74_D00,
         with(valid74_00,
              {{qv::C88_S74_D00::codigoPosse, "0"}, {qv::C88_S74_D00::codigoIdentificacaoItens, ""}}),
         {"-2   Código de Identificação do Item Inválido :: 0"}},
        {&qv::Registro88_S74_D00,
         with(valid74_00, {{qv::C88_S74_D00::qualificacao, ""}}),
         {"-3   Código da Qualificação Inválido :: 0"}},
        {&qv::Registro88_S74_D00, with(valid74_00, {{qv::C88_S74_D00::qualificacao, "9"}}), {}, 26, "9"},
        // Adjustments: the process origin is required even without a process.
        {&qv::Registro88_S77_D00,
         with(valid77_00, {{qv::C88_S77_D00::numeroProcesso, ""}, {qv::C88_S77_D00::origemProcesso, ""}}),
         {"-2   Código da Origem do Processo Inválido :: 0"}},
        {&qv::Registro88_S77_D00,
         with(valid77_00, {{qv::C88_S77_D00::numeroProcesso, ""}, {qv::C88_S77_D00::origemProcesso, "9"}}),
         {},
         70,
         "9"},
        {&qv::Registro88_S77_D00,
         with(valid77_00, {{qv::C88_S77_D00::qualificacao, "12"}}),
         {"-1   Código da Qualificacao Inválido :: 12"}},
        {&qv::Registro88_S78_D00,
         with(valid78_00, {{qv::C88_S78_D00::descricao, "16"}}),
         {"-1   Código da Descrição Inválido :: 16"}},
    };
    for (const Case& c : cases) {
        // Each case gets a new session with the header, so an accepted line is the last SEF line
        // and earlier cases leave no trace.
        restart(true);
        const std::string name = ::testing::PrintToString(c.fields);
        const int result = call(*c.layout, c.fields);
        if (c.errors.empty()) {
            ASSERT_EQ(result, 0) << name << " " << ::testing::PrintToString(lastErrors());
            // `position` counts from 1, so it is shifted by one for `substr`.
            EXPECT_EQ(lastSefLine().substr(c.position - 1, c.written.size()), c.written) << name;
        } else {
            EXPECT_EQ(result, -1) << name;
            EXPECT_EQ(lastErrors(), c.errors) << name;
        }
    }
}

// Every failing check adds its own error. Numbers run -1, -2 and so on in check order, so the same
// check can carry different numbers in different subtypes. The missing-header errors come last.
TEST_F(R88SummaryTest, EveryCheckFailsInOrderWithThePresenceRuleLast) {
    struct Case {
        const qv::Layout* layout;
        std::vector<std::string> fields;
        std::vector<std::string> errors;
    };
    // Dates are converted before they are checked, so the message shows "20050230".
    const std::string date = "30/02/2005";
    const std::vector<Case> cases = {
        {&qv::Registro88_S60_D00,
         with(valid60_00, {{qv::C88_S60_D00::qualificacao, "2"},
                           {qv::C88_S60_D00::dataEmissao, date},
                           {qv::C88_S60_D00::cfop, "4101"},
                           {qv::C88_S60_D00::observacaoMr, "n"}}),
         {"-1   Código da Qualificação Inválido :: 2", "-2   Data de Emissão Inválida (AAAAMMDD) :: 20050230",
          "-3   Código da Observação MR Inválido :: n",
          "-4   Para Qualificação igual \"1 - Totais do período\", o CFOP não deve ser preenchido :: 4101",
          "-5   Função Registro10 não foi chamada", "-6   Função Registro11 não foi chamada"}},
        {&qv::Registro88_S60_D10,
         with(valid60_10, {{qv::C88_S60_D10::qualificacao, "3"}, {qv::C88_S60_D10::dataEmissao, date}}),
         {"-1   Código da Qualificação Inválido :: 3", "-2   Data de Emissão Inválida (AAAAMMDD) :: 20050230",
          "-3   Função Registro10 não foi chamada", "-4   Função Registro11 não foi chamada"}},
        {&qv::Registro88_S61_D00,
         with(valid61_00, {{qv::C88_S61_D00::dataEmissao, date}, {qv::C88_S61_D00::modelo, ""}}),
         {"-1   Data de Emissão Inválida (AAAAMMDD) :: 20050230",
          "-2   Código do Modelo do Documento Fiscal Inválido :: 00",
          "-3   Função Registro10 não foi chamada", "-4   Função Registro11 não foi chamada"}},
        {&qv::Registro88_S74_D00,
         with(valid74_00, {{qv::C88_S74_D00::codigoPosse, "9"},
                           {qv::C88_S74_D00::codigoIdentificacaoItens, "7"},
                           {qv::C88_S74_D00::qualificacao, "4"}}),
         {"-1   Código de Posse Inválido :: 9", "-2   Código de Identificação do Item Inválido :: 7",
          "-3   Código da Qualificação Inválido :: 4", "-4   Função Registro10 não foi chamada",
          "-5   Função Registro11 não foi chamada"}},
        {&qv::Registro88_S77_D00,
         with(valid77_00, {{qv::C88_S77_D00::qualificacao, "1"}, {qv::C88_S77_D00::origemProcesso, "4"}}),
         {"-1   Código da Qualificacao Inválido :: 01", "-2   Código da Origem do Processo Inválido :: 4",
          "-3   Função Registro10 não foi chamada", "-4   Função Registro11 não foi chamada"}},
        {&qv::Registro88_S78_D00,
         with(valid78_00,
              {{qv::C88_S78_D00::descricao, "20"}, {qv::C88_S78_D00::dataVencimentoObrigacao, date}}),
         {"-1   Código da Descrição Inválido :: 20",
          "-2   Data de Vencimento da Obrigação Inválida (AAAAMMDD) :: 20050230",
          "-3   Função Registro10 não foi chamada", "-4   Função Registro11 não foi chamada"}},
    };
    for (const Case& c : cases) {
        // No header, so the two presence errors close every list.
        restart(false);
        EXPECT_EQ(call(*c.layout, c.fields), -1);
        EXPECT_EQ(lastErrors(), c.errors);
    }
    // Rejected calls write nothing to SEF.txt.
    EXPECT_TRUE(sefLines().empty());
}
