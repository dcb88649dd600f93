// The fields of records 10, 11 and 90 (for record 90, the informant texts of the session): one row per field,
// in the order of the line, from which the record's table of fields (its declaration), the names of its
// parameters (numbered from 1, as the layout numbers them; `fim` stands one past the last) and every
// description of the record derive. A row is CAMPO(name, kind, width, implied decimals, trace label, marks)
// for a parameter of the export, FIXO(declaration) for a filler or constant of the line.
#pragma once

#include "records/campos.hpp"

#include <cstddef>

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
    CAMPO(inscricaoEstadualInformante, alfa, 14, 0, "Inscrição Estadual Informante:", .rotuloAte(31)) \
    FIXO(composto(Tipo::total, 10, "Total:"_cp)) \
    FIXO(composto(Tipo::total, 10, "Total:"_cp)) \
    FIXO(composto(Tipo::total, 10, "Total:"_cp)) \
    FIXO(composto(Tipo::total, 10, "Total:"_cp)) \
    FIXO(composto(Tipo::total, 10, "Total:"_cp)) \
    FIXO(composto(Tipo::total, 10, "Total:"_cp)) \
    FIXO(composto(Tipo::total, 10, "Total:"_cp)) \
    FIXO(composto(Tipo::total, 10, "Total:"_cp)) \
    FIXO(composto(Tipo::total, 10, "Total:"_cp)) \
    FIXO(composto(Tipo::alfa, 5, "Brancos:"_cp)) \
    FIXO(composto(Tipo::num, 1, "Linhas do registro 90:"_cp))
QV_NOMES_CAMPOS(C90, 90);

// Record 90's line as its declaration gives it: the informant, then the totals (the record type
// in two digits and its count), blanks, and the number of record 90 lines in the last place.
struct Linha90 {
    std::size_t comprimento;    // of every record 90 line
    std::size_t inicioTotais;   // where the first total starts, from 0
    std::size_t larguraTotal;   // the type and its count
    std::size_t totaisPorLinha; // at most, on one line
};
const Linha90& linha90();
// clang-format on

} // namespace qv
