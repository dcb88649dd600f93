// Records 60 (subtypes M, A and D) and 61: the cash-register days, their partial totalisers and
// the products they sold, and the day's documents issued other than through a cash register.
#include "records/registros.hpp"
#include "session/executa.hpp"

namespace qv {

namespace {

constexpr Campo campos60M[] = QV_TABELA_CAMPOS(60M);

// A start counter equal to the end counter passes: a day without operations.
void verifica60M(RegistroDe<C60M>& c) {
    using enum C60M;
    c.falhaSe(!IsSEFDate(c[dataEmissao]), -1, mensagem::dataEmissaoInvalida, dataEmissao);
    c.falhaSe(!Verifica_Modelo(c[modeloDocumentoFiscal]), -2, mensagem::modeloInvalido,
              modeloDocumentoFiscal);
    c.falhaSe(
        c.inteiro(numeroContadorInicioDia) > c.inteiro(numeroContadorFinalDia), -3,
        "Contador de Ordem de Operação no Inicio do Dia deve ser Menor que o Contador de Fim de Dia"_cp);
    c.periodo(dataEmissao, -4, "Data de Emissão Inválida (AAAAMMDD) :: "_cp);
    c.presenca10(-5);
    c.presenca11(-6);
}

constexpr Campo campos60A[] = QV_TABELA_CAMPOS(60A);

constexpr Campo campos60D[] = QV_TABELA_CAMPOS(60D);

// Subtypes A and D check only their emission date; the tax situation or rate is not validated.
template <class F> void verifica60AD(RegistroDe<F>& c) {
    c.falhaSe(!IsSEFDate(c[F::dataEmissao]), -1, mensagem::dataEmissaoInvalida, F::dataEmissao);
    c.periodo(F::dataEmissao, -2, "Data de Emissão Inválida (AAAAMMDD) :: "_cp);
    c.presenca10(-3);
    c.presenca11(-4);
}

constexpr Campo campos61[] = QV_TABELA_CAMPOS(61);

// A first number above the last one fails; below it or equal to it passes. The message says
// "Maior" all the same.
void verifica61(RegistroDe<C61>& c) {
    using enum C61;
    c.falhaSe(!IsSEFDate(c[dataEmissao]), -1, mensagem::dataEmissaoInvalida, dataEmissao);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -2, mensagem::modeloInvalido, modelo);
    c.falhaSe(
        c.inteiro(numeroInicialOrdem) > c.inteiro(numeroFinalOrdem), -3,
        "Número de Ordem de Documento Fiscal de mesmo Modelo, Série e Subsérie no Inicio do Dia deve ser "
        "Maior que o Número de Fim de Dia"_cp);
    c.periodo(dataEmissao, -4, "Data de Emissão Inválida (AAAAMMDD) :: "_cp);
    c.falhaSe(!Verifica_CFOP(c[cfop]), -5, mensagem::cfopInvalido, cfop);
    c.presenca10(-6);
    c.presenca11(-7);
}

} // namespace

// The three subtypes of record 60 count into the one entry of record type 60.
constexpr Layout Registro60M{
    .prefixo = "60M",
    .cabecalho = "REGISTRO 60 SUBTIPO: M",
    .entrada = Indice::r60,
    .larguraRotulo = 43,
    .campos = campos60M,
    .verificacoes = comNomes<verifica60M>,
};
constexpr Layout Registro60A{
    .prefixo = "60A",
    .cabecalho = "REGISTRO 60 SUBTIPO: A",
    .entrada = Indice::r60,
    .larguraRotulo = 31,
    .campos = campos60A,
    .verificacoes = comNomes<verifica60AD<C60A>>,
};
constexpr Layout Registro60D{
    .prefixo = "60D",
    .cabecalho = "REGISTRO 60 SUBTIPO: D",
    .entrada = Indice::r60,
    .larguraRotulo = 31,
    .campos = campos60D,
    .verificacoes = comNomes<verifica60AD<C60D>>,
};
constexpr Layout Registro61{
    .entrada = Indice::r61, .larguraRotulo = 55, .campos = campos61, .verificacoes = comNomes<verifica61>};

QV_COMPILA_REGISTRO(Registro60M);
QV_COMPILA_REGISTRO(Registro60A);
QV_COMPILA_REGISTRO(Registro60D);
QV_COMPILA_REGISTRO(Registro61);

} // namespace qv
