// `sefgen campos REGISTRO`: the fields of a record export, as the library describes them.
#pragma once

#include <string>

namespace sefgen {

// Prints the fields of the record export (name, kind, width, decimals, column, label), the
// parameters first in call order, then what the library writes itself. Exit status: 0; 2 for a
// name that is no record export.
int campos(const std::string& registro);

} // namespace sefgen
