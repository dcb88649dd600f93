// Records 60M, 60A, 60D and 61.
#include "records/record_fixture.hpp"

#include <algorithm>
#include <map>

using namespace qvtest;

namespace {

// Fields in the order of the 60M line. Amounts use a comma for decimals and dots for thousands,
// and come out as digits only: "12.345,67" becomes 1234567 zero-padded to 16, and "975.308,65"
// becomes 0000097530865 in 13.
const std::vector<std::string> valid60M = {
    "05/01/2005", "BE050975610000012345", "1",          "2D",        "1200",     "1350", "45", "0",
    "12.345,67",  "987.654,32",           "975.308,65", "12.345,67", "1.234,57", "0"};

// Date, serial number, the code "1700" written as given, then an amount: "1.000,00" turns into
// 100000, padded to the 12 digits of 000000100000.
const std::vector<std::string> valid60A = {"05/01/2005", "BE050975610000012345", "1700", "1.000,00"};

// The quantity keeps three decimals ("2,000" gives 2000 in 13 digits) and the product code is
// blank-padded to 14; the date 05/01/2005 lies inside the header's period.
const std::vector<std::string> valid60D = {
    "05/01/2005", "BE050975610000012345", "PROD001", "2,000", "20,00", "20,00", "1700", "3,40"};

// An empty subseries becomes two blanks, the series "D" is blank-padded to three, the order
// numbers 101 and 150 are zero-padded to six, and "17,00" becomes the rate 1700.
const std::vector<std::string> valid61 = {"06/01/2005", "02",       "D",        "",       "101",
                                          "150",        "2.500,00", "2.500,00", "425,00", "0,00",
                                          "0,00",       "17,00",    "LANC61",   "5102",   "0"};

// Tail of each period message once openWithHeader has set the period; with open() alone the
// messages stop at " Período: ", as the last test shows.
const std::string periodo = " Período: de 01/01/2005 até 31/01/2005";

// The period message of records 60 and 61, with its number.
std::string foraDoPeriodo(const char* numero, const std::string& data) {
    // numero comes already padded, such as "-4   ", so foraDoPeriodo("-2   ", "20050105") gives
    // the text the in-order test expects before its period tail.
    return std::string(numero) +
           "Data de Emissão Inválida (AAAAMMDD) :: A Data está fora do período indicado no "
           "Registro10 :: Data: " +
           data;
}

} // namespace

TEST_F(RecordTest, CashRegisterLinesFollowTheLayout) {
    // Unlike open(), which leaves records 10 and 11 missing and makes each record report them,
    // this sets the period 01/01/2005 to 31/01/2005 that the accepted lines need.
    openWithHeader();
    // ASSERT rather than EXPECT: after a refusal lastSefLine would still be the previous line, and
    // printing lastErrors shows why the record was refused.
    ASSERT_EQ(call(qv::Registro60M, valid60M), 0) << ::testing::PrintToString(lastErrors());
    // Date, serial number (20), equipment (3), model, three counters (6), restarts (3), revenue and
    // grand total (16), 37 blanks, initial grand total, net sales, ICMS (13), observation (5).
    EXPECT_EQ(lastSefLine(), "60M"
                             "20050105"
                             "BE050975610000012345"
                             "001"
                             "2D"
                             "001200"
                             "001350"
                             "000045"
                             "000"
                             "0000000001234567"
                             "0000000098765432" +
                                 rep(37, ' ') +
                                 "0000097530865"
                                 "0000001234567"
                                 "0000000123457"
                                 "00000");
    // 3+8+20+3+2+6+6+6+3+16+16 is 89; 37 blanks and 13+13+13+5 bring it to 170.
    EXPECT_EQ(lastSefLine().size(), 170u);
    // Position 89 is where the 37 blanks start, right after the two 16-digit totals.
    EXPECT_EQ(lastSefLine().substr(89, 37), rep(37, ' '));

    ASSERT_EQ(call(qv::Registro60A, valid60A), 0) << ::testing::PrintToString(lastErrors());
    EXPECT_EQ(lastSefLine(), "60A"
                             "20050105"
                             "BE050975610000012345"
                             "1700"
                             "000000100000" +
                                 rep(79, ' '));
    // 3+8+20+4+12 is 47, so 79 blanks pad the line to 126.
    EXPECT_EQ(lastSefLine().size(), 126u);

    ASSERT_EQ(call(qv::Registro60D, valid60D), 0) << ::testing::PrintToString(lastErrors());
    // Date, serial number, product (14), quantity (13), value and base (16), rate (4), ICMS (13).
    EXPECT_EQ(lastSefLine(), "60D"
                             "20050105"
                             "BE050975610000012345"
                             "PROD001       "
                             "0000000002000"
                             "0000000000002000"
                             "0000000000002000"
                             "1700"
                             "0000000000340" +
                                 rep(19, ' '));
    // 3+8+20+14+13+16+16+4+13 is 107, and 19 blanks make 126, the same length as 60A.
    EXPECT_EQ(lastSefLine().size(), 126u);

    ASSERT_EQ(call(qv::Registro61, valid61), 0) << ::testing::PrintToString(lastErrors());
    // 28 blanks, date, model, series (3), subseries (2), first and last numbers (6), four amounts
    // (13, 13, 12, 13), the rest (13), rate (4), one blank, entry code (12), CFOP, observation (5).
    EXPECT_EQ(lastSefLine(), "61" + rep(28, ' ') +
                                 "20050106"
                                 "02"
                                 "D  "
                                 "  "
                                 "000101"
                                 "000150"
                                 "0000000250000"
                                 "0000000250000"
                                 "000000042500"
                                 "0000000000000"
                                 "0000000000000"
                                 "1700"
                                 " "
                                 "LANC61      "
                                 "5102"
                                 "00000");
    // 30 leading characters, then 8+2+3+2+6+6 and the amounts 13+13+12+13+13 reach 121; rate,
    // blank, code, CFOP and observation add 4+1+12+4+5, for 147.
    EXPECT_EQ(lastSefLine().size(), 147u);
    EXPECT_EQ(lastSefLine().substr(0, 30), "61" + rep(28, ' '));
    // Index 125 is the single blank between the rate (121 to 124) and the entry code.
    EXPECT_EQ(lastSefLine()[125], ' ');
    // None of the four records drew an error or an observation, so the error report stays empty.
    EXPECT_TRUE(errorReport().empty());
    // The three subtypes are counted together under r60, so three lines there and one under r61.
    EXPECT_EQ(s.entrada(qv::Indice::r60).gravados, 3);
    EXPECT_EQ(s.entrada(qv::Indice::r61).gravados, 1);
}

TEST_F(RecordTest, CashRegisterTracesPadTheirLabels) {
    // One layout, its fields, and only the trace lines worth pinning, picked by index.
    struct Case {
        const qv::Layout* layout;
        std::vector<std::string> fields;
        std::map<std::size_t, std::string> lines; // lines of the block by number, in UTF-8
    };
    // Padding counts characters, not UTF-8 bytes: "Número de Série de Fabricação:" has 30
    // characters plus 13 blanks, giving 43. 60A and 60D pad to 31 and record 61 pads to 55, for
    // example "Data de Emissão:" with 16 characters plus 39 blanks.
    const std::vector<Case> cases = {
        // The date's label is padded to 17, the others to 43, the filler included.
        {&qv::Registro60M,
         valid60M,
         {{1, "REGISTRO 60 SUBTIPO: M"},
          {2, "\tData de Emissão: \t05/01/2005 -> 05012005"},
          {3, "\tNúmero de Série de Fabricação:" + rep(13, ' ') +
                  "\tBE050975610000012345 -> BE050975610000012345"},
          {12, "\tBrancos:" + rep(35, ' ') + "\t -> " + rep(37, ' ')},
          {13, "\tGrande Total Inicial:" + rep(22, ' ') + "\t975.308,65 -> 0000097530865"}}},
        {&qv::Registro60A,
         valid60A,
         {{1, "REGISTRO 60 SUBTIPO: A"},
          {2, "\tData de Emissão: \t05/01/2005 -> 05012005"},
          {3, "\tNúmero de Série de Fabricação: \tBE050975610000012345 -> BE050975610000012345"},
          {6, "\tBrancos:" + rep(23, ' ') + "\t -> " + rep(79, ' ')}}},
        {&qv::Registro60D,
         valid60D,
         {{1, "REGISTRO 60 SUBTIPO: D"},
          {2, "\tData de Emissão:" + rep(15, ' ') + "\t05/01/2005 -> 05012005"}}},
        // The second filler is the first one formatted again: 14 blanks before formatting.
        {&qv::Registro61,
         valid61,
         {{1, "REGISTRO 61"},
          {2, "\tBrancos:" + rep(47, ' ') + "\t -> " + rep(14, ' ')},
          {3, "\tBrancos:" + rep(47, ' ') + "\t" + rep(14, ' ') + " -> " + rep(14, ' ')},
          {4, "\tData de Emissão:" + rep(39, ' ') + "\t06/01/2005 -> 06012005"},
          {16, "\tBranco:" + rep(48, ' ') + "\t ->  "},
          {17, "\tCódigo de Lançamento Associado à Operação:" + rep(13, ' ') + "\tLANC61 -> LANC61      "}}},
    };
    open(); // no record 10: every record is rejected and its trace reported
    for (const Case& c : cases) {
        // Each record is refused for lack of record 10, so each call leaves a trace block to
        // inspect.
        ASSERT_EQ(call(*c.layout, c.fields), -1);
        const auto lines = crlfLines(lastBlock());
        for (const auto& [n, expected] : c.lines) {
            ASSERT_LT(n, lines.size()) << c.layout->tipo();
            // cp turns the UTF-8 expectation into the Windows-1252 bytes the trace is written in.
            EXPECT_EQ(lines[n], cp(expected)) << c.layout->tipo() << " line " << n;
        }
    }
}

// Six calls to the three 60 subtypes: five written, one refused for day 32, no observation, total
// 6; 1 error in 6 gives the 16,67%.
TEST_F(RecordTest, Record60SubtypesShareOneStatisticsLine) {
    openWithHeader();
    ASSERT_EQ(call(qv::Registro60M, valid60M), 0);
    ASSERT_EQ(call(qv::Registro60A, valid60A), 0);
    // "F" in place of the rate is accepted, so a third 60 line is written.
    ASSERT_EQ(call(qv::Registro60A, with(valid60A, {{qv::C60A::situacaoTributariaAliquota, "F"}})), 0);
    EXPECT_EQ(call(qv::Registro60A, with(valid60A, {{qv::C60A::dataEmissao, "32/01/2005"}})), -1);
    ASSERT_EQ(call(qv::Registro60D, valid60D), 0);
    // A 60M dated later than the 60D before it is accepted and becomes the fifth line.
    ASSERT_EQ(call(qv::Registro60M, with(valid60M, {{qv::C60M::dataEmissao, "06/01/2005"}})), 0);
    // The log with the per-record statistics is read only after the session is finished.
    qv::Finaliza_SEF(s);

    const auto log = crlfLines(readFile(dir.path() / "Log.txt"));
    std::vector<std::string> rows;
    // rfind at position 0 keeps lines that start with "Registro 6"; a 61 row would match too, but
    // none is written here, so a single row shows the subtypes share one line.
    std::copy_if(log.begin(), log.end(), std::back_inserter(rows),
                 [](const std::string& l) { return l.rfind("Registro 6", 0) == 0; });
    EXPECT_EQ(rows, std::vector<std::string>{"Registro 60\t5\t0\t1\t16,67%\t6"});
}

TEST_F(RecordTest, Record60IsOutOfOrderOnlyAfterRecord61) {
    openWithHeader();
    ASSERT_EQ(call(qv::Registro60M, valid60M), 0);
    ASSERT_EQ(call(qv::Registro60D, valid60D), 0);
    // Subtypes share one order index: a 60M after a 60D is in order.
    ASSERT_EQ(call(qv::Registro60M, valid60M), 0);
    // An empty block means the 60M drew neither an error nor an observation.
    EXPECT_TRUE(lastBlock().empty());
    ASSERT_EQ(call(qv::Registro61, valid61), 0);
    EXPECT_TRUE(lastBlock().empty());
    // The 60A after a 61 breaks the order but is still written; only an observation marks it.
    ASSERT_EQ(call(qv::Registro60A, valid60A), 0);
    EXPECT_EQ(lastObservations(), std::vector<std::string>{
                                      "\tQuebra de sequência conforme Lógica de Ordenação Inter-Registros."});
    EXPECT_EQ(s.entrada(qv::Indice::r60).observacoes, 1);
    // 60M, 60D, 60M and 60A: four lines in r60, one of them with the observation.
    EXPECT_EQ(s.entrada(qv::Indice::r60).gravados, 4);
    // The 61 itself follows the 60 lines in order and draws nothing.
    EXPECT_EQ(s.entrada(qv::Indice::r61).observacoes, 0);
}

TEST_F(RecordTest, CashRegisterCountersMayBeEqualButNotDescending) {
    // Equal start and end counters are accepted; this text appears only when the start is larger.
    const std::string contador60M =
        "-3   Contador de Ordem de Operação no Inicio do Dia deve ser Menor que o Contador de Fim de Dia";
    // Appears when the initial order number is above the final one; the text is compared as
    // written.
    const std::string ordem61 =
        "-3   Número de Ordem de Documento Fiscal de mesmo Modelo, Série e Subsérie no Inicio "
        "do Dia deve ser Maior que o Número de Fim de Dia";
    // Each case sets a start field and an end field and lists the expected errors; an empty list
    // means the record is accepted.
    struct Case {
        const qv::Layout* layout;
        std::vector<std::string> fields;
        NomeCampo campoInicio;
        NomeCampo campoFim;
        const char* inicio;
        const char* fim;
        std::vector<std::string> errors;
    };
    // Three 60M cases (equal, descending, ascending), then three 61 cases; the last one gives "10"
    // unpadded to show that equal values pass too.
    const std::vector<Case> cases = {
        {&qv::Registro60M,
         valid60M,
         qv::C60M::numeroContadorInicioDia,
         qv::C60M::numeroContadorFinalDia,
         "1200",
         "1200",
         {}},
        {&qv::Registro60M,
         valid60M,
         qv::C60M::numeroContadorInicioDia,
         qv::C60M::numeroContadorFinalDia,
         "1201",
         "1200",
         {contador60M}},
        {&qv::Registro60M,
         valid60M,
         qv::C60M::numeroContadorInicioDia,
         qv::C60M::numeroContadorFinalDia,
         "1199",
         "1200",
         {}},
        {&qv::Registro61,
         valid61,
         qv::C61::numeroInicialOrdem,
         qv::C61::numeroFinalOrdem,
         "000010",
         "000009",
         {ordem61}},
        {&qv::Registro61,
         valid61,
         qv::C61::numeroInicialOrdem,
         qv::C61::numeroFinalOrdem,
         "000009",
         "000010",
         {}},
        {&qv::Registro61, valid61, qv::C61::numeroInicialOrdem, qv::C61::numeroFinalOrdem, "10", "10", {}},
    };
    openWithHeader();
    for (const Case& c : cases) {
        // with() replaces just the two counter fields in a copy of the valid fields.
        const int result = call(*c.layout, with(c.fields, {{c.campoInicio, c.inicio}, {c.campoFim, c.fim}}));
        EXPECT_EQ(result, c.errors.empty() ? 0 : -1) << c.layout->tipo() << " " << c.inicio << "/" << c.fim;
        // lastErrors is read only when a refusal is expected; accepted cases compare an empty list
        // with itself.
        EXPECT_EQ(c.errors.empty() ? std::vector<std::string>{} : lastErrors(), c.errors)
            << c.layout->tipo() << " " << c.inicio << "/" << c.fim;
    }
}

TEST_F(RecordTest, CashRegisterEmissionDateAndPeriod) {
    struct Case {
        const qv::Layout* layout;
        std::vector<std::string> fields;
        NomeCampo data;
        // The period message's number follows the checks before it: -4 in 60M and 61, after the
        // date, model and counter checks, and -2 in 60A and 60D, after the date check alone.
        const char* numeroPeriodo;
    };
    const std::vector<Case> layouts = {
        {&qv::Registro60M, valid60M, qv::C60M::dataEmissao, "-4   "},
        {&qv::Registro60A, valid60A, qv::C60A::dataEmissao, "-2   "},
        {&qv::Registro60D, valid60D, qv::C60D::dataEmissao, "-2   "},
        {&qv::Registro61, valid61, qv::C61::dataEmissao, "-4   "},
    };
    // Message for a date that does not parse, shown as eight digits after the separator.
    const std::string invalida = "-1   Data de Emissão Inválida (AAAAMMDD) :: ";
    openWithHeader();
    for (const Case& c : layouts) {
        // An empty date is invalid, and its value 0 lies before the period.
        EXPECT_EQ(call(*c.layout, with(c.fields, {{c.data, ""}})), -1);
        // An empty date shows as 00000000 in both messages, and the period check still runs after
        // the invalid-date one.
        EXPECT_EQ(lastErrors(),
                  (std::vector<std::string>{invalida + "00000000",
                                            foraDoPeriodo(c.numeroPeriodo, "00000000") + periodo}))
            << c.layout->tipo();
        // One day before 01/01/2005: only the period message, with the date as AAAAMMDD.
        EXPECT_EQ(call(*c.layout, with(c.fields, {{c.data, "31/12/2004"}})), -1);
        EXPECT_EQ(lastErrors(),
                  std::vector<std::string>{foraDoPeriodo(c.numeroPeriodo, "20041231") + periodo})
            << c.layout->tipo();
        // One day after 31/01/2005, refused the same way.
        EXPECT_EQ(call(*c.layout, with(c.fields, {{c.data, "01/02/2005"}})), -1);
        EXPECT_EQ(lastErrors(),
                  std::vector<std::string>{foraDoPeriodo(c.numeroPeriodo, "20050201") + periodo})
            << c.layout->tipo();
        // Both bounds belong to the period.
        EXPECT_EQ(call(*c.layout, with(c.fields, {{c.data, "01/01/2005"}})), 0) << c.layout->tipo();
        // 31/01/2005, the period's last day, is accepted like 01/01/2005.
        EXPECT_EQ(call(*c.layout, with(c.fields, {{c.data, "31/01/2005"}})), 0) << c.layout->tipo();
    }
}

// Every failing check is listed in one refusal, numbered by its position. A check that passes
// leaves its number unused: 60M jumps from -3 to -5 because its invalid date passes the period
// check (-4).
TEST_F(RecordTest, CashRegisterRecordsReportEveryCheckInOrder) {
    struct Case {
        const qv::Layout* layout;
        std::vector<std::string> fields;
        std::vector<std::string> errors;
    };
    // No record 10: the period is empty, so an invalid date (value 0) passes it and a valid one
    // does not.
    const std::vector<Case> cases = {
        {&qv::Registro60M,
         with(valid60M, {{qv::C60M::dataEmissao, "32/01/2005"},
                         {qv::C60M::modeloDocumentoFiscal, "2E"},
                         {qv::C60M::numeroContadorInicioDia, "1300"},
                         {qv::C60M::numeroContadorFinalDia, "1200"}}),
         {"-1   Data de Emissão Inválida (AAAAMMDD) :: 20050132",
          "-2   Código de Modelo de Documento Fiscal Inválido :: 2E",
          "-3   Contador de Ordem de Operação no Inicio do Dia deve ser Menor que o Contador de Fim de Dia",
          "-5   Função Registro10 não foi chamada", "-6   Função Registro11 não foi chamada"}},
        {&qv::Registro60A,
         valid60A,
         {foraDoPeriodo("-2   ", "20050105") + " Período: ", "-3   Função Registro10 não foi chamada",
          "-4   Função Registro11 não foi chamada"}},
        {&qv::Registro60D,
         with(valid60D, {{qv::C60D::dataEmissao, "00/01/2005"}}),
         {"-1   Data de Emissão Inválida (AAAAMMDD) :: 20050100", "-3   Função Registro10 não foi chamada",
          "-4   Função Registro11 não foi chamada"}},
        {&qv::Registro61,
         with(valid61, {{qv::C61::dataEmissao, ""},
                        {qv::C61::modelo, "03"},
                        {qv::C61::numeroInicialOrdem, "10"},
                        {qv::C61::numeroFinalOrdem, "9"},
                        {qv::C61::cfop, "5100"}}),
         {"-1   Data de Emissão Inválida (AAAAMMDD) :: 00000000",
          "-2   Código de Modelo de Documento Fiscal Inválido :: 03",
          "-3   Número de Ordem de Documento Fiscal de mesmo Modelo, Série e Subsérie no Inicio do Dia deve "
          "ser "
          "Maior que o Número de Fim de Dia",
          "-5   Código Fiscal de Operações e Prestações(CFOP) Inválido :: 5100",
          "-6   Função Registro10 não foi chamada", "-7   Função Registro11 não foi chamada"}},
    };
    // open() without a header: the period is empty, so each record also reports records 10 and 11
    // as not called, and 60A's valid date fails the empty period with a message ending at "
    // Período: ".
    open();
    for (const Case& c : cases) {
        EXPECT_EQ(call(*c.layout, c.fields), -1) << c.layout->tipo();
        // 60D's day 00 is invalid and then passes the empty period, so its numbers go from -1 to
        // -3; record 61 likewise skips -4 before its CFOP message.
        EXPECT_EQ(lastErrors(), c.errors) << c.layout->tipo();
    }
}
