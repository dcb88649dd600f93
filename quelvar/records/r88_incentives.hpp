// The fields of record 88, subtype 35: one row per field, in the order of the line, from which the
// record's table of fields (its declaration), the names of its parameters (numbered from 1, as the
// layout numbers them; `fim` stands one past the last) and every description of the record derive.
// A row is CAMPO(name, kind, width, implied decimals, trace label, marks) for a parameter of the
// export, FIXO(declaration) for a filler or constant of the line.
#pragma once

#include "records/campos.hpp"

namespace qv {

// clang-format off
#define QV_CAMPOS_88_35_00(CAMPO, FIXO) \
    CAMPO(codigoApuracao, num, 2, 0, "Código da Apuração:") \
    CAMPO(percentualCredito, num, 5, 2, "Percentual de Crédito:") \
    CAMPO(saidasNaoIncentivadas, num, 13, 2, "Saídas Não-Incentivadas:") \
    CAMPO(saidasIncentivadas, num, 13, 2, "Saídas Incentivadas:") \
    CAMPO(saidasIncentivadasForaNe, num, 13, 2, "Saídas Incentivadas para Fora do NE:") \
    CAMPO(saldoDevedorIcmsAntesProdepe, num, 13, 2, "Saldo Devedor do ICMS Antes do PRODEPE:") \
    CAMPO(saldoDevedorIcmsRelativoFaixaIncentivada, num, 13, 2, "Saldo Devedor do ICMS Relativo à Faixa Incentivada:") \
    CAMPO(creditoPresumidoSaidasForaNe, num, 13, 2, "Crédito Presumido para Saidas Fora do NE:") \
    CAMPO(saldoDevedorRelativaSaidasForaNe, num, 13, 2, "Saldo Devedor Relativa as Saídas Fora do NE:") \
    CAMPO(creditoPresumidoProdepe, num, 13, 2, "Crédito Presumido PRODEPE:") \
    CAMPO(totalIncentivosProdepe, num, 13, 2, "Total Incentivos PRODEPE:") \
    CAMPO(saldoDevedorIcmsAposProdepe, num, 13, 2, "Saldo Devedor do ICMS Após PRODEPE:")
// Twelve rows give C88_S35_D00 the names codigoApuracao = 1 through saldoDevedorIcmsAposProdepe =
// 12, with fim = 13. Each amount row is 13 digits with 2 implied decimals, so 1234.56 is carried
// as the digits 123456 and the largest amount is 99999999999.99.
QV_NOMES_CAMPOS(C88_S35_D00, 88_35_00);

// Like details 00, 11, 12 and 20, detail 10 opens with the two-digit codigoApuracao. No check of
// subtype 35 reads that field, so any two digits pass.
#define QV_CAMPOS_88_35_10(CAMPO, FIXO) \
    CAMPO(codigoApuracao, num, 2, 0, "Código de Apuração:") \
    CAMPO(importacaoNaoIncentivada, num, 13, 2, "Importação Não-Incentivada:") \
    CAMPO(importacaoIncentivada, num, 13, 2, "Importação Incentivada:") \
    CAMPO(icmsImportacaoNaoIncentivada, num, 13, 2, "ICMS - Importação Não-Incentivada:") \
    CAMPO(icmsImportacaoIncentivada, num, 13, 2, "ICMS - Importação Incentivada:") \
    CAMPO(creditoPresumido, num, 13, 2, "Crédito Presumido:") \
    CAMPO(icmsRecolherRelativoImportacoes, num, 13, 2, "ICMS Recolher Relativo às Importações:")
// Seven rows, so fim = 8.
QV_NOMES_CAMPOS(C88_S35_D10, 88_35_10);

// percentualIncentivoSaidasForaEstado is 5 digits with 2 implied decimals, so 75.00 is carried as
// 7500 and the widest value is 999.99. It is not compared with the amounts around it.
#define QV_CAMPOS_88_35_11(CAMPO, FIXO) \
    CAMPO(codigoApuracao, num, 2, 0, "Código de Apuração:") \
    CAMPO(operacoesImportacaoIcmsDeferido, num, 13, 2, "Operaçoes - Importação com ICMS Deferido:") \
    CAMPO(impostoImportacaoIcmsDeferido, num, 13, 2, "Imposto - Importação com ICMS Deferido:") \
    CAMPO(saidasNaoIncentivadas, num, 13, 2, "Saídas Não-Incentivadas:") \
    CAMPO(percentualIncentivoSaidasForaEstado, num, 5, 2, "Percentual de Incentivo nas Saídas Fora do Estado:") \
    CAMPO(saidasIncentivadasForaEstado, num, 13, 2, "Saídas Incentivadas para Fora do Estado:") \
    CAMPO(icmsDebitadoSaidasForaEstado, num, 13, 2, "ICMS Debitadonas Saídas Fora do Estado:") \
    CAMPO(creditoPresumidoProdepe, num, 13, 2, "Crédito Presumido PRODEPE:") \
    CAMPO(saldoDevedorIcms, num, 13, 2, "Saldo Devedor do ICMS:") \
    CAMPO(saldoRecolherAposProdepe, num, 13, 2, "Saldo a Recolher Após do PRODEPE:")
// Ten rows, so fim = 11.
QV_NOMES_CAMPOS(C88_S35_D11, 88_35_11);

// faixaIncentivo is the only field of subtype 35 whose value is checked, by
// Verifica_Faixa_Incentivo with error -1 in verifica88_35_12. That function reads it through
// C88_S35_D12, so renaming or removing this row breaks it.
#define QV_CAMPOS_88_35_12(CAMPO, FIXO) \
    CAMPO(codigoApuracao, num, 2, 0, "Código de Apuração:") \
    CAMPO(faixaIncentivo, num, 2, 0, "Faixa de Incentivo:") \
    CAMPO(saidasIncentivadas, num, 13, 2, "Saídas Incentivadas:") \
    CAMPO(importacoesCreditoPresumidoProdepe, num, 13, 2, "Importações - Crédito Presumido PRODEPE:") \
    CAMPO(creditoPresumidoProdepe, num, 13, 2, "Crédito Presumido PRODEPE:")
// Five rows: faixaIncentivo is parameter 2 and fim = 6.
QV_NOMES_CAMPOS(C88_S35_D12, 88_35_12);

// indice is 5 digits with no implied decimals, unlike the two percentage rows that share its width
// with 2 decimals. An indice of 12345 is that integer, while a percentage of 123.45 is carried as
// the same digits 12345.
#define QV_CAMPOS_88_35_20(CAMPO, FIXO) \
    CAMPO(codigoApuracao, num, 2, 0, "Código de Apuração:") \
    CAMPO(entradasPercentualIncentivo, num, 5, 2, "Entradas - Percentual de Incentivo:") \
    CAMPO(entradasNaoIncentivadas, num, 13, 2, "Entradas Não-Incentivadas:") \
    CAMPO(entradasIncentivadas, num, 13, 2, "Entradas Incentivadas:") \
    CAMPO(saidasPercentualIncentivo, num, 5, 2, "Saídas - Percentual de Incentivo:") \
    CAMPO(saidasNaoIncentivadas, num, 13, 2, "Saídas Não-Incentivadas:") \
    CAMPO(saidasIncentivadas, num, 13, 2, "Saídas Incentivadas:") \
    CAMPO(saldoDevedorIcmsAntesProdepe, num, 13, 2, "Saldo Devedor do ICMS Antes do PRODEPE:") \
    CAMPO(creditoPresumidoEntradas, num, 13, 2, "Crédito Presumido nas Entradas:") \
    CAMPO(creditoPresumidoSaidas, num, 13, 2, "Crédito Presumido nas Saídas:") \
    CAMPO(totalIncentivosProdepe, num, 13, 2, "Total de Incentivos PRODEPE:") \
    CAMPO(saldoDevedorIcmsAposProdepe, num, 13, 2, "Saldo Devedor do ICMS Após do PRODEPE:") \
    CAMPO(indice, num, 5, 0, "Índice:") \
    CAMPO(valorFreteCif, num, 13, 2, "Valor do Frete CIF:") \
    CAMPO(valorFreteFob, num, 13, 2, "Valor do Frete FOB:")
// Fifteen rows, so fim = 16, the longest list of subtype 35.
QV_NOMES_CAMPOS(C88_S35_D20, 88_35_20);

// Detail 30 has no codigoApuracao, only the two freight amounts. Its check is apenasPresenca, so
// neither value is validated.
#define QV_CAMPOS_88_35_30(CAMPO, FIXO) \
    CAMPO(valorFreteCifForaNe, num, 13, 2, "Valor do Frete CIF - Fora do NE:") \
    CAMPO(valorFreteFobForaNe, num, 13, 2, "Valor do Frete FOB - Fora do NE:")
// valorFreteCifForaNe = 1, valorFreteFobForaNe = 2 and fim = 3.
QV_NOMES_CAMPOS(C88_S35_D30, 88_35_30);
// clang-format on

} // namespace qv
