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
#include "records/vocabulario.hpp"
#include "validate/validate.hpp"

namespace qv {

#define QV_EXPORT_RECORD(name, n) extern const Layout name;
#include "exports/exports.def"

} // namespace qv
