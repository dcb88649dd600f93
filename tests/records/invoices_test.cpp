// Records 50, 51, 53 and 54.
#include "records/record_fixture.hpp"
#include "records/sample_records.hpp"

#include <map>

using namespace qvtest;

// The four records are written in turn in one session that has a header, and each is checked
// against its exact fixed-width line. The expected strings are split one field per fragment, so a
// width change shows up as a single shifted fragment.
TEST_F(RecordTest, InvoiceLinesFollowTheLayout) {
    openWithHeader();
    // If the call fails, the collected messages are printed, so the reason for the failure shows
    // up in the test output.
    ASSERT_EQ(call(qv::Registro50, valid50), 0) << ::testing::PrintToString(lastErrors());
    EXPECT_EQ(lastSefLine(), "50"
                             "10456237000135"
                             "012345678     "
                             "20050103"
                             "PE"
                             "01"
                             "1  "
                             "000123"
                             "1102"
                             "T"
                             "0000000051819"
                             "0000000051819"
                             "0000000003627"
                             "0000000000000"
                             "0000000000000"
                             "0700"
                             "N"
                             "20050102"
                             "LANC01      "
                             "001"
                             "COD1     "
                             "01"
                             "20041201"
                             "20041231"
                             "0000100"
                             "0000200"
                             "000000003"
                             "0000000051819"
                             "0000000051819"
                             "0000000003627"
                             "0000000000000"
                             "0000000000000"
                             "12345");
    // The widths add up to 269: the first nine fields take 56 characters, the five 13-digit
    // amounts reach 121, and the later fields reach 199. Five more 13-digit amounts make 264, and
    // the trailing "12345" makes 269.
    EXPECT_EQ(lastSefLine().size(), 269u);

    ASSERT_EQ(call(qv::Registro51, valid51), 0) << ::testing::PrintToString(lastErrors());
    EXPECT_EQ(lastSefLine(), "51"
                             "10456237000135"
                             "012345678     "
                             "20050103"
                             "PE"
                             "1  "
                             "000123"
                             "1102"
                             "0000000100000"
                             "0000000010000"
                             "0000000000000"
                             "0000000000000" +
                                 rep(20, ' ') +
                                 "N"
                                 "0000000100000");
    // The fields are 2+14+14+8+2+3+6+4 = 53 characters, four amounts bring it to 105, and the 20
    // blanks bring it to 125. The flag and the last amount then make 139.
    EXPECT_EQ(lastSefLine().size(), 139u);

    ASSERT_EQ(call(qv::Registro53, valid53), 0) << ::testing::PrintToString(lastErrors());
    EXPECT_EQ(lastSefLine(), "53"
                             "07654321000159"
                             "ISENTO        "
                             "20050110"
                             "BA"
                             "01"
                             "1  "
                             "000456"
                             "6102"
                             "P"
                             "0000000050000"
                             "0000000008500"
                             "0000000000000"
                             "N" +
                                 rep(30, ' '));
    // The fields before the amounts take 56 characters, and three amounts reach 95. The "N" and 30
    // trailing blanks make 126.
    EXPECT_EQ(lastSefLine().size(), 126u);

    ASSERT_EQ(call(qv::Registro54, valid54), 0) << ::testing::PrintToString(lastErrors());
    EXPECT_EQ(lastSefLine(), "54"
                             "10456237000135"
                             "01"
                             "1  "
                             "000123"
                             "1102"
                             "000"
                             "001"
                             "PROD001       "
                             "00000006000"
                             "000000060000"
                             "000000000000"
                             "000000060000"
                             "000000000000"
                             "000000006000"
                             "1700"
                             "012345678     "
                             "20050103"
                             "PE"
                             "01"
                             "00");
    // The date sits at offset 140 with width 8, after 2+14+2+3+6+4+3+3+14+11 = 62 characters, five
    // 12-digit amounts, the 4-digit field and the 14-wide field. The layout ends with UF, "01" and
    // "00", giving 154.
    EXPECT_EQ(lastSefLine().size(), 154u);
    // The four accepted calls leave nothing in the error report.
    EXPECT_TRUE(errorReport().empty());
}

// For each of records 50, 51 and 53, fields that would otherwise fail are paired with a given
// situation value. The values "S", "X" and "D" must make the call return 0 with no message, while
// "n", "Z" and "" must produce one situation error. Record 51 reports it as -5; records 50 and 53
// report it as -6.
TEST_F(RecordTest, SituationGatesTheChecksOfRecords50To53) {
    struct Case {
        const qv::Layout* layout;
        std::vector<std::string> fields;
        NomeCampo situacao;
        const char* value;
        std::vector<std::string> errors;
    };
    // Every other field is wrong and no record 10 or 11 exists: only the situation decides.
    const auto wrong50 = with(valid50, {{qv::C50::cnpjRemetente, "123"},
                                        {qv::C50::dataEmissaoRecebimento, "99/99/2005"},
                                        {qv::C50::uf, "XX"},
                                        {qv::C50::modelo, "03"},
                                        {qv::C50::cfop, "5100"},
                                        {qv::C50::emitente, "Q"}});
    const auto wrong51 = with(valid51, {{qv::C51::cnpjRemetente, "123"},
                                        {qv::C51::dataEmissaoRecebimento, "99/99/2005"},
                                        {qv::C51::uf, "XX"},
                                        {qv::C51::cfop, "5100"}});
    const auto wrong53 = with(valid53, {{qv::C53::cnpjContribuinte, "123"},
                                        {qv::C53::dataEmissaoRecebimento, "99/99/2005"},
                                        {qv::C53::uf, "XX"},
                                        {qv::C53::modelo, "03"},
                                        {qv::C53::cfop, "5100"}});
    // For record 53, the empty value is expected to appear after "::" as a single blank, which is
    // the one-character field padded out.
    const std::vector<Case> cases = {
        {&qv::Registro50, wrong50, qv::C50::situacaoNotaFiscal, "S", {}},
        {&qv::Registro50, wrong50, qv::C50::situacaoNotaFiscal, "X", {}},
        {&qv::Registro50, wrong50, qv::C50::situacaoNotaFiscal, "D", {}},
        {&qv::Registro50,
         wrong50,
         qv::C50::situacaoNotaFiscal,
         "n",
         {"-6   Situação da Nota Fiscal quanto ao Cancelamento Inválida :: n"}},
        {&qv::Registro51, wrong51, qv::C51::situacaoNotaFiscal, "S", {}},
        {&qv::Registro51,
         wrong51,
         qv::C51::situacaoNotaFiscal,
         "Z",
         {"-5   Situação do Documento Fiscal quanto ao Cancelamento Inválida :: Z"}},
        {&qv::Registro53, wrong53, qv::C53::situacaoNotaFiscal, "X", {}},
        {&qv::Registro53,
         wrong53,
         qv::C53::situacaoNotaFiscal,
         "",
         {"-6   Situação do Documento Fiscal quanto ao Cancelamento Inválida ::  "}},
    };
    for (const Case& c : cases) {
        // Each case gets a new session swapped into s, with no header opened. As a result, no
        // record 10 or 11 and no written counts carry over from one case to the next.
        qv::Sessao fresh;
        std::swap(s, fresh);
        open();
        const int result = call(*c.layout, with(c.fields, {{c.situacao, c.value}}));
        // The expected return code follows from the expected messages: an empty list means 0, and
        // any message means -1.
        EXPECT_EQ(result, c.errors.empty() ? 0 : -1) << c.layout->tipo() << " " << c.value;
        if (!c.errors.empty()) {
            EXPECT_EQ(lastErrors(), c.errors) << c.layout->tipo() << " " << c.value;
        }
    }
}

// All the checks of record 50 run and are reported in a fixed order rather than stopping at the
// first failure. Dates given as DD/MM/YYYY are reported in the AAAAMMDD form, so "32/01/2005"
// becomes 20050132.
TEST_F(RecordTest, Registro50ReportsEveryCheckInOrder) {
    open(); // no record 10 and 11: the period is empty and both presence rules fail
    // The CNPJ differs only in its last digit from the valid 10456237000135.
    const auto fields = with(valid50, {{qv::C50::cnpjRemetente, "10456237000136"},
                                       {qv::C50::dataEmissaoRecebimento, "32/01/2005"},
                                       {qv::C50::uf, "XX"},
                                       {qv::C50::modelo, "03"},
                                       {qv::C50::cfop, "5100"},
                                       {qv::C50::emitente, "Q"},
                                       {qv::C50::dataEmissaoDocumento, "32/13/2005"}});
    EXPECT_EQ(call(qv::Registro50, fields), -1);
    EXPECT_EQ(lastErrors(), (std::vector<std::string>{
                                "-1   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: 20050132",
                                "-2   CNPJ ou CPF Inválido :: 10456237000136",
                                "-4   Unidade da Federação Inválida :: XX",
                                "-5   Código de Modelo de Documento Fiscal Inválido :: 03",
                                "-8   Emitente Inválido :: Q",
                                "-9   Data de Emissão do Documento Inválida (AAAAMMDD) :: 20051332",
                                "-12  Código Fiscal de Operações e Prestações(CFOP) Inválido :: 5100",
                                "-13  Função Registro10 não foi chamada",
                                "-14  Função Registro11 não foi chamada",
                            }));
}

// Short values are reported after padding to their field width: CNPJ "1" becomes 00000000000001,
// item "0" becomes "000" and the indicator "3" becomes "03". The two presence rules for records 10
// and 11 come last, as -10 and -11.
TEST_F(RecordTest, Registro54ReportsEveryCheckInOrder) {
    open();
    const auto fields = with(valid54, {{qv::C54::cnpjRemetente, "1"},
                                       {qv::C54::modelo, "05"},
                                       {qv::C54::cfop, "4101"},
                                       {qv::C54::cst, "310"},
                                       {qv::C54::numeroItem, "0"},
                                       {qv::C54::dataEmissaoRecebimento, "30/02/2005"},
                                       {qv::C54::uf, "XX"},
                                       {qv::C54::indicadorEspecial, "3"}});
    EXPECT_EQ(call(qv::Registro54, fields), -1);
    EXPECT_EQ(lastErrors(),
              (std::vector<std::string>{
                  "-1   CNPJ ou CPF Inválido :: 00000000000001",
                  "-2   Código de Modelo de Documento Fiscal Inválido :: 05",
                  "-3   Número de Ordem do Item na Nota Fiscal Inválido :: 000",
                  "-4   CST Inválido (Código da Situação Tributária) :: 310",
                  "-6   Unidade da Federação Inválida :: XX",
                  "-7   Data de Emissão/Recebimento do Documento Inválida (AAAAMMDD) :: 20050230",
                  "-8   Código do Indicador Especial Inválido :: 03",
                  "-9   Código Fiscal de Operações e Prestações(CFOP) Inválido :: 4101",
                  "-10  Função Registro10 não foi chamada",
                  "-11  Função Registro11 não foi chamada",
              }));
}

// All four calls share the header opened here, whose record 10 gives the period 01/01/2005 to
// 31/01/2005.
TEST_F(RecordTest, InvoiceFieldRules) {
    openWithHeader();
    // A model given as "2B" keeps only its digit and is checked as "02".
    EXPECT_EQ(call(qv::Registro50, with(valid50, {{qv::C50::modelo, "2B"}})), 0);
    // The model starts at offset 40 (2+14+14+8+2), and "2B" is written there as "02".
    EXPECT_EQ(lastSefLine().substr(40, 2), "02");
    // The document dates of 50 and 54 may be empty.
    EXPECT_EQ(call(qv::Registro50, with(valid50, {{qv::C50::dataEmissaoDocumento, ""}})), 0);
    EXPECT_EQ(call(qv::Registro54, with(valid54, {{qv::C54::dataEmissaoRecebimento, ""}})), 0);
    // An empty emission date in record 54 is written as eight zeros at offset 140.
    EXPECT_EQ(lastSefLine().substr(140, 8), "00000000");
    // Record 54 is written when dated outside the period; record 50 is not.
    EXPECT_EQ(call(qv::Registro54, with(valid54, {{qv::C54::dataEmissaoRecebimento, "01/02/2005"}})), 0);
    EXPECT_EQ(call(qv::Registro50, with(valid50, {{qv::C50::dataEmissaoRecebimento, "01/02/2005"}})), -1);
    EXPECT_EQ(lastErrors(),
              std::vector<std::string>{"-7   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: A Data "
                                       "está fora do período indicado no Registro10 :: Data: 20050201 "
                                       "Período: de 01/01/2005 até 31/01/2005"});
    // A CPF written with points and hyphen passes the CNPJ-or-CPF rule and is zero-padded.
    EXPECT_EQ(call(qv::Registro53, with(valid53, {{qv::C53::cnpjContribuinte, "123.456.789-09"}})), 0);
    // The 11 digits of the CPF, with points and hyphen removed, are zero-padded to the 14-wide
    // field that starts at offset 2.
    EXPECT_EQ(lastSefLine().substr(2, 14), "00012345678909");
}

// Types are written as 53, 54 and then 50. Only the 50, which follows higher types already
// written, gets the order observation, and it is still written: both its observation count and its
// written count are 1.
TEST_F(RecordTest, OrderObservationFollowsTheWrittenTypes) {
    openWithHeader();
    ASSERT_EQ(call(qv::Registro53, valid53), 0);
    // A 54 after a 53 is in order.
    ASSERT_EQ(call(qv::Registro54, valid54), 0);
    // A 54 after a 53 leaves no block of messages.
    EXPECT_TRUE(lastBlock().empty());
    // A 50 after a written 51 (and 53, 54) is written, with the order observation.
    ASSERT_EQ(call(qv::Registro50, valid50), 0);
    EXPECT_EQ(lastObservations(), std::vector<std::string>{
                                      "\tQuebra de sequência conforme Lógica de Ordenação Inter-Registros."});
    EXPECT_EQ(s.entrada(qv::Indice::r50).observacoes, 1);
    EXPECT_EQ(s.entrada(qv::Indice::r50).gravados, 1);
}

// The order observation follows the written counts however they change: lines of the frame (record
// 88's, record 90's pair), a line the SEF file does not take, counts set on the session, and a new
// session.
TEST_F(RecordTest, OrderObservationFollowsEveryChangeOfTheWrittenCounts) {
    // The session's written counts drive the order observation. A record 88 line counts as
    // written, and so do a record 90 line and counts set directly. A new session starts with none
    // of them.
    const std::vector<std::string> quebra{
        "\tQuebra de sequência conforme Lógica de Ordenação Inter-Registros."};
    const std::vector<std::string> valid88 = {"1,00", "2,00", "3,00", "6,00"};
    openWithHeader();
    // The 88 is counted as written, so the later 54 breaks the order.
    ASSERT_EQ(call(qv::Registro88_S85_D00, valid88), 0);
    ASSERT_EQ(call(qv::Registro54, valid54), 0);
    EXPECT_EQ(lastObservations(), quebra);

    // A new session starts with no line written.
    qv::Finaliza_SEF(s);
    // After Finaliza_SEF, reopening clears the counts, so the same 54 is in order again.
    openWithHeader();
    ASSERT_EQ(call(qv::Registro54, valid54), 0);
    EXPECT_TRUE(lastObservations().empty());

    // A record 88 line that the SEF file (here a folder) does not take is not written.
    {
        const AvisoRecorder avisos;
        const std::string sef = s.ArquivoSEF.texto();
        // The SEF path is pointed at a folder, so writing the 88 fails. The call returns -1 with
        // exactly one warning, and the path is restored afterwards.
        s.ArquivoSEF = dir.path().string();
        EXPECT_EQ(call(qv::Registro88_S85_D00, valid88), -1);
        EXPECT_EQ(avisos.messages().size(), 1u);
        s.ArquivoSEF = sef;
    }
    ASSERT_EQ(call(qv::Registro54, valid54), 0);
    // The failed 88 was not counted, so no observation is made.
    EXPECT_TRUE(lastObservations().empty());

    // Counts set on the session count as written lines; a count set back to 0 no longer does.
    s.defineGravados(qv::Indice::r55, 3);
    // A count of 3 set for record 55 makes the 54 out of order; setting it back to 0 removes the
    // effect.
    ASSERT_EQ(call(qv::Registro54, valid54), 0);
    EXPECT_EQ(lastObservations(), quebra);
    s.defineGravados(qv::Indice::r55, 0);
    ASSERT_EQ(call(qv::Registro54, valid54), 0);
    EXPECT_TRUE(lastObservations().empty());

    // Record 90 is called with no fields and is written, so a following 54 breaks the order again.
    ASSERT_EQ(call(qv::Registro90, {}), 0);
    ASSERT_EQ(call(qv::Registro54, valid54), 0);
    EXPECT_EQ(lastObservations(), quebra);
    // The observations counted are those at the two out-of-order 54 calls after the reopen; the
    // one before Finaliza_SEF belongs to the earlier session.
    EXPECT_EQ(s.entrada(qv::Indice::r54).observacoes, 2); // in this session
}
