// Records 55 and 56.
#include "records/record_fixture.hpp"

#include <map>

using namespace qvtest;

namespace {

// A guide paid by the informant of openWithHeader() to Bahia.
const std::vector<std::string> valid55 = {
    "11222333000181", "0321418-40",     "15/01/2005", "PE",         "BA",      "001",
    "1234",           "GNRE2005000123", "1.234,56",   "20/01/2005", "01/2005", "CONV 123/2004"};

// A vehicle sold to a person identified by a CPF, through a dealership.
const std::vector<std::string> valid56 = {
    "123.456.789-09",   "01", "1", "123", "5102", "000", "1", "VEIC001", "1", "10456237000135", "5,00",
    "9BWZZZ377VT004251"};

} // namespace

// Both calls must pass before their lines are compared. Each expected line is built field by
// field, so a misplaced field shows up as a shifted segment. The values are normalized as traced
// here: "0321418-40" loses its hyphen and is left-aligned in 14 characters. "15/01/2005" becomes
// 20050115. "1.234,56" drops its separators and becomes the cents 123456, zero-filled to 13
// digits. "01/2005" becomes 012005.
TEST_F(RecordTest, GuideAndVehicleLinesFollowTheLayout) {
    openWithHeader();
    // Printing lastErrors() on failure shows which checks rejected the record, not just the -1.
    ASSERT_EQ(call(qv::Registro55, valid55), 0) << ::testing::PrintToString(lastErrors());
    // CNPJ, inscription (14), guide date, the two states, bank (3), branch (4), guide number (20),
    // amount (13), due date, month and year (6), agreement (30, the slash filtered out).
    EXPECT_EQ(lastSefLine(), "55"
                             "11222333000181"
                             "032141840     "
                             "20050115"
                             "PE"
                             "BA"
                             "001"
                             "1234"
                             "GNRE2005000123      "
                             "0000000123456"
                             "20050120"
                             "012005"
                             "CONV 1232004" +
                                 rep(18, ' '));
    // The field widths add up to 126: 2 + 14 + 14 + 8 + 2 + 2 + 3 + 4 + 20 + 13 + 8 + 6 + 30.
    EXPECT_EQ(lastSefLine().size(), 126u);

    // Record 56 fills numbers in two ways. The series "1" is padded with blanks to "1  ". The
    // number "123" and the item "1" get leading zeros, "000123" and "001". The rate "5,00" keeps
    // its two decimals as "0500".
    ASSERT_EQ(call(qv::Registro56, valid56), 0) << ::testing::PrintToString(lastErrors());
    // The acquirer's CPF zero-padded to 14, model, series (3), number (6), CFOP, CST, item (3),
    // product (14), operation, dealership, IPI rate (4), chassis (17), 39 blanks.
    EXPECT_EQ(lastSefLine(), "56"
                             "00012345678909"
                             "01"
                             "1  "
                             "000123"
                             "5102"
                             "000"
                             "001"
                             "VEIC001       "
                             "1"
                             "10456237000135"
                             "0500"
                             "9BWZZZ377VT004251" +
                                 rep(39, ' '));
    // Again 126: 2 + 14 + 2 + 3 + 6 + 4 + 3 + 3 + 14 + 1 + 14 + 4 + 17 + 39.
    EXPECT_EQ(lastSefLine().size(), 126u);
    // Neither record left an entry in the error report, and each type counts one written line.
    EXPECT_TRUE(errorReport().empty());
    EXPECT_EQ(s.entrada(qv::Indice::r55).gravados, 1);
    EXPECT_EQ(s.entrada(qv::Indice::r56).gravados, 1);
}

// Record 55 is compared with the informant stored by record 10. Each case therefore needs its own
// session, with the header written again.
TEST_F(RecordTest, Registro55CnpjMustBeTheInformants) {
    const std::string informante =
        "-7   CNPJ Substituto Tributário Inválido :: CNPJ deve ser igual ao do informante "
        "do Registro10";
    struct Case {
        const char* cnpj;
        std::vector<std::string> errors;
    };
    // The CPF is a valid identifier but differs from the informant, so only -7 is raised. The bad
    // check digit in the last case draws -3 and, since the value also differs from the informant,
    // -7 as well. The punctuated form of the informant's own CNPJ passes.
    const std::vector<Case> cases = {
        {"11222333000181", {}},
        // Both sides are compared once formatted to 14 digits.
        {"11.222.333/0001-81", {}},
        {"10456237000135", {informante}},
        {"123.456.789-09", {informante}},
        {"11222333000182", {"-3   CNPJ Substituto Tributário ou CPF Inválido :: 11222333000182", informante}},
    };
    for (const Case& c : cases) {
        qv::Sessao fresh;
        // Swapping puts a new session into the fixture's s. The previous session ends up in fresh
        // and is destroyed at the end of the iteration, so an earlier header cannot carry over
        // into the next case.
        std::swap(s, fresh);
        openWithHeader();
        const int result = call(qv::Registro55, with(valid55, {{qv::C55::cnpjContribuinte, c.cnpj}}));
        // A case with expected errors must return -1. On success the error list is not read.
        EXPECT_EQ(result, c.errors.empty() ? 0 : -1) << c.cnpj;
        EXPECT_EQ(c.errors.empty() ? std::vector<std::string>{} : lastErrors(), c.errors) << c.cnpj;
    }
}

// With only open(), record 10 never stored an informant. The CNPJ match therefore fails in the
// same call as the two missing-header errors.
TEST_F(RecordTest, Registro55BeforeRecord10HasNoInformantToMatch) {
    open();
    EXPECT_EQ(call(qv::Registro55, valid55), -1);
    EXPECT_EQ(lastErrors(),
              (std::vector<std::string>{
                  "-7   CNPJ Substituto Tributário Inválido :: CNPJ deve ser igual ao do informante do "
                  "Registro10",
                  "-8   Função Registro10 não foi chamada",
                  "-9   Função Registro11 não foi chamada",
              }));
}

// An empty date is echoed as eight zeros. An impossible day such as 30/02 is echoed in AAAAMMDD
// form as 20050230. The due date (-1) is reported before the guide date (-2), although the guide
// date comes first among the fields.
TEST_F(RecordTest, Registro55DatesAreMandatoryButNotHeldAgainstThePeriod) {
    const std::string vencimento = "-1   Data de Vencimento Inválida (AAAAMMDD) :: ";
    const std::string guia =
        "-2   Data do GNRE - Guia Nacional de Recolhimento de Tributos Estaduais Inválida (AAAAMMDD) :: ";
    struct Case {
        const char* dataGuia;
        const char* vencimento;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {"15/01/2005", "", {vencimento + "00000000"}},
        {"", "20/01/2005", {guia + "00000000"}},
        {"", "", {vencimento + "00000000", guia + "00000000"}},
        {"30/02/2005", "20/01/2005", {guia + "20050230"}},
        // Dates outside January 2005 are written.
        {"28/12/2004", "15/03/2005", {}},
    };
    // One session serves every case, because record 55 can be written more than once after the
    // header.
    openWithHeader();
    for (const Case& c : cases) {
        const int result =
            call(qv::Registro55,
                 with(valid55, {{qv::C55::dataGnre, c.dataGuia}, {qv::C55::dataVencimento, c.vencimento}}));
        EXPECT_EQ(result, c.errors.empty() ? 0 : -1) << c.dataGuia << " " << c.vencimento;
        EXPECT_EQ(c.errors.empty() ? std::vector<std::string>{} : lastErrors(), c.errors)
            << c.dataGuia << " " << c.vencimento;
    }
}

// No -4 appears in this list. The favoured state "P" is echoed padded to its width of two, as "P
// ". A CNPJ with a bad check digit draws both -3 and -7.
TEST_F(RecordTest, Registro55ReportsEveryCheckInOrder) {
    open();
    const auto fields = with(valid55, {{qv::C55::cnpjContribuinte, "11222333000182"},
                                       {qv::C55::dataGnre, "32/01/2005"},
                                       {qv::C55::ufSubstituto, "XX"},
                                       {qv::C55::ufFavorecida, "P"},
                                       {qv::C55::dataVencimento, ""}});
    EXPECT_EQ(call(qv::Registro55, fields), -1);
    EXPECT_EQ(
        lastErrors(),
        (std::vector<std::string>{
            "-1   Data de Vencimento Inválida (AAAAMMDD) :: 00000000",
            "-2   Data do GNRE - Guia Nacional de Recolhimento de Tributos Estaduais Inválida (AAAAMMDD) :: "
            "20050132",
            "-3   CNPJ Substituto Tributário ou CPF Inválido :: 11222333000182",
            "-5   Unidade da Federação do Substituto Tributário Inválida :: XX",
            "-6   Unidade da Federação do Favorecido Inválida :: P ",
            "-7   CNPJ Substituto Tributário Inválido :: CNPJ deve ser igual ao do informante do Registro10",
            "-8   Função Registro10 não foi chamada",
            "-9   Função Registro11 não foi chamada",
        }));
}

// Errors are listed by code number, not by field order. The CFOP, fourth among the inputs, is
// reported last as -7. The acquirer "1" is echoed zero-filled to 14 digits, and the item "0" as
// "000".
TEST_F(RecordTest, Registro56ReportsEveryCheckInOrder) {
    open();
    const auto fields = with(valid56, {{qv::C56::cnpjAdquirente, "1"},
                                       {qv::C56::modelo, "03"},
                                       {qv::C56::cfop, "5100"},
                                       {qv::C56::cst, "310"},
                                       {qv::C56::numeroItem, "0"},
                                       {qv::C56::tipoOperacao, "4"},
                                       {qv::C56::cnpjConcessionaria, "10456237000136"}});
    EXPECT_EQ(call(qv::Registro56, fields), -1);
    EXPECT_EQ(lastErrors(), (std::vector<std::string>{
                                "-1   CNPJ ou CPF do Adquirente Inválido :: 00000000000001",
                                "-2   CNPJ ou CPF da Concessionária Inválido :: 10456237000136",
                                "-3   Código de Modelo de Documento Fiscal Inválido :: 03",
                                "-4   Número de Ordem do Item na Nota Fiscal Inválido :: 000",
                                "-5   CST Inválido (Código da Situação Tributária) :: 310",
                                "-6   Código do Tipo de Operação Inválido :: 4",
                                "-7   Código Fiscal de Operações e Prestações(CFOP) Inválido :: 5100",
                                "-8   Função Registro10 não foi chamada",
                                "-9   Função Registro11 não foi chamada",
                            }));
}

TEST_F(RecordTest, Registro56IdentifiersAndTrailingBlanks) {
    openWithHeader();
    // A CNPJ for the acquirer and a CPF for the dealership pass as well.
    ASSERT_EQ(call(qv::Registro56, with(valid56, {{qv::C56::cnpjAdquirente, "07654321000159"},
                                                  {qv::C56::cnpjConcessionaria, "987.654.321-00"}})),
              0)
        << ::testing::PrintToString(lastErrors());
    // The dealership's identifier starts at offset 52 = 2 + 14 + 2 + 3 + 6 + 4 + 3 + 3 + 14 + 1.
    // The CPF "987.654.321-00" is stored without punctuation and zero-filled to 00098765432100.
    EXPECT_EQ(lastSefLine().substr(2, 14), "07654321000159");
    EXPECT_EQ(lastSefLine().substr(52, 14), "00098765432100");
    // An overlong chassis is cut to 17 and never reaches positions 88-126.
    ASSERT_EQ(call(qv::Registro56, with(valid56, {{qv::C56::chassi, "9BWZZZ377VT004251XYZ9"}})), 0);
    // The chassis starts at offset 70, after the dealership (14) and the rate (4). The
    // 21-character input is cut, and the call above still returned 0.
    EXPECT_EQ(lastSefLine().substr(70, 17), "9BWZZZ377VT004251");
    EXPECT_EQ(lastSefLine().substr(87), rep(39, ' '));
    // The cut is reported only as an observation: the label "Chassi:" followed by 17 blanks, then
    // the allowed and given lengths, 17 and 21.
    EXPECT_EQ(lastObservations(),
              std::vector<std::string>{"Chassi:" + rep(17, ' ') +
                                       "\tQuantidade de caracteres maior que o permitido - "
                                       "Permitido: 17; Passados: 21"});
}

// Writing 56 after 55 keeps the order, so no block is reported. A 55 after that 56 breaks the
// order. The call still returns 0 and writes the line, and the observation is counted against
// record 55.
TEST_F(RecordTest, Registro55AfterAWritten56IsOutOfOrder) {
    openWithHeader();
    ASSERT_EQ(call(qv::Registro55, valid55), 0);
    ASSERT_EQ(call(qv::Registro56, valid56), 0);
    EXPECT_TRUE(lastBlock().empty());
    ASSERT_EQ(call(qv::Registro55, valid55), 0);
    EXPECT_EQ(lastObservations(), std::vector<std::string>{
                                      "\tQuebra de sequência conforme Lógica de Ordenação Inter-Registros."});
    EXPECT_EQ(s.entrada(qv::Indice::r55).observacoes, 1);
    EXPECT_EQ(s.entrada(qv::Indice::r55).gravados, 2);
}
