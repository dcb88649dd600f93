// The fields of records 60 (subtypes M, A and D) and 61: one row per field, in the order of the line, from
// which the record's table of fields (its declaration), the names of its parameters (numbered from 1, as the
// layout numbers them; `fim` stands one past the last) and every description of the record derive.
// A row is CAMPO(name, kind, width, implied decimals, trace label, marks) for a parameter of the
// export, FIXO(declaration) for a filler or constant of the line.
#pragma once

#include "records/campos.hpp"

namespace qv {

// clang-format off
#define QV_CAMPOS_60M(CAMPO, FIXO) \
    CAMPO(dataEmissao, data, 8, 0, "Data de Emissão:", .rotuloAte(17)) \
    CAMPO(numeroSerieFabricacao, alfa, 20, 0, "Número de Série de Fabricação:") \
    CAMPO(numeroOrdemSequencialEquipamento, num, 3, 0, "Número de Ordem Sequencial do Equipamento:") \
    CAMPO(modeloDocumentoFiscal, alfa, 2, 0, "Modelo do Documento Fiscal:") \
    CAMPO(numeroContadorInicioDia, num, 6, 0, "Número do Contador no Início do Dia:") \
    CAMPO(numeroContadorFinalDia, num, 6, 0, "Número do Contador no Final do Dia:") \
    CAMPO(numeroContadorReducaoZ, num, 6, 0, "Número do Contador de Redução Z:") \
    CAMPO(contadorReinicio, num, 3, 0, "Contador de Reinício:") \
    CAMPO(valorRendaBruta, num, 16, 2, "Valor da Renda Bruta:") \
    CAMPO(valorTotalizadorGeral, num, 16, 2, "Valor do Totalizador Geral:") \
    FIXO(brancos(37)) \
    CAMPO(grandeTotalInicial, num, 13, 2, "Grande Total Inicial:") \
    CAMPO(vendaLiquida, num, 13, 2, "Venda Líquida:") \
    CAMPO(icmsDebitado, num, 13, 2, "ICMS Debitado:") \
    CAMPO(observacao, num, 5, 0, "Observação:")
QV_NOMES_CAMPOS(C60M, 60M);

#define QV_CAMPOS_60A(CAMPO, FIXO) \
    CAMPO(dataEmissao, data, 8, 0, "Data de Emissão:", .rotuloAte(17)) \
    CAMPO(numeroSerieFabricacao, alfa, 20, 0, "Número de Série de Fabricação:") \
    CAMPO(situacaoTributariaAliquota, alfa, 4, 0, "Situação Tributária/Alíquota:") \
    CAMPO(valorTotalizadorParcial, num, 12, 2, "Valor no Totalizador Parcial:") \
    FIXO(brancos(79))
QV_NOMES_CAMPOS(C60A, 60A);

#define QV_CAMPOS_60D(CAMPO, FIXO) \
    CAMPO(dataEmissao, data, 8, 0, "Data de Emissão:") \
    CAMPO(numeroSerieFabricacao, alfa, 20, 0, "Número de Série de Fabricação:") \
    CAMPO(codigoProduto, alfa, 14, 0, "Código do Produto:") \
    CAMPO(quantidade, num, 13, 3, "Quantidade:") \
    CAMPO(valorProduto, num, 16, 2, "Valor do Produto:") \
    CAMPO(baseCalculoIcms, num, 16, 2, "Base de Cálculo do ICMS:") \
    CAMPO(situacaoTributariaAliquota, alfa, 4, 0, "Situação Tributária/Alíquota:") \
    CAMPO(valorIcms, num, 13, 2, "Valor do ICMS:") \
    FIXO(brancos(19))
QV_NOMES_CAMPOS(C60D, 60D);

// Record 61's line starts with 28 blanks: one blank filler of 14 formatted twice.
#define QV_CAMPOS_61(CAMPO, FIXO) \
    FIXO(brancos(14)) \
    FIXO(repetido(brancos(14))) \
    CAMPO(dataEmissao, data, 8, 0, "Data de Emissão:") \
    CAMPO(modelo, num, 2, 0, "Modelo:") \
    CAMPO(serie, alfa, 3, 0, "Série:") \
    CAMPO(subserie, alfa, 2, 0, "SubSérie:") \
    CAMPO(numeroInicialOrdem, num, 6, 0, "Número Inicial de Ordem:") \
    CAMPO(numeroFinalOrdem, num, 6, 0, "Número Final de Ordem:") \
    CAMPO(valorTotalDocumento, num, 13, 2, "Valor Total do Documento:") \
    CAMPO(baseCalculoIcms, num, 13, 2, "Base de Cálculo do ICMS:") \
    CAMPO(valorIcms, num, 12, 2, "Valor do ICMS:") \
    CAMPO(isenta, num, 13, 2, "Isenta:") \
    CAMPO(valorNaoConfiraDebitoCreditoIcmsTotal, num, 13, 2, "Valor que Não Confira Débito ou Crédito do ICMS/Total:") \
    CAMPO(aliquota, num, 4, 2, "Alíquota:") \
    FIXO(brancos(1, "Branco:"_cp)) \
    CAMPO(codigoLancamentoAssociadoOperacao, alfa, 12, 0, "Código de Lançamento Associado à Operação:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    CAMPO(observacao, num, 5, 0, "Observação:")
QV_NOMES_CAMPOS(C61, 61);
// clang-format on

} // namespace qv
