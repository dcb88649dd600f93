// The fields of records 70, 71, 76 and 77: one row per field, in the order of the line, from which the
// record's table of fields (its declaration), the names of its parameters (numbered from 1, as the
// layout numbers them; `fim` stands one past the last) and every description of the record derive.
// A row is CAMPO(name, kind, width, implied decimals, trace label, marks) for a parameter of the
// export, FIXO(declaration) for a filler or constant of the line.
#pragma once

#include "records/campos.hpp"

namespace qv {

// clang-format off
#define QV_CAMPOS_70(CAMPO, FIXO) \
    CAMPO(cnpjEmitente, num, 14, 0, "CNPJ do Emitente:", .recebido()) \
    CAMPO(inscricaoEstadual, alfa, 14, 0, "Inscrição Estadual:") \
    CAMPO(dataEmissaoUtilizacao, data, 8, 0, "Data de Emissão/Utilização:") \
    CAMPO(uf, alfa, 2, 0, "UF:") \
    CAMPO(modelo, num, 2, 0, "Modelo:") \
    CAMPO(serie, alfa, 1, 0, "Série:") \
    CAMPO(subserie, alfa, 2, 0, "Subsérie:") \
    CAMPO(numero, num, 6, 0, "Número:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    CAMPO(valorTotalDocumentoFiscal, num, 13, 2, "Valor Total do Documento Fiscal:") \
    CAMPO(baseCalculoIcms, num, 14, 2, "Base de Cálculo do ICMS:") \
    CAMPO(valorIcms, num, 14, 2, "Valor do ICMS:") \
    CAMPO(isenta, num, 14, 2, "Isenta:") \
    CAMPO(valorNaoConfiraDebitoCreditoIcms, num, 14, 2, "Valor que Não Confira Débito ou Crédito do ICMS:") \
    CAMPO(cifFob, num, 1, 0, "CIF/FOB:") \
    CAMPO(situacaoNotaFiscal, alfa, 1, 0, "Situação da Nota Fiscal:") \
    CAMPO(dataOperacao, data, 8, 0, "Data da Operação:") \
    CAMPO(codigoLancamentoAssociadoOperacao, alfa, 12, 0, "Código de Lançamento Associado à Operação:") \
    CAMPO(aliquotaIcms, num, 4, 2, "Alíquota do ICMS:") \
    CAMPO(observacao, num, 5, 0, "Observação:")
// C70 numbers cnpjEmitente as 1 and observacao as 20, so fim is 21. The twenty widths add up to
// 153 characters, and aliquotaIcms, 4 wide with 2 implied decimals, reads "1800" as 18.00.
QV_NOMES_CAMPOS(C70, 70);

// In record 71 both model fields are alfa, while the model of record 70 is num; the two CNPJ
// fields carry the .recebido() mark, as every CNPJ field in this header does.
#define QV_CAMPOS_71(CAMPO, FIXO) \
    CAMPO(cnpjTomador, num, 14, 0, "CNPJ do Tomador:", .recebido()) \
    CAMPO(inscricaoEstadualTomador, alfa, 14, 0, "Inscrição Estadual do Tomador:") \
    CAMPO(dataEmissaoConhecimento, data, 8, 0, "Data de Emissão do Conhecimento:") \
    CAMPO(ufTomador, alfa, 2, 0, "UF do Tomador:") \
    CAMPO(modeloConhecimento, alfa, 2, 0, "Modelo do Conhecimento:") \
    CAMPO(serie, alfa, 1, 0, "Série:") \
    CAMPO(subserie, alfa, 2, 0, "Subsérie:") \
    CAMPO(numeroConhecimento, num, 6, 0, "Número do Conhecimento:") \
    CAMPO(ufRemetenteDestinatario, alfa, 2, 0, "UF do Remetente/Destinatário:") \
    CAMPO(cnpjRemetenteDestinatario, num, 14, 0, "CNPJ do Remetente/Destinatário:", .recebido()) \
    CAMPO(inscricaoEstadualRemetenteDestinatario, alfa, 14, 0, "Inscrição Estadual do Remetente/Destinatário:") \
    CAMPO(dataEmissaoNotaFiscal, data, 8, 0, "Data de Emissão da Nota Fiscal:") \
    CAMPO(modelo, alfa, 2, 0, "Modelo:") \
    CAMPO(serieNotaFiscal, alfa, 3, 0, "Série da Nota Fiscal:") \
    CAMPO(numero, num, 6, 0, "Número:") \
    CAMPO(valorTotalNotaFiscal, num, 14, 2, "Valor Total da Nota Fiscal:") \
    FIXO(brancos(12))
// FIXO(brancos(12)) takes a place in the line but no parameter number, so C71 runs from
// cnpjTomador as 1 to valorTotalNotaFiscal as 16, and fim is 17. The fields fill 112 characters
// and the blanks bring the line part to 124.
QV_NOMES_CAMPOS(C71, 71);

// FIXO(zeros(1)) after cfop shifts table entries without shifting numbers: cfop is parameter 7 and
// dataEmissaoRecebimento parameter 8, yet a zero lies between them in the line. This is why
// checagem::posicao maps a parameter to its position through area.posicao instead of using the
// number itself.
#define QV_CAMPOS_76(CAMPO, FIXO) \
    CAMPO(cnpjTomador, num, 14, 0, "CNPJ do Tomador:", .recebido().rotuloAte(74)) \
    CAMPO(inscricaoEstadual, alfa, 14, 0, "Inscrição Estadual:") \
    CAMPO(modelo, num, 2, 0, "Modelo:") \
    CAMPO(serie, alfa, 2, 0, "Série:") \
    CAMPO(subserie, alfa, 2, 0, "Subsérie:") \
    CAMPO(numero, num, 10, 0, "Número:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    FIXO(zeros(1)) \
    CAMPO(dataEmissaoRecebimento, data, 8, 0, "Data de Emissão/Recebimento:") \
    CAMPO(ufRemetente, alfa, 2, 0, "UF do Remetente:") \
    CAMPO(valorTotalNotaFiscal, num, 13, 2, "Valor Total da Nota Fiscal:") \
    CAMPO(baseCalculoIcms, num, 13, 2, "Base de Cálculo do ICMS:") \
    CAMPO(valorIcms, num, 12, 2, "Valor do ICMS:") \
    CAMPO(isenta, num, 12, 2, "Isenta:") \
    CAMPO(valorNaoConfiraDebitoCreditoIcmsVariacaoCfopAliquota, num, 12, 0, "Valor que Não Confira Débito ou Crédito do ICMS da Variação CFOP/Alíquota:") \
    CAMPO(aliquotaIcms, num, 2, 0, "Alíquota do ICMS:") \
    CAMPO(situacaoNotaFiscal, alfa, 1, 0, "Situação da Nota Fiscal:") \
    CAMPO(numeroLancamento, alfa, 12, 0, "Número de Lançamento:") \
    CAMPO(codigoConsumoServicosTelecomunicacoes, num, 2, 0, "Código de Consumo de Serviços de Telecomunicações:") \
    CAMPO(dataInicialPrestacaoServicos, data, 8, 0, "Data Inicial da Prestação de Serviços:") \
    CAMPO(dataFinalPrestacaoServicos, data, 8, 0, "Data Final da Prestação de Serviços:") \
    CAMPO(periodoPrestacaoServicos, num, 6, 0, "Período de Prestação de Serviços:") \
    CAMPO(numeroConsumidores, num, 9, 0, "Número de Consumidores:") \
    CAMPO(valorTotal, num, 13, 2, "Valor Total:") \
    CAMPO(baseCalculoIcmsTotal, num, 13, 2, "Base de Cálculos do ICMS - Total:") \
    CAMPO(valorIcmsTotal, num, 12, 2, "Valor do ICMS - Total:") \
    CAMPO(prestacoesIsentasTotal, num, 12, 2, "Prestações Isentas - Total:") \
    CAMPO(valorTotalNaoConfiraDebitoCreditoIcms, num, 12, 2, "Valor Total que Não Confira Débito ou Crédito do ICMS:") \
    CAMPO(observacao, num, 5, 0, "Observação:")
// C76 runs from 1 to 28, so fim is 29. ufRemetente is parameter 9, the state field named in the
// comment on verifica76. The fields fill 235 characters, 236 with the fixed zero.
QV_NOMES_CAMPOS(C76, 76);

// Record 77 has two constants written as given: "0" after cfop and ten zeros after
// cnpjOperadoraDestino; neither takes a number. quantidade is 13 wide with 3 implied decimals, so
// "0000000001500" reads 1.500.
#define QV_CAMPOS_77(CAMPO, FIXO) \
    CAMPO(cnpjTomador, num, 14, 0, "CNPJ do Tomador:", .recebido()) \
    CAMPO(modelo, num, 2, 0, "Modelo:") \
    CAMPO(serie, alfa, 2, 0, "Série:") \
    CAMPO(subserie, alfa, 2, 0, "Subsérie:") \
    CAMPO(numero, num, 10, 0, "Número:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    FIXO(constante("0")) \
    CAMPO(numeroItem, num, 3, 0, "Número do Item:") \
    CAMPO(codigoServico, alfa, 11, 0, "Código do Serviço:") \
    CAMPO(quantidade, num, 13, 3, "Quantidade:") \
    CAMPO(valorServico, num, 12, 2, "Valor do Serviço:") \
    CAMPO(valorDescontoDespesa, num, 12, 2, "Valor do Desconto/Despesa:") \
    CAMPO(baseCalculoIcms, num, 12, 2, "Base de Cálculos do ICMS:") \
    CAMPO(aliquotaIcms, num, 2, 0, "Alíquota do ICMS:") \
    CAMPO(cnpjOperadoraDestino, num, 14, 0, "CNPJ da Operadora de Destino:", .recebido()) \
    FIXO(constante("0000000000")) \
    CAMPO(inscricaoEstadual, alfa, 14, 0, "Inscrição Estadual:") \
    CAMPO(dataEmissaoRecebimento, data, 8, 0, "Data de Emissão/Recebimento:") \
    CAMPO(uf, alfa, 2, 0, "UF:") \
    CAMPO(tipoReceita, num, 2, 0, "Tipo de Receita:") \
    CAMPO(inscricaoEstadualParticipante, alfa, 14, 0, "Inscrição Estadual do Participante:")
// C77 runs from cnpjTomador as 1 to inscricaoEstadualParticipante as 19, so fim is 20. The fields
// fill 153 characters, and the two constants bring the total to 164.
QV_NOMES_CAMPOS(C77, 77);
// clang-format on

} // namespace qv
