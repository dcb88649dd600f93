// Records 70, 71, 76 and 77: transport documents, the invoices a transport document carries,
// communication and telecommunication invoices, and their service items.
#include "records/registros.hpp"
#include "session/executa.hpp"

namespace qv {

namespace {

// Built from the QV_CAMPOS_70 rows in transport.hpp, in line order; the layout below takes it as
// its fields.
constexpr Campo campos70[] = QV_TABELA_CAMPOS(70);

// Each falhaSe appends its numbered message when its condition holds and checking moves on, so one
// line can collect several messages; the negative numbers name the check, not the order in which
// it runs.
void verifica70(RegistroDe<C70>& c) {
    using enum C70;
    // The situation is tested first although numbered -7: an invalid code reports -7 and ends the
    // checks, a valid code other than "N" or "E" ends them with no message, and only "N" or "E"
    // lets the rest run.
    if (!c.situacao(situacaoNotaFiscal, -7,
                    "Situação do Documento Fiscal quanto ao Cancelamento Inválida :: "_cp))
        return;
    // Unlike dataOperacao at -9, this date has no empty gate and is checked whatever it holds.
    c.falhaSe(!IsSEFDate(c[dataEmissaoUtilizacao]), -1,
              "Data de Emissão/Utilização Inválida (AAAAMMDD) :: "_cp, dataEmissaoUtilizacao);
    c.cnpjOuCpf(cnpjEmitente, -2, mensagem::cnpjOuCpfInvalido);
    // The registration is judged against the state in uf, which itself is checked only afterwards,
    // at -4.
    c.inscricaoEstadual(inscricaoEstadual, uf, -3, mensagem::inscricaoInvalida);
    c.falhaSe(!Verifica_UF(c[uf]), -4, mensagem::ufInvalida, uf);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -5, mensagem::modeloInvalido, modelo);
    c.falhaSe(!Verifica_CIF_FOB(c[cifFob]), -6, "Modalidade do Frete (CIF/FOB) Inválida :: "_cp, cifFob);
    // The same date checked at -1 is compared again with the period of record 10, both ends
    // included.
    c.periodo(dataEmissaoUtilizacao, -8, "Data de Emissão/Utilização Inválida (AAAAMMDD) :: "_cp);
    c.falhaSe(!c.zerado(dataOperacao) && !IsSEFDate(c[dataOperacao]), -9,
              "Data de Emissão do Documento Inválida (AAAAMMDD) :: "_cp, dataOperacao);
    // The CFOP is always checked here; there is no "0000" gate.
    c.falhaSe(!Verifica_CFOP(c[cfop]), -10, mensagem::cfopInvalido, cfop);
    // Every verifier in this file ends with presenca10 and presenca11, numbered right after its
    // own checks.
    c.presenca10(-11);
    c.presenca11(-12);
}

constexpr Campo campos71[] = QV_TABELA_CAMPOS(71);

// Record 71 has no situation field, so every check runs on every line.
void verifica71(RegistroDe<C71>& c) {
    using enum C71;
    c.falhaSe(!IsSEFDate(c[dataEmissaoConhecimento]), -1,
              "Data de Emissão/Conhecimento Inválida (AAAAMMDD) :: "_cp, dataEmissaoConhecimento);
    c.falhaSe(!IsSEFDate(c[dataEmissaoNotaFiscal]), -2,
              "Data de Emissão da Nota Fiscal Inválida (AAAAMMDD) :: "_cp, dataEmissaoNotaFiscal);
    c.cnpjOuCpf(cnpjTomador, -3, mensagem::cnpjOuCpfInvalido);
    c.cnpjOuCpf(cnpjRemetenteDestinatario, -4, "CNPJ ou CPF do Remetente/Destinatário Inválido :: "_cp);
    // Compares the raw texts of the two fields, so it runs whether or not -3 or -4 reported either
    // CNPJ.
    c.falhaSe(c[cnpjTomador] == c[cnpjRemetenteDestinatario], -5,
              "CNPJ deve ser diferente do CNPJ do Destinatário/Remetente"_cp);
    // Each registration is checked against its own state field: the payer's against ufTomador, the
    // sender's or receiver's against ufRemetenteDestinatario.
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
    // Both model fields are alphanumeric in this record, yet go through the same Verifica_Modelo
    // as the numeric models of records 70 and 76.
    c.falhaSe(!Verifica_Modelo(c[modeloConhecimento]), -12, "Código de Modelo do Conhecimento :: "_cp,
              modeloConhecimento);
    // Both dates must fall in the period of record 10, each reported under its own number.
    c.periodo(dataEmissaoConhecimento, -13, "Data de Emissão/Conhecimento Inválida (AAAAMMDD) :: "_cp);
    c.periodo(dataEmissaoNotaFiscal, -14, "Data de Emissão da Nota Fiscal Inválida (AAAAMMDD) :: "_cp);
    c.presenca10(-15);
    c.presenca11(-16);
}

constexpr Campo campos76[] = QV_TABELA_CAMPOS(76);

// The payer's registration and state are checked against the record's only state field, 9.
void verifica76(RegistroDe<C76>& c) {
    using enum C76;
    // Same gate as record 70: -7 is tested first and a valid situation other than "N" or "E" skips
    // every other check.
    if (!c.situacao(situacaoNotaFiscal, -7, "Situação da Nota Fiscal quanto ao Cancelamento Inválida :: "_cp))
        return;
    c.falhaSe(!IsSEFDate(c[dataEmissaoRecebimento]), -1,
              "Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp, dataEmissaoRecebimento);
    c.cnpjOuCpf(cnpjTomador, -2, mensagem::cnpjOuCpfInvalido);
    c.inscricaoEstadual(inscricaoEstadual, ufRemetente, -3, "Inscrição Estadual do Tomador Inválida :: "_cp);
    c.falhaSe(!Verifica_UF(c[ufRemetente]), -4, "Unidade da Federação do Tomador Inválida :: "_cp,
              ufRemetente);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -5, mensagem::modeloInvalido, modelo);
    // A number field left at zero is reported; the number has ten digits in this record.
    c.falhaSe(c.zerado(numero), -6, "Número da Nota Fiscal Inválido :: "_cp, numero);
    c.periodo(dataEmissaoRecebimento, -8, "Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp);
    c.falhaSe(!Verifica_CFOP(c[cfop]), -9, mensagem::cfopInvalido, cfop);
    // Each service date is gated on its own, so either may be left empty while the other is
    // checked.
    c.falhaSe(!c.zerado(dataInicialPrestacaoServicos) && !IsSEFDate(c[dataInicialPrestacaoServicos]), -10,
              "Data Inicial da Prestação do Serviço Inválida (AAAAMMDD) :: "_cp,
              dataInicialPrestacaoServicos);
    c.falhaSe(!c.zerado(dataFinalPrestacaoServicos) && !IsSEFDate(c[dataFinalPrestacaoServicos]), -11,
              "Data Final da Prestação do Serviço Inválida (AAAAMMDD) :: "_cp, dataFinalPrestacaoServicos);
    c.presenca10(-12);
    c.presenca11(-13);
}

constexpr Campo campos77[] = QV_TABELA_CAMPOS(77);

// Record 77 has no period check: an item may be dated outside the period of record 10.
void verifica77(RegistroDe<C77>& c) {
    using enum C77;
    // Both CNPJ fields, the payer's and the destination operator's, accept a CPF as well.
    c.cnpjOuCpf(cnpjTomador, -1, mensagem::cnpjOuCpfInvalido);
    c.cnpjOuCpf(cnpjOperadoraDestino, -2, mensagem::cnpjOuCpfInvalido);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -3, mensagem::modeloInvalido, modelo);
    // The item number is checked with no empty gate.
    c.falhaSe(!Verifica_NumeroItem(c[numeroItem]), -4, mensagem::numeroItemInvalido, numeroItem);
    c.falhaSe(!c.zerado(dataEmissaoRecebimento) && !IsSEFDate(c[dataEmissaoRecebimento]), -5,
              "Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp, dataEmissaoRecebimento);
    c.inscricaoEstadual(inscricaoEstadual, uf, -6, "Inscrição Estadual do Tomador Inválida :: "_cp);
    c.falhaSe(!Verifica_UF(c[uf]), -7, "Unidade da Federação do Tomador Inválida :: "_cp, uf);
    // The revenue type has no empty gate either.
    c.falhaSe(!Verifica_Tipo_Receita(c[tipoReceita]), -8,
              "Código da Identificação do Tipo de Receita Inválida :: "_cp, tipoReceita);
    c.falhaSe(!Verifica_CFOP(c[cfop]), -9, mensagem::cfopInvalido, cfop);
    c.presenca10(-10);
    c.presenca11(-11);
}

} // namespace

// Each layout ties its index entry, its label width, its field table and its checks; unlike the
// record 88 layouts, these name the Indice entry directly instead of going through registro88.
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
