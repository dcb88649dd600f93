// A line of the SEF file read back: its fields cut out by the record's declaration and the record's
// own checks run on them give the messages that the record call gives for the same fields.
#include "records/catalogo.hpp"
#include "records/record_fixture.hpp"
#include "records/sample_records.hpp"
#include "session/leitura.hpp"

using namespace qvtest;

namespace {

struct Lidas {
    std::vector<std::string> erros;       // the messages of the last line, in UTF-8
    std::vector<std::string> observacoes; // its observations, in UTF-8
};

// Reads the lines back in a scratch session of their own, in order; the lines before the last one
// must read back without a message.
Lidas leia(const std::vector<std::string>& linhas) {
    qv::Sessao s;
    qv::Inicia_SEF(s, "", "", "");
    Lidas lidas;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const qv::RegistroDeclarado* d = qv::registroDaLinha(linhas[i]);
        EXPECT_NE(d, nullptr) << linhas[i];
        if (d == nullptr) return lidas;
        qv::confereLinha(s, *d->layout, linhas[i]);
        Lidas daLinha;
        for (const std::string_view e : s.ListaErros)
            daLinha.erros.push_back(qv::cp1252ToUtf8(e));
        for (const std::string_view o : s.ListaObservacoes)
            daLinha.observacoes.push_back(qv::cp1252ToUtf8(o));
        qv::descartaRegistro(s);
        if (i + 1 < linhas.size()) {
            EXPECT_EQ(daLinha.erros, std::vector<std::string>{}) << "line " << i + 1;
            EXPECT_EQ(daLinha.observacoes, std::vector<std::string>{}) << "line " << i + 1;
        } else {
            lidas = daLinha;
        }
    }
    return lidas;
}

} // namespace

TEST_F(RecordTest, ALineReadBackGetsTheMessagesOfItsRecordCall) {
    openWithHeader();
    const auto header = sefLines();
    ASSERT_EQ(header.size(), 2U);

    // The same faults given to the record call and planted in the line it wrote for the valid
    // fields, at the places the layout gives them (record 54: CNPJ at 3-16, model at 17-18;
    // record 50: emission date at 31-38).
    const struct {
        const char* what;
        const qv::Layout& layout;
        std::vector<std::string> valid;
        Mudancas faults;
        std::vector<std::pair<std::size_t, std::string>> planted; // position from 0, formatted text
    } cases[] = {
        {"record 54: an invalid CNPJ and model 99",
         qv::Registro54,
         valid54,
         {{qv::C54::cnpjRemetente, "11111111111111"}, {qv::C54::modelo, "99"}},
         {{2, "11111111111111"}, {16, "99"}}},
        {"record 50: a date in February, against the period of record 10",
         qv::Registro50,
         valid50,
         {{qv::C50::dataEmissaoRecebimento, "03/02/2005"}},
         {{30, "20050203"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(call(c.layout, c.valid), 0) << ::testing::PrintToString(lastErrors());
        std::string linha = lastSefLine();
        ASSERT_EQ(call(c.layout, with(c.valid, c.faults)), -1);
        const auto expected = lastErrors();
        ASSERT_FALSE(expected.empty());
        for (const auto& [at, text] : c.planted)
            linha.replace(at, text.size(), text);
        EXPECT_EQ(leia({header[0], header[1], linha}).erros, expected);
    }

    // A second record 10: the record's own "only one" message.
    ASSERT_EQ(call(qv::Registro10, {"11222333000181", "0321418-40", "Comércio Exemplo Ltda", "Recife", "PE",
                                    "8133334444", "01/01/2005", "31/01/2005", "2", "3", "1", "1"}),
              -1);
    EXPECT_EQ(leia({header[0], header[1], header[0]}).erros, lastErrors());
}

TEST_F(RecordTest, ALineReadBackAfterALaterTypeGetsTheOrderObservation) {
    openWithHeader();
    ASSERT_EQ(call(qv::Registro54, valid54), 0);
    ASSERT_EQ(call(qv::Registro50, valid50), 0);
    const auto observed = lastObservations();
    ASSERT_EQ(observed.size(), 1U);
    const Lidas lidas = leia(sefLines());
    EXPECT_EQ(lidas.erros, std::vector<std::string>{});
    EXPECT_EQ(lidas.observacoes,
              std::vector<std::string>{"\tQuebra de sequência conforme Lógica de Ordenação "
                                       "Inter-Registros."});
    EXPECT_EQ(lidas.observacoes, observed);
}

// A session that reads a line back and then takes a record call: the call's messages name the
// fields it formatted, not those of the line read (whose text is gone by then), and calls of
// different records in turn each see their own fields.
TEST_F(RecordTest, ARecordCallAfterALineReadBackNamesItsOwnFields) {
    openWithHeader();
    ASSERT_EQ(call(qv::Registro54, valid54), 0);
    {
        std::string linha = lastSefLine();
        linha.replace(16, 2, "99"); // model, at 17-18
        qv::confereLinha(s, qv::Registro54, linha);
        ASSERT_EQ(s.ListaErros.size(), 1U);
        qv::descartaRegistro(s);
        linha.assign(linha.size(), 'X');
    }
    ASSERT_EQ(call(qv::Registro54, with(valid54, {{qv::C54::modelo, "98"}})), -1);
    EXPECT_EQ(lastErrors(),
              std::vector<std::string>{"-2   Código de Modelo de Documento Fiscal Inválido :: 98"});
    ASSERT_EQ(call(qv::Registro50, with(valid50, {{qv::C50::modelo, "97"}})), -1);
    ASSERT_EQ(lastErrors().size(), 1U);
    EXPECT_TRUE(lastErrors()[0].ends_with(":: 97")) << lastErrors()[0];
    ASSERT_EQ(call(qv::Registro54, with(valid54, {{qv::C54::modelo, "96"}})), -1);
    EXPECT_EQ(lastErrors(),
              std::vector<std::string>{"-2   Código de Modelo de Documento Fiscal Inválido :: 96"});
}
