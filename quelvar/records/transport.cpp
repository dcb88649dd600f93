// Records 70, 71, 76 and 77: transport documents, the invoices a transport document carries,
// communication and telecommunication invoices, and their service items.
#include "records/registros.hpp"
#include "session/executa.hpp"

namespace qv {

namespace {

constexpr Campo campos70[] = {
    num("CNPJ do Emitente:"_cp, 14).recebido(),
    alfa("Inscrição Estadual:"_cp, 14),
    data("Data de Emissão/Utilização:"_cp),
    alfa("UF:"_cp, 2),
    num("Modelo:"_cp, 2),
    alfa("Série:"_cp, 1),
    alfa("Subsérie:"_cp, 2),
    num("Número:"_cp, 6),
    num("CFOP:"_cp, 4),
    num("Valor Total do Documento Fiscal:"_cp, 13),
    num("Base de Cálculo do ICMS:"_cp, 14),
    num("Valor do ICMS:"_cp, 14),
    num("Isenta:"_cp, 14),
    num("Valor que Não Confira Débito ou Crédito do ICMS:"_cp, 14),
    num("CIF/FOB:"_cp, 1),
    alfa("Situação da Nota Fiscal:"_cp, 1),
    data("Data da Operação:"_cp),
    alfa("Código de Lançamento Associado à Operação:"_cp, 12),
    num("Alíquota do ICMS:"_cp, 4),
    num("Observação:"_cp, 5),
};
static_assert(numerados(campos70) == numCampos<C70>);

void verifica70(RegistroDe<C70>& c) {
    using enum C70;
    if (!c.situacao(situacaoNotaFiscal, -7,
                    "Situação do Documento Fiscal quanto ao Cancelamento Inválida :: "_cp))
        return;
    c.falhaSe(!IsSEFDate(c[dataEmissaoUtilizacao]), -1,
              "Data de Emissão/Utilização Inválida (AAAAMMDD) :: "_cp, dataEmissaoUtilizacao);
    c.cnpjOuCpf(cnpjEmitente, -2, mensagem::cnpjOuCpfInvalido);
    c.inscricaoEstadual(inscricaoEstadual, uf, -3, mensagem::inscricaoInvalida);
    c.falhaSe(!Verifica_UF(c[uf]), -4, mensagem::ufInvalida, uf);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -5, mensagem::modeloInvalido, modelo);
    c.falhaSe(!Verifica_CIF_FOB(c[cifFob]), -6, "Modalidade do Frete (CIF/FOB) Inválida :: "_cp, cifFob);
    c.periodo(dataEmissaoUtilizacao, -8, "Data de Emissão/Utilização Inválida (AAAAMMDD) :: "_cp);
    c.falhaSe(!c.zerado(dataOperacao) && !IsSEFDate(c[dataOperacao]), -9,
              "Data de Emissão do Documento Inválida (AAAAMMDD) :: "_cp, dataOperacao);
    c.falhaSe(!Verifica_CFOP(c[cfop]), -10, mensagem::cfopInvalido, cfop);
    c.presenca10(-11);
    c.presenca11(-12);
}

constexpr Campo campos71[] = {
    num("CNPJ do Tomador:"_cp, 14).recebido(),
    alfa("Inscrição Estadual do Tomador:"_cp, 14),
    data("Data de Emissão do Conhecimento:"_cp),
    alfa("UF do Tomador:"_cp, 2),
    alfa("Modelo do Conhecimento:"_cp, 2),
    alfa("Série:"_cp, 1),
    alfa("Subsérie:"_cp, 2),
    num("Número do Conhecimento:"_cp, 6),
    alfa("UF do Remetente/Destinatário:"_cp, 2),
    num("CNPJ do Remetente/Destinatário:"_cp, 14).recebido(),
    alfa("Inscrição Estadual do Remetente/Destinatário:"_cp, 14),
    data("Data de Emissão da Nota Fiscal:"_cp),
    alfa("Modelo:"_cp, 2),
    alfa("Série da Nota Fiscal:"_cp, 3),
    num("Número:"_cp, 6),
    num("Valor Total da Nota Fiscal:"_cp, 14),
    brancos(12),
};
static_assert(numerados(campos71) == numCampos<C71>);

void verifica71(RegistroDe<C71>& c) {
    using enum C71;
    c.falhaSe(!IsSEFDate(c[dataEmissaoConhecimento]), -1,
              "Data de Emissão/Conhecimento Inválida (AAAAMMDD) :: "_cp, dataEmissaoConhecimento);
    c.falhaSe(!IsSEFDate(c[dataEmissaoNotaFiscal]), -2,
              "Data de Emissão da Nota Fiscal Inválida (AAAAMMDD) :: "_cp, dataEmissaoNotaFiscal);
    c.cnpjOuCpf(cnpjTomador, -3, mensagem::cnpjOuCpfInvalido);
    c.cnpjOuCpf(cnpjRemetenteDestinatario, -4, "CNPJ ou CPF do Remetente/Destinatário Inválido :: "_cp);
    c.falhaSe(c[cnpjTomador] == c[cnpjRemetenteDestinatario], -5,
              "CNPJ deve ser diferente do CNPJ do Destinatário/Remetente"_cp);
    c.inscricaoEstadual(inscricaoEstadualTomador, ufTomador, -6,
                        "Inscrição Estadual do Tomador Inválida :: "_cp);
    c.inscricaoEstadual(inscricaoEstadualRemetenteDestinatario, ufRemetenteDestinatario, -7,
                        "Inscrição Estadual do Remetente/Destinatário Inválida :: "_cp);
    // Both exempt, or both empty, is an equal pair as well.
    c.falhaSe(
        c[inscricaoEstadualTomador] == c[inscricaoEstadualRemetenteDestinatario], -8,
        "Inscrição Estadual do Tomador deve ser diferente da Inscrição Estadual do Destinatário/Remetente"_cp);
    c.falhaSe(!Verifica_UF(c[ufTomador]), -9, "Unidade da Federação do Tomador Inválida :: "_cp, ufTomador);
    c.falhaSe(!Verifica_UF(c[ufRemetenteDestinatario]), -10,
              "Unidade da Federação do Remetente/ Destinatário Inválida :: "_cp, ufRemetenteDestinatario);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -11, mensagem::modeloInvalido, modelo);
    c.falhaSe(!Verifica_Modelo(c[modeloConhecimento]), -12, "Código de Modelo do Conhecimento :: "_cp,
              modeloConhecimento);
    c.periodo(dataEmissaoConhecimento, -13, "Data de Emissão/Conhecimento Inválida (AAAAMMDD) :: "_cp);
    c.periodo(dataEmissaoNotaFiscal, -14, "Data de Emissão da Nota Fiscal Inválida (AAAAMMDD) :: "_cp);
    c.presenca10(-15);
    c.presenca11(-16);
}

constexpr Campo campos76[] = {
    num("CNPJ do Tomador:"_cp, 14).recebido().rotuloAte(74),
    alfa("Inscrição Estadual:"_cp, 14),
    num("Modelo:"_cp, 2),
    alfa("Série:"_cp, 2),
    alfa("Subsérie:"_cp, 2),
    num("Número:"_cp, 10),
    num("CFOP:"_cp, 4),
    zeros(1),
    data("Data de Emissão/Recebimento:"_cp),
    alfa("UF do Remetente:"_cp, 2),
    num("Valor Total da Nota Fiscal:"_cp, 13),
    num("Base de Cálculo do ICMS:"_cp, 13),
    num("Valor do ICMS:"_cp, 12),
    num("Isenta:"_cp, 12),
    num("Valor que Não Confira Débito ou Crédito do ICMS da Variação CFOP/Alíquota:"_cp, 12),
    num("Alíquota do ICMS:"_cp, 2),
    alfa("Situação da Nota Fiscal:"_cp, 1),
    alfa("Número de Lançamento:"_cp, 12),
    num("Código de Consumo de Serviços de Telecomunicações:"_cp, 2),
    data("Data Inicial da Prestação de Serviços:"_cp),
    data("Data Final da Prestação de Serviços:"_cp),
    num("Período de Prestação de Serviços:"_cp, 6),
    num("Número de Consumidores:"_cp, 9),
    num("Valor Total:"_cp, 13),
    num("Base de Cálculos do ICMS - Total:"_cp, 13),
    num("Valor do ICMS - Total:"_cp, 12),
    num("Prestações Isentas - Total:"_cp, 12),
    num("Valor Total que Não Confira Débito ou Crédito do ICMS:"_cp, 12),
    num("Observação:"_cp, 5),
};
static_assert(numerados(campos76) == numCampos<C76>);

// The payer's registration and state are checked against the record's only state field, 9.
void verifica76(RegistroDe<C76>& c) {
    using enum C76;
    if (!c.situacao(situacaoNotaFiscal, -7, "Situação da Nota Fiscal quanto ao Cancelamento Inválida :: "_cp))
        return;
    c.falhaSe(!IsSEFDate(c[dataEmissaoRecebimento]), -1,
              "Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp, dataEmissaoRecebimento);
    c.cnpjOuCpf(cnpjTomador, -2, mensagem::cnpjOuCpfInvalido);
    c.inscricaoEstadual(inscricaoEstadual, ufRemetente, -3, "Inscrição Estadual do Tomador Inválida :: "_cp);
    c.falhaSe(!Verifica_UF(c[ufRemetente]), -4, "Unidade da Federação do Tomador Inválida :: "_cp,
              ufRemetente);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -5, mensagem::modeloInvalido, modelo);
    c.falhaSe(c.zerado(numero), -6, "Número da Nota Fiscal Inválido :: "_cp, numero);
    c.periodo(dataEmissaoRecebimento, -8, "Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp);
    c.falhaSe(!Verifica_CFOP(c[cfop]), -9, mensagem::cfopInvalido, cfop);
    c.falhaSe(!c.zerado(dataInicialPrestacaoServicos) && !IsSEFDate(c[dataInicialPrestacaoServicos]), -10,
              "Data Inicial da Prestação do Serviço Inválida (AAAAMMDD) :: "_cp,
              dataInicialPrestacaoServicos);
    c.falhaSe(!c.zerado(dataFinalPrestacaoServicos) && !IsSEFDate(c[dataFinalPrestacaoServicos]), -11,
              "Data Final da Prestação do Serviço Inválida (AAAAMMDD) :: "_cp, dataFinalPrestacaoServicos);
    c.presenca10(-12);
    c.presenca11(-13);
}

constexpr Campo campos77[] = {
    num("CNPJ do Tomador:"_cp, 14).recebido(),
    num("Modelo:"_cp, 2),
    alfa("Série:"_cp, 2),
    alfa("Subsérie:"_cp, 2),
    num("Número:"_cp, 10),
    num("CFOP:"_cp, 4),
    constante("0"),
    num("Número do Item:"_cp, 3),
    alfa("Código do Serviço:"_cp, 11),
    num("Quantidade:"_cp, 13),
    num("Valor do Serviço:"_cp, 12),
    num("Valor do Desconto/Despesa:"_cp, 12),
    num("Base de Cálculos do ICMS:"_cp, 12),
    num("Alíquota do ICMS:"_cp, 2),
    num("CNPJ da Operadora de Destino:"_cp, 14).recebido(),
    constante("0000000000"),
    alfa("Inscrição Estadual:"_cp, 14),
    data("Data de Emissão/Recebimento:"_cp),
    alfa("UF:"_cp, 2),
    num("Tipo de Receita:"_cp, 2),
    alfa("Inscrição Estadual do Participante:"_cp, 14),
};
static_assert(numerados(campos77) == numCampos<C77>);

// Record 77 has no period check: an item may be dated outside the period of record 10.
void verifica77(RegistroDe<C77>& c) {
    using enum C77;
    c.cnpjOuCpf(cnpjTomador, -1, mensagem::cnpjOuCpfInvalido);
    c.cnpjOuCpf(cnpjOperadoraDestino, -2, mensagem::cnpjOuCpfInvalido);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -3, mensagem::modeloInvalido, modelo);
    c.falhaSe(!Verifica_NumeroItem(c[numeroItem]), -4, mensagem::numeroItemInvalido, numeroItem);
    c.falhaSe(!c.zerado(dataEmissaoRecebimento) && !IsSEFDate(c[dataEmissaoRecebimento]), -5,
              "Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp, dataEmissaoRecebimento);
    c.inscricaoEstadual(inscricaoEstadual, uf, -6, "Inscrição Estadual do Tomador Inválida :: "_cp);
    c.falhaSe(!Verifica_UF(c[uf]), -7, "Unidade da Federação do Tomador Inválida :: "_cp, uf);
    c.falhaSe(!Verifica_Tipo_Receita(c[tipoReceita]), -8,
              "Código da Identificação do Tipo de Receita Inválida :: "_cp, tipoReceita);
    c.falhaSe(!Verifica_CFOP(c[cfop]), -9, mensagem::cfopInvalido, cfop);
    c.presenca10(-10);
    c.presenca11(-11);
}

} // namespace

constexpr Layout Registro70{
    .entrada = Indice::r70, .larguraRotulo = 49, .campos = campos70, .verificacoes = comNomes<verifica70>};
constexpr Layout Registro71{
    .entrada = Indice::r71, .larguraRotulo = 46, .campos = campos71, .verificacoes = comNomes<verifica71>};
constexpr Layout Registro76{
    .entrada = Indice::r76, .larguraRotulo = 76, .campos = campos76, .verificacoes = comNomes<verifica76>};
constexpr Layout Registro77{
    .entrada = Indice::r77, .larguraRotulo = 36, .campos = campos77, .verificacoes = comNomes<verifica77>};

QV_COMPILA_REGISTRO(Registro70);
QV_COMPILA_REGISTRO(Registro71);
QV_COMPILA_REGISTRO(Registro76);
QV_COMPILA_REGISTRO(Registro77);

} // namespace qv
