// `sefgen campos REGISTRO` and `sefgen modelo REGISTRO`: a record export's fields as the library
// describes them, and a batch line to fill in.
#pragma once

#include "descricao.hpp"

#include <string>

namespace sefgen {

// Prints the fields of the record export (name, kind, width, decimals, column, an example value,
// label), the parameters first in call order, then what the library writes itself. Exit status: 0;
// 2 for a name that is no record export.
int campos(const std::string& registro);

// Prints a batch line of the record export with one empty slot per field, under a comment line that
// names the fields in their slots. Exit status: 0; 2 for a name that is no record export.
int modelo(const std::string& registro);

// An example of a field's value as a batch gives it, made from its kind, width and implied
// decimals ("518,19" for an amount of 2 decimals, "31/01/2005" for a date); empty for the parts
// that are not parameters.
std::string exemplo(const Parte& parte);

} // namespace sefgen
