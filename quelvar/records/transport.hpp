// The fields of records 70, 71, 76 and 77 by name, in the order of the export's
// parameters (numbered from 1); `fim` stands one past the last. Each record's table in
// transport.cpp is checked against its names at compile time.
#pragma once

#include <cstdint>

namespace qv {

enum class C70 : std::uint8_t {
    cnpjEmitente = 1,
    inscricaoEstadual,
    dataEmissaoUtilizacao,
    uf,
    modelo,
    serie,
    subserie,
    numero,
    cfop,
    valorTotalDocumentoFiscal,
    baseCalculoIcms,
    valorIcms,
    isenta,
    valorNaoConfiraDebitoCreditoIcms,
    cifFob,
    situacaoNotaFiscal,
    dataOperacao,
    codigoLancamentoAssociadoOperacao,
    aliquotaIcms,
    observacao,
    fim
};

enum class C71 : std::uint8_t {
    cnpjTomador = 1,
    inscricaoEstadualTomador,
    dataEmissaoConhecimento,
    ufTomador,
    modeloConhecimento,
    serie,
    subserie,
    numeroConhecimento,
    ufRemetenteDestinatario,
    cnpjRemetenteDestinatario,
    inscricaoEstadualRemetenteDestinatario,
    dataEmissaoNotaFiscal,
    modelo,
    serieNotaFiscal,
    numero,
    valorTotalNotaFiscal,
    fim
};

enum class C76 : std::uint8_t {
    cnpjTomador = 1,
    inscricaoEstadual,
    modelo,
    serie,
    subserie,
    numero,
    cfop,
    dataEmissaoRecebimento,
    ufRemetente,
    valorTotalNotaFiscal,
    baseCalculoIcms,
    valorIcms,
    isenta,
    valorNaoConfiraDebitoCreditoIcmsVariacaoCfopAliquota,
    aliquotaIcms,
    situacaoNotaFiscal,
    numeroLancamento,
    codigoConsumoServicosTelecomunicacoes,
    dataInicialPrestacaoServicos,
    dataFinalPrestacaoServicos,
    periodoPrestacaoServicos,
    numeroConsumidores,
    valorTotal,
    baseCalculosIcmsTotal,
    valorIcmsTotal,
    prestacoesIsentasTotal,
    valorTotalNaoConfiraDebitoCreditoIcms,
    observacao,
    fim
};

enum class C77 : std::uint8_t {
    cnpjTomador = 1,
    modelo,
    serie,
    subserie,
    numero,
    cfop,
    numeroItem,
    codigoServico,
    quantidade,
    valorServico,
    valorDescontoDespesa,
    baseCalculosIcms,
    aliquotaIcms,
    cnpjOperadoraDestino,
    inscricaoEstadual,
    dataEmissaoRecebimento,
    uf,
    tipoReceita,
    inscricaoEstadualParticipante,
    fim
};

} // namespace qv
