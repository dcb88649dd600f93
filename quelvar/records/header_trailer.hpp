// The fields of records 10, 11 and 90 (for record 90, the informant texts of the session): one row per field,
// in the order of the line, from which the record's table of fields (its declaration), the names of its
// parameters (numbered from 1, as the layout numbers them; `fim` stands one past the last) and every
// description of the record derive. A row is CAMPO(name, kind, width, implied decimals, trace label, marks)
// for a parameter of the export, FIXO(declaration) for a filler or constant of the line.
#pragma once

#include "records/campos.hpp"

namespace qv {

// clang-format off
#define QV_CAMPOS_10(CAMPO, FIXO) \
    CAMPO(cnpjEstabelecimentoInformante, num, 14, 0, "CNPJ do Estabelecimento Informante:", .recebido()) \
    CAMPO(inscricaoEstadual, alfa, 14, 0, "Inscrição Estadual:") \
    CAMPO(nomeContribuinte, alfa, 35, 0, "Nome Contribuinte:") \
    CAMPO(municipio, alfa, 30, 0, "Município:") \
    CAMPO(uf, alfa, 2, 0, "UF:") \
    CAMPO(fax, num, 10, 0, "Fax:") \
    CAMPO(dataInicial, data, 8, 0, "Data Inicial:") \
    CAMPO(dataFinal, data, 8, 0, "Data Final:") \
    CAMPO(convenio, alfa, 1, 0, "Convênio:") \
    CAMPO(codigoIdentificacaoOperacoes, alfa, 1, 0, "Código da Identificação das Operações:") \
    CAMPO(codigoFinalidadeArquivoDigital, alfa, 1, 0, "Código da Finalidade do Arquivo Digital:") \
    CAMPO(codigoIdentificacaoLayout, alfa, 1, 0, "Código da Identificação do Layout:", .rotuloAte(40))
QV_NOMES_CAMPOS(C10, 10);

#define QV_CAMPOS_11(CAMPO, FIXO) \
    CAMPO(logradouro, alfa, 34, 0, "Logradouro:") \
    CAMPO(numero, num, 5, 0, "Número:") \
    CAMPO(complemento, alfa, 22, 0, "Complemento:") \
    CAMPO(bairro, alfa, 15, 0, "Bairro:") \
    CAMPO(cep, num, 8, 0, "CEP:") \
    CAMPO(nomePessoaContato, alfa, 28, 0, "Nome da Pessoa Para Contato:") \
    CAMPO(telefone, num, 12, 0, "Telefone:")
QV_NOMES_CAMPOS(C11, 11);

#define QV_CAMPOS_90(CAMPO, FIXO) \
    CAMPO(cnpjInformante, num, 14, 0, "CNPJ Informante:", .rotuloAte(17)) \
    CAMPO(inscricaoEstadualInformante, alfa, 14, 0, "Inscrição Estadual Informante:", .rotuloAte(31))
QV_NOMES_CAMPOS(C90, 90);
// clang-format on

} // namespace qv
