// The fields of record 88, subtypes 60 to 78 by name, in the order of the export's
// parameters (numbered from 1); `fim` stands one past the last. Each record's table in
// r88_summaries.cpp is checked against its names at compile time.
#pragma once

#include <cstdint>

namespace qv {

enum class C88_S60_D00 : std::uint8_t {
    qualificacao = 1,
    dataEmissao,
    numeroPrimeiroEquipamento,
    numeroUltimoEquipamento,
    vendaBruta,
    vendaLiquida,
    icmsDebitado,
    codigoLancamentoAssociadoOperacao,
    cfop,
    observacaoMr,
    fim
};

enum class C88_S60_D10 : std::uint8_t {
    qualificacao = 1,
    dataEmissao,
    situacaoTributariaAliquota,
    valorAcumulado,
    debitoIcms,
    fim
};

enum class C88_S61_D00 : std::uint8_t {
    dataEmissao = 1,
    modelo,
    serie,
    subserie,
    numeroInicial,
    numeroFinal,
    codigoProdutoServico,
    quantidade,
    valorMercadoria,
    baseCalculoIcms,
    aliquotaMercadoria,
    valorIcms,
    fim
};

enum class C88_S74_D00 : std::uint8_t {
    codigoPosse = 1,
    codigoNbm,
    codigoIdentificacaoItens,
    qualificacao,
    valorSituacao,
    fim
};

enum class C88_S77_D00 : std::uint8_t {
    qualificacao = 1,
    descricao,
    valor,
    periodoFiscalReferencia,
    numeroProcesso,
    origemProcesso,
    codigoApuracao,
    observacao,
    fim
};

enum class C88_S78_D00 : std::uint8_t {
    descricao = 1,
    valorDae,
    codigoReceitaDae,
    periodoFiscalReferencia,
    dataVencimentoObrigacao,
    observacao,
    fim
};

} // namespace qv
