// Records 70, 71, 76 and 77.
#include "records/record_fixture.hpp"

#include <algorithm>
#include <map>

using namespace qvtest;

namespace {

// A record 70 that the core accepts once records 10 and 11 exist: its dates fall within January
// 2005, and its twenty values appear in layout order in the expected line of the first test, where
// "1.500,00" becomes "0000000150000" and "0123456-78" becomes "012345678" padded with blanks.
const std::vector<std::string> valid70 = {
    "10456237000135", "0123456-78", "05/01/2005", "PE",     "08",   "1",    "2", "1234",
    "1352",           "1.500,00",   "1.500,00",   "255,00", "0,00", "0,00", "1", "N",
    "05/01/2005",     "LANC70",     "17,00",      "0"};

// A record 71 whose payer and sender differ in both CNPJ and state registration, so the checks
// that compare the two pairs pass; both dates lie within the period of the header.
const std::vector<std::string> valid71 = {
    "10456237000135", "0123456-78", "06/01/2005", "PE", "08", "1",   "2",       "1234", "BA",
    "07654321000159", "ISENTO",     "04/01/2005", "01", "1",  "456", "1.500,00"};

// A record 76 whose subsérie is empty; the core writes an empty alphanumeric field as blanks of
// its width, here two spaces.
const std::vector<std::string> valid76 = {
    "33300000000166", "ISENTO",     "22",     "U",      "",       "98765",
    "1303",           "10/01/2005", "PE",     "250,00", "250,00", "62,50",
    "0,00",           "0,00",       "25",     "N",      "LANC76", "01",
    "01/12/2004",     "31/12/2004", "122004", "1",      "250,00", "250,00",
    "62,50",          "0,00",       "0,00",   "0"};

// A record 77 whose last field is empty and becomes fourteen blanks at the end of the line; its
// date, 10/01/2005, lies within the period even though record 77 does not compare dates against
// it.
const std::vector<std::string> valid77 = {
    "33300000000166", "22",         "U",      "",     "98765",  "1303", "1",
    "SRV001",         "1,000",      "250,00", "0,00", "250,00", "25",   "56123456000101",
    "ISENTO",         "10/01/2005", "PE",     "1",    ""};

} // namespace

// Writes one accepted line of each transport record and compares every byte. Numbers lose their
// separators and are right-aligned with zeros, for example "17,00" gives "1700". Codes and texts
// are left-aligned with blanks, for example subsérie "2" gives "2 ". Dates become AAAAMMDD.
TEST_F(RecordTest, TransportLinesFollowTheLayout) {
    openWithHeader();
    // ASSERT rather than EXPECT, because a rejected record writes no line and the comparisons
    // below would then read the previous one; the printed errors show why it was rejected.
    ASSERT_EQ(call(qv::Registro70, valid70), 0) << ::testing::PrintToString(lastErrors());
    // Each part of the expected lines is one field, marked with its number in the layout.
    EXPECT_EQ(lastSefLine(), "70"
                             "10456237000135" // 1
                             "012345678     " // 2
                             "20050105"       // 3
                             "PE"             // 4
                             "08"             // 5
                             "1"              // 6
                             "2 "             // 7
                             "001234"         // 8
                             "1352"           // 9
                             "0000000150000"  // 10
                             "00000000150000" // 11
                             "00000000025500" // 12
                             "00000000000000" // 13
                             "00000000000000" // 14
                             "1"              // 15
                             "N"              // 16
                             "20050105"       // 17
                             "LANC70      "   // 18
                             "1700"           // 19
                             "00000");        // 20
    // 155 is "70" plus the widths of the twenty fields, 2 + 14 + 14 + 8 + … + 12 + 4 + 5. The
    // situation, field 16, ends up at position 126.
    EXPECT_EQ(lastSefLine().size(), 155u);

    // Record 71 is checked in the same session, so it follows record 70 in the file; its last
    // value, 1.500,00, fills fourteen digits and is followed by twelve blanks of filler.
    ASSERT_EQ(call(qv::Registro71, valid71), 0) << ::testing::PrintToString(lastErrors());
    EXPECT_EQ(lastSefLine(), "71"
                             "10456237000135"   // 1
                             "012345678     "   // 2
                             "20050106"         // 3
                             "PE"               // 4
                             "08"               // 5
                             "1"                // 6
                             "2 "               // 7
                             "001234"           // 8
                             "BA"               // 9
                             "07654321000159"   // 10
                             "ISENTO        "   // 11
                             "20050104"         // 12
                             "01"               // 13
                             "1  "              // 14
                             "000456"           // 15
                             "00000000150000" + // 16
                                 rep(12, ' ')); // filler
    // The sixteen fields take 114 bytes; with the type "71" and the twelve blanks of filler the
    // line is 126 bytes long.
    EXPECT_EQ(lastSefLine().size(), 126u);

    // The number 98765 is widened to ten digits, and the single zero after CFOP 1303 belongs to no
    // field of the input.
    ASSERT_EQ(call(qv::Registro76, valid76), 0) << ::testing::PrintToString(lastErrors());
    // The zero filler stands between the CFOP and the emission date, in position 51.
    EXPECT_EQ(lastSefLine(), "76"
                             "33300000000166" // 1
                             "ISENTO        " // 2
                             "22"             // 3
                             "U "             // 4
                             "  "             // 5
                             "0000098765"     // 6
                             "1303"           // 7
                             "0"              // filler
                             "20050110"       // 8
                             "PE"             // 9
                             "0000000025000"  // 10
                             "0000000025000"  // 11
                             "000000006250"   // 12
                             "000000000000"   // 13
                             "000000000000"   // 14
                             "25"             // 15
                             "N"              // 16
                             "LANC76      "   // 17
                             "01"             // 18
                             "20041201"       // 19
                             "20041231"       // 20
                             "122004"         // 21
                             "000000001"      // 22
                             "0000000025000"  // 23
                             "0000000025000"  // 24
                             "000000006250"   // 25
                             "000000000000"   // 26
                             "000000000000"   // 27
                             "00000");        // 28
    // Adding the widths gives "76" plus 123 bytes up to field 16, which sits at position 126 as in
    // record 70, and 238 bytes in all.
    EXPECT_EQ(lastSefLine().size(), 238u);

    // Quantity "1,000" keeps three decimals and becomes "0000000001000", while values keep two;
    // the item number "1" is widened to "001".
    ASSERT_EQ(call(qv::Registro77, valid77), 0) << ::testing::PrintToString(lastErrors());
    // The constants "0" (position 37) and "0000000000" (117-126) stand after the CFOP and the operator.
    EXPECT_EQ(lastSefLine(), "77"
                             "33300000000166"   // 1
                             "22"               // 2
                             "U "               // 3
                             "  "               // 4
                             "0000098765"       // 5
                             "1303"             // 6
                             "0"                // constant
                             "001"              // 7
                             "SRV001     "      // 8
                             "0000000001000"    // 9
                             "000000025000"     // 10
                             "000000000000"     // 11
                             "000000025000"     // 12
                             "25"               // 13
                             "56123456000101"   // 14
                             "0000000000"       // constant
                             "ISENTO        "   // 15
                             "20050110"         // 16
                             "PE"               // 17
                             "01" +             // 18
                                 rep(14, ' ')); // 19
    // The constants add 11 bytes, so field 16, the date, starts at position 141, and the line ends
    // after the 14 blanks of field 19 at 166.
    EXPECT_EQ(lastSefLine().size(), 166u);
    // Accepted calls add nothing to the error report; all four records above left it empty.
    EXPECT_TRUE(errorReport().empty());
}

// A rejected call reports a trace whose first line is the record's header, followed by one line
// per field. Each label is padded with blanks to a common width that differs per record, and the
// padding is counted in Windows-1252 bytes.
TEST_F(RecordTest, TransportTracesCarryEveryLabelPaddedToItsWidth) {
    // One record under test: the layout, fields that pass every check except the missing header,
    // the common label width, and the labels in their expected order.
    struct Case {
        const qv::Layout* layout;
        std::vector<std::string> fields;
        std::size_t width;
        // Key 0 names the label of field 1. In record 76 that label is padded to 74 instead of 76.
        std::map<std::size_t, std::size_t> ownWidth; // trace line (from 0) -> its own label width
        std::vector<std::string> labels;             // the header, then the unpadded labels
    };
    const std::vector<Case> cases = {
        {&qv::Registro70,
         valid70,
         49,
         {},
         {"REGISTRO 70",
          "CNPJ do Emitente:",
          "Inscrição Estadual:",
          "Data de Emissão/Utilização:",
          "UF:",
          "Modelo:",
          "Série:",
          "Subsérie:",
          "Número:",
          "CFOP:",
          "Valor Total do Documento Fiscal:",
          "Base de Cálculo do ICMS:",
          "Valor do ICMS:",
          "Isenta:",
          "Valor que Não Confira Débito ou Crédito do ICMS:",
          "CIF/FOB:",
          "Situação da Nota Fiscal:",
          "Data da Operação:",
          "Código de Lançamento Associado à Operação:",
          "Alíquota do ICMS:",
          "Observação:"}},
        {&qv::Registro71,
         valid71,
         46,
         {},
         {"REGISTRO 71",
          "CNPJ do Tomador:", "Inscrição Estadual do Tomador:", "Data de Emissão do Conhecimento:",
          "UF do Tomador:", "Modelo do Conhecimento:", "Série:", "Subsérie:", "Número do Conhecimento:",
          "UF do Remetente/Destinatário:", "CNPJ do Remetente/Destinatário:",
          "Inscrição Estadual do Remetente/Destinatário:", "Data de Emissão da Nota Fiscal:", "Modelo:",
          "Série da Nota Fiscal:", "Número:", "Valor Total da Nota Fiscal:", "Brancos:"}},
        {&qv::Registro76,
         valid76,
         76,
         {{0, 74}},
         {"REGISTRO 76",
          "CNPJ do Tomador:",
          "Inscrição Estadual:",
          "Modelo:",
          "Série:",
          "Subsérie:",
          "Número:",
          "CFOP:",
          "Zero:",
          "Data de Emissão/Recebimento:",
          "UF do Remetente:",
          "Valor Total da Nota Fiscal:",
          "Base de Cálculo do ICMS:",
          "Valor do ICMS:",
          "Isenta:",
          "Valor que Não Confira Débito ou Crédito do ICMS da Variação CFOP/Alíquota:",
          "Alíquota do ICMS:",
          "Situação da Nota Fiscal:",
          "Número de Lançamento:",
          "Código de Consumo de Serviços de Telecomunicações:",
          "Data Inicial da Prestação de Serviços:",
          "Data Final da Prestação de Serviços:",
          "Período de Prestação de Serviços:",
          "Número de Consumidores:",
          "Valor Total:",
          "Base de Cálculos do ICMS - Total:",
          "Valor do ICMS - Total:",
          "Prestações Isentas - Total:",
          "Valor Total que Não Confira Débito ou Crédito do ICMS:",
          "Observação:"}},
        // The two constants of record 77 leave no trace line.
        {&qv::Registro77,
         valid77,
         36,
         {},
         {"REGISTRO 77",
          "CNPJ do Tomador:",
          "Modelo:",
          "Série:",
          "Subsérie:",
          "Número:",
          "CFOP:",
          "Número do Item:",
          "Código do Serviço:",
          "Quantidade:",
          "Valor do Serviço:",
          "Valor do Desconto/Despesa:",
          "Base de Cálculos do ICMS:",
          "Alíquota do ICMS:",
          "CNPJ da Operadora de Destino:",
          "Inscrição Estadual:",
          "Data de Emissão/Recebimento:",
          "UF:",
          "Tipo de Receita:",
          "Inscrição Estadual do Participante:"}},
    };
    // Each case needs a session that has never seen records 10 and 11, because only then is the
    // otherwise valid record rejected and its trace written.
    for (const Case& c : cases) {
        qv::Sessao fresh;
        // The swap leaves the used session in fresh, which is destroyed at the end of the
        // iteration, so the member s starts empty before open() is called.
        std::swap(s, fresh);
        open(); // without records 10 and 11 the record is rejected and its trace reported
        ASSERT_EQ(call(*c.layout, c.fields), -1) << c.layout->tipo();
        // The header line is expected as written, without padding.
        std::vector<std::string> expected = {c.labels.front()};
        for (std::size_t i = 1; i < c.labels.size(); ++i) {
            const auto own = c.ownWidth.find(i - 1);
            // Conversion comes before padding, so "Inscrição Estadual:" counts each accented
            // letter as one byte; measured in UTF-8 it would come out two blanks short.
            std::string label = cp(c.labels[i]);
            // Padding only widens a label: a label longer than its width, such as the long label
            // of record 76, is expected as it is and never cut.
            label.resize(std::max(label.size(), own == c.ownWidth.end() ? c.width : own->second), ' ');
            expected.push_back(label);
        }
        EXPECT_EQ(lastTraceLabels(), expected) << c.layout->tipo();
    }
}

// In records 70 and 76 the situation field decides which checks run. N and E run all of them. S, X
// and D for record 70, and S and D for record 76, skip every check and write the line. Any other
// value, lowercase included, yields only error -7.
TEST_F(RecordTest, SituationGatesTheChecksOfRecords70And76) {
    struct Case {
        const qv::Layout* layout;
        std::vector<std::string> fields;
        NomeCampo campo;
        const char* situacao;
        // An empty list means the record is accepted and its line is written, so the case checks
        // the SEF line instead of the errors.
        std::vector<std::string> errors; // none: the line is written
    };
    // Every other check would fail, and no record 10 or 11 exists: only the situation decides.
    const auto wrong70 = with(valid70, {{qv::C70::cnpjEmitente, "123"},
                                        {qv::C70::dataEmissaoUtilizacao, "32/01/2005"},
                                        {qv::C70::uf, "XX"},
                                        {qv::C70::modelo, "03"},
                                        {qv::C70::cfop, "5100"},
                                        {qv::C70::cifFob, "3"},
                                        {qv::C70::dataOperacao, "31/02/2005"}});
    // Every field changed here fails its own check, so a situation that runs the checks produces
    // the full list all76.
    const auto wrong76 = with(valid76, {{qv::C76::cnpjTomador, "123"},
                                        {qv::C76::modelo, "03"},
                                        {qv::C76::numero, ""},
                                        {qv::C76::cfop, "5100"},
                                        {qv::C76::dataEmissaoRecebimento, "32/01/2005"},
                                        {qv::C76::ufRemetente, "XX"},
                                        {qv::C76::dataInicialPrestacaoServicos, "31/02/2005"},
                                        {qv::C76::dataFinalPrestacaoServicos, "32/12/2004"}});
    // The invalid dates take the value 0, which lies within the empty period: no period message.
    const std::vector<std::string> all70 = {
        "-1   Data de Emissão/Utilização Inválida (AAAAMMDD) :: 20050132",
        "-2   CNPJ ou CPF Inválido :: 00000000000123",
        "-4   Unidade da Federação Inválida :: XX",
        "-5   Código de Modelo de Documento Fiscal Inválido :: 03",
        "-6   Modalidade do Frete (CIF/FOB) Inválida :: 3",
        "-9   Data de Emissão do Documento Inválida (AAAAMMDD) :: 20050231",
        "-10  Código Fiscal de Operações e Prestações(CFOP) Inválido :: 5100",
        "-11  Função Registro10 não foi chamada",
        "-12  Função Registro11 não foi chamada",
    };
    // The codes step from -6 to -9 because the error numbers of record 76 differ from those of
    // record 70; the empty number shows as ten zeros, its padded form.
    const std::vector<std::string> all76 = {
        "-1   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: 20050132",
        "-2   CNPJ ou CPF Inválido :: 00000000000123",
        "-4   Unidade da Federação do Tomador Inválida :: XX",
        "-5   Código de Modelo de Documento Fiscal Inválido :: 03",
        "-6   Número da Nota Fiscal Inválido :: 0000000000",
        "-9   Código Fiscal de Operações e Prestações(CFOP) Inválido :: 5100",
        "-10  Data Inicial da Prestação do Serviço Inválida (AAAAMMDD) :: 20050231",
        "-11  Data Final da Prestação do Serviço Inválida (AAAAMMDD) :: 20041232",
        "-12  Função Registro10 não foi chamada",
        "-13  Função Registro11 não foi chamada",
    };
    // For record 70, cases run through every situation letter that is accepted, then an unknown
    // letter, a lowercase letter and the empty value; record 76 is tried only with the letters
    // listed.
    const std::vector<Case> cases = {
        {&qv::Registro70, wrong70, qv::C70::situacaoNotaFiscal, "N", all70},
        {&qv::Registro70, wrong70, qv::C70::situacaoNotaFiscal, "E", all70},
        {&qv::Registro70, wrong70, qv::C70::situacaoNotaFiscal, "S", {}},
        {&qv::Registro70, wrong70, qv::C70::situacaoNotaFiscal, "X", {}},
        {&qv::Registro70, wrong70, qv::C70::situacaoNotaFiscal, "D", {}},
        {&qv::Registro70,
         wrong70,
         qv::C70::situacaoNotaFiscal,
         "Z",
         {"-7   Situação do Documento Fiscal quanto ao Cancelamento Inválida :: Z"}},
        {&qv::Registro70,
         wrong70,
         qv::C70::situacaoNotaFiscal,
         "n",
         {"-7   Situação do Documento Fiscal quanto ao Cancelamento Inválida :: n"}},
        {&qv::Registro70,
         wrong70,
         qv::C70::situacaoNotaFiscal,
         "",
         {"-7   Situação do Documento Fiscal quanto ao Cancelamento Inválida ::  "}},
        {&qv::Registro76, wrong76, qv::C76::situacaoNotaFiscal, "N", all76},
        {&qv::Registro76, wrong76, qv::C76::situacaoNotaFiscal, "E", all76},
        {&qv::Registro76, wrong76, qv::C76::situacaoNotaFiscal, "S", {}},
        {&qv::Registro76, wrong76, qv::C76::situacaoNotaFiscal, "D", {}},
        {&qv::Registro76,
         wrong76,
         qv::C76::situacaoNotaFiscal,
         "Q",
         {"-7   Situação da Nota Fiscal quanto ao Cancelamento Inválida :: Q"}},
    };
    // A fresh session per case keeps records 10 and 11 missing and keeps each block separate, so
    // lastErrors() only sees this call.
    for (const Case& c : cases) {
        qv::Sessao fresh;
        std::swap(s, fresh);
        open();
        const int result = call(*c.layout, with(c.fields, {{c.campo, c.situacao}}));
        EXPECT_EQ(result, c.errors.empty() ? 0 : -1) << c.layout->tipo() << " " << c.situacao;
        if (c.errors.empty()) {
            // In both layouts the situation field sits at position 126, index 125, so one offset
            // serves both records; the line holds the given letter even though every other field
            // is wrong.
            EXPECT_EQ(lastSefLine().substr(125, 1), c.situacao) << c.layout->tipo();
        } else {
            EXPECT_EQ(lastErrors(), c.errors) << c.layout->tipo() << " " << c.situacao;
        }
    }
}

// With the header of January 2005, dates from 01/01/2005 to 31/01/2005 inclusive pass; any other
// date adds a period error, and the message repeats the date as AAAAMMDD and the period.
TEST_F(RecordTest, DocumentDatesAgainstThePeriod) {
    struct Case {
        const qv::Layout* layout;
        std::vector<std::string> fields;
        std::vector<std::string> errors;
    };
    // Both parts are shared by all the period messages: each code and label is followed by
    // outside, then the date, then period.
    const std::string outside = " :: A Data está fora do período indicado no Registro10 :: Data: ";
    const std::string period = " Período: de 01/01/2005 até 31/01/2005";
    // The two first cases show that both ends of the month lie inside the period.
    const std::vector<Case> cases = {
        {&qv::Registro70, with(valid70, {{qv::C70::dataEmissaoUtilizacao, "01/01/2005"}}), {}},
        {&qv::Registro70, with(valid70, {{qv::C70::dataEmissaoUtilizacao, "31/01/2005"}}), {}},
        {&qv::Registro70,
         with(valid70, {{qv::C70::dataEmissaoUtilizacao, "01/02/2005"}}),
         {"-8   Data de Emissão/Utilização Inválida (AAAAMMDD)" + outside + "20050201" + period}},
        // An invalid date takes the value 0, before the period.
        {&qv::Registro70,
         with(valid70, {{qv::C70::dataEmissaoUtilizacao, "32/01/2005"}}),
         {"-1   Data de Emissão/Utilização Inválida (AAAAMMDD) :: 20050132",
          "-8   Data de Emissão/Utilização Inválida (AAAAMMDD)" + outside + "20050132" + period}},
        {&qv::Registro71,
         with(valid71, {{qv::C71::dataEmissaoConhecimento, "31/12/2004"},
                        {qv::C71::dataEmissaoNotaFiscal, "01/02/2005"}}),
         {"-13  Data de Emissão/Conhecimento Inválida (AAAAMMDD)" + outside + "20041231" + period,
          "-14  Data de Emissão da Nota Fiscal Inválida (AAAAMMDD)" + outside + "20050201" + period}},
        {&qv::Registro76,
         with(valid76, {{qv::C76::dataEmissaoRecebimento, "31/12/2004"}}),
         {"-8   Data de Emissão/Recebimento Inválida (AAAAMMDD)" + outside + "20041231" + period}},
        // Record 77 has no period check.
        {&qv::Registro77, with(valid77, {{qv::C77::dataEmissaoRecebimento, "15/03/2005"}}), {}},
    };
    // One session serves all cases: accepted records stay in the file, but every check reads only
    // the block of the latest call.
    openWithHeader();
    for (const Case& c : cases) {
        const int result = call(*c.layout, c.fields);
        // Field 2 (from 0) is printed only to tell the cases apart when one fails.
        EXPECT_EQ(result, c.errors.empty() ? 0 : -1) << c.layout->tipo() << " " << c.fields[2];
        EXPECT_EQ(lastErrors(), c.errors) << c.layout->tipo() << " " << c.fields[2];
    }
}

// An empty or zero date in an optional field is written as eight zeros at its position, while a
// date that cannot exist is still reported. Position counts from 1, so the line is read from
// position - 1.
TEST_F(RecordTest, TransportOptionalDates) {
    struct Case {
        const qv::Layout* layout;
        std::vector<std::string> fields;
        NomeCampo field;
        const char* value;
        std::size_t position; // of the date in the line, from 1
        std::string error;    // empty: the line is written
    };
    // The positions follow from the widths in the first test: the date of the operation in record
    // 70 and the start date in record 76 both come after 126 and 140 bytes.
    const std::vector<Case> cases = {
        {&qv::Registro70, valid70, qv::C70::dataOperacao, "", 127, ""},
        {&qv::Registro70, valid70, qv::C70::dataOperacao, "0", 127, ""},
        {&qv::Registro70, valid70, qv::C70::dataOperacao, "31/02/2005", 127,
         "-9   Data de Emissão do Documento Inválida (AAAAMMDD) :: 20050231"},
        {&qv::Registro76, valid76, qv::C76::dataInicialPrestacaoServicos, "", 141, ""},
        {&qv::Registro76, valid76, qv::C76::dataFinalPrestacaoServicos, "", 149, ""},
        {&qv::Registro76, valid76, qv::C76::dataInicialPrestacaoServicos, "30/02/2005", 141,
         "-10  Data Inicial da Prestação do Serviço Inválida (AAAAMMDD) :: 20050230"},
        {&qv::Registro76, valid76, qv::C76::dataFinalPrestacaoServicos, "00/01/2005", 149,
         "-11  Data Final da Prestação do Serviço Inválida (AAAAMMDD) :: 20050100"},
        {&qv::Registro77, valid77, qv::C77::dataEmissaoRecebimento, "", 141, ""},
        {&qv::Registro77, valid77, qv::C77::dataEmissaoRecebimento, "32/01/2005", 141,
         "-5   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: 20050132"},
    };
    // The header is written so that only the optional date under test can fail a call.
    openWithHeader();
    for (const Case& c : cases) {
        // Only one field is replaced per case, so a failing call must come from the value given.
        const int result = call(*c.layout, with(c.fields, {{c.field, c.value}}));
        EXPECT_EQ(result, c.error.empty() ? 0 : -1) << c.layout->tipo() << " " << c.field << " " << c.value;
        if (c.error.empty()) {
            EXPECT_EQ(lastSefLine().substr(c.position - 1, 8), "00000000")
                << c.layout->tipo() << " " << c.field;
        } else {
            EXPECT_EQ(lastErrors(), std::vector<std::string>{c.error}) << c.layout->tipo() << " " << c.field;
        }
    }
}

// Record 71 rejects a payer whose CNPJ (-5) or state registration (-8) equals that of the
// sender/receiver. The values are compared after formatting, so punctuation does not tell them
// apart, and two empty values count as equal.
TEST_F(RecordTest, Registro71PayerAndSenderMustDiffer) {
    struct Case {
        Mudancas changes;
        std::vector<std::string> errors;
    };
    const std::string cnpjs = "-5   CNPJ deve ser diferente do CNPJ do Destinatário/Remetente";
    const std::string inscricoes =
        "-8   Inscrição Estadual do Tomador deve ser diferente da Inscrição Estadual do "
        "Destinatário/Remetente";
    // In valid71 the payer has CNPJ 10456237000135 and registration 0123456-78, so each case only
    // needs to set the other side to the same value.
    const std::vector<Case> cases = {
        {{{qv::C71::cnpjRemetenteDestinatario, "10456237000135"}}, {cnpjs}},
        // The formatted identifiers are compared.
        {{{qv::C71::cnpjTomador, "10.456.237/0001-35"},
          {qv::C71::cnpjRemetenteDestinatario, "10456237000135"}},
         {cnpjs}},
        {{{qv::C71::cnpjTomador, ""}, {qv::C71::cnpjRemetenteDestinatario, ""}}, {cnpjs}},
        {{{qv::C71::inscricaoEstadualTomador, "ISENTO"},
          {qv::C71::inscricaoEstadualRemetenteDestinatario, "ISENTO"}},
         {inscricoes}},
        {{{qv::C71::inscricaoEstadualTomador, ""}, {qv::C71::inscricaoEstadualRemetenteDestinatario, ""}},
         {inscricoes}},
        {{{qv::C71::inscricaoEstadualTomador, "0123456-78"},
          {qv::C71::inscricaoEstadualRemetenteDestinatario, "012345678"}},
         {inscricoes}},
        {{{qv::C71::cnpjTomador, "07654321000159"},
          {qv::C71::inscricaoEstadualTomador, "ISENTO"},
          {qv::C71::cnpjRemetenteDestinatario, "10456237000135"},
          {qv::C71::inscricaoEstadualRemetenteDestinatario, "0123456-78"}},
         {}},
    };
    // With the header present, the period and the missing header produce no messages, so each list
    // holds only the comparison errors.
    openWithHeader();
    for (const Case& c : cases) {
        const int result = call(qv::Registro71, with(valid71, c.changes));
        // PrintToString uses the operator<< of NomeCampo, so a failing case is shown as "campo N"
        // with the value given.
        EXPECT_EQ(result, c.errors.empty() ? 0 : -1) << ::testing::PrintToString(c.changes);
        EXPECT_EQ(lastErrors(), c.errors) << ::testing::PrintToString(c.changes);
    }
}

// Without records 10 and 11, every changed field fails its own check. The list gives the order of
// the messages, which is not the order of the fields. Without a period no period messages appear,
// and the two payer comparisons pass.
TEST_F(RecordTest, Registro71ReportsEveryCheckInOrder) {
    open();
    const auto fields = with(valid71, {{qv::C71::cnpjTomador, "123"},
                                       {qv::C71::dataEmissaoConhecimento, "32/01/2005"},
                                       {qv::C71::ufTomador, "XX"},
                                       {qv::C71::modeloConhecimento, "99"},
                                       {qv::C71::ufRemetenteDestinatario, "YY"},
                                       {qv::C71::cnpjRemetenteDestinatario, "07654321000158"},
                                       {qv::C71::dataEmissaoNotaFiscal, "31/04/2005"},
                                       {qv::C71::modelo, "3"}});
    // The sender's CNPJ differs from the valid one of valid53 only in its last digit and is
    // rejected as -4.
    EXPECT_EQ(call(qv::Registro71, fields), -1);
    // The model "3" is shown padded to "3 ", its width of two; the model of the conhecimento gets
    // message -12.
    EXPECT_EQ(lastErrors(), (std::vector<std::string>{
                                "-1   Data de Emissão/Conhecimento Inválida (AAAAMMDD) :: 20050132",
                                "-2   Data de Emissão da Nota Fiscal Inválida (AAAAMMDD) :: 20050431",
                                "-3   CNPJ ou CPF Inválido :: 00000000000123",
                                "-4   CNPJ ou CPF do Remetente/Destinatário Inválido :: 07654321000158",
                                "-9   Unidade da Federação do Tomador Inválida :: XX",
                                "-10  Unidade da Federação do Remetente/ Destinatário Inválida :: YY",
                                "-11  Código de Modelo de Documento Fiscal Inválido :: 3 ",
                                "-12  Código de Modelo do Conhecimento :: 99",
                                "-15  Função Registro10 não foi chamada",
                                "-16  Função Registro11 não foi chamada",
                            }));
}

// The invoice number of record 76 must not be zero: an empty value, "0" and ten zeros all pad to
// "0000000000" and give error -6, while any other number of up to ten digits is written.
TEST_F(RecordTest, Registro76NumberMustNotBeZero) {
    struct Case {
        const char* numero;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"", "-6   Número da Nota Fiscal Inválido :: 0000000000"},
        {"0", "-6   Número da Nota Fiscal Inválido :: 0000000000"},
        {"0000000000", "-6   Número da Nota Fiscal Inválido :: 0000000000"},
        {"1", ""},
        {"9999999999", ""},
    };
    openWithHeader();
    for (const Case& c : cases) {
        const int result = call(qv::Registro76, with(valid76, {{qv::C76::numero, c.numero}}));
        EXPECT_EQ(result, c.error.empty() ? 0 : -1) << c.numero;
        if (c.error.empty()) {
            // Bytes 37 to 51 hold the ten-digit number, CFOP 1303 and the zero filler; for "1"
            // this is "0000000001" + "1303" + "0".
            EXPECT_EQ(lastSefLine().substr(36, 15), rep(10 - std::string(c.numero).size(), '0') + c.numero +
                                                        "1303"
                                                        "0")
                << c.numero;
        } else {
            EXPECT_EQ(lastErrors(), std::vector<std::string>{c.error}) << c.numero;
        }
    }
}

// Like record 71, every changed field fails without records 10 and 11, and the messages come out
// in the core's fixed order. Short codes show in their padded forms, item "0" as "000" and type of
// revenue "7" as "07".
TEST_F(RecordTest, Registro77ReportsEveryCheckInOrder) {
    open();
    const auto fields = with(valid77, {{qv::C77::cnpjTomador, "123"},
                                       {qv::C77::modelo, "03"},
                                       {qv::C77::cfop, "5100"},
                                       {qv::C77::numeroItem, "0"},
                                       {qv::C77::cnpjOperadoraDestino, "56123456000102"},
                                       {qv::C77::dataEmissaoRecebimento, "32/01/2005"},
                                       {qv::C77::uf, "XX"},
                                       {qv::C77::tipoReceita, "7"}});
    EXPECT_EQ(call(qv::Registro77, fields), -1);
    // Both CNPJs use the same message text, so only the codes -1 and -2 tell the payer from the
    // destination operator.
    EXPECT_EQ(lastErrors(), (std::vector<std::string>{
                                "-1   CNPJ ou CPF Inválido :: 00000000000123",
                                "-2   CNPJ ou CPF Inválido :: 56123456000102",
                                "-3   Código de Modelo de Documento Fiscal Inválido :: 03",
                                "-4   Número de Ordem do Item na Nota Fiscal Inválido :: 000",
                                "-5   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: 20050132",
                                "-7   Unidade da Federação do Tomador Inválida :: XX",
                                "-8   Código da Identificação do Tipo de Receita Inválida :: 07",
                                "-9   Código Fiscal de Operações e Prestações(CFOP) Inválido :: 5100",
                                "-10  Função Registro10 não foi chamada",
                                "-11  Função Registro11 não foi chamada",
                            }));
}

// A record written after a type that should follow it is still written, but its block gets an
// order observation and the counters of its index record both. Record 71 after a record 74 breaks
// the order. Records 76 and 77 after 75 do not.
TEST_F(RecordTest, TransportOrderObservationFollowsTheWrittenTypes) {
    // The message is expected with its leading tab, as lastObservations() returns it.
    const std::string quebra = "\tQuebra de sequência conforme Lógica de Ordenação Inter-Registros.";
    openWithHeader();
    ASSERT_EQ(call(qv::Registro70, valid70), 0);
    // An inventory item written before the transport invoices puts record 71 out of order.
    ASSERT_EQ(
        call(qv::Registro74, {"31/01/2005", "PROD001", "1,000", "1,00", "1", "", "", "", "1", "1,00", ""}),
        0);
    ASSERT_EQ(call(qv::Registro71, valid71), 0);
    EXPECT_EQ(lastObservations(), std::vector<std::string>{quebra});
    // Each index counts observations and written lines separately, so one observation and one
    // written line both count 1.
    EXPECT_EQ(s.entrada(qv::Indice::r71).observacoes, 1);
    EXPECT_EQ(s.entrada(qv::Indice::r71).gravados, 1);
    // Records 76 and 77 come after 74 and 75.
    ASSERT_EQ(call(qv::Registro75, {"01/01/2005", "31/01/2005", "PROD001", "", "Produto", "UN", "000", "", "",
                                    "", "", "", ""}),
              0);
    ASSERT_EQ(call(qv::Registro76, valid76), 0);
    ASSERT_EQ(call(qv::Registro77, valid77), 0);
    // lastBlock() covers only the call to Registro77; an empty block shows that the accepted call
    // added neither errors nor observations.
    EXPECT_TRUE(lastBlock().empty());
    // The counters of records 76 and 77 show that neither call added an observation, which the
    // block of 77 alone could not show for 76.
    EXPECT_EQ(s.entrada(qv::Indice::r76).observacoes, 0);
    EXPECT_EQ(s.entrada(qv::Indice::r77).observacoes, 0);
}
