// The catalogue of every record export and its declaration, in the order of the list of exports:
// what a program needs to enumerate the records (a reader of SEF files, a generator of bindings)
// without expanding the list itself.
#pragma once

#include "session/frame.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace qv {

struct RegistroDeclarado {
    std::string_view exportacao; // the export's name ("Registro50", "Registro88_S80_D00")
    const Layout* layout;
    int parametros; // its number of C arguments, as the list of exports gives it
    std::int32_t (*executa)(Sessao&, std::span<const std::string_view>); // the frame compiled for it
};

// Every record export, in the order of the list of exports.
std::span<const RegistroDeclarado> registrosDeclarados();

// The record export of that name; null when there is none.
const RegistroDeclarado* registroPorExportacao(std::string_view exportacao);

// The record export whose lines start like this SEF line: the type ("10", "60M"), and for record
// 88 also the subtype and detail after the nine digits of the line number. Null when no record
// starts a line that way. Record 90 is found by its type alone.
const RegistroDeclarado* registroDaLinha(std::string_view linha);

// Runs the record export of that declaration (for a program that holds the declaration rather than
// the export). Throws std::invalid_argument for a declaration that is not in the catalogue.
std::int32_t executaRegistro(Sessao& s, const Layout& layout, std::span<const std::string_view> parametros);

} // namespace qv
