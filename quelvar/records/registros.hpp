// The declaration of every record export, named as the export it stands behind.
#pragma once

#include "format/dates.hpp"
#include "records/cash.hpp"
#include "records/guides.hpp"
#include "records/header_trailer.hpp"
#include "records/inventory.hpp"
#include "records/invoices.hpp"
#include "records/r88_identification.hpp"
#include "records/r88_incentives.hpp"
#include "records/r88_ledger.hpp"
#include "records/r88_summaries.hpp"
#include "records/transport.hpp"
#include "session/frame.hpp"
#include "validate/validate.hpp"

namespace qv {

// The descriptions that many records give to the same failed check; each record gives its own
// message number.
namespace mensagem {
inline constexpr TextoFixo modeloInvalido = "Código de Modelo de Documento Fiscal Inválido :: "_cp;
inline constexpr TextoFixo cfopInvalido = "Código Fiscal de Operações e Prestações(CFOP) Inválido :: "_cp;
inline constexpr TextoFixo cnpjOuCpfInvalido = "CNPJ ou CPF Inválido :: "_cp;
inline constexpr TextoFixo ufInvalida = "Unidade da Federação Inválida :: "_cp;
inline constexpr TextoFixo inscricaoInvalida = "Inscrição Estadual Inválida :: "_cp;
inline constexpr TextoFixo dataEmissaoInvalida = "Data de Emissão Inválida (AAAAMMDD) :: "_cp;
inline constexpr TextoFixo qualificacaoInvalida = "Código da Qualificação Inválido :: "_cp;
inline constexpr TextoFixo numeroItemInvalido = "Número de Ordem do Item na Nota Fiscal Inválido :: "_cp;
inline constexpr TextoFixo cstInvalido = "CST Inválido (Código da Situação Tributária) :: "_cp;
} // namespace mensagem

#define QV_EXPORT_RECORD(name, n) extern const Layout name;
#include "exports/exports.def"

} // namespace qv
