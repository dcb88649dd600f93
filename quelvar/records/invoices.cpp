// Records 50, 51, 53 and 54: invoices, their IPI, their tax substitution and their items.
#include "records/registros.hpp"
#include "session/executa.hpp"

namespace qv {

namespace {

// Record 50's declaration, built from the rows of QV_CAMPOS_50: its 32 parameters and their
// widths, in the order of the line.
constexpr Campo campos50[] = QV_TABELA_CAMPOS(50);

// Error codes follow the record's own numbering, not the order of the checks. The situation, code
// -6, is looked at first because every other check depends on its result.
void verifica50(RegistroDe<C50>& c) {
    using enum C50;
    // When situacao returns false the function stops here, so none of the checks below runs, not
    // even the presence of records 10 and 11.
    if (!c.situacao(situacaoNotaFiscal, -6, "Situação da Nota Fiscal quanto ao Cancelamento Inválida :: "_cp))
        return;
    // The form of the date is checked here, and its place in the period is checked separately
    // below, under -7.
    c.falhaSe(!IsSEFDate(c[dataEmissaoRecebimento]), -1,
              "Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp, dataEmissaoRecebimento);
    c.cnpjOuCpf(cnpjRemetente, -2, mensagem::cnpjOuCpfInvalido);
    // The inscription is checked against the UF of the same line and accepts no exempt value,
    // unlike record 55's "INEXISTENTE" or record 74's "ISENTO".
    c.inscricaoEstadual(inscricaoEstadual, uf, -3, mensagem::inscricaoInvalida);
    c.falhaSe(!Verifica_UF(c[uf]), -4, mensagem::ufInvalida, uf);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -5, mensagem::modeloInvalido, modelo);
    c.periodo(dataEmissaoRecebimento, -7, "Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp);
    c.falhaSe(!Verifica_Emitente(c[emitente]), -8, "Emitente Inválido :: "_cp, emitente);
    // The document date is optional: eight zeros skip the date check, and only a filled value that
    // IsSEFDate rejects draws -9.
    c.falhaSe(!c.zerado(dataEmissaoDocumento) && !IsSEFDate(c[dataEmissaoDocumento]), -9,
              "Data de Emissão do Documento Inválida (AAAAMMDD) :: "_cp, dataEmissaoDocumento);
    c.falhaSe(!Verifica_CFOP(c[cfop]), -12, mensagem::cfopInvalido, cfop);
    c.presenca10(-13);
    c.presenca11(-14);
}

constexpr Campo campos51[] = QV_TABELA_CAMPOS(51);

// Record 51 has no model or emitter field, so it runs two checks fewer than record 50, and its
// codes stop at -9.
void verifica51(RegistroDe<C51>& c) {
    using enum C51;
    // As in record 50, a false result from situacao ends the checks before the date is looked at.
    if (!c.situacao(situacaoNotaFiscal, -5,
                    "Situação do Documento Fiscal quanto ao Cancelamento Inválida :: "_cp))
        return;
    c.falhaSe(!IsSEFDate(c[dataEmissaoRecebimento]), -1,
              "Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp, dataEmissaoRecebimento);
    c.cnpjOuCpf(cnpjRemetente, -2, mensagem::cnpjOuCpfInvalido);
    c.inscricaoEstadual(inscricaoEstadual, uf, -3, mensagem::inscricaoInvalida);
    c.falhaSe(!Verifica_UF(c[uf]), -4, mensagem::ufInvalida, uf);
    c.periodo(dataEmissaoRecebimento, -6, "Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp);
    c.falhaSe(!Verifica_CFOP(c[cfop]), -7, mensagem::cfopInvalido, cfop);
    c.presenca10(-8);
    c.presenca11(-9);
}

constexpr Campo campos53[] = QV_TABELA_CAMPOS(53);

// Record 53 runs record 50's checks on its own fields, except for the optional document date,
// which it does not have.
void verifica53(RegistroDe<C53>& c) {
    using enum C53;
    if (!c.situacao(situacaoNotaFiscal, -6,
                    "Situação do Documento Fiscal quanto ao Cancelamento Inválida :: "_cp))
        return;
    c.falhaSe(!IsSEFDate(c[dataEmissaoRecebimento]), -1,
              "Data Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp, dataEmissaoRecebimento);
    c.cnpjOuCpf(cnpjContribuinte, -2, mensagem::cnpjOuCpfInvalido);
    c.inscricaoEstadual(inscricaoEstadual, uf, -3, mensagem::inscricaoInvalida);
    c.falhaSe(!Verifica_UF(c[uf]), -4, mensagem::ufInvalida, uf);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -5, mensagem::modeloInvalido, modelo);
    c.periodo(dataEmissaoRecebimento, -7, "Data de Emissão/Recebimento Inválida (AAAAMMDD) :: "_cp);
    c.falhaSe(!Verifica_Emitente(c[emitente]), -8, "Emitente Inválido :: "_cp, emitente);
    c.falhaSe(!Verifica_CFOP(c[cfop]), -9, mensagem::cfopInvalido, cfop);
    c.presenca10(-10);
    c.presenca11(-11);
}

constexpr Campo campos54[] = QV_TABELA_CAMPOS(54);

// Record 54 has no situation field and no early return, so every check below runs on each line.
void verifica54(RegistroDe<C54>& c) {
    using enum C54;
    c.cnpjOuCpf(cnpjRemetente, -1, mensagem::cnpjOuCpfInvalido);
    c.falhaSe(!Verifica_Modelo(c[modelo]), -2, mensagem::modeloInvalido, modelo);
    c.falhaSe(!Verifica_NumeroItem(c[numeroItem]), -3, mensagem::numeroItemInvalido, numeroItem);
    c.falhaSe(!Verifica_CST(c[cst]), -4, mensagem::cstInvalido, cst);
    c.inscricaoEstadual(inscricaoEstadual, uf, -5, mensagem::inscricaoInvalida);
    c.falhaSe(!Verifica_UF(c[uf]), -6, mensagem::ufInvalida, uf);
    // Unlike records 50, 51 and 53, the issue date is optional here: eight zeros pass, and only a
    // filled date that IsSEFDate rejects draws -7.
    c.falhaSe(!c.zerado(dataEmissaoRecebimento) && !IsSEFDate(c[dataEmissaoRecebimento]), -7,
              "Data de Emissão/Recebimento do Documento Inválida (AAAAMMDD) :: "_cp, dataEmissaoRecebimento);
    c.falhaSe(!Verifica_Indicador(c[indicadorEspecial]), -8, "Código do Indicador Especial Inválido :: "_cp,
              indicadorEspecial);
    c.falhaSe(!Verifica_CFOP(c[cfop]), -9, mensagem::cfopInvalido, cfop);
    c.presenca10(-10);
    c.presenca11(-11);
}

} // namespace

// Indice::r50 is also where compoe90 and verifica90 start counting written lines, so record 50's
// lines enter record 90's totals.
constexpr Layout Registro50{
    .entrada = Indice::r50, .larguraRotulo = 47, .campos = campos50, .verificacoes = comNomes<verifica50>};
constexpr Layout Registro51{
    .entrada = Indice::r51, .larguraRotulo = 48, .campos = campos51, .verificacoes = comNomes<verifica51>};
constexpr Layout Registro53{
    .entrada = Indice::r53, .larguraRotulo = 33, .campos = campos53, .verificacoes = comNomes<verifica53>};
// None of these four layouts sets aoAceitar, compoe or parametrosDaSessao, unlike Registro10 and
// Registro90.
constexpr Layout Registro54{
    .entrada = Indice::r54, .larguraRotulo = 47, .campos = campos54, .verificacoes = comNomes<verifica54>};

QV_COMPILA_REGISTRO(Registro50);
QV_COMPILA_REGISTRO(Registro51);
QV_COMPILA_REGISTRO(Registro53);
QV_COMPILA_REGISTRO(Registro54);

} // namespace qv
