// The fields of record 88, subtypes 10 to 30: one row per field, in the order of the line, from which the
// record's table of fields (its declaration), the names of its parameters (numbered from 1, as the
// layout numbers them; `fim` stands one past the last) and every description of the record derive.
// A row is CAMPO(name, kind, width, implied decimals, trace label, marks) for a parameter of the
// export, FIXO(declaration) for a filler or constant of the line.
#pragma once

#include "records/campos.hpp"

namespace qv {

// clang-format off
#define QV_CAMPOS_88_10_00(CAMPO, FIXO) \
    CAMPO(periodoFiscal, num, 6, 0, "Período Fiscal:") \
    CAMPO(documentoSubstituto, alfa, 1, 0, "Documento Substituto:") \
    CAMPO(movimento, alfa, 1, 0, "Com Movimento:") \
    CAMPO(alteracaoCadastro, alfa, 1, 0, "Alteração de Cadastro:")
QV_NOMES_CAMPOS(C88_S10_D00, 88_10_00);

#define QV_CAMPOS_88_10_10(CAMPO, FIXO) \
    CAMPO(nomeContribuinte, alfa, 35, 0, "Nome do Contribuinte:") \
    CAMPO(inscricaoEstadual, alfa, 14, 0, "Inscrição Estadual:") \
    CAMPO(cnpjEstabelecimentoInformante, num, 14, 0, "CNPJ do Estabelecimento Informante:", .recebido()) \
    CAMPO(telefone, num, 12, 0, "Telefone:") \
    CAMPO(fax, num, 12, 0, "Fax:") \
    CAMPO(caixaPostal, num, 6, 0, "Caixa Postal:") \
    CAMPO(cep, num, 8, 0, "CEP:") \
    CAMPO(email, alfa, 50, 0, "E-mail:")
QV_NOMES_CAMPOS(C88_S10_D10, 88_10_10);

#define QV_CAMPOS_88_10_20(CAMPO, FIXO) \
    CAMPO(nomeResponsavel, alfa, 40, 0, "Nome do Responsável:") \
    CAMPO(cpf, num, 11, 0, "CPF:") \
    CAMPO(telefone, num, 12, 0, "Telefone:") \
    CAMPO(email, alfa, 50, 0, "E-mail:")
QV_NOMES_CAMPOS(C88_S10_D20, 88_10_20);

#define QV_CAMPOS_88_10_30(CAMPO, FIXO) \
    CAMPO(nomeContadorContabilista, alfa, 50, 0, "Nome do Contador/Contabilista:") \
    CAMPO(cpf, num, 11, 0, "CPF:") \
    CAMPO(crc, alfa, 10, 0, "CRC:") \
    CAMPO(telefone, num, 12, 0, "Telefone:") \
    CAMPO(telefone2, num, 12, 0, "Telefone 2:") \
    CAMPO(fax, num, 12, 0, "Fax:") \
    CAMPO(caixaPostal, num, 6, 0, "Caixa Postal:") \
    CAMPO(email, alfa, 50, 0, "E-mail:")
QV_NOMES_CAMPOS(C88_S10_D30, 88_10_30);

#define QV_CAMPOS_88_10_40(CAMPO, FIXO) \
    CAMPO(cnpjParticipante, num, 14, 0, "CNPJ do Participante:", .recebido()) \
    CAMPO(inscricaoEstadual, alfa, 14, 0, "Inscrição Estadual:") \
    CAMPO(uf, alfa, 2, 0, "UF:") \
    CAMPO(nomeEmpresarial, alfa, 35, 0, "Nome Empresarial:") \
    CAMPO(dataInicial, data, 8, 0, "Data Inicial:") \
    CAMPO(dataFinal, data, 8, 0, "Data Final:") \
    CAMPO(situacaoParticipante, num, 1, 0, "Situação do Participante:")
QV_NOMES_CAMPOS(C88_S10_D40, 88_10_40);

#define QV_CAMPOS_88_15_00(CAMPO, FIXO) \
    CAMPO(dataEncerramentoExercicioSocial, data, 8, 0, "Data do Encerramento do Exercício Social:") \
    CAMPO(consumoEnergiaKwh, num, 6, 0, "Consumo de Energia(kwh):") \
    CAMPO(valorCalculado, num, 13, 2, "Valor Calculado:")
QV_NOMES_CAMPOS(C88_S15_D00, 88_15_00);

#define QV_CAMPOS_88_20_00(CAMPO, FIXO) \
    CAMPO(qualificacao, num, 1, 0, "Qualificação:") \
    CAMPO(codigoMunicipio, num, 4, 0, "Código do Município:") \
    CAMPO(detalhamento, num, 1, 0, "Detalhamento:") \
    CAMPO(entradas, num, 13, 2, "Entradas:") \
    CAMPO(saidas, num, 13, 2, "Saídas:")
QV_NOMES_CAMPOS(C88_S20_D00, 88_20_00);

#define QV_CAMPOS_88_25_00(CAMPO, FIXO) \
    CAMPO(origem, num, 1, 0, "Origem:") \
    CAMPO(energiaEletrica, num, 13, 2, "Energia Elétrica:") \
    CAMPO(comunicacoes, num, 13, 2, "Comunicações:") \
    CAMPO(outros, num, 13, 2, "Outros:") \
    CAMPO(ativo, num, 13, 2, "Ativo:")
QV_NOMES_CAMPOS(C88_S25_D00, 88_25_00);

#define QV_CAMPOS_88_30_00(CAMPO, FIXO) \
    CAMPO(controleCreditoAcumulado, num, 2, 0, "Controle do Crédito Acumulado:") \
    CAMPO(utilizacaoCreditoAcumulado, num, 3, 0, "Utilização do Crédito Acumulado:") \
    CAMPO(reconhecido, alfa, 1, 0, "Reconhecido:") \
    CAMPO(numeroProcesso, alfa, 30, 0, "Número do Processo:") \
    CAMPO(valorCredito, num, 13, 2, "Valor do Crédito:")
QV_NOMES_CAMPOS(C88_S30_D00, 88_30_00);

#define QV_CAMPOS_88_30_10(CAMPO, FIXO) \
    CAMPO(responsabilidade, alfa, 1, 0, "Responsabilidade:") \
    CAMPO(codigoReceita, num, 4, 0, "Código da Receita:") \
    CAMPO(valorIcms, num, 13, 2, "Valor do ICMS:")
QV_NOMES_CAMPOS(C88_S30_D10, 88_30_10);
// clang-format on

} // namespace qv
