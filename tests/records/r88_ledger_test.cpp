// Record 88, subtypes 80, 82, 85 and 89: the tax ledger and the observations.
#include "records/record_fixture.hpp"

#include <map>

using namespace qvtest;

namespace {

// The blank count uses the Windows-1252 length, so an accented letter counts as one column. The
// label itself stays UTF-8, the form it is compared in with lastTrace and lastObservations.
std::string padded(const std::string& label, std::size_t width) {
    return label + rep(width - cp(label).size(), ' ');
}

// The eleven amounts "1,00" to "11,00", as the host passes them and as the line carries them.
const std::vector<std::string> elevenAmounts = {"1,00", "2,00", "3,00", "4,00",  "5,00", "6,00",
                                                "7,00", "8,00", "9,00", "10,00", "11,00"};
// Each "n,00" is written as thirteen digits in hundredths, so "1,00" becomes "0000000000100". The
// eleven fields take 143 characters.
const std::string elevenWritten = "0000000000100"
                                  "0000000000200"
                                  "0000000000300"
                                  "0000000000400"
                                  "0000000000500"
                                  "0000000000600"
                                  "0000000000700"
                                  "0000000000800"
                                  "0000000000900"
                                  "0000000001000"
                                  "0000000001100";

// The labels of the eleven amounts, with the three in which entries, exits and details differ.
std::vector<std::string> amountLabels(const std::string& icms, const std::string& second,
                                      const std::string& third) {
    // Positions three to five of the eleven labels vary between layouts; the other eight are
    // common to all of them.
    return {"Valor Contábil:",
            "Base de Cálculo:",
            icms,
            second,
            third,
            "Operações Isentas:",
            "Total de Outras Operações/Prestações:",
            "Total do IPI - Base de Cálculo:",
            "Total do IPI - Creditado:",
            "Total do IPI - Operações Isentas:",
            "Total do IPI - Outras Operações:"};
}

class R88LedgerTest : public RecordTest {
  protected:
    // Swapping in a default Sessao drops the earlier session's lines and counters, so the next
    // line is numbered 1 again. With header false, records 10 and 11 are not written and the
    // presence messages appear.
    void restart(bool header) {
        qv::Sessao fresh;
        std::swap(s, fresh);
        if (header)
            openWithHeader();
        else
            open();
    }
    // The trace of the last (rejected) call shows the header and every label at the record's width.
    void expectTrace(const std::string& header, std::size_t width, const std::vector<std::string>& labels) {
        // The first trace entry is the record heading, followed by one entry per parameter in
        // layout order. A different count fails at once, before any label is compared.
        const auto trace = lastTrace();
        ASSERT_EQ(trace.size(), labels.size() + 1) << header;
        EXPECT_EQ(trace[0], header);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Only the label column is compared: tab, label padded to the record's width, and tab.
            // The value that follows is ignored.
            const std::string lead = "\t" + padded(labels[i], width) + "\t";
            EXPECT_EQ(trace[i + 1].substr(0, lead.size()), lead) << header << " field " << i + 1;
        }
    }
};

} // namespace

TEST_F(R88LedgerTest, LedgerLines) {
    struct Case {
        const qv::Layout* layout;
        NomeCampo qualificacao;
        NomeCampo cfop;
        std::string subtipoDetalhe;
        std::size_t width;
        std::vector<std::string> labels;
        bool acceptsQualification2;
        std::string message1;
        std::string message2;
    };
    const auto exits = amountLabels("ICMS Debitado:", "Total do ICMS Substituído para o Estado:",
                                    "Total do ICMS Substituído para Outros Estados:");
    const std::vector<Case> cases = {
        {&qv::Registro88_S80_D00, qv::C88_S80_D00::qualificacao, qv::C88_S80_D00::cfop, "8000", 38,
         amountLabels("ICMS Normal Creditado:", "ICMS Fonte:", "ICMS pela Entrada:"), false,
         "-1   Código da Qualificacao Inválido :: ",
         "-2   Para Qualificação igual \"01 - Total das Entradas Internas\", o CFOP não deve ser preenchido "
         ":: "},
        {&qv::Registro88_S80_D01, qv::C88_S80_D01::qualificacao, qv::C88_S80_D01::cfop, "8001", 38,
         amountLabels("ICMS Normal Creditado:", "ICMS Fonte:", "ICMS Entrada:"), true,
         "-1   Código da Qualificacao Inválido :: ",
         "-2   Para Qualificação igual \"01 - Total das entradas Interestaduais\", o CFOP não deve ser "
         "preenchido :: "},
        {&qv::Registro88_S80_D02, qv::C88_S80_D02::qualificacao, qv::C88_S80_D02::cfop, "8002", 38,
         amountLabels("ICMS Creditado:", "ICMS Fonte:", "ICMS Entrada:"), false,
         "-1   Código da Qualificacao Inválido :: ",
         "-2   Para Qualificação igual \"01 - Total das Entradas Exterior\", o CFOP não deve ser preenchido "
         ":: "},
        {&qv::Registro88_S82_D00, qv::C88_S82_D00::qualificacao, qv::C88_S82_D00::cfop, "8200", 48, exits,
         false, "-1   Código da Qualificação Inválido :: ",
         "-2   Para Qualificação igual \"01 - Total das saídas internas\", o CFOP não deve ser preenchido "
         ":: "},
        {&qv::Registro88_S82_D01, qv::C88_S82_D01::qualificacao, qv::C88_S82_D01::cfop, "8201", 48, exits,
         false, "-1   Código da Qualificação Inválido :: ",
         "-2   Para Qualificação igual \"01 - Total das saídas Interestaduais\", o CFOP não deve ser "
         "preenchido :: "},
        {&qv::Registro88_S82_D02, qv::C88_S82_D02::qualificacao, qv::C88_S82_D02::cfop, "8202", 47, exits,
         false, "-1   Código da Qualificação Inválido :: ",
         "-2   Para Qualificação igual \"01 - Total das saídas para o exterior\", o CFOP naõ deve ser "
         "preenchido :: "},
    };
    // Qualification "01", CFOP "1102" and the eleven amounts make a line that every ledger layout
    // accepts.
    std::vector<std::string> valid = {"01", "1102"};
    valid.insert(valid.end(), elevenAmounts.begin(), elevenAmounts.end());

    for (const Case& c : cases) {
        const std::string& name = c.subtipoDetalhe;
        restart(true);
        ASSERT_EQ(call(*c.layout, valid), 0) << name << ::testing::PrintToString(lastErrors());
        // 15 + 2 for the qualification + 4 for the CFOP + 143 for the amounts gives 164
        // characters.
        EXPECT_EQ(lastSefLine(), "88"
                                 "000000001" +
                                     c.subtipoDetalhe +
                                     "01"
                                     "1102" +
                                     elevenWritten)
            << name;
        EXPECT_EQ(lastSefLine().size(), 164u) << name;

        // An empty CFOP is written as zeros and not checked.
        ASSERT_EQ(call(*c.layout, with(valid, {{c.cfop, ""}})), 0) << name;
        // The CFOP starts at offset 17, after the 15 leading characters and the two-digit
        // qualification.
        EXPECT_EQ(lastSefLine().substr(17, 4), "0000") << name;
        // A CFOP of the table passes, one outside it fails, whatever the qualification.
        EXPECT_EQ(call(*c.layout, with(valid, {{c.qualificacao, "00"}, {c.cfop, "1102"}})), 0) << name;
        for (const char* qualificacao : {"00", "01"}) {
            // CFOP "9999" is rejected with the same message2 whether the qualification is "00" or
            // "01".
            EXPECT_EQ(call(*c.layout, with(valid, {{c.qualificacao, qualificacao}, {c.cfop, "9999"}})), -1)
                << name;
            EXPECT_EQ(lastErrors(), std::vector<std::string>{c.message2 + "9999"})
                << name << " " << qualificacao;
        }
        // Each line has its own qualification list: only the interstate entries accept "02".
        EXPECT_EQ(call(*c.layout, with(valid, {{c.qualificacao, "2"}})), c.acceptsQualification2 ? 0 : -1)
            << name;
        if (!c.acceptsQualification2) {
            EXPECT_EQ(lastErrors(), std::vector<std::string>{c.message1 + "02"}) << name;
        }

        // Every check fails, the presence rule last; the trace shows the labels at the line's width.
        restart(false);
        EXPECT_EQ(call(*c.layout, with(valid, {{c.qualificacao, "3"}, {c.cfop, "5100"}})), -1) << name;
        EXPECT_EQ(lastErrors(), (std::vector<std::string>{c.message1 + "03", c.message2 + "5100",
                                                          "-3   Função Registro10 não foi chamada",
                                                          "-4   Função Registro11 não foi chamada"}))
            << name;
        std::vector<std::string> labels = {"Qualificação:", "CFOP:"};
        labels.insert(labels.end(), c.labels.begin(), c.labels.end());
        // The heading is rebuilt from the four-digit name, so "8002" reads "SUBTIPO: 80 DETALHE:
        // 02".
        expectTrace("REGISTRO 88 SUBTIPO: " + name.substr(0, 2) + " DETALHE: " + name.substr(2), c.width,
                    labels);
    }
}

TEST_F(R88LedgerTest, TotalsAndAssessments) {
    struct Case {
        const qv::Layout* layout;
        std::string subtipoDetalhe;
        std::size_t width;
        std::vector<std::string> labels;
        std::vector<std::string> fields;
        std::string written; // the fields as the line carries them
    };
    const std::vector<std::string> six = {"1,00", "1,00", "1,00", "1,00", "1,00", "1,00"};
    const std::string sixWritten = "0000000000100"
                                   "0000000000100"
                                   "0000000000100"
                                   "0000000000100"
                                   "0000000000100"
                                   "0000000000100";
    // An empty amount is written as thirteen zeros, and "0,50" becomes "0000000000050". These
    // layouts add no checks of their own to the amounts.
    const std::vector<Case> cases = {
        {&qv::Registro88_S80_D10, "8010", 38, amountLabels("ICMS Creditado:", "ICMS Fonte:", "ICMS Entrada:"),
         elevenAmounts, elevenWritten},
        {&qv::Registro88_S82_D10, "8210", 47,
         amountLabels("ICMS Debitado:", "Total do ICMS Substituído para o Estado:",
                      "Total do ICMS Substituído para Outros Estados:"),
         elevenAmounts, elevenWritten},
        {&qv::Registro88_S85_D00,
         "8500",
         43,
         {"Saídas e Prestações com Débito do Imposto:", "Outros Débitos:", "Estorno de Crédito:",
          "Total de Débitos:"},
         {"1.000,00", "", "0,50", "999,50"},
         "0000000100000"
         "0000000000000"
         "0000000000050"
         "0000000099950"},
        {&qv::Registro88_S85_D10,
         "8510",
         46,
         {"Entradas e Aquisições com Crédito do Imposto:", "Outros Créditos:", "Estorno do Débito:",
          "Subtotal dos Créditos:", "Saldo Credor do Período Fiscal Anterior:", "Total dos Créditos:"},
         six,
         sixWritten},
        {&qv::Registro88_S85_D20,
         "8520",
         45,
         {"Saldo Credor a Transportar Período Seguinte:", "Saldo Devedor:", "Deduções:", "ICMS a Recolher:"},
         {"", "829,50", "12,00", "817,50"},
         "0000000000000"
         "0000000082950"
         "0000000001200"
         "0000000081750"},
        {&qv::Registro88_S85_D30,
         "8530",
         44,
         {"ICMS Substituto pelas Entrada:", "ICMS Substituto pelas Saídas para o Estado:",
          "ICMS Diferença de Alíquotas:", "ICMS Importação:", "Outras Obrigações:",
          "Total das Obrigações a Recolher:"},
         {"1,00", "2,00", "3,00", "4,00", "5,00", "15,00"},
         "0000000000100"
         "0000000000200"
         "0000000000300"
         "0000000000400"
         "0000000000500"
         "0000000001500"},
    };
    for (const Case& c : cases) {
        const std::string& name = c.subtipoDetalhe;
        restart(true);
        ASSERT_EQ(call(*c.layout, c.fields), 0) << name << ::testing::PrintToString(lastErrors());
        EXPECT_EQ(lastSefLine(), "88"
                                 "000000001" +
                                     name + c.written)
            << name;
        // Each field takes 13 characters after the 15 leading ones. Eleven amounts make 158
        // characters and four make 67.
        EXPECT_EQ(lastSefLine().size(), 15 + 13 * c.fields.size()) << name;

        restart(false);
        EXPECT_EQ(call(*c.layout, c.fields), -1) << name;
        // With fields these layouts accept, the only messages are the two presence ones, numbered
        // from -1.
        EXPECT_EQ(lastErrors(), (std::vector<std::string>{"-1   Função Registro10 não foi chamada",
                                                          "-2   Função Registro11 não foi chamada"}))
            << name;
        expectTrace("REGISTRO 88 SUBTIPO: " + name.substr(0, 2) + " DETALHE: " + name.substr(2), c.width,
                    c.labels);
    }

    // With record 10 written and record 11 missing, only the second presence message.
    restart(false);
    // Record 10 is accepted with twelve parameters and marks its presence, but nothing marks
    // record 11.
    ASSERT_EQ(call(qv::Registro10, {"11222333000181", "0321418-40", "Comércio Exemplo Ltda", "Recife", "PE",
                                    "8133334444", "01/01/2005", "31/01/2005", "2", "3", "1", "1"}),
              0);
    EXPECT_EQ(call(qv::Registro88_S80_D10, elevenAmounts), -1);
    // The message keeps its number -2 even when it is the only one, so numbers come from the
    // check's position, not from a count.
    EXPECT_EQ(lastErrors(), std::vector<std::string>{"-2   Função Registro11 não foi chamada"});
}

TEST_F(R88LedgerTest, ObservationLine) {
    const std::vector<std::string> valid = {"2005/01", "1",    "10",          "0321418-40",
                                            "123456",  "1A",   "05/01/2005",  "Decreto",
                                            "14876",   "1991", "Art. 36, II", "Observação de teste"};
    openWithHeader();
    ASSERT_EQ(call(qv::Registro88_S89_D00, valid), 0) << ::testing::PrintToString(lastErrors());
    // After the 15 leading characters come: period 6, observation number "1" filled to 5 digits,
    // book 2, registration 14, document number 12, model 2, date 8 at offset 56, act 20, act
    // number 5, year 4, and the citation 30 with "." and "," dropped. The free text of 70 starts
    // at offset 123, for 193 in all.
    EXPECT_EQ(lastSefLine(), "88"
                             "000000001"
                             "89"
                             "00"
                             "200501"
                             "00001"
                             "10"
                             "032141840     "
                             "000000123456"
                             "1A"
                             "20050105"
                             "Decreto" +
                                 rep(13, ' ') +
                                 "14876"
                                 "1991"
                                 "Art 36 II" +
                                 rep(21, ' ') + cp("Observação de teste") + rep(51, ' '));
    EXPECT_EQ(lastSefLine().size(), 193u);
    // An accepted call with nothing to observe produces an empty block.
    EXPECT_TRUE(lastBlock().empty());

    // A free text of 80 letters: its first 70 are written, with the formatter's observation.
    const std::string text = rep(40, 'A') + rep(40, 'B');
    ASSERT_EQ(call(qv::Registro88_S89_D00, with(valid, {{qv::C88_S89_D00::textoLivre, text}})), 0)
        << ::testing::PrintToString(lastErrors());
    EXPECT_EQ(lastSefLine().substr(123), rep(40, 'A') + rep(30, 'B'));
    EXPECT_EQ(lastSefLine().substr(2, 9), "000000002");
    EXPECT_EQ(lastObservations(),
              std::vector<std::string>{
                  padded("Texto Livre:", 33) +
                  "\tQuantidade de caracteres maior que o permitido - Permitido: 70; Passados: 80"});
    EXPECT_EQ(s.entrada(qv::Indice::r88).observacoes, 1);

    // The document date may be empty; an impossible one is rejected.
    ASSERT_EQ(call(qv::Registro88_S89_D00, with(valid, {{qv::C88_S89_D00::dataDocumentoFiscal, ""}})), 0);
    // An empty document date is written as "00000000" at offset 56 and accepted, unlike
    // "30/02/2005" below.
    EXPECT_EQ(lastSefLine().substr(56, 8), "00000000");
    EXPECT_EQ(
        call(qv::Registro88_S89_D00, with(valid, {{qv::C88_S89_D00::dataDocumentoFiscal, "30/02/2005"}})),
        -1);
    EXPECT_EQ(lastErrors(),
              std::vector<std::string>{"-2   Data do Documento Fiscal Inválida (AAAAMMDD) :: 20050230"});
    // The book code is required.
    EXPECT_EQ(call(qv::Registro88_S89_D00, with(valid, {{qv::C88_S89_D00::livro, ""}})), -1);
    // An empty book code is zero-filled to "00" and rejected, while "57" is accepted in the next
    // call.
    EXPECT_EQ(lastErrors(), std::vector<std::string>{"-1   Código do Livro Inválido :: 00"});
    EXPECT_EQ(call(qv::Registro88_S89_D00, with(valid, {{qv::C88_S89_D00::livro, "57"}})), 0);

    // Every check fails, the presence rule last.
    restart(false);
    EXPECT_EQ(
        call(qv::Registro88_S89_D00, with(valid, {{qv::C88_S89_D00::livro, "56"},
                                                  {qv::C88_S89_D00::dataDocumentoFiscal, "31/04/2005"}})),
        -1);
    // Book "56" and the nonexistent 31 April fail as -1 and -2, and with no header the presence
    // messages follow as -3 and -4.
    EXPECT_EQ(lastErrors(), (std::vector<std::string>{
                                "-1   Código do Livro Inválido :: 56",
                                "-2   Data do Documento Fiscal Inválida (AAAAMMDD) :: 20050431",
                                "-3   Função Registro10 não foi chamada",
                                "-4   Função Registro11 não foi chamada",
                            }));
    // Every one of the twelve labels is padded to 33 columns, the width of this record.
    expectTrace("REGISTRO 88 SUBTIPO: 89 DETALHE: 00", 33,
                {"Período Fiscal:", "Número da Observação:", "Livro:", "Inscrição Estadual Referenciada:",
                 "Número do Documento Fiscal:", "Modelo do Documento Fiscal:", "Data do Documento Fiscal:",
                 "Ato Normativo:", "Número do Ato Normativo:", "Ano do Ato Normativo:",
                 "Capitulação da Norma:", "Texto Livre:"});
}
