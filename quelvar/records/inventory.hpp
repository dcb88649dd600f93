// The fields of records 74 and 75: one row per field, in the order of the line, from which the
// record's table of fields (its declaration), the names of its parameters (numbered from 1, as the
// layout numbers them; `fim` stands one past the last) and every description of the record derive.
// A row is CAMPO(name, kind, width, implied decimals, trace label, marks) for a parameter of the
// export, FIXO(declaration) for a filler or constant of the line.
#pragma once

#include "records/campos.hpp"

namespace qv {

// clang-format off
#define QV_CAMPOS_74(CAMPO, FIXO) \
    CAMPO(dataInventario, data, 8, 0, "Data do Inventário:") \
    CAMPO(codigoProduto, alfa, 14, 0, "Código do Produto:") \
    CAMPO(quantidade, num, 13, 3, "Quantidade:") \
    CAMPO(valorProduto, num, 13, 2, "Valor do Produto:") \
    CAMPO(codigoPosseItens, alfa, 1, 0, "Código de Posse dos Itens:") \
    CAMPO(cnpjPossuidor, num, 14, 0, "CNPJ do Possuidor", .recebido()) \
    CAMPO(inscricaoEstadualPossuidor, alfa, 14, 0, "Inscrição Estadual do Possuidor:") \
    CAMPO(ufPossuidor, alfa, 2, 0, "UF do Possuidor:") \
    FIXO(brancos(45)) \
    CAMPO(codigoIdentificacaoItens, num, 1, 0, "Código de Identificação dos Itens:") \
    CAMPO(valorUnitario, num, 14, 2, "Valor Unitário:") \
    CAMPO(observacao, num, 5, 0, "Observação:")
QV_NOMES_CAMPOS(C74, 74);

#define QV_CAMPOS_75(CAMPO, FIXO) \
    CAMPO(dataInicial, data, 8, 0, "Data Inicial:") \
    CAMPO(dataFinal, data, 8, 0, "Data Final:") \
    CAMPO(codigoProdutoServico, alfa, 14, 0, "Código do Produto/Serviço:") \
    CAMPO(codificacaoNcm, alfa, 8, 0, "Codificação NCM:") \
    CAMPO(descricao, alfa, 53, 0, "Descrição:") \
    CAMPO(unidadeMedida, alfa, 6, 0, "Unidade de Medida:") \
    CAMPO(cst, num, 3, 0, "CST:") \
    CAMPO(aliquotaIpi, num, 4, 2, "Alíquota do IPI:") \
    CAMPO(aliquotaIcms, num, 4, 2, "Alíquota do ICMS:") \
    CAMPO(reducaoBaseCalculoIcms, num, 4, 2, "Redução da Base de Cálculo do ICMS:") \
    CAMPO(baseCalculoIcms, num, 12, 2, "Base de Cálculo do ICMS:") \
    CAMPO(codigoAnterior, alfa, 14, 0, "Código Anterior:") \
    CAMPO(termoFinalUtilizacao, num, 6, 0, "Termo Final de Utilização:")
QV_NOMES_CAMPOS(C75, 75);
// clang-format on

} // namespace qv
