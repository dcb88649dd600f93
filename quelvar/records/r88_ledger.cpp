// Record 88, subtypes 80 to 89: the ICMS assessment ledger of the period (entries, exits, their
// totals and the assessment of debits, credits, balances and obligations) and the observations.
#include "records/registros.hpp"
#include "session/executa.hpp"

namespace qv {

namespace {

// The checks of a ledger line (record 88, subtypes 80 and 82, details 00 to 02): the
// qualification is in the detail's list; a CFOP left empty ("0000") is not checked, a filled one
// must be in the table, whatever the qualification.
template <class F>
void verificaLinha(RegistroDe<F>& c, const ListaCodigos& qualificacoes, TextoFixo erroQualificacao,
                   TextoFixo erroCFOP) {
    c.falhaSe(!qualificacoes(c[F::qualificacao]), -1, erroQualificacao, F::qualificacao);
    c.falhaSe(c[F::cfop] != "0000" && !Verifica_CFOP(c[F::cfop]), -2, erroCFOP, F::cfop);
    c.presenca10(-3);
    c.presenca11(-4);
}

constexpr TextoFixo qualificacaoEntradas = "Código da Qualificacao Inválido :: "_cp;

// The totals (detail 10) and the assessments (subtype 85) check only that records 10 and 11 were
// written (apenasPresenca); their amounts are written as passed, never recomputed nor compared.

constexpr Campo campos88_80_00[] = QV_TABELA_CAMPOS(88_80_00);

void verifica88_80_00(RegistroDe<C88_S80_D00>& c) {
    verificaLinha(
        c, Verifica_Qualificacao_S80, qualificacaoEntradas,
        "Para Qualificação igual \"01 - Total das Entradas Internas\", o CFOP não deve ser preenchido :: "_cp);
}

constexpr Campo campos88_80_01[] = QV_TABELA_CAMPOS(88_80_01);

void verifica88_80_01(RegistroDe<C88_S80_D01>& c) {
    verificaLinha(
        c, Verifica_Qualificacao_S80_D01, qualificacaoEntradas,
        "Para Qualificação igual \"01 - Total das entradas Interestaduais\", o CFOP não deve ser preenchido :: "_cp);
}

constexpr Campo campos88_80_02[] = QV_TABELA_CAMPOS(88_80_02);

void verifica88_80_02(RegistroDe<C88_S80_D02>& c) {
    verificaLinha(
        c, Verifica_Qualificacao_S80_D02, qualificacaoEntradas,
        "Para Qualificação igual \"01 - Total das Entradas Exterior\", o CFOP não deve ser preenchido :: "_cp);
}

constexpr Campo campos88_80_10[] = QV_TABELA_CAMPOS(88_80_10);

// The fields of subtype 82, the same for details 00, 01 and 02.
constexpr Campo campos88_82_00[] = QV_TABELA_CAMPOS(88_82_00);

void verifica88_82_00(RegistroDe<C88_S82_D00>& c) {
    verificaLinha(
        c, Verifica_Qualificacao_S82, mensagem::qualificacaoInvalida,
        "Para Qualificação igual \"01 - Total das saídas internas\", o CFOP não deve ser preenchido :: "_cp);
}

void verifica88_82_01(RegistroDe<C88_S82_D01>& c) {
    verificaLinha(
        c, Verifica_Qualificacao_S82_D01, mensagem::qualificacaoInvalida,
        "Para Qualificação igual \"01 - Total das saídas Interestaduais\", o CFOP não deve ser preenchido :: "_cp);
}

void verifica88_82_02(RegistroDe<C88_S82_D02>& c) {
    verificaLinha(
        c, Verifica_Qualificacao_S82_D02, mensagem::qualificacaoInvalida,
        "Para Qualificação igual \"01 - Total das saídas para o exterior\", o CFOP naõ deve ser preenchido :: "_cp);
}

constexpr Campo campos88_82_10[] = QV_TABELA_CAMPOS(88_82_10);

constexpr Campo campos88_85_00[] = QV_TABELA_CAMPOS(88_85_00);

constexpr Campo campos88_85_10[] = QV_TABELA_CAMPOS(88_85_10);

constexpr Campo campos88_85_20[] = QV_TABELA_CAMPOS(88_85_20);

constexpr Campo campos88_85_30[] = QV_TABELA_CAMPOS(88_85_30);

constexpr Campo campos88_89_00[] = QV_TABELA_CAMPOS(88_89_00);

// The document date may be left empty; the referenced registration and the model are not checked.
void verifica88_89_00(RegistroDe<C88_S89_D00>& c) {
    using enum C88_S89_D00;
    c.falhaSe(!Verifica_Livro(c[livro]), -1, "Código do Livro Inválido :: "_cp, livro);
    c.falhaSe(!c.zerado(dataDocumentoFiscal) && !IsSEFDate(c[dataDocumentoFiscal]), -2,
              "Data do Documento Fiscal Inválida (AAAAMMDD) :: "_cp, dataDocumentoFiscal);
    c.presenca10(-3);
    c.presenca11(-4);
}

} // namespace

constexpr Layout Registro88_S80_D00 = registro88("80", "00", 38, campos88_80_00, comNomes<verifica88_80_00>);
constexpr Layout Registro88_S80_D01 = registro88("80", "01", 38, campos88_80_01, comNomes<verifica88_80_01>);
constexpr Layout Registro88_S80_D02 = registro88("80", "02", 38, campos88_80_02, comNomes<verifica88_80_02>);
constexpr Layout Registro88_S80_D10 =
    registro88("80", "10", 38, campos88_80_10, comNomes<apenasPresenca<C88_S80_D10>>);
constexpr Layout Registro88_S82_D00 = registro88("82", "00", 48, campos88_82_00, comNomes<verifica88_82_00>);
constexpr Layout Registro88_S82_D01 = registro88("82", "01", 48, campos88_82_00, comNomes<verifica88_82_01>);
constexpr Layout Registro88_S82_D02 = registro88("82", "02", 47, campos88_82_00, comNomes<verifica88_82_02>);
constexpr Layout Registro88_S82_D10 =
    registro88("82", "10", 47, campos88_82_10, comNomes<apenasPresenca<C88_S82_D10>>);
constexpr Layout Registro88_S85_D00 =
    registro88("85", "00", 43, campos88_85_00, comNomes<apenasPresenca<C88_S85_D00>>);
constexpr Layout Registro88_S85_D10 =
    registro88("85", "10", 46, campos88_85_10, comNomes<apenasPresenca<C88_S85_D10>>);
constexpr Layout Registro88_S85_D20 =
    registro88("85", "20", 45, campos88_85_20, comNomes<apenasPresenca<C88_S85_D20>>);
constexpr Layout Registro88_S85_D30 =
    registro88("85", "30", 44, campos88_85_30, comNomes<apenasPresenca<C88_S85_D30>>);
constexpr Layout Registro88_S89_D00 = registro88("89", "00", 33, campos88_89_00, comNomes<verifica88_89_00>);

QV_COMPILA_REGISTRO(Registro88_S80_D00);
QV_COMPILA_REGISTRO(Registro88_S80_D01);
QV_COMPILA_REGISTRO(Registro88_S80_D02);
QV_COMPILA_REGISTRO(Registro88_S80_D10);
QV_COMPILA_REGISTRO(Registro88_S82_D00);
QV_COMPILA_REGISTRO(Registro88_S82_D01);
QV_COMPILA_REGISTRO(Registro88_S82_D02);
QV_COMPILA_REGISTRO(Registro88_S82_D10);
QV_COMPILA_REGISTRO(Registro88_S85_D00);
QV_COMPILA_REGISTRO(Registro88_S85_D10);
QV_COMPILA_REGISTRO(Registro88_S85_D20);
QV_COMPILA_REGISTRO(Registro88_S85_D30);
QV_COMPILA_REGISTRO(Registro88_S89_D00);

} // namespace qv
