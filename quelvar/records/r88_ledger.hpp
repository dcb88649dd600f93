// The fields of record 88, subtypes 80 to 89: one row per field, in the order of the line, from which the
// record's table of fields (its declaration), the names of its parameters (numbered from 1, as the
// layout numbers them; `fim` stands one past the last) and every description of the record derive.
// A row is CAMPO(name, kind, width, implied decimals, trace label, marks) for a parameter of the
// export, FIXO(declaration) for a filler or constant of the line.
#pragma once

#include "records/campos.hpp"

namespace qv {

// clang-format off
#define QV_CAMPOS_88_80_00(CAMPO, FIXO) \
    CAMPO(qualificacao, num, 2, 0, "Qualificação:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    CAMPO(valorContabil, num, 13, 2, "Valor Contábil:") \
    CAMPO(baseCalculo, num, 13, 2, "Base de Cálculo:") \
    CAMPO(icmsNormalCreditado, num, 13, 2, "ICMS Normal Creditado:") \
    CAMPO(icmsFonte, num, 13, 2, "ICMS Fonte:") \
    CAMPO(icmsEntrada, num, 13, 2, "ICMS pela Entrada:") \
    CAMPO(operacoesIsentas, num, 13, 2, "Operações Isentas:") \
    CAMPO(totalOutrasOperacoesPrestacoes, num, 13, 2, "Total de Outras Operações/Prestações:") \
    CAMPO(totalIpiBaseCalculo, num, 13, 2, "Total do IPI - Base de Cálculo:") \
    CAMPO(totalIpiCreditado, num, 13, 2, "Total do IPI - Creditado:") \
    CAMPO(totalIpiOperacoesIsentas, num, 13, 2, "Total do IPI - Operações Isentas:") \
    CAMPO(totalIpiOutrasOperacoes, num, 13, 2, "Total do IPI - Outras Operações:")
// Thirteen rows: qualificacao = 1, cfop = 2, totalIpiOutrasOperacoes = 13 and fim = 14. cfop is 4
// digits, so an empty CFOP reads "0000", the one value verificaLinha lets through without
// Verifica_CFOP.
QV_NOMES_CAMPOS(C88_S80_D00, 88_80_00);

// Detail 01 repeats the rows of detail 00 and differs only in the trace label of icmsEntrada. It
// keeps its own table and enum, so editing one detail does not reach the other.
#define QV_CAMPOS_88_80_01(CAMPO, FIXO) \
    CAMPO(qualificacao, num, 2, 0, "Qualificação:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    CAMPO(valorContabil, num, 13, 2, "Valor Contábil:") \
    CAMPO(baseCalculo, num, 13, 2, "Base de Cálculo:") \
    CAMPO(icmsNormalCreditado, num, 13, 2, "ICMS Normal Creditado:") \
    CAMPO(icmsFonte, num, 13, 2, "ICMS Fonte:") \
    CAMPO(icmsEntrada, num, 13, 2, "ICMS Entrada:") \
    CAMPO(operacoesIsentas, num, 13, 2, "Operações Isentas:") \
    CAMPO(totalOutrasOperacoesPrestacoes, num, 13, 2, "Total de Outras Operações/Prestações:") \
    CAMPO(totalIpiBaseCalculo, num, 13, 2, "Total do IPI - Base de Cálculo:") \
    CAMPO(totalIpiCreditado, num, 13, 2, "Total do IPI - Creditado:") \
    CAMPO(totalIpiOperacoesIsentas, num, 13, 2, "Total do IPI - Operações Isentas:") \
    CAMPO(totalIpiOutrasOperacoes, num, 13, 2, "Total do IPI - Outras Operações:")
// Thirteen rows, so fim = 14.
QV_NOMES_CAMPOS(C88_S80_D01, 88_80_01);

// verificaLinha reads only F::qualificacao and F::cfop, so those two names must stay in every
// detail it serves. The other names may differ: this detail has icmsCreditado where details 00 and
// 01 have icmsNormalCreditado.
#define QV_CAMPOS_88_80_02(CAMPO, FIXO) \
    CAMPO(qualificacao, num, 2, 0, "Qualificação:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    CAMPO(valorContabil, num, 13, 2, "Valor Contábil:") \
    CAMPO(baseCalculo, num, 13, 2, "Base de Cálculo:") \
    CAMPO(icmsCreditado, num, 13, 2, "ICMS Creditado:") \
    CAMPO(icmsFonte, num, 13, 2, "ICMS Fonte:") \
    CAMPO(icmsEntrada, num, 13, 2, "ICMS Entrada:") \
    CAMPO(operacoesIsentas, num, 13, 2, "Operações Isentas:") \
    CAMPO(totalOutrasOperacoesPrestacoes, num, 13, 2, "Total de Outras Operações/Prestações:") \
    CAMPO(totalIpiBaseCalculo, num, 13, 2, "Total do IPI - Base de Cálculo:") \
    CAMPO(totalIpiCreditado, num, 13, 2, "Total do IPI - Creditado:") \
    CAMPO(totalIpiOperacoesIsentas, num, 13, 2, "Total do IPI - Operações Isentas:") \
    CAMPO(totalIpiOutrasOperacoes, num, 13, 2, "Total do IPI - Outras Operações:")
// Thirteen rows, so fim = 14.
QV_NOMES_CAMPOS(C88_S80_D02, 88_80_02);

// The entry totals drop qualificacao and cfop and keep the eleven amounts of detail 02 from
// valorContabil on. No sum of the lines of details 00 to 02 is compared with them.
#define QV_CAMPOS_88_80_10(CAMPO, FIXO) \
    CAMPO(valorContabil, num, 13, 2, "Valor Contábil:") \
    CAMPO(baseCalculo, num, 13, 2, "Base de Cálculo:") \
    CAMPO(icmsCreditado, num, 13, 2, "ICMS Creditado:") \
    CAMPO(icmsFonte, num, 13, 2, "ICMS Fonte:") \
    CAMPO(icmsEntrada, num, 13, 2, "ICMS Entrada:") \
    CAMPO(operacoesIsentas, num, 13, 2, "Operações Isentas:") \
    CAMPO(totalOutrasOperacoesPrestacoes, num, 13, 2, "Total de Outras Operações/Prestações:") \
    CAMPO(totalIpiBaseCalculo, num, 13, 2, "Total do IPI - Base de Cálculo:") \
    CAMPO(totalIpiCreditado, num, 13, 2, "Total do IPI - Creditado:") \
    CAMPO(totalIpiOperacoesIsentas, num, 13, 2, "Total do IPI - Operações Isentas:") \
    CAMPO(totalIpiOutrasOperacoes, num, 13, 2, "Total do IPI - Outras Operações:")
// Eleven rows, so fim = 12.
QV_NOMES_CAMPOS(C88_S80_D10, 88_80_10);

// This one table serves subtype 82 details 00, 01 and 02. All three layouts are built from
// campos88_82_00, and the aliases below make C88_S82_D01 and C88_S82_D02 the same enum, so
// changing a row here changes all three details at once.
#define QV_CAMPOS_88_82_00(CAMPO, FIXO) \
    CAMPO(qualificacao, num, 2, 0, "Qualificação:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    CAMPO(valorContabil, num, 13, 2, "Valor Contábil:") \
    CAMPO(baseCalculo, num, 13, 2, "Base de Cálculo:") \
    CAMPO(icmsDebitado, num, 13, 2, "ICMS Debitado:") \
    CAMPO(totalIcmsSubstituidoEstado, num, 13, 2, "Total do ICMS Substituído para o Estado:") \
    CAMPO(totalIcmsSubstituidoOutrosEstados, num, 13, 2, "Total do ICMS Substituído para Outros Estados:") \
    CAMPO(operacoesIsentas, num, 13, 2, "Operações Isentas:") \
    CAMPO(totalOutrasOperacoesPrestacoes, num, 13, 2, "Total de Outras Operações/Prestações:") \
    CAMPO(totalIpiBaseCalculo, num, 13, 2, "Total do IPI - Base de Cálculo:") \
    CAMPO(totalIpiCreditado, num, 13, 2, "Total do IPI - Creditado:") \
    CAMPO(totalIpiOperacoesIsentas, num, 13, 2, "Total do IPI - Operações Isentas:") \
    CAMPO(totalIpiOutrasOperacoes, num, 13, 2, "Total do IPI - Outras Operações:")
// Through these aliases verifica88_82_01 and verifica88_82_02 take RegistroDe<C88_S82_D00>. Each
// of the three details therefore reads qualificacao = 1 and cfop = 2 from the same positions.
QV_NOMES_CAMPOS(C88_S82_D00, 88_82_00);

using C88_S82_D01 = C88_S82_D00;

using C88_S82_D02 = C88_S82_D00;

// The exit totals keep the eleven amounts of detail 00 from valorContabil on, without qualificacao
// and cfop.
#define QV_CAMPOS_88_82_10(CAMPO, FIXO) \
    CAMPO(valorContabil, num, 13, 2, "Valor Contábil:") \
    CAMPO(baseCalculo, num, 13, 2, "Base de Cálculo:") \
    CAMPO(icmsDebitado, num, 13, 2, "ICMS Debitado:") \
    CAMPO(totalIcmsSubstituidoEstado, num, 13, 2, "Total do ICMS Substituído para o Estado:") \
    CAMPO(totalIcmsSubstituidoOutrosEstados, num, 13, 2, "Total do ICMS Substituído para Outros Estados:") \
    CAMPO(operacoesIsentas, num, 13, 2, "Operações Isentas:") \
    CAMPO(totalOutrasOperacoesPrestacoes, num, 13, 2, "Total de Outras Operações/Prestações:") \
    CAMPO(totalIpiBaseCalculo, num, 13, 2, "Total do IPI - Base de Cálculo:") \
    CAMPO(totalIpiCreditado, num, 13, 2, "Total do IPI - Creditado:") \
    CAMPO(totalIpiOperacoesIsentas, num, 13, 2, "Total do IPI - Operações Isentas:") \
    CAMPO(totalIpiOutrasOperacoes, num, 13, 2, "Total do IPI - Outras Operações:")
// Eleven rows, so fim = 12.
QV_NOMES_CAMPOS(C88_S82_D10, 88_82_10);

// totalDebitos is stored as given, whatever the three debits before it add up to. For example,
// 100.00, 20.00 and 5.00 beside a total of 130.00 pass unchanged.
#define QV_CAMPOS_88_85_00(CAMPO, FIXO) \
    CAMPO(saidasPrestacoesDebitoImposto, num, 13, 2, "Saídas e Prestações com Débito do Imposto:") \
    CAMPO(outrosDebitos, num, 13, 2, "Outros Débitos:") \
    CAMPO(estornoCredito, num, 13, 2, "Estorno de Crédito:") \
    CAMPO(totalDebitos, num, 13, 2, "Total de Débitos:")
// Four rows, so fim = 5.
QV_NOMES_CAMPOS(C88_S85_D00, 88_85_00);

// subtotalCreditos and totalCreditos are both parameters, so neither is derived here from the
// amounts before it, and saldoCredorPeriodoFiscalAnterior sits between them in the line.
#define QV_CAMPOS_88_85_10(CAMPO, FIXO) \
    CAMPO(entradasAquisicoesCreditoImposto, num, 13, 2, "Entradas e Aquisições com Crédito do Imposto:") \
    CAMPO(outrosCreditos, num, 13, 2, "Outros Créditos:") \
    CAMPO(estornoDebito, num, 13, 2, "Estorno do Débito:") \
    CAMPO(subtotalCreditos, num, 13, 2, "Subtotal dos Créditos:") \
    CAMPO(saldoCredorPeriodoFiscalAnterior, num, 13, 2, "Saldo Credor do Período Fiscal Anterior:") \
    CAMPO(totalCreditos, num, 13, 2, "Total dos Créditos:")
// Six rows, so fim = 7.
QV_NOMES_CAMPOS(C88_S85_D10, 88_85_10);

// saldoCredorTransportarPeriodoSeguinte and saldoDevedor are separate inputs, and nothing here
// requires either of them to be zero.
#define QV_CAMPOS_88_85_20(CAMPO, FIXO) \
    CAMPO(saldoCredorTransportarPeriodoSeguinte, num, 13, 2, "Saldo Credor a Transportar Período Seguinte:") \
    CAMPO(saldoDevedor, num, 13, 2, "Saldo Devedor:") \
    CAMPO(deducoes, num, 13, 2, "Deduções:") \
    CAMPO(icmsRecolher, num, 13, 2, "ICMS a Recolher:")
// Four rows, so fim = 5.
QV_NOMES_CAMPOS(C88_S85_D20, 88_85_20);

// Five obligations followed by their total, all stored as passed like the other amounts of subtype
// 85.
#define QV_CAMPOS_88_85_30(CAMPO, FIXO) \
    CAMPO(icmsSubstitutoEntrada, num, 13, 2, "ICMS Substituto pelas Entrada:") \
    CAMPO(icmsSubstitutoSaidasEstado, num, 13, 2, "ICMS Substituto pelas Saídas para o Estado:") \
    CAMPO(icmsDiferencaAliquotas, num, 13, 2, "ICMS Diferença de Alíquotas:") \
    CAMPO(icmsImportacao, num, 13, 2, "ICMS Importação:") \
    CAMPO(outrasObrigacoes, num, 13, 2, "Outras Obrigações:") \
    CAMPO(totalObrigacoesRecolher, num, 13, 2, "Total das Obrigações a Recolher:")
// Six rows, so fim = 7.
QV_NOMES_CAMPOS(C88_S85_D30, 88_85_30);

// periodoFiscal is 6 digits, like the one of subtype 10 detail 00, and the two are not compared.
// numeroObservacao is 5 digits, so it runs to 99999, and it is not checked for repeats. livro is
// the only code that must pass a table check (Verifica_Livro, error -1).
#define QV_CAMPOS_88_89_00(CAMPO, FIXO) \
    CAMPO(periodoFiscal, num, 6, 0, "Período Fiscal:") \
    CAMPO(numeroObservacao, num, 5, 0, "Número da Observação:") \
    CAMPO(livro, num, 2, 0, "Livro:") \
    CAMPO(inscricaoEstadualReferenciada, alfa, 14, 0, "Inscrição Estadual Referenciada:") \
    CAMPO(numeroDocumentoFiscal, num, 12, 0, "Número do Documento Fiscal:") \
    CAMPO(modeloDocumentoFiscal, alfa, 2, 0, "Modelo do Documento Fiscal:") \
    CAMPO(dataDocumentoFiscal, data, 8, 0, "Data do Documento Fiscal:") \
    CAMPO(atoNormativo, alfa, 20, 0, "Ato Normativo:") \
    CAMPO(numeroAtoNormativo, num, 5, 0, "Número do Ato Normativo:") \
    CAMPO(anoAtoNormativo, num, 4, 0, "Ano do Ato Normativo:") \
    CAMPO(capitulacaoNorma, alfa, 30, 0, "Capitulação da Norma:") \
    CAMPO(textoLivre, alfa, 70, 0, "Texto Livre:")
// Twelve rows: livro = 3, dataDocumentoFiscal = 7, textoLivre = 12 and fim = 13.
QV_NOMES_CAMPOS(C88_S89_D00, 88_89_00);
// clang-format on

} // namespace qv
