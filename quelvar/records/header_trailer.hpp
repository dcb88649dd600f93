// The fields of records 10, 11 and 90 (for record 90, the informant texts of the session) by name, in the
// order of the export's parameters (numbered from 1); `fim` stands one past the last. Each record's table in
// header_trailer.cpp is checked against its names at compile time.
#pragma once

#include <cstdint>

namespace qv {

enum class C10 : std::uint8_t {
    cnpjEstabelecimentoInformante = 1,
    inscricaoEstadual,
    nomeContribuinte,
    municipio,
    uf,
    fax,
    dataInicial,
    dataFinal,
    convenio,
    codigoIdentificacaoOperacoes,
    codigoFinalidadeArquivoDigital,
    codigoIdentificacaoLayout,
    fim
};

enum class C11 : std::uint8_t {
    logradouro = 1,
    numero,
    complemento,
    bairro,
    cep,
    nomePessoaContato,
    telefone,
    fim
};

enum class C90 : std::uint8_t { cnpjInformante = 1, inscricaoEstadualInformante, fim };

} // namespace qv
