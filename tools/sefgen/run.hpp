// `sefgen run`: one generation session from a batch file.
#pragma once

#include "batch.hpp"

#include <string>

namespace sefgen {

struct RunOptions {
    std::string batch; // "-": standard input
    std::string sef = "SEF.txt";
    std::string erro = "Erro_SEF.txt";
    std::string log = "Log_SEF.txt";
    Encoding encoding = Encoding::utf8;
    // The batch's lines are called type by type, in the order the SEF file takes the records, each
    // type in the batch's order.
    bool ordenar = false;
    // Only the summary: no line per rejected or observed call.
    bool silencioso = false;
    // The SEF file written is not checked once the session is closed.
    bool semVerificacao = false;
};

// Exit status: 0 when every line was accepted and the check of the SEF file written found nothing
// that gets a file rejected; 1 when a record was rejected, a line was bad or the check found such a
// thing; 2 when the batch cannot be read or a file name cannot be given to the library.
int run(const RunOptions& options);

} // namespace sefgen
