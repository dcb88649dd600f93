// The fields of records 74 and 75 by name, in the order of the export's
// parameters (numbered from 1); `fim` stands one past the last. Each record's table in
// inventory.cpp is checked against its names at compile time.
#pragma once

#include <cstdint>

namespace qv {

enum class C74 : std::uint8_t {
    dataInventario = 1,
    codigoProduto,
    quantidade,
    valorProduto,
    codigoPosseItens,
    cnpjPossuidor,
    inscricaoEstadualPossuidor,
    ufPossuidor,
    codigoIdentificacaoItens,
    valorUnitario,
    observacao,
    fim
};

enum class C75 : std::uint8_t {
    dataInicial = 1,
    dataFinal,
    codigoProdutoServico,
    codificacaoNcm,
    descricao,
    unidadeMedida,
    cst,
    aliquotaIpi,
    aliquotaIcms,
    reducaoBaseCalculoIcms,
    baseCalculoIcms,
    codigoAnterior,
    termoFinalUtilizacao,
    fim
};

} // namespace qv
