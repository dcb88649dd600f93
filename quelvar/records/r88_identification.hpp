// The fields of record 88, subtypes 10 to 30 by name, in the order of the export's
// parameters (numbered from 1); `fim` stands one past the last. Each record's table in
// r88_identification.cpp is checked against its names at compile time.
#pragma once

#include <cstdint>

namespace qv {

enum class C88_S10_D00 : std::uint8_t {
    periodoFiscal = 1,
    documentoSubstituto,
    movimento,
    alteracaoCadastro,
    fim
};

enum class C88_S10_D10 : std::uint8_t {
    nomeContribuinte = 1,
    inscricaoEstadual,
    cnpjEstabelecimentoInformante,
    telefone,
    fax,
    caixaPostal,
    cep,
    email,
    fim
};

enum class C88_S10_D20 : std::uint8_t { nomeResponsavel = 1, cpf, telefone, email, fim };

enum class C88_S10_D30 : std::uint8_t {
    nomeContadorContabilista = 1,
    cpf,
    crc,
    telefone,
    telefone2,
    fax,
    caixaPostal,
    email,
    fim
};

enum class C88_S10_D40 : std::uint8_t {
    cnpjParticipante = 1,
    inscricaoEstadual,
    uf,
    nomeEmpresarial,
    dataInicial,
    dataFinal,
    situacaoParticipante,
    fim
};

enum class C88_S15_D00 : std::uint8_t {
    dataEncerramentoExercicioSocial = 1,
    consumoEnergiaKwh,
    valorCalculado,
    fim
};

enum class C88_S20_D00 : std::uint8_t {
    qualificacao = 1,
    codigoMunicipio,
    detalhamento,
    entradas,
    saidas,
    fim
};

enum class C88_S25_D00 : std::uint8_t { origem = 1, energiaEletrica, comunicacoes, outros, ativo, fim };

enum class C88_S30_D00 : std::uint8_t {
    controleCreditoAcumulado = 1,
    utilizacaoCreditoAcumulado,
    reconhecido,
    numeroProcesso,
    valorCredito,
    fim
};

enum class C88_S30_D10 : std::uint8_t { responsabilidade = 1, codigoReceita, valorIcms, fim };

} // namespace qv
