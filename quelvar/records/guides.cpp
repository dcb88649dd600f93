// Records 55 and 56: the tax collection guides paid as tax substitute, and the items of vehicle
// sales.
#include "records/registros.hpp"
#include "session/executa.hpp"

namespace qv {

namespace {

constexpr Campo campos55[] = QV_TABELA_CAMPOS(55);

// Both dates of the guide are mandatory and neither is held against the period. The inscription
// is checked for the favoured state; an inscription given as "INEXISTENTE" is exempt.
void verifica55(RegistroDe<C55>& c) {
    using enum C55;
    c.falhaSe(!IsSEFDate(c[dataVencimento]), -1, "Data de Vencimento Inválida (AAAAMMDD) :: "_cp,
              dataVencimento);
    c.falhaSe(!IsSEFDate(c[dataGnre]), -2,
              "Data do GNRE - Guia Nacional de Recolhimento de Tributos Estaduais Inválida (AAAAMMDD) :: "_cp,
              dataGnre);
    c.cnpjOuCpf(cnpjContribuinte, -3, "CNPJ Substituto Tributário ou CPF Inválido :: "_cp);
    c.inscricaoEstadual(inscricaoEstadualSubstituto, ufFavorecida, -4,
                        "Inscrição Estadual Inválida para UF Favorecida :: "_cp, {"INEXISTENTE"});
    c.falhaSe(!Verifica_UF(c[ufSubstituto]), -5,
              "Unidade da Federação do Substituto Tributário Inválida :: "_cp, ufSubstituto);
    c.falhaSe(!Verifica_UF(c[ufFavorecida]), -6, "Unidade da Federação do Favorecido Inválida :: "_cp,
              ufFavorecida);
    c.falhaSe(c[cnpjContribuinte] != c.sessao().CNPJInformante, -7,
              "CNPJ Substituto Tributário Inválido :: CNPJ deve ser igual ao do informante do Registro10"_cp);
    c.presenca10(-8);
    c.presenca11(-9);
}

constexpr Campo campos56[] = QV_TABELA_CAMPOS(56);

void verifica56(RegistroDe<C56>& c) {
    using enum C56;
    c.cnpjOuCpf(cnpjAdquirente, -1, "CNPJ ou CPF do Adquirente Inválido :: "_cp);
    c.cnpjOuCpf(cnpjConcessionaria, -2, "CNPJ ou CPF da Concessionária Inválido :: "_cp);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -3, mensagem::modeloInvalido, modelo);
    c.falhaSe(!Verifica_NumeroItem(c[numeroItem]), -4, mensagem::numeroItemInvalido, numeroItem);
    c.falhaSe(!Verifica_CST(c[cst]), -5, mensagem::cstInvalido, cst);
    c.falhaSe(!Verifica_Tipo_Operacao(c[tipoOperacao]), -6, "Código do Tipo de Operação Inválido :: "_cp,
              tipoOperacao);
    c.falhaSe(!Verifica_CFOP(c[cfop]), -7, mensagem::cfopInvalido, cfop);
    c.presenca10(-8);
    c.presenca11(-9);
}

} // namespace

constexpr Layout Registro55{
    .entrada = Indice::r55, .larguraRotulo = 31, .campos = campos55, .verificacoes = comNomes<verifica55>};
constexpr Layout Registro56{
    .entrada = Indice::r56, .larguraRotulo = 24, .campos = campos56, .verificacoes = comNomes<verifica56>};

QV_COMPILA_REGISTRO(Registro55);
QV_COMPILA_REGISTRO(Registro56);

} // namespace qv
