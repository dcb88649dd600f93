// The fields of records 50, 51, 53 and 54: one row per field, in the order of the line, from which the
// record's table of fields (its declaration), the names of its parameters (numbered from 1, as the
// layout numbers them; `fim` stands one past the last) and every description of the record derive.
// A row is CAMPO(name, kind, width, implied decimals, trace label, marks) for a parameter of the
// export, FIXO(declaration) for a filler or constant of the line.
#pragma once

#include "records/campos.hpp"

namespace qv {

// clang-format off
#define QV_CAMPOS_50(CAMPO, FIXO) \
    CAMPO(cnpjRemetente, num, 14, 0, "CNPJ do Remetente:", .recebido()) \
    CAMPO(inscricaoEstadual, alfa, 14, 0, "Inscrição Estadual:", .rotuloAte(46)) \
    CAMPO(dataEmissaoRecebimento, data, 8, 0, "Data de Emissão/Recebimento:", .rotuloAte(44)) \
    CAMPO(uf, alfa, 2, 0, "UF:") \
    CAMPO(modelo, num, 2, 0, "Modelo:") \
    CAMPO(serie, alfa, 3, 0, "Série:") \
    CAMPO(numero, num, 6, 0, "Número:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    CAMPO(emitente, alfa, 1, 0, "Emitente:") \
    CAMPO(valorTotalVariacaoCfopAliquota, num, 13, 2, "Valor Total da Variação CFOP/Alíquota:") \
    CAMPO(baseCalculoIcms, num, 13, 2, "Base de Cálculo do ICMS:") \
    CAMPO(valorCalculoIcms, num, 13, 2, "Valor do Cálculo do ICMS:") \
    CAMPO(valorAmparadoIsencao, num, 13, 2, "Valor Amparado por Isenção:") \
    CAMPO(valorNaoConfiraDebitoCredito, num, 13, 2, "Valor que Não Confira Débito ou Crédito:") \
    CAMPO(aliquota, num, 4, 2, "Alíquota:") \
    CAMPO(situacaoNotaFiscal, alfa, 1, 0, "Situação da Nota Fiscal:") \
    CAMPO(dataEmissaoDocumento, data, 8, 0, "Data de Emissão do Documento:") \
    CAMPO(codigoLancamentoAssociadoOperacao, alfa, 12, 0, "Código de Lançamento Associado à Operação:") \
    CAMPO(complementoNumeroNotaFiscal, num, 3, 0, "Complemento do Número da Nota Fiscal:") \
    CAMPO(codunc, alfa, 9, 0, "CODUNC:") \
    CAMPO(codigoConsumoEnergiaEletrica, num, 2, 0, "Código de Consumo de Energia Elétrica:") \
    CAMPO(dataInicialConsumo, data, 8, 0, "Data Inicial do Consumo:") \
    CAMPO(dataFinalConsumo, data, 8, 0, "Data Final do Consumo:") \
    CAMPO(demandaContratadaPonta, num, 7, 0, "Demanda Contratada Ponta:") \
    CAMPO(demandaContratadaForaPonta, num, 7, 0, "Demanda Contratada Fora-Ponta:", .rotuloAte(44)) \
    CAMPO(numeroConsumidores, num, 9, 0, "Número de Consumidores:") \
    CAMPO(valorTotal, num, 13, 2, "Valor Total:") \
    CAMPO(baseCalculoIcmsTotal, num, 13, 2, "Base de Cálculo do ICMS - Total:") \
    CAMPO(valorTotalIcms, num, 13, 2, "Valor Total do ICMS:") \
    CAMPO(operacoesIsentasTotal, num, 13, 2, "Operações Isentas Total:") \
    CAMPO(valorTotalNaoConfiraDebitoCredito, num, 13, 2, "Valor Total que Não Confira Débito ou Crédito:") \
    CAMPO(observacao, num, 5, 0, "Observação:")
// Record 50 has 32 parameters, so fim is 33, and its fields take 267 characters. A value of width
// 13 with 2 implied decimals leaves 11 digits for the whole part. The document date and both
// consumption dates are of kind data, 8 wide, like the emission date.
QV_NOMES_CAMPOS(C50, 50);

// Record 51 keeps record 50's opening fields but drops the model and the emitter. A filler of 20
// blanks stands between the last IPI value and the situation, so the situation is parameter 12
// although it is the thirteenth field of the line.
#define QV_CAMPOS_51(CAMPO, FIXO) \
    CAMPO(cnpjRemetente, num, 14, 0, "CNPJ do Remetente:", .recebido()) \
    CAMPO(inscricaoEstadual, alfa, 14, 0, "Inscrição Estadual:") \
    CAMPO(dataEmissaoRecebimento, data, 8, 0, "Data de Emissão/Recebimento:", .rotuloAte(37)) \
    CAMPO(uf, alfa, 2, 0, "UF:") \
    CAMPO(serie, alfa, 3, 0, "Série:") \
    CAMPO(numero, num, 6, 0, "Número:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    CAMPO(valorTotal, num, 13, 2, "Valor Total:") \
    CAMPO(valorIpi, num, 13, 2, "Valor do IPI:") \
    CAMPO(operacoesIsentasNaoTributadasIpi, num, 13, 2, "Operações Isentas ou Não-Tributadas - IPI:") \
    CAMPO(valorNaoConfiraDebitoCreditoIpi, num, 13, 2, "Valor que Não Confira Débito ou Crétito do IPI:") \
    FIXO(brancos(20)) \
    CAMPO(situacaoNotaFiscal, alfa, 1, 0, "Situação da Nota Fiscal:") \
    CAMPO(baseCalculoIpi, num, 13, 2, "Base de Cálculos do IPI:")
// With the blanks, the 13 parameters of record 51 take 137 characters, and fim is 14. The IPI base
// comes last, after the situation, so it is parameter 13.
QV_NOMES_CAMPOS(C51, 51);

// Record 53's first nine fields match record 50's first nine in order and width, though the first
// one is named cnpjContribuinte. Its 30 blanks close the line after the situation, so each
// parameter's number follows its place on the line.
#define QV_CAMPOS_53(CAMPO, FIXO) \
    CAMPO(cnpjContribuinte, num, 14, 0, "CNPJ do Contribuinte:", .recebido()) \
    CAMPO(inscricaoEstadual, alfa, 14, 0, "Inscrição Estadual:") \
    CAMPO(dataEmissaoRecebimento, data, 8, 0, "Data de Emissão/Recebimento:", .rotuloAte(29)) \
    CAMPO(uf, alfa, 2, 0, "UF:") \
    CAMPO(modelo, num, 2, 0, "Modelo:") \
    CAMPO(serie, alfa, 3, 0, "Série:") \
    CAMPO(numero, num, 6, 0, "Número:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    CAMPO(emitente, alfa, 1, 0, "Emitente:") \
    CAMPO(baseCalculoIcms, num, 13, 2, "Base de Cálculo do ICMS:") \
    CAMPO(icmsRetido, num, 13, 2, "ICMS Retido:") \
    CAMPO(despesasAcessorias, num, 13, 2, "Despesas Acessórias:") \
    CAMPO(situacaoNotaFiscal, alfa, 1, 0, "Situação da Nota Fiscal:") \
    FIXO(brancos(30))
// Record 53's 13 parameters and the trailing blanks take 124 characters, and fim is 14.
QV_NOMES_CAMPOS(C53, 53);

// Record 54 shares record 50's widths for model, series, number and CFOP, but it has no situation.
// Its inscription, issue date and UF stand near the end, after the tax values. Its quantity is 11
// wide with 3 implied decimals, leaving 8 digits for the whole part, against 13 wide and 10 digits
// in record 74.
#define QV_CAMPOS_54(CAMPO, FIXO) \
    CAMPO(cnpjRemetente, num, 14, 0, "CNPJ do Remetente:", .recebido()) \
    CAMPO(modelo, num, 2, 0, "Modelo:") \
    CAMPO(serie, alfa, 3, 0, "Série:") \
    CAMPO(numero, num, 6, 0, "Número:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    CAMPO(cst, num, 3, 0, "CST:") \
    CAMPO(numeroItem, num, 3, 0, "Número do Item:") \
    CAMPO(codigoProdutoServico, alfa, 14, 0, "Código do Produto/Serviço:") \
    CAMPO(quantidade, num, 11, 3, "Quantidade:") \
    CAMPO(valorProduto, num, 12, 2, "Valor do Produto:") \
    CAMPO(valorDesconto, num, 12, 2, "Valor do Desconto:") \
    CAMPO(baseCalculoIcms, num, 12, 2, "Base de Cálculo do ICMS:") \
    CAMPO(baseCalculoIcmsSituacaoTributaria, num, 12, 2, "Base de Cálculo do ICMS - Situação Tributária:") \
    CAMPO(valorIpi, num, 12, 2, "Valor do IPI:") \
    CAMPO(aliquotaIcms, num, 4, 2, "Alíquota do ICMS:") \
    CAMPO(inscricaoEstadual, alfa, 14, 0, "Inscrição Estadual:") \
    CAMPO(dataEmissaoRecebimento, data, 8, 0, "Data de Emissão/Recebimento:", .rotuloAte(43)) \
    CAMPO(uf, alfa, 2, 0, "UF:") \
    CAMPO(codigoApuracao, num, 2, 0, "Código da Apuração:") \
    CAMPO(indicadorEspecial, num, 2, 0, "Indicador Especial:")
// Record 54's 20 parameters take 164 characters, so fim is 21. The item number, 3 digits wide,
// holds at most 999.
QV_NOMES_CAMPOS(C54, 54);
// clang-format on

} // namespace qv
