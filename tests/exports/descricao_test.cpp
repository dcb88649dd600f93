// What a host learns through the exports without writing anything: the fields of a record export
// (Descreve_Registro, Descreve_Campo), the record of a SEF line (Identifica_Linha) and the messages of
// the last record call (Mensagens_Registro).
#include "exports/host.hpp"
#include "quelvar.h"
#include "support/layout.hpp"
#include "support/support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qvtest;
using qvhost::ShortText;

std::string textOf(const std::array<unsigned char, 256>& area) {
    return std::string(reinterpret_cast<const char*>(area.data() + 1), area[0]);
}

struct Part {
    std::string nome, rotulo;
    int32_t tipo = -1, largura = -1, decimais = -1, posicao = -1;
    bool operator==(const Part&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Part& p) {
    return os << "{" << p.nome << ", \"" << qv::cp1252ToUtf8(p.rotulo) << "\", " << p.tipo << ", "
              << p.largura << ", " << p.decimais << ", " << p.posicao << "}";
}

struct Record {
    int32_t parametros = -2;
    std::string cabecalho;
    int32_t comprimento = -1, campos = -1;
    std::vector<Part> parts; // from 1
};

Record describe(std::string_view exportacao) {
    Record r;
    std::array<unsigned char, 256> cabecalho{};
    const ShortText name(exportacao);
    r.parametros = Descreve_Registro(name.data(), cabecalho.data(), &r.comprimento, &r.campos);
    r.cabecalho = textOf(cabecalho);
    for (int32_t i = 1; i <= r.campos; ++i) {
        std::array<unsigned char, 256> nome{}, rotulo{};
        Part p;
        EXPECT_EQ(Descreve_Campo(name.data(), i, nome.data(), rotulo.data(), &p.tipo, &p.largura, &p.decimais,
                                 &p.posicao),
                  0)
            << exportacao << " part " << i;
        p.nome = textOf(nome);
        p.rotulo = textOf(rotulo);
        r.parts.push_back(p);
    }
    return r;
}

std::vector<std::string_view> recordExports() {
    std::vector<std::string_view> out;
    for (const qvhost::Export& e : qvhost::exportList)
        if (e.kind == qvhost::ExportKind::RECORD) out.push_back(e.name);
    return out;
}

// Every record export: as many parameters as the list of exports gives it, the line length of its
// layout, and parts that cover the line after its identification without a gap or an overlap (a
// record 88 line: its line number after the type, then its fields after the subtype and detail).
TEST(Descricao, EveryRecordIsDescribedWholeAsItsLineIsLaidOut) {
    const std::regex identifier("[a-z][A-Za-z0-9]*");
    for (const qvhost::Export& e : qvhost::exportList) {
        if (e.kind != qvhost::ExportKind::RECORD) continue;
        SCOPED_TRACE(e.name);
        const Record r = describe(e.name);
        EXPECT_EQ(r.parametros, e.arguments);
        ASSERT_TRUE(layoutLength.contains(e.name));
        EXPECT_EQ(r.comprimento, static_cast<int32_t>(layoutLength.at(e.name)));
        std::set<std::string> names;
        for (int32_t i = 0; i < r.parametros; ++i) {
            const Part& p = r.parts[static_cast<std::size_t>(i)];
            EXPECT_TRUE(std::regex_match(p.nome, identifier)) << p;
            EXPECT_TRUE(names.insert(p.nome).second) << "a second parameter named " << p.nome;
            EXPECT_TRUE(p.tipo >= QV_CAMPO_ALFA && p.tipo <= QV_CAMPO_DATA) << p;
            EXPECT_TRUE(p.decimais == 0 || p.tipo == QV_CAMPO_NUM) << p;
            EXPECT_FALSE(p.rotulo.empty()) << p;
        }
        std::vector<Part> inLine = r.parts;
        std::sort(inLine.begin(), inLine.end(),
                  [](const Part& a, const Part& b) { return a.posicao < b.posicao; });
        const bool r88 = e.name.starts_with("Registro88");
        // The type ("50", "60M") ends where the first part starts.
        int32_t next = static_cast<int32_t>(e.name.starts_with("Registro60") ? 4 : 3);
        for (const Part& p : inLine) {
            EXPECT_EQ(p.posicao, next) << p;
            next = p.posicao + p.largura;
            // A record 88 line: the subtype and the detail after the nine digits of its number.
            if (r88 && p.posicao == 3) next += 4;
        }
        EXPECT_EQ(next, r.comprimento + 1);
    }
}

// Parts read from the layout tables: a parameter of each kind, amounts and quantities with their
// decimals, fillers, constants, record 88's line number and record 90's totals.
TEST(Descricao, PartsAreThoseOfTheLayoutTables) {
    struct Case {
        std::string_view exportacao;
        int32_t indice;
        Part expected;
    };
    const Case cases[] = {
        {"Registro54", 1, {"cnpjRemetente", "CNPJ do Remetente:", QV_CAMPO_NUM, 14, 0, 3}},
        {"Registro54", 3, {"serie", std::string("Série:"_cp), QV_CAMPO_ALFA, 3, 0, 19}},
        {"Registro54", 9, {"quantidade", "Quantidade:", QV_CAMPO_NUM, 11, 3, 52}},
        {"Registro54", 10, {"valorProduto", "Valor do Produto:", QV_CAMPO_NUM, 12, 2, 63}},
        {"Registro54", 15, {"aliquotaIcms", std::string("Alíquota do ICMS:"_cp), QV_CAMPO_NUM, 4, 2, 123}},
        {"Registro54",
         17,
         {"dataEmissaoRecebimento", std::string("Data de Emissão/Recebimento:"_cp), QV_CAMPO_DATA, 8, 0,
          141}},
        {"Registro61", 16, {"", "Brancos:", QV_CAMPO_ALFA, 14, 0, 3}},
        {"Registro61", 17, {"", "Brancos:", QV_CAMPO_ALFA, 14, 0, 17}},
        {"Registro61", 18, {"", "Branco:", QV_CAMPO_ALFA, 1, 0, 126}},
        {"Registro77", 20, {"", "0", QV_CAMPO_CONSTANTE, 1, 0, 37}},
        {"Registro77", 21, {"", "0000000000", QV_CAMPO_CONSTANTE, 10, 0, 117}},
        {"Registro76", 29, {"", "Zero:", QV_CAMPO_NUM, 1, 0, 51}},
        {"Registro88_S10_D00",
         1,
         {"periodoFiscal", std::string("Período Fiscal:"_cp), QV_CAMPO_NUM, 6, 0, 16}},
        {"Registro88_S10_D00", 5, {"", std::string("Número da linha:"_cp), QV_CAMPO_NUMERACAO, 9, 0, 3}},
        {"Registro90", 1, {"cnpjInformante", "CNPJ Informante:", QV_CAMPO_NUM, 14, 0, 3}},
        {"Registro90", 3, {"", "Total:", QV_CAMPO_TOTAL, 10, 0, 31}},
        {"Registro90", 11, {"", "Total:", QV_CAMPO_TOTAL, 10, 0, 111}},
        {"Registro90", 12, {"", "Brancos:", QV_CAMPO_ALFA, 5, 0, 121}},
        {"Registro90", 13, {"", "Linhas do registro 90:", QV_CAMPO_NUMERACAO, 1, 0, 126}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exportacao) + " part " + std::to_string(c.indice));
        const Record r = describe(c.exportacao);
        ASSERT_LE(c.indice, r.campos);
        EXPECT_EQ(r.parts[static_cast<std::size_t>(c.indice - 1)], c.expected);
    }
    const Record r90 = describe("Registro90");
    EXPECT_EQ(r90.parametros, 0);
    EXPECT_EQ(r90.campos, 13);
    EXPECT_EQ(r90.cabecalho, "REGISTRO 90");
    EXPECT_EQ(describe("Registro88_S80_D01").cabecalho, "REGISTRO 88 SUBTIPO: 80 DETALHE: 01");
    EXPECT_EQ(describe("Registro60M").cabecalho, "REGISTRO 60 SUBTIPO: M");
}

// The header's parameters are named as the library describes them, record by record, in order.
TEST(Descricao, TheHeaderNamesEveryParameterAsTheLibraryDescribesIt) {
    std::ifstream in(QUELVAR_HEADER);
    ASSERT_TRUE(in) << QUELVAR_HEADER;
    std::stringstream all;
    all << in.rdbuf();
    const std::string header = all.str();
    const std::regex parameter(R"(const unsigned char\*\s*(\w+))");
    for (const std::string_view name : recordExports()) {
        SCOPED_TRACE(name);
        std::smatch found;
        const std::regex start("QV_CALL\\s+" + std::string(name) + "\\(");
        ASSERT_TRUE(std::regex_search(header, found, start));
        const auto at = static_cast<std::size_t>(found.position(0));
        const std::string declaration = header.substr(at, header.find(");", at) - at);
        std::vector<std::string> declared;
        for (auto m = std::sregex_iterator(declaration.begin(), declaration.end(), parameter);
             m != std::sregex_iterator(); ++m)
            declared.push_back((*m)[1]);
        const Record r = describe(name);
        std::vector<std::string> described;
        for (int32_t i = 0; i < r.parametros; ++i)
            described.push_back(r.parts[static_cast<std::size_t>(i)].nome);
        EXPECT_EQ(declared, described);
    }
}

// Anything that names no record export, or no part of one, gets -1 and empty results; a null
// result pointer is skipped.
TEST(Descricao, NamesAndIndicesOutsideTheRecordsAnswerMinusOneAndClearTheResults) {
    for (const char* name : {"", "registro54", "Registro54 ", " Registro54", "Registro5", "Verifica_CNPJ",
                             "Inicia_SEF", "Registro88_S10_D01", "REGISTRO 54"}) {
        SCOPED_TRACE(name);
        std::array<unsigned char, 256> cabecalho;
        cabecalho.fill(0xEE);
        int32_t comprimento = 7, campos = 7;
        EXPECT_EQ(Descreve_Registro(ShortText(name).data(), cabecalho.data(), &comprimento, &campos), -1);
        EXPECT_EQ(cabecalho[0], 0);
        EXPECT_EQ(comprimento, 0);
        EXPECT_EQ(campos, 0);
    }
    EXPECT_EQ(Descreve_Registro(nullptr, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(Descreve_Registro(ShortText("Registro54").data(), nullptr, nullptr, nullptr), 20);

    const ShortText r54("Registro54");
    for (const int32_t indice : {0, -1, 21 + 1, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(indice);
        std::array<unsigned char, 256> nome, rotulo;
        nome.fill(0xEE);
        rotulo.fill(0xEE);
        int32_t tipo = 7, largura = 7, decimais = 7, posicao = 7;
        EXPECT_EQ(Descreve_Campo(r54.data(), indice, nome.data(), rotulo.data(), &tipo, &largura, &decimais,
                                 &posicao),
                  -1);
        EXPECT_EQ(nome[0], 0);
        EXPECT_EQ(rotulo[0], 0);
        EXPECT_EQ(tipo + largura + decimais + posicao, 0);
    }
    // Record 54 has 20 parameters and a line of nothing else: 21 is beyond it, 20 the last.
    EXPECT_EQ(Descreve_Campo(r54.data(), 20, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Descreve_Campo(nullptr, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
}

// A SEF line is known by its type; a record 88 line by its subtype and detail after its number.
TEST(Descricao, ALineIsKnownByItsTypeAndRecord88ByItsSubtypeAndDetail) {
    struct Case {
        std::string_view linha;
        std::string_view registro; // empty: no record
    };
    const Case cases[] = {
        {"1011222333000181", "Registro10"},
        {"60D20050103", "Registro60D"},
        {"60X20050103", ""},
        {"88000000001"
         "8010"
         "000000",
         "Registro88_S80_D10"},
        {"88000000001"
         "8011",
         ""},
        {"88000000001", ""},
        {"9011222333000181", "Registro90"},
        {"99", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linha);
        std::array<unsigned char, 256> registro;
        registro.fill(0xEE);
        EXPECT_EQ(Identifica_Linha(ShortText(c.linha).data(), registro.data()), c.registro.empty() ? -1 : 0);
        EXPECT_EQ(textOf(registro), c.registro);
    }
    EXPECT_EQ(Identifica_Linha(nullptr, nullptr), -1);
}

// ---- The messages of the last record call ----

class Mensagens : public ::testing::Test {
  protected:
    TempDir dir;
    const std::string sef = dir.file("SEF.txt"), erro = dir.file("Erro_SEF.txt"),
                      log = dir.file("Log_SEF.txt");

    void open() { Inicia_SEF(ShortText(sef).data(), ShortText(erro).data(), ShortText(log).data()); }
    void TearDown() override { Finaliza_SEF(); }

    // The whole text, asked for twice as a host does: once for its length, once with room for it.
    static std::string messages() {
        const int32_t n = Mensagens_Registro(nullptr, 0);
        std::vector<char> buffer(static_cast<std::size_t>(n) + 1, '\xEE');
        EXPECT_EQ(Mensagens_Registro(buffer.data(), n + 1), n);
        EXPECT_EQ(buffer[static_cast<std::size_t>(n)], '\0');
        return std::string(buffer.data(), static_cast<std::size_t>(n));
    }
    static int32_t call(std::string_view exportacao, const std::vector<std::string>& fields) {
        std::vector<ShortText> texts;
        for (const std::string& f : fields)
            texts.emplace_back(f);
        std::vector<const unsigned char*> args;
        for (const ShortText& t : texts)
            args.push_back(t.data());
        return qvhost::callRecord(reinterpret_cast<void (*)()>(dlsymOf(exportacao)), args);
    }
    static void* dlsymOf(std::string_view exportacao);
};

void* Mensagens::dlsymOf(std::string_view exportacao) {
    if (exportacao == "Registro10") return reinterpret_cast<void*>(&Registro10);
    if (exportacao == "Registro11") return reinterpret_cast<void*>(&Registro11);
    if (exportacao == "Registro54") return reinterpret_cast<void*>(&Registro54);
    return nullptr;
}

const std::vector<std::string> registro10 = {"11222333000181",
                                             "0321418-40",
                                             "Comercio Exemplo Ltda",
                                             "Recife",
                                             "PE",
                                             "8133334444",
                                             "01/01/2005",
                                             "31/01/2005",
                                             "2",
                                             "3",
                                             "1",
                                             "1"};
const std::vector<std::string> registro11 = {"Rua das Flores", "100",   "Sala 2",    "Boa Vista",
                                             "50050000",       "Maria", "8133334444"};
const std::vector<std::string> registro54 = {
    "10456237000135", "01",     "1",          "123",  "1102",   "000",  "1",
    "PROD001",        "6,000",  "600,00",     "0,00", "600,00", "0,00", "60,00",
    "17,00",          "ISENTO", "03/01/2005", "PE",   "01",     "0"};

std::vector<std::string> with(std::vector<std::string> fields, std::size_t parameter, std::string value) {
    fields[parameter - 1] = std::move(value);
    return fields;
}

// A rejected record's errors in check order, then its observations, one per line; nothing after an
// accepted record without observations.
TEST_F(Mensagens, ARejectedRecordGivesItsErrorsThenItsObservations) {
    open();
    // Without records 10 and 11, with a model that is not the layout's and a product code cut.
    ASSERT_EQ(call("Registro54", with(with(registro54, 2, "99"), 8, "PRODUTO-0123456789")), -1);
    EXPECT_EQ(messages(), std::string("-2   Código de Modelo de Documento Fiscal Inválido :: 99\r\n"
                                      "-10  Função Registro10 não foi chamada\r\n"
                                      "-11  Função Registro11 não foi chamada\r\n"
                                      "Código do Produto/Serviço:                     \t"
                                      "Quantidade de caracteres maior que o permitido - Permitido: 14; "
                                      "Passados: 17"_cp));

    ASSERT_EQ(call("Registro10", registro10), 0);
    EXPECT_EQ(messages(), "");
    ASSERT_EQ(call("Registro11", registro11), 0);
    ASSERT_EQ(call("Registro54", registro54), 0);
    EXPECT_EQ(messages(), "");
    // Written, with an observation only.
    ASSERT_EQ(call("Registro54", with(registro54, 8, "PRODUTO-0123456789")), 0);
    EXPECT_EQ(messages(), std::string("Código do Produto/Serviço:                     \t"
                                      "Quantidade de caracteres maior que o permitido - Permitido: 14; "
                                      "Passados: 17"_cp));
}

// Without a session, the guard block's text; a session opened afterwards starts with nothing to say.
TEST_F(Mensagens, ACallWithoutASessionGivesTheGuardText) {
    open(); // the names of this test's files, kept after the session closes
    Finaliza_SEF();
    ASSERT_EQ(call("Registro54", registro54), -1);
    EXPECT_EQ(messages(), std::string("-0   Função Inicia_SEF não chamada"_cp));
    EXPECT_EQ(readFile(utf8Path(erro)),
              std::string("\r\n\tErro(s) do Registro:\r\n\t  -0   Função Inicia_SEF não chamada\r\n"_cp));
    open();
    EXPECT_EQ(messages(), "");
}

// The snprintf contract: the whole length always; a text cut to the capacity and terminated; nothing
// stored for a capacity of 0 or less or a null buffer. Asking writes nothing to the files.
TEST_F(Mensagens, TheTextIsCutToTheCapacityAndTheFilesStayAsTheyWere) {
    open();
    ASSERT_EQ(call("Registro54", with(registro54, 2, "99")), -1);
    const std::string whole = messages();
    const auto n = static_cast<int32_t>(whole.size());
    const std::string report = readFile(utf8Path(erro));
    for (const int32_t capacity : {-5, 0, 1, 2, 10, n, n + 1, n + 100}) {
        SCOPED_TRACE(capacity);
        std::vector<char> buffer(static_cast<std::size_t>(std::max(capacity, 0)) + 4, '\xEE');
        EXPECT_EQ(Mensagens_Registro(buffer.data(), capacity), n);
        if (capacity <= 0) {
            EXPECT_EQ(buffer[0], '\xEE');
            continue;
        }
        const std::size_t kept = std::min<std::size_t>(whole.size(), static_cast<std::size_t>(capacity) - 1);
        EXPECT_EQ(std::string(buffer.data(), kept), whole.substr(0, kept));
        EXPECT_EQ(buffer[kept], '\0');
        EXPECT_EQ(buffer[kept + 1], '\xEE');
    }
    EXPECT_EQ(Mensagens_Registro(nullptr, 50), n);
    EXPECT_EQ(readFile(utf8Path(erro)), report);
    EXPECT_FALSE(qvtest::exists(utf8Path(sef)));
}

} // namespace

namespace {

// The records' state-registration rule: by default the layout's validator, which accepts every
// registration; with Define_Verificacao_InscEst(1) each registration by its state's rule, under the
// record's own message number, "ISENTO" still passing; every Inicia_SEF turns it off again.
TEST_F(Mensagens, TheStatesOwnRuleForRegistrationsIsChosenPerSession) {
    // 0123456-78 fails Pernambuco's check digits (they would be 01); 0123456-01 keeps them.
    const auto inscricao = [](std::string ie) { return with(registro54, 16, std::move(ie)); };
    open();
    ASSERT_EQ(call("Registro10", registro10), 0);
    ASSERT_EQ(call("Registro11", registro11), 0);
    EXPECT_EQ(call("Registro54", inscricao("0123456-78")), 0);

    Define_Verificacao_InscEst(1);
    EXPECT_EQ(call("Registro54", inscricao("0123456-78")), -1);
    EXPECT_EQ(messages(), std::string("-5   Inscrição Estadual Inválida :: 012345678     "_cp));
    EXPECT_EQ(call("Registro54", inscricao("0123456-01")), 0);
    EXPECT_EQ(call("Registro54", inscricao(" ISENTO ")), 0);
    Finaliza_SEF();

    open();
    ASSERT_EQ(call("Registro10", registro10), 0);
    ASSERT_EQ(call("Registro11", registro11), 0);
    EXPECT_EQ(call("Registro54", inscricao("0123456-78")), 0);
    Define_Verificacao_InscEst(7); // any value but 0 turns it on
    EXPECT_EQ(call("Registro54", inscricao("0123456-78")), -1);
    Define_Verificacao_InscEst(0);
    EXPECT_EQ(call("Registro54", inscricao("0123456-78")), 0);
}

} // namespace
