// `sefgen check` and `sefgen mostra`: SEF files read back line by line in constant memory. check is
// a host of the library's file check (Verifica_Arquivo_SEF); mostra reads the record declarations
// of the core.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace sefgen {

struct CheckOptions {
    std::string file;
    bool json = false;
};

// Checks a SEF file: one finding per line on standard output, then a summary. Exit status: 0 with
// no finding, 1 with findings, 2 when the file cannot be read.
int check(const CheckOptions& options);

struct ShowOptions {
    std::string file;
    std::optional<std::size_t> linha; // only this line
    std::string registro;             // only the lines of this record type ("54", "60M", "88")
};

// Shows a SEF file field by field. Exit status: 0; 2 when the file cannot be read.
int mostra(const ShowOptions& options);

} // namespace sefgen
