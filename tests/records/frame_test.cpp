// The record emission frame, through the declarations it runs.
#include "records/catalogo.hpp"
#include "records/record_fixture.hpp"
#include "records/sample_records.hpp"

#include "support/layout.hpp"

#include <map>

using namespace qvtest;

namespace {

// Labels and message descriptions are fixed texts: only a "..."_cp literal is accepted, so that a
// forgotten _cp (whose bytes would be the source's UTF-8) does not compile.
template <class T> constexpr bool labelOf = requires(T t) {
    qv::num(t, 3);
};
template <class T> constexpr bool descriptionOf = requires(qv::RegistroDe<qv::C54>& r, T t) {
    r.erro(-1, t);
};
static_assert(labelOf<qv::TextoFixo> && descriptionOf<qv::TextoFixo>);
static_assert(!labelOf<const char*> && !labelOf<std::string_view> && !labelOf<std::string>);
static_assert(!descriptionOf<const char*> && !descriptionOf<std::string_view>);

// The fields of a record by name: a name of another record does not name a field of this one.
template <class F, class N> constexpr bool namesFieldOf = requires(qv::RegistroDe<F>& r, N n) {
    r[n];
};
static_assert(namesFieldOf<qv::C54, qv::C54> && !namesFieldOf<qv::C54, qv::C50> &&
              !namesFieldOf<qv::C54, int>);
static_assert(qv::numCampos<qv::C54> == 20 && static_cast<int>(qv::C54::cfop) == 5);

} // namespace

TEST(RecordDeclarations, EveryLineHasTheLengthOfItsLayoutAndEveryExportItsFields) {
    ASSERT_EQ(qv::registrosDeclarados().size(), 54U);
    for (const qv::RegistroDeclarado& d : qv::registrosDeclarados()) {
        EXPECT_EQ(d.layout->parametros(), static_cast<std::size_t>(d.parametros)) << d.exportacao;
        const auto expected = layoutLength.find(d.exportacao);
        ASSERT_NE(expected, layoutLength.end()) << d.exportacao << " has no layout length to check against";
        EXPECT_EQ(d.layout->comprimentoLinha(), expected->second) << d.exportacao;
    }
}

// A SEF line is recognised by its type, and a record 88 line also by its subtype and detail after
// the line number; the catalogue finds each export by its name.
TEST(RecordDeclarations, ALineIsRecognisedByItsTypeAndRecord88ByItsSubtypeAndDetail) {
    struct Case {
        std::string_view linha;
        std::string_view exportacao; // empty: no record starts a line that way
    };
    const Case cases[] = {
        {"1011222333000181", "Registro10"},
        {"11Rua", "Registro11"},
        {"5010456237000135", "Registro50"},
        {"60M20050103", "Registro60M"},
        {"60A20050103", "Registro60A"},
        {"60D20050103", "Registro60D"},
        {"6120050103", "Registro61"},
        {"880000000011000", "Registro88_S10_D00"},
        {"880000000028001X", "Registro88_S80_D01"},
        {"880000000033511", "Registro88_S35_D11"},
        {"90112223330001810321418", "Registro90"},
        {"880000000019900", ""},
        {"881000", ""},
        {"60X20050103", ""},
        {"99", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const qv::RegistroDeclarado* r = qv::registroDaLinha(c.linha);
        if (c.exportacao.empty()) {
            EXPECT_EQ(r, nullptr) << c.linha;
        } else {
            ASSERT_NE(r, nullptr) << c.linha;
            EXPECT_EQ(r->exportacao, c.exportacao) << c.linha;
        }
    }
    ASSERT_NE(qv::registroPorExportacao("Registro54"), nullptr);
    EXPECT_EQ(qv::registroPorExportacao("Registro54")->layout, &qv::Registro54);
    EXPECT_EQ(qv::registroPorExportacao("Verifica_CNPJ"), nullptr);
}

TEST_F(RecordTest, WithoutSessionOnlyTheGuardBlockIsWritten) {
    // Names of an earlier session, so the guard writes into the folder.
    open();
    qv::Finaliza_SEF(s);
    const std::string logBefore = readFile(dir.path() / "Log.txt");
    EXPECT_EQ(call(qv::Registro54, std::vector<std::string>(20, "")), -1);
    EXPECT_EQ(lastBlock(), cp("\r\n\tErro(s) do Registro:\r\n\t  -0   Função Inicia_SEF não chamada\r\n"));
    EXPECT_EQ(s.entrada(qv::Indice::r10).erros, 1);
    EXPECT_EQ(s.entrada(qv::Indice::r54).erros, 0);
    EXPECT_TRUE(s.ListaCampos.empty());
    EXPECT_TRUE(sefLines().empty());
}

TEST_F(RecordTest, ACutFieldIsWrittenWithAnObservationOnly) {
    openWithHeader();
    const std::string longStreet(40, 'R');
    qv::Sessao fresh;
    std::swap(s, fresh);
    open();
    ASSERT_EQ(call(qv::Registro10, {"11222333000181", "ISENTO", "Nome", "Recife", "PE", "1", "01/01/2005",
                                    "31/01/2005", "2", "3", "1", "1"}),
              0);
    EXPECT_EQ(call(qv::Registro11, {longStreet, "1", "", "B", "50050000", "C", "1"}), 0);
    EXPECT_EQ(lastSefLine().substr(2, 34), std::string(34, 'R'));
    const std::string label = cp("Logradouro:") + rep(18, ' ');
    const std::string expectedBlock = cp("\r\nREGISTRO 11\r\n") + "\t" + label + "\t" + longStreet + " -> " +
                                      std::string(34, 'R') + "\r\n" + "\t" + cp("Número:") + rep(22, ' ') +
                                      "\t1 -> 00001\r\n";
    EXPECT_EQ(lastBlock().substr(0, expectedBlock.size()), expectedBlock);
    EXPECT_EQ(lastObservations(),
              std::vector<std::string>{
                  qv::cp1252ToUtf8(label) +
                  "\tQuantidade de caracteres maior que o permitido - Permitido: 34; Passados: 40"});
    EXPECT_EQ(lastErrors(), std::vector<std::string>{});
    EXPECT_EQ(lastBlock().find(cp("\tErro(s) do Registro:")), std::string::npos);
    EXPECT_EQ(s.entrada(qv::Indice::r11).observacoes, 1);
    EXPECT_EQ(s.entrada(qv::Indice::r11).erros, 0);
    EXPECT_EQ(s.entrada(qv::Indice::r11).gravados, 1);
}

// A field is a short text: of a longer text given to the record, only the first 255 characters
// count, as a host could pass no more.
TEST_F(RecordTest, OnlyTheFirst255CharactersOfAFieldCount) {
    openWithHeader();
    ASSERT_EQ(call(qv::Registro54, with(valid54, {{qv::C54::codigoProdutoServico, rep(255, ' ') + "PROD9"}})),
              0);
    EXPECT_EQ(lastSefLine().substr(37, 14), rep(14, ' '));
    EXPECT_EQ(lastObservations(), std::vector<std::string>{});
}

TEST_F(RecordTest, ARejectedRecordListsTraceErrorsThenObservations) {
    open();
    // Record 11 before record 10, with an invalid postal code and a cut complement.
    EXPECT_EQ(call(qv::Registro11, {"Rua A", "1", std::string(30, 'C'), "B", "123", "Ana", "1"}), -1);
    const auto lines = crlfLines(lastBlock());
    ASSERT_EQ(lines.size(), 1u + 8u + 4u + 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "REGISTRO 11");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "\tErro(s) do Registro:");
    EXPECT_EQ(lines[11], cp("\t  -1   CEP Inválido :: 00000123"));
    EXPECT_EQ(lines[12], cp("\t  -3   Função Registro10 não foi chamada"));
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], cp("\tObservação do Registro:"));
    EXPECT_EQ(lines[15].substr(0, 3 + 29), "\t  " + cp("Complemento:") + rep(17, ' '));
    EXPECT_TRUE(sefLines().empty());
    EXPECT_EQ(s.entrada(qv::Indice::r11).erros, 1);
    EXPECT_EQ(s.entrada(qv::Indice::r11).observacoes, 1);
    EXPECT_TRUE(s.ListaCampos.empty() && s.ListaErros.empty() && s.ListaObservacoes.empty());
}

TEST_F(RecordTest, PeriodRuleBeforeAnyRecord10) {
    open();
    // Every valid date lies after the empty period; an invalid date takes the value 0 and passes.
    const std::vector<std::string> fields = {"10456237000135",
                                             "ISENTO",
                                             "03/01/2005",
                                             "PE",
                                             "01",
                                             "1",
                                             "1",
                                             "1102",
                                             "T",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "N",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             ""};
    EXPECT_EQ(call(qv::Registro50, fields), -1);
    EXPECT_EQ(lastErrors().at(0),
              "-7   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: A Data está fora do "
              "período indicado no Registro10 :: Data: 20050103 Período: ");
    auto invalid = fields;
    invalid[2] = "";
    EXPECT_EQ(call(qv::Registro50, invalid), -1);
    EXPECT_EQ(lastErrors().at(0), "-1   Data de Emissão/Recebimento Inválida (AAAAMMDD) :: 00000000");
    EXPECT_EQ(lastErrors().at(1), "-13  Função Registro10 não foi chamada");
}

TEST_F(RecordTest, ALineThatCannotBeWrittenIsNotReportedAsWritten) {
    AvisoRecorder box;
    // A full device accepts the open and refuses the write.
    qv::Inicia_SEF(s, "/dev/full", dir.file("Erro.txt"), dir.file("Log.txt"));
    EXPECT_EQ(call(qv::Registro10, {"11222333000181", "ISENTO", "Nome", "Recife", "PE", "1", "01/01/2005",
                                    "31/01/2005", "2", "3", "1", "1"}),
              -1);
    EXPECT_EQ(box.messages(), std::vector<std::string>{"Erro ao tentar escrever no arquivo /dev/full"});
    EXPECT_EQ(s.entrada(qv::Indice::r10).gravados, 0);
    EXPECT_EQ(s.entrada(qv::Indice::r10).erros, 1);
    // The file holds no record 10, so the records that need one are rejected.
    EXPECT_EQ(call(qv::Registro11, {"Rua A", "1", "", "B", "50050000", "C", "1"}), -1);
    EXPECT_EQ(lastErrors(), std::vector<std::string>{"-3   Função Registro10 não foi chamada"});
}
