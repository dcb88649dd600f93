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

constexpr Campo campos88_80_00[] = {
    num("Qualificação:"_cp, 2),
    num("CFOP:"_cp, 4),
    num("Valor Contábil:"_cp, 13),
    num("Base de Cálculo:"_cp, 13),
    num("ICMS Normal Creditado:"_cp, 13),
    num("ICMS Fonte:"_cp, 13),
    num("ICMS pela Entrada:"_cp, 13),
    num("Operações Isentas:"_cp, 13),
    num("Total de Outras Operações/Prestações:"_cp, 13),
    num("Total do IPI - Base de Cálculo:"_cp, 13),
    num("Total do IPI - Creditado:"_cp, 13),
    num("Total do IPI - Operações Isentas:"_cp, 13),
    num("Total do IPI - Outras Operações:"_cp, 13),
};
static_assert(numerados(campos88_80_00) == numCampos<C88_S80_D00>);

void verifica88_80_00(RegistroDe<C88_S80_D00>& c) {
    verificaLinha(
        c, Verifica_Qualificacao_S80, qualificacaoEntradas,
        "Para Qualificação igual \"01 - Total das Entradas Internas\", o CFOP não deve ser preenchido :: "_cp);
}

constexpr Campo campos88_80_01[] = {
    num("Qualificação:"_cp, 2),
    num("CFOP:"_cp, 4),
    num("Valor Contábil:"_cp, 13),
    num("Base de Cálculo:"_cp, 13),
    num("ICMS Normal Creditado:"_cp, 13),
    num("ICMS Fonte:"_cp, 13),
    num("ICMS Entrada:"_cp, 13),
    num("Operações Isentas:"_cp, 13),
    num("Total de Outras Operações/Prestações:"_cp, 13),
    num("Total do IPI - Base de Cálculo:"_cp, 13),
    num("Total do IPI - Creditado:"_cp, 13),
    num("Total do IPI - Operações Isentas:"_cp, 13),
    num("Total do IPI - Outras Operações:"_cp, 13),
};
static_assert(numerados(campos88_80_01) == numCampos<C88_S80_D01>);

void verifica88_80_01(RegistroDe<C88_S80_D01>& c) {
    verificaLinha(
        c, Verifica_Qualificacao_S80_D01, qualificacaoEntradas,
        "Para Qualificação igual \"01 - Total das entradas Interestaduais\", o CFOP não deve ser preenchido :: "_cp);
}

constexpr Campo campos88_80_02[] = {
    num("Qualificação:"_cp, 2),
    num("CFOP:"_cp, 4),
    num("Valor Contábil:"_cp, 13),
    num("Base de Cálculo:"_cp, 13),
    num("ICMS Creditado:"_cp, 13),
    num("ICMS Fonte:"_cp, 13),
    num("ICMS Entrada:"_cp, 13),
    num("Operações Isentas:"_cp, 13),
    num("Total de Outras Operações/Prestações:"_cp, 13),
    num("Total do IPI - Base de Cálculo:"_cp, 13),
    num("Total do IPI - Creditado:"_cp, 13),
    num("Total do IPI - Operações Isentas:"_cp, 13),
    num("Total do IPI - Outras Operações:"_cp, 13),
};
static_assert(numerados(campos88_80_02) == numCampos<C88_S80_D02>);

void verifica88_80_02(RegistroDe<C88_S80_D02>& c) {
    verificaLinha(
        c, Verifica_Qualificacao_S80_D02, qualificacaoEntradas,
        "Para Qualificação igual \"01 - Total das Entradas Exterior\", o CFOP não deve ser preenchido :: "_cp);
}

constexpr Campo campos88_80_10[] = {
    num("Valor Contábil:"_cp, 13),
    num("Base de Cálculo:"_cp, 13),
    num("ICMS Creditado:"_cp, 13),
    num("ICMS Fonte:"_cp, 13),
    num("ICMS Entrada:"_cp, 13),
    num("Operações Isentas:"_cp, 13),
    num("Total de Outras Operações/Prestações:"_cp, 13),
    num("Total do IPI - Base de Cálculo:"_cp, 13),
    num("Total do IPI - Creditado:"_cp, 13),
    num("Total do IPI - Operações Isentas:"_cp, 13),
    num("Total do IPI - Outras Operações:"_cp, 13),
};
static_assert(numerados(campos88_80_10) == numCampos<C88_S80_D10>);

// The fields of subtype 82, the same for details 00, 01 and 02.
constexpr Campo campos88_82_00[] = {
    num("Qualificação:"_cp, 2),
    num("CFOP:"_cp, 4),
    num("Valor Contábil:"_cp, 13),
    num("Base de Cálculo:"_cp, 13),
    num("ICMS Debitado:"_cp, 13),
    num("Total do ICMS Substituído para o Estado:"_cp, 13),
    num("Total do ICMS Substituído para Outros Estados:"_cp, 13),
    num("Operações Isentas:"_cp, 13),
    num("Total de Outras Operações/Prestações:"_cp, 13),
    num("Total do IPI - Base de Cálculo:"_cp, 13),
    num("Total do IPI - Creditado:"_cp, 13),
    num("Total do IPI - Operações Isentas:"_cp, 13),
    num("Total do IPI - Outras Operações:"_cp, 13),
};
static_assert(numerados(campos88_82_00) == numCampos<C88_S82_D00>);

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

constexpr Campo campos88_82_10[] = {
    num("Valor Contábil:"_cp, 13),
    num("Base de Cálculo:"_cp, 13),
    num("ICMS Debitado:"_cp, 13),
    num("Total do ICMS Substituído para o Estado:"_cp, 13),
    num("Total do ICMS Substituído para Outros Estados:"_cp, 13),
    num("Operações Isentas:"_cp, 13),
    num("Total de Outras Operações/Prestações:"_cp, 13),
    num("Total do IPI - Base de Cálculo:"_cp, 13),
    num("Total do IPI - Creditado:"_cp, 13),
    num("Total do IPI - Operações Isentas:"_cp, 13),
    num("Total do IPI - Outras Operações:"_cp, 13),
};
static_assert(numerados(campos88_82_10) == numCampos<C88_S82_D10>);

constexpr Campo campos88_85_00[] = {
    num("Saídas e Prestações com Débito do Imposto:"_cp, 13),
    num("Outros Débitos:"_cp, 13),
    num("Estorno de Crédito:"_cp, 13),
    num("Total de Débitos:"_cp, 13),
};
static_assert(numerados(campos88_85_00) == numCampos<C88_S85_D00>);

constexpr Campo campos88_85_10[] = {
    num("Entradas e Aquisições com Crédito do Imposto:"_cp, 13),
    num("Outros Créditos:"_cp, 13),
    num("Estorno do Débito:"_cp, 13),
    num("Subtotal dos Créditos:"_cp, 13),
    num("Saldo Credor do Período Fiscal Anterior:"_cp, 13),
    num("Total dos Créditos:"_cp, 13),
};
static_assert(numerados(campos88_85_10) == numCampos<C88_S85_D10>);

constexpr Campo campos88_85_20[] = {
    num("Saldo Credor a Transportar Período Seguinte:"_cp, 13),
    num("Saldo Devedor:"_cp, 13),
    num("Deduções:"_cp, 13),
    num("ICMS a Recolher:"_cp, 13),
};
static_assert(numerados(campos88_85_20) == numCampos<C88_S85_D20>);

constexpr Campo campos88_85_30[] = {
    num("ICMS Substituto pelas Entrada:"_cp, 13),
    num("ICMS Substituto pelas Saídas para o Estado:"_cp, 13),
    num("ICMS Diferença de Alíquotas:"_cp, 13),
    num("ICMS Importação:"_cp, 13),
    num("Outras Obrigações:"_cp, 13),
    num("Total das Obrigações a Recolher:"_cp, 13),
};
static_assert(numerados(campos88_85_30) == numCampos<C88_S85_D30>);

constexpr Campo campos88_89_00[] = {
    num("Período Fiscal:"_cp, 6),
    num("Número da Observação:"_cp, 5),
    num("Livro:"_cp, 2),
    alfa("Inscrição Estadual Referenciada:"_cp, 14),
    num("Número do Documento Fiscal:"_cp, 12),
    alfa("Modelo do Documento Fiscal:"_cp, 2),
    data("Data do Documento Fiscal:"_cp),
    alfa("Ato Normativo:"_cp, 20),
    num("Número do Ato Normativo:"_cp, 5),
    num("Ano do Ato Normativo:"_cp, 4),
    alfa("Capitulação da Norma:"_cp, 30),
    alfa("Texto Livre:"_cp, 70),
};
static_assert(numerados(campos88_89_00) == numCampos<C88_S89_D00>);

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
constexpr Layout Registro88_S80_D10 = registro88("80", "10", 38, campos88_80_10, apenasPresenca);
constexpr Layout Registro88_S82_D00 = registro88("82", "00", 48, campos88_82_00, comNomes<verifica88_82_00>);
constexpr Layout Registro88_S82_D01 = registro88("82", "01", 48, campos88_82_00, comNomes<verifica88_82_01>);
constexpr Layout Registro88_S82_D02 = registro88("82", "02", 47, campos88_82_00, comNomes<verifica88_82_02>);
constexpr Layout Registro88_S82_D10 = registro88("82", "10", 47, campos88_82_10, apenasPresenca);
constexpr Layout Registro88_S85_D00 = registro88("85", "00", 43, campos88_85_00, apenasPresenca);
constexpr Layout Registro88_S85_D10 = registro88("85", "10", 46, campos88_85_10, apenasPresenca);
constexpr Layout Registro88_S85_D20 = registro88("85", "20", 45, campos88_85_20, apenasPresenca);
constexpr Layout Registro88_S85_D30 = registro88("85", "30", 44, campos88_85_30, apenasPresenca);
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
