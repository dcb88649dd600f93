// The fields of record 88, subtypes 60 to 78: one row per field, in the order of the line, from which the
// record's table of fields (its declaration), the names of its parameters (numbered from 1, as the
// layout numbers them; `fim` stands one past the last) and every description of the record derive.
// A row is CAMPO(name, kind, width, implied decimals, trace label, marks) for a parameter of the
// export, FIXO(declaration) for a filler or constant of the line.
#pragma once

#include "records/campos.hpp"

namespace qv {

// clang-format off
#define QV_CAMPOS_88_60_00(CAMPO, FIXO) \
    CAMPO(qualificacao, num, 1, 0, "Qualificação:") \
    CAMPO(dataEmissao, data, 8, 0, "Data de Emissão:") \
    CAMPO(numeroPrimeiroEquipamento, num, 3, 0, "Número do Primeiro Equipamento:") \
    CAMPO(numeroUltimoEquipamento, num, 3, 0, "Número do Último Equipamento:") \
    CAMPO(vendaBruta, num, 13, 2, "Venda Bruta:") \
    CAMPO(vendaLiquida, num, 13, 2, "Venda Líquida:") \
    CAMPO(icmsDebitado, num, 13, 2, "ICMS Debitado:") \
    CAMPO(codigoLancamentoAssociadoOperacao, alfa, 12, 0, "Código de Lançamento Associado à Operação:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    CAMPO(observacaoMr, alfa, 1, 0, "Observação MR:")
QV_NOMES_CAMPOS(C88_S60_D00, 88_60_00);

#define QV_CAMPOS_88_60_10(CAMPO, FIXO) \
    CAMPO(qualificacao, num, 1, 0, "Qualificação:") \
    CAMPO(dataEmissao, data, 8, 0, "Data de Emissão:") \
    CAMPO(situacaoTributariaAliquota, alfa, 4, 0, "Situação Tributária/Alíquota:") \
    CAMPO(valorAcumulado, num, 13, 2, "Valor Acumulado:") \
    CAMPO(debitoIcms, num, 13, 2, "Débito no ICMS:")
QV_NOMES_CAMPOS(C88_S60_D10, 88_60_10);

#define QV_CAMPOS_88_61_00(CAMPO, FIXO) \
    CAMPO(dataEmissao, data, 8, 0, "Data de Emissão:") \
    CAMPO(modelo, num, 2, 0, "Modelo:") \
    CAMPO(serie, alfa, 3, 0, "Série:") \
    CAMPO(subserie, alfa, 2, 0, "Subsérie:") \
    CAMPO(numeroInicial, num, 6, 0, "Número Inicial:") \
    CAMPO(numeroFinal, num, 6, 0, "Número Final:") \
    CAMPO(codigoProdutoServico, alfa, 14, 0, "Código do Produto/Serviço:") \
    CAMPO(quantidade, num, 11, 3, "Quantidade:") \
    CAMPO(valorMercadoria, num, 12, 2, "Valor da Mercadoria:") \
    CAMPO(baseCalculoIcms, num, 12, 2, "Base de Cálculo do ICMS:") \
    CAMPO(aliquotaMercadoria, num, 4, 2, "Alíquota da Mercadoria:") \
    CAMPO(valorIcms, num, 12, 2, "Valor do ICMS:")
QV_NOMES_CAMPOS(C88_S61_D00, 88_61_00);

#define QV_CAMPOS_88_74_00(CAMPO, FIXO) \
    CAMPO(codigoPosse, num, 1, 0, "Código de Posse:") \
    CAMPO(codigoNbm, alfa, 8, 0, "Código NBM:") \
    CAMPO(codigoIdentificacaoItens, num, 1, 0, "Código de Identificação dos Itens:") \
    CAMPO(qualificacao, num, 1, 0, "Qualificação:") \
    CAMPO(valorSituacao, num, 13, 2, "Valor da Situação:")
QV_NOMES_CAMPOS(C88_S74_D00, 88_74_00);

#define QV_CAMPOS_88_77_00(CAMPO, FIXO) \
    CAMPO(qualificacao, num, 2, 0, "Qualificação:") \
    CAMPO(descricao, alfa, 3, 0, "Descrição:") \
    CAMPO(valor, num, 13, 2, "Valor:") \
    CAMPO(periodoFiscalReferencia, num, 6, 0, "Período Fiscal Referência:") \
    CAMPO(numeroProcesso, alfa, 30, 0, "Número do Processo:") \
    CAMPO(origemProcesso, num, 1, 0, "Origem do Processo:") \
    CAMPO(codigoApuracao, num, 2, 0, "Código da Apuração:") \
    CAMPO(observacao, num, 5, 0, "Observação:")
QV_NOMES_CAMPOS(C88_S77_D00, 88_77_00);

#define QV_CAMPOS_88_78_00(CAMPO, FIXO) \
    CAMPO(descricao, num, 2, 0, "Descrição:") \
    CAMPO(valorDae, num, 13, 2, "Valor do DAE:") \
    CAMPO(codigoReceitaDae, num, 4, 0, "Código Receita do DAE:") \
    CAMPO(periodoFiscalReferencia, num, 6, 0, "Período Fiscal de Referência:") \
    CAMPO(dataVencimentoObrigacao, data, 8, 0, "Data de Vencimento da Obrigação:") \
    CAMPO(observacao, num, 5, 0, "Observação:")
QV_NOMES_CAMPOS(C88_S78_D00, 88_78_00);
// clang-format on

} // namespace qv
