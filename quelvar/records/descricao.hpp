// The description of a record export that the library gives its hosts: its parameters in order
// (name, trace label, kind, width, implied decimals, place in the line), then the other parts of
// its line that the library writes itself, and the length of the line. Everything comes from the
// record's declaration.
#pragma once

#include "records/catalogo.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

// The kinds of a described field; the numbers are those of the C interface (QV_CAMPO_*).
enum class TipoDescrito : std::int32_t {
    alfa = 1,      // alphanumeric: blank-padded
    num = 2,       // numeric: digits only, zero-padded
    data = 3,      // a date, written AAAAMMDD
    constante = 4, // a fixed text of the line; the label is that text
    numeracao = 5, // a number the library writes itself: record 88's line number, record 90's count
    total = 6,     // one of record 90's totals: the record type and its count, or blanks
};

struct CampoDescrito {
    std::string_view nome;   // ASCII; empty for a filler, a constant or a number the library writes
    std::string_view rotulo; // Windows-1252: the trace label (a constant: its text)
    TipoDescrito tipo;
    std::size_t largura;
    std::size_t decimais;
    std::size_t posicao; // the column where the field starts, from 1
};

struct RegistroDescrito {
    const RegistroDeclarado* registro;
    std::size_t parametros;  // the parameters of the export
    std::size_t campos;      // every described part of the line: the parameters and the others
    std::size_t comprimento; // the length of the line
};

// The record export of that name (exact, as the list of exports writes it); nothing for any other
// text.
std::optional<RegistroDescrito> descreveRegistro(std::string_view exportacao);

// Part i of a described record, from 1: 1 to parametros are the parameters in the export's order,
// then the other parts of the line in line order. Nothing outside 1 to campos.
std::optional<CampoDescrito> descreveCampo(const RegistroDescrito& r, std::int64_t i);

} // namespace qv
