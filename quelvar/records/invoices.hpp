// The fields of records 50, 51, 53 and 54 by name, in the order of the export's
// parameters (numbered from 1); `fim` stands one past the last. Each record's table in
// invoices.cpp is checked against its names at compile time.
#pragma once

#include <cstdint>

namespace qv {

enum class C50 : std::uint8_t {
    cnpjRemetente = 1,
    inscricaoEstadual,
    dataEmissaoRecebimento,
    uf,
    modelo,
    serie,
    numero,
    cfop,
    emitente,
    valorTotalVariacaoCfopAliquota,
    baseCalculoIcms,
    valorCalculoIcms,
    valorAmparadoIsencao,
    valorNaoConfiraDebitoCredito,
    aliquota,
    situacaoNotaFiscal,
    dataEmissaoDocumento,
    codigoLancamentoAssociadoOperacao,
    complementoNumeroNotaFiscal,
    codunc,
    codigoConsumoEnergiaEletrica,
    dataInicialConsumo,
    dataFinalConsumo,
    demandaContratadaPonta,
    demandaContratadaForaPonta,
    numeroConsumidores,
    valorTotal,
    baseCalculoIcmsTotal,
    valorTotalIcms,
    operacoesIsentasTotal,
    valorTotalNaoConfiraDebitoCredito,
    observacao,
    fim
};

enum class C51 : std::uint8_t {
    cnpjRemetente = 1,
    inscricaoEstadual,
    dataEmissaoRecebimento,
    uf,
    serie,
    numero,
    cfop,
    valorTotal,
    valorIpi,
    operacoesIsentasNaoTributadasIpi,
    valorNaoConfiraDebitoCretitoIpi,
    situacaoNotaFiscal,
    baseCalculosIpi,
    fim
};

enum class C53 : std::uint8_t {
    cnpjContribuinte = 1,
    inscricaoEstadual,
    dataEmissaoRecebimento,
    uf,
    modelo,
    serie,
    numero,
    cfop,
    emitente,
    baseCalculoIcms,
    icmsRetido,
    despesasAcessorias,
    situacaoNotaFiscal,
    fim
};

enum class C54 : std::uint8_t {
    cnpjRemetente = 1,
    modelo,
    serie,
    numero,
    cfop,
    cst,
    numeroItem,
    codigoProdutoServico,
    quantidade,
    valorProduto,
    valorDesconto,
    baseCalculoIcms,
    baseCalculoIcmsSituacaoTributaria,
    valorIpi,
    aliquotaIcms,
    inscricaoEstadual,
    dataEmissaoRecebimento,
    uf,
    codigoApuracao,
    indicadorEspecial,
    fim
};

} // namespace qv
