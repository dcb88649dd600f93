// The fields of records 55 and 56: one row per field, in the order of the line, from which the
// record's table of fields (its declaration), the names of its parameters (numbered from 1, as the
// layout numbers them; `fim` stands one past the last) and every description of the record derive.
// A row is CAMPO(name, kind, width, implied decimals, trace label, marks) for a parameter of the
// export, FIXO(declaration) for a filler or constant of the line.
#pragma once

#include "records/campos.hpp"

namespace qv {

// clang-format off
#define QV_CAMPOS_55(CAMPO, FIXO) \
    CAMPO(cnpjContribuinte, num, 14, 0, "CNPJ do Contribuinte:", .recebido()) \
    CAMPO(inscricaoEstadualSubstituto, alfa, 14, 0, "Inscrição Estadual Substituto:") \
    CAMPO(dataGnre, data, 8, 0, "Data da GNRE:") \
    CAMPO(ufSubstituto, alfa, 2, 0, "UF Substituto:") \
    CAMPO(ufFavorecida, alfa, 2, 0, "UF Favorecida:") \
    CAMPO(bancoGnre, num, 3, 0, "Banco GNRE:") \
    CAMPO(agenciaGnre, num, 4, 0, "Agência GNRE:") \
    CAMPO(numeroGnre, alfa, 20, 0, "Número GNRE:") \
    CAMPO(valorGnre, num, 13, 2, "Valor GNRE:") \
    CAMPO(dataVencimento, data, 8, 0, "Data do Vencimento:") \
    CAMPO(mesAnoReferencia, num, 6, 0, "Mês e Ano da Referência:") \
    CAMPO(numeroConvenio, alfa, 30, 0, "Número do Convênio:")
QV_NOMES_CAMPOS(C55, 55);

#define QV_CAMPOS_56(CAMPO, FIXO) \
    CAMPO(cnpjAdquirente, num, 14, 0, "CNPJ/CNPJ Adquirente:", .recebido()) \
    CAMPO(modelo, num, 2, 0, "Modelo:") \
    CAMPO(serie, alfa, 3, 0, "Série:") \
    CAMPO(numero, num, 6, 0, "Número:") \
    CAMPO(cfop, num, 4, 0, "CFOP:") \
    CAMPO(cst, num, 3, 0, "CST:") \
    CAMPO(numeroItem, num, 3, 0, "Número do Item:") \
    CAMPO(codigoProduto, alfa, 14, 0, "Código do Produto:") \
    CAMPO(tipoOperacao, num, 1, 0, "Tipo de Operação:") \
    CAMPO(cnpjConcessionaria, num, 14, 0, "CNPJ da Consercionária:", .recebido()) \
    CAMPO(aliquotaIpi, num, 4, 2, "Alíquota do IPI:") \
    CAMPO(chassi, alfa, 17, 0, "Chassi:") \
    FIXO(brancos(39))
QV_NOMES_CAMPOS(C56, 56);
// clang-format on

} // namespace qv
