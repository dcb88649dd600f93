// The fields of records 60 (subtypes M, A and D) and 61 by name, in the order of the export's
// parameters (numbered from 1); `fim` stands one past the last. Each record's table in
// cash.cpp is checked against its names at compile time.
#pragma once

#include <cstdint>

namespace qv {

enum class C60M : std::uint8_t {
    dataEmissao = 1,
    numeroSerieFabricacao,
    numeroOrdemSequencialEquipamento,
    modeloDocumentoFiscal,
    numeroContadorInicioDia,
    numeroContadorFinalDia,
    numeroContadorReducaoZ,
    contadorReinicio,
    valorRendaBruta,
    valorTotalizadorGeral,
    grandeTotalInicial,
    vendaLiquida,
    icmsDebitado,
    observacao,
    fim
};

enum class C60A : std::uint8_t {
    dataEmissao = 1,
    numeroSerieFabricacao,
    situacaoTributariaAliquota,
    valorTotalizadorParcial,
    fim
};

enum class C60D : std::uint8_t {
    dataEmissao = 1,
    numeroSerieFabricacao,
    codigoProduto,
    quantidade,
    valorProduto,
    baseCalculoIcms,
    situacaoTributariaAliquota,
    valorIcms,
    fim
};

enum class C61 : std::uint8_t {
    dataEmissao = 1,
    modelo,
    serie,
    subserie,
    numeroInicialOrdem,
    numeroFinalOrdem,
    valorTotalDocumento,
    baseCalculoIcms,
    valorIcms,
    isenta,
    valorNaoConfiraDebitoCreditoIcmsTotal,
    aliquota,
    codigoLancamentoAssociadoOperacao,
    cfop,
    observacao,
    fim
};

} // namespace qv
