// The fields of record 88, subtype 35 by name, in the order of the export's
// parameters (numbered from 1); `fim` stands one past the last. Each record's table in
// r88_incentives.cpp is checked against its names at compile time.
#pragma once

#include <cstdint>

namespace qv {

enum class C88_S35_D00 : std::uint8_t {
    codigoApuracao = 1,
    percentualCredito,
    saidasNaoIncentivadas,
    saidasIncentivadas,
    saidasIncentivadasForaNe,
    saldoDevedorIcmsAntesProdepe,
    saldoDevedorIcmsRelativoFaixaIncentivada,
    creditoPresumidoSaidasForaNe,
    saldoDevedorRelativaSaidasForaNe,
    creditoPresumidoProdepe,
    totalIncentivosProdepe,
    saldoDevedorIcmsAposProdepe,
    fim
};

enum class C88_S35_D10 : std::uint8_t {
    codigoApuracao = 1,
    importacaoNaoIncentivada,
    importacaoIncentivada,
    icmsImportacaoNaoIncentivada,
    icmsImportacaoIncentivada,
    creditoPresumido,
    icmsRecolherRelativoImportacoes,
    fim
};

enum class C88_S35_D11 : std::uint8_t {
    codigoApuracao = 1,
    operacoesImportacaoIcmsDeferido,
    impostoImportacaoIcmsDeferido,
    saidasNaoIncentivadas,
    percentualIncentivoSaidasForaEstado,
    saidasIncentivadasForaEstado,
    icmsDebitadonasSaidasForaEstado,
    creditoPresumidoProdepe,
    saldoDevedorIcms,
    saldoRecolherAposProdepe,
    fim
};

enum class C88_S35_D12 : std::uint8_t {
    codigoApuracao = 1,
    faixaIncentivo,
    saidasIncentivadas,
    importacoesCreditoPresumidoProdepe,
    creditoPresumidoProdepe,
    fim
};

enum class C88_S35_D20 : std::uint8_t {
    codigoApuracao = 1,
    entradasPercentualIncentivo,
    entradasNaoIncentivadas,
    entradasIncentivadas,
    saidasPercentualIncentivo,
    saidasNaoIncentivadas,
    saidasIncentivadas,
    saldoDevedorIcmsAntesProdepe,
    creditoPresumidoEntradas,
    creditoPresumidoSaidas,
    totalIncentivosProdepe,
    saldoDevedorIcmsAposProdepe,
    indice,
    valorFreteCif,
    valorFreteFob,
    fim
};

enum class C88_S35_D30 : std::uint8_t { valorFreteCifForaNe = 1, valorFreteFobForaNe, fim };

} // namespace qv
