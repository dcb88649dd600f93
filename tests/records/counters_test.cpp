// Counts that lines carry in fields of fixed digits: record 88's sequence number (nine digits) and
// record 90's totals (eight). A count that does not fit is refused with a message that shows it,
// rather than written whole and shifting the line; the counts themselves are wide enough never to
// wrap. The session's counts are set near the limits directly, as a hundred million calls would.
#include "records/record_fixture.hpp"
#include "records/sample_records.hpp"

#include <cstdint>

using namespace qvtest;

// The last sequence number of nine digits is written; the one after it is refused under the
// number that follows the export's own messages, whatever their count.
TEST_F(RecordTest, Record88SequencePastNineDigitsIsRefused) {
    struct Case {
        const qv::Layout* layout;
        std::vector<std::string> fields;
        const char* numero; // the message's number, padded as the record's messages are
    };
    const std::vector<Case> cases = {
        {&qv::Registro88_S10_D00, {"2005/01", "N", "N", "N"}, "-6   "},
        {&qv::Registro88_S10_D40,
         {"10.456.237/0001-35", "0123456-78", "PE", "Fornecedor Alfa S/A", "01/01/2005", "31/12/2005", "1"},
         "-9   "},
        {&qv::Registro88_S20_D00, {"0", "0001", "1", "1.000,00", "2.000,00"}, "-8   "},
        {&qv::Registro88_S85_D00, {"1,00", "2,00", "3,00", "6,00"}, "-3   "},
        {&qv::Registro88_S35_D12, {"04", "2", "800,00", "96,00", "48,00"}, "-4   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout->subtipo);
        SCOPED_TRACE(c.layout->detalhe);
        s = qv::Sessao{};
        openWithHeader();
        qv::Estatistica& e = s.entrada(qv::Indice::r88);
        s.defineGravados(qv::Indice::r88, 999'999'998);
        ASSERT_EQ(call(*c.layout, c.fields), 0) << ::testing::PrintToString(lastErrors());
        EXPECT_EQ(lastSefLine().substr(0, 15), std::string("88999999999") + std::string(c.layout->subtipo) +
                                                   std::string(c.layout->detalhe));
        const auto lines = sefLines().size();

        EXPECT_EQ(call(*c.layout, c.fields), -1);
        EXPECT_EQ(lastErrors(),
                  std::vector<std::string>{std::string(c.numero) +
                                           "Número Sequencial do Registro 88 Inválido (máximo de 9 "
                                           "dígitos) :: 1000000000"});
        EXPECT_EQ(sefLines().size(), lines);
        EXPECT_EQ(e.gravados, 999'999'999);
        EXPECT_EQ(e.erros, 1);
        qv::Finaliza_SEF(s);
    }
}

// Each total of record 90 is the type and a count of eight digits; the grand total counts records
// 10, 11 and 90 too. A total past eight digits refuses record 90 (-6) with the count it would
// carry, one message per total that does not fit, and nothing reaches the SEF file.
TEST_F(RecordTest, Record90TotalsPastEightDigitsAreRefused) {
    struct Case {
        std::vector<std::pair<qv::Indice, std::int64_t>> counts;
        std::vector<std::string> errors; // empty: accepted
        std::string totals = {};         // of the accepted line, positions 31 on
    };
    const std::vector<Case> cases = {
        {{{qv::Indice::r50, 99'999'996}},
         {},
         "5099999996"
         "9999999999"},
        {{{qv::Indice::r50, 99'999'997}},
         {"-6   Total de Registros Inválido (máximo de 8 dígitos) :: Total: 100000000"}},
        {{{qv::Indice::r50, 1}, {qv::Indice::r54, 100'000'000}},
         {"-6   Total de Registros Inválido (máximo de 8 dígitos) :: Registro 54: 100000000",
          "-6   Total de Registros Inválido (máximo de 8 dígitos) :: Total: 100000004"}},
        {{{qv::Indice::r88, 4'000'000'000}, {qv::Indice::r50, 50'000'000}, {qv::Indice::r60, 50'000'000}},
         {"-6   Total de Registros Inválido (máximo de 8 dígitos) :: Registro 88: 4000000000",
          "-6   Total de Registros Inválido (máximo de 8 dígitos) :: Total: 4100000003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.errors));
        s = qv::Sessao{};
        openWithHeader();
        for (const auto& [i, n] : c.counts)
            s.defineGravados(i, n);
        const auto lines = sefLines().size();
        const int r = call(qv::Registro90, {});
        if (c.errors.empty()) {
            ASSERT_EQ(r, 0) << ::testing::PrintToString(lastErrors());
            const std::string l = lastSefLine();
            EXPECT_EQ(l.size(), 126u);
            EXPECT_EQ(l.substr(30, c.totals.size()), c.totals);
        } else {
            EXPECT_EQ(r, -1);
            EXPECT_EQ(lastErrors(), c.errors);
            EXPECT_EQ(sefLines().size(), lines);
            EXPECT_EQ(s.entrada(qv::Indice::r90).erros, 1);
        }
        qv::Finaliza_SEF(s);
    }
}

// Past 2^31 a count goes on counting: the log shows it whole.
TEST_F(RecordTest, CountsDoNotWrapPastThirtyTwoBits) {
    openWithHeader();
    s.defineGravados(qv::Indice::r50, 2'147'483'647);
    s.entrada(qv::Indice::r50).erros = 4'294'967'295;
    ASSERT_EQ(call(qv::Registro50, valid50), 0);
    EXPECT_EQ(s.entrada(qv::Indice::r50).gravados, 2'147'483'648);
    qv::Finaliza_SEF(s);
    const auto log = crlfLines(readFile(dir.path() / "Log.txt"));
    ASSERT_GE(log.size(), 7u);
    EXPECT_EQ(log[6], "Registro 50\t2147483648\t0\t4294967295\t66,67%\t6442450943");
}
