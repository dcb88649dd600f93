// Record 88, subtypes 60 to 78: the cash-register summary map, the daily summary by product, the
// inventory totals, the adjustments of the assessment and the obligations to be paid.
//
// Three gates recur: a date left empty ("00000000") is not checked, a possession code of zero is
// not checked, and a CFOP left empty ("0000") is not checked.
#include "records/registros.hpp"
#include "session/executa.hpp"

namespace qv {

namespace {

constexpr Campo campos88_60_00[] = QV_TABELA_CAMPOS(88_60_00);

// The CFOP is checked against the table whatever the qualification says.
void verifica88_60_00(RegistroDe<C88_S60_D00>& c) {
    using enum C88_S60_D00;
    c.falhaSe(!Verifica_Qualificacao_S60(c[qualificacao]), -1, mensagem::qualificacaoInvalida, qualificacao);
    c.falhaSe(!c.zerado(dataEmissao) && !IsSEFDate(c[dataEmissao]), -2, mensagem::dataEmissaoInvalida,
              dataEmissao);
    c.falhaSe(!isBlank(c[observacaoMr]) && !Verifica_Observacao_MR(c[observacaoMr]), -3,
              "Código da Observação MR Inválido :: "_cp, observacaoMr);
    c.falhaSe(c[cfop] != "0000" && !Verifica_CFOP(c[cfop]), -4,
              "Para Qualificação igual \"1 - Totais do período\", o CFOP não deve ser preenchido :: "_cp,
              cfop);
    c.presenca10(-5);
    c.presenca11(-6);
}

constexpr Campo campos88_60_10[] = QV_TABELA_CAMPOS(88_60_10);

void verifica88_60_10(RegistroDe<C88_S60_D10>& c) {
    using enum C88_S60_D10;
    c.falhaSe(!Verifica_Qualificacao_S60(c[qualificacao]), -1, mensagem::qualificacaoInvalida, qualificacao);
    c.falhaSe(!c.zerado(dataEmissao) && !IsSEFDate(c[dataEmissao]), -2, mensagem::dataEmissaoInvalida,
              dataEmissao);
    c.presenca10(-3);
    c.presenca11(-4);
}

// The model is numeric here: a letter in it is dropped before the model is checked.
constexpr Campo campos88_61_00[] = QV_TABELA_CAMPOS(88_61_00);

void verifica88_61_00(RegistroDe<C88_S61_D00>& c) {
    using enum C88_S61_D00;
    c.falhaSe(!c.zerado(dataEmissao) && !IsSEFDate(c[dataEmissao]), -1, mensagem::dataEmissaoInvalida,
              dataEmissao);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -2, "Código do Modelo do Documento Fiscal Inválido :: "_cp,
              modelo);
    c.presenca10(-3);
    c.presenca11(-4);
}

constexpr Campo campos88_74_00[] = QV_TABELA_CAMPOS(88_74_00);

// Only the possession code may be left empty; the item identification and the qualification are
// always checked.
void verifica88_74_00(RegistroDe<C88_S74_D00>& c) {
    using enum C88_S74_D00;
    c.falhaSe(c.inteiro(codigoPosse) != 0 && !Verifica_Posse(c[codigoPosse]), -1,
              "Código de Posse Inválido :: "_cp, codigoPosse);
    c.falhaSe(!Verifica_Id_Tipo(c[codigoIdentificacaoItens]), -2,
              "Código de Identificação do Item Inválido :: "_cp, codigoIdentificacaoItens);
    c.falhaSe(!Verifica_Qualificacao_S74(c[qualificacao]), -3, mensagem::qualificacaoInvalida, qualificacao);
    c.presenca10(-4);
    c.presenca11(-5);
}

constexpr Campo campos88_77_00[] = QV_TABELA_CAMPOS(88_77_00);

// The process origin is checked also for an adjustment without a process number.
void verifica88_77_00(RegistroDe<C88_S77_D00>& c) {
    using enum C88_S77_D00;
    c.falhaSe(!Verifica_Qualificacao_S77(c[qualificacao]), -1, "Código da Qualificacao Inválido :: "_cp,
              qualificacao);
    c.falhaSe(!Verifica_Origem_Processo(c[origemProcesso]), -2,
              "Código da Origem do Processo Inválido :: "_cp, origemProcesso);
    c.presenca10(-3);
    c.presenca11(-4);
}

constexpr Campo campos88_78_00[] = QV_TABELA_CAMPOS(88_78_00);

void verifica88_78_00(RegistroDe<C88_S78_D00>& c) {
    using enum C88_S78_D00;
    c.falhaSe(!Verifica_Descricao(c[descricao]), -1, "Código da Descrição Inválido :: "_cp, descricao);
    c.falhaSe(!c.zerado(dataVencimentoObrigacao) && !IsSEFDate(c[dataVencimentoObrigacao]), -2,
              "Data de Vencimento da Obrigação Inválida (AAAAMMDD) :: "_cp, dataVencimentoObrigacao);
    c.presenca10(-3);
    c.presenca11(-4);
}

} // namespace

constexpr Layout Registro88_S60_D00 = registro88("60", "00", 43, campos88_60_00, comNomes<verifica88_60_00>);
constexpr Layout Registro88_S60_D10 = registro88("60", "10", 30, campos88_60_10, comNomes<verifica88_60_10>);
constexpr Layout Registro88_S61_D00 = registro88("61", "00", 27, campos88_61_00, comNomes<verifica88_61_00>);
constexpr Layout Registro88_S74_D00 = registro88("74", "00", 35, campos88_74_00, comNomes<verifica88_74_00>);
constexpr Layout Registro88_S77_D00 = registro88("77", "00", 27, campos88_77_00, comNomes<verifica88_77_00>);
constexpr Layout Registro88_S78_D00 = registro88("78", "00", 33, campos88_78_00, comNomes<verifica88_78_00>);

QV_COMPILA_REGISTRO(Registro88_S60_D00);
QV_COMPILA_REGISTRO(Registro88_S60_D10);
QV_COMPILA_REGISTRO(Registro88_S61_D00);
QV_COMPILA_REGISTRO(Registro88_S74_D00);
QV_COMPILA_REGISTRO(Registro88_S77_D00);
QV_COMPILA_REGISTRO(Registro88_S78_D00);

} // namespace qv
