// Small SEF files for the tests of the file check: lines composed from the records' declarations
// (each field by its name, fitted to its width as the layout writes it), and record 90's lines
// counted from the lines of the file.
#pragma once

#include "records/registros.hpp"

#include <string>
#include <utility>
#include <vector>

namespace qvtest {

struct Valor {
    int campo;
    std::string texto;
};
// A field of a record by its name and its text as the line holds it before padding.
template <class F> Valor v(F campo, std::string texto) {
    return {static_cast<int>(campo), std::move(texto)};
}

// A line of the record: its type, then every field in the declaration's order, fitted to its width
// (numeric fields and dates padded with zeros on the left, alphanumeric ones with blanks on the
// right); fields not given are empty, fillers blank or zeros, constants their text.
std::string compoe(const qv::Layout& l, const std::vector<Valor>& valores);

// The line with one field replaced.
std::string troca(std::string linha, const qv::Layout& l, const Valor& valor);

// The file: the lines, then record 90's lines for them (informant's CNPJ and inscription from the
// first line, a record 10; one total per detail type, the grand total last, nine to a line), each
// line ended by CR LF.
std::string arquivo(const std::vector<std::string>& linhas);

} // namespace qvtest
