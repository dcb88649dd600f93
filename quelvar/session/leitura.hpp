// Reading back a line of a SEF file: its fields cut out by the record's declaration, and the
// record's checks run on them against a session that stands for the file read so far, exactly as
// the frame runs them on the fields it formats.
#pragma once

#include "session/frame.hpp"

#include <string_view>

namespace qv {

// The received copy that the CNPJ-or-CPF rule sees in a line already written: the field itself,
// or, for a fourteen-digit field that starts with three zeros, its last eleven digits (a CPF the
// frame padded with zeros).
constexpr std::string_view recebidoDaLinha(std::string_view campo) {
    return campo.size() == 14 && campo.starts_with("000") ? campo.substr(3) : campo;
}

// Runs the checks of the record declared by l on a line it wrote. The line holds at least
// comprimentoLinha() characters; for a record that composes its own lines (record 90) its declared
// fields are the first ones after the type. Into s go, as the frame puts them: the order
// observation (records 50 to 88) in ListaObservacoes and the checks' messages in ListaErros; the
// caller reads and empties them. The line then counts as written in its entry, and the first line
// of a record that stores data once accepted (record 10: the informant and the period) stores it,
// so the lines after it are checked against the file's own informant. The fields are views of the
// line (in the session's working area), which must outlive their use.
void confereLinha(Sessao& s, const Layout& l, std::string_view linha);

} // namespace qv
