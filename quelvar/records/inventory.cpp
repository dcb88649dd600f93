// Records 74 and 75: the items of an inventory, and the product and service codes of the file.
#include "records/registros.hpp"
#include "session/executa.hpp"

namespace qv {

namespace {

constexpr Campo campos74[] = QV_TABELA_CAMPOS(74);

// The checks of the possessor depend on the code of possession: under "1", "4" and "5" the goods
// are the informant's own and in its hands, so no possessor may be given; under "2" and "3" the
// possessor (or the owner) must be identified, and an empty CNPJ, fourteen zeros once formatted,
// does not identify one. A code outside "1" to "5" draws -4 and none of these checks.
void verifica74(RegistroDe<C74>& c) {
    using enum C74;
    const std::string_view posse = c[codigoPosseItens];
    const bool semPossuidor = posse == "1" || posse == "4" || posse == "5";
    const bool comPossuidor = posse == "2" || posse == "3";
    const bool possuidorNaoIdentificado =
        comPossuidor && (c.zerado(cnpjPossuidor) || c.identificadorInvalido(cnpjPossuidor));
    const bool inscricaoPossuidorInvalida =
        c.inscricaoInvalida(c[inscricaoEstadualPossuidor], c[ufPossuidor]);

    c.falhaSe(!IsSEFDate(c[dataInventario]), -1, "Data do Inventário Inválida (AAAAMMDD) :: "_cp,
              dataInventario);
    c.cnpjOuCpf(cnpjPossuidor, -2, "CGC/MF ou CPF do Possuidor Inválido :: "_cp);
    c.inscricaoEstadual(inscricaoEstadualPossuidor, ufPossuidor, -3,
                        "Inscrição Estadual do Possuidor Inválida :: "_cp, {"ISENTO", ""});
    c.falhaSe(!Verifica_Posse(c[codigoPosseItens]), -4,
              "Código de Posse das Mercadorias Inventariadas Inválido :: "_cp, codigoPosseItens);
    c.falhaSe(semPossuidor && !c.zerado(cnpjPossuidor), -5,
              "Código de Posse das Mercadorias Inventariadas Inválido :: "
              "CNPJ do Possuidor não deve ser preenchido, se Código de Posse igual a "_cp,
              codigoPosseItens);
    c.falhaSe(posse == "2" && possuidorNaoIdentificado, -6,
              "Código de Posse das Mercadorias Inventariadas Inválido :: "
              "CNPJ do Possuidor deve ser preenchido, se Código de Posse igual a 2"_cp);
    c.falhaSe(posse == "3" && possuidorNaoIdentificado, -7,
              "Código de Posse das Mercadorias Inventariadas Inválido :: "
              "CNPJ do Possuidor deve ser preenchido com o CNPJ da proprietária da mercadoria em poder do "
              "informante, se Código de Posse igual a 3"_cp);
    c.falhaSe(semPossuidor && !isBlank(c[inscricaoEstadualPossuidor]), -8,
              "Código de Posse das Mercadorias Inventariadas Inválido :: "
              "Inscrição Estadual do Possuidor não deve ser preenchida, se Código de Posse igual a "_cp,
              codigoPosseItens);
    c.falhaSe(posse == "2" && inscricaoPossuidorInvalida, -9,
              "Código de Posse das Mercadorias Inventariadas Inválido :: "
              "Inscrição Estadual do Possuidor deve ser preenchida com a Inscrição Estadual da proprietária "
              "da mercadoria em poder do informante, se Código de Posse igual a 2"_cp);
    c.falhaSe(posse == "3" && inscricaoPossuidorInvalida, -10,
              "Código de Posse das Mercadorias Inventariadas Inválido :: "
              "Inscrição Estadual do Possuidor deve ser preenchida, se Código de Posse igual a 3"_cp);
    c.periodo(dataInventario, -11, "Data de Inventário Inválida (AAAAMMDD) :: "_cp);
    c.falhaSe(!isBlank(c[ufPossuidor]) && !Verifica_UF(c[ufPossuidor]), -12,
              "Unidade da Federação do Possuidor Inválida :: "_cp, ufPossuidor);
    c.falhaSe(semPossuidor && !isBlank(c[ufPossuidor]), -13,
              "Código de Posse das Mercadorias Inventariadas Inválido :: "
              "UF não deve ser preenchida se Código de Posse igual a "_cp,
              codigoPosseItens);
    // The zero tests look at the digits, so a value of thirteen significant digits passes them.
    c.falhaSe(c.zerado(valorProduto), -14,
              "Valor do Produto Inválido :: O Valor informado deve ser maior que 0 (zero)"_cp, valorProduto);
    c.falhaSe(c.zerado(quantidade), -15,
              "Valor da Quantidade Inválida :: O Valor informado deve ser maior que 0 (zero)"_cp, quantidade);
    c.falhaSe(!Verifica_Id_Tipo(c[codigoIdentificacaoItens]), -16,
              "Código de Identificação dos Itens do Inventário Inválido :: "_cp, codigoIdentificacaoItens);
    c.presenca10(-17);
    c.presenca11(-18);
}

constexpr Campo campos75[] = QV_TABELA_CAMPOS(75);

// An invalid date takes the value 0, so an invalid final date lies before any valid initial one.
void verifica75(RegistroDe<C75>& c) {
    using enum C75;
    c.falhaSe(!IsSEFDate(c[dataInicial]), -1, "Data Inicial Inválida (AAAAMMDD) :: "_cp, dataInicial);
    c.falhaSe(!IsSEFDate(c[dataFinal]), -2, "Data Final Inválida (AAAAMMDD) :: "_cp, dataFinal);
    c.falhaSe(c.valorData(dataFinal) < c.valorData(dataInicial), -3,
              "Data Final deve ser maior que Data Inicial"_cp);
    c.periodo(dataInicial, -4, "Data Inicial Inválida (AAAAMMDD) :: "_cp);
    c.periodo(dataFinal, -5, "Data Final Inválida (AAAAMMDD) :: "_cp);
    c.falhaSe(!Verifica_CST(c[cst]), -6, mensagem::cstInvalido, cst);
    c.presenca10(-7);
    c.presenca11(-8);
}

} // namespace

constexpr Layout Registro74{
    .entrada = Indice::r74, .larguraRotulo = 35, .campos = campos74, .verificacoes = comNomes<verifica74>};
constexpr Layout Registro75{
    .entrada = Indice::r75, .larguraRotulo = 36, .campos = campos75, .verificacoes = comNomes<verifica75>};

QV_COMPILA_REGISTRO(Registro74);
QV_COMPILA_REGISTRO(Registro75);

} // namespace qv
