// The fields of records 55 and 56 by name, in the order of the export's
// parameters (numbered from 1); `fim` stands one past the last. Each record's table in
// guides.cpp is checked against its names at compile time.
#pragma once

#include <cstdint>

namespace qv {

enum class C55 : std::uint8_t {
    cnpjContribuinte = 1,
    inscricaoEstadualSubstituto,
    dataGnre,
    ufSubstituto,
    ufFavorecida,
    bancoGnre,
    agenciaGnre,
    numeroGnre,
    valorGnre,
    dataVencimento,
    mesAnoReferencia,
    numeroConvenio,
    fim
};

enum class C56 : std::uint8_t {
    cnpjCnpjAdquirente = 1,
    modelo,
    serie,
    numero,
    cfop,
    cst,
    numeroItem,
    codigoProduto,
    tipoOperacao,
    cnpjConsercionaria,
    aliquotaIpi,
    chassi,
    fim
};

} // namespace qv
