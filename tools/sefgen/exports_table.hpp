// Every export of the library, by name, for the command-line host: the list of exports expanded
// into a table of names, kinds, argument counts and the addresses the host links against.
#pragma once

#include "exports/host.hpp"
#include "quelvar.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sefgen {

using qvhost::ExportKind;

using AnyFunction = void (*)();

struct Export {
    std::string_view name;
    ExportKind kind;
    int arguments;
    AnyFunction function;
};

inline const Export exportTable[] = {
#define QV_EXPORT_LIBRARY(name, kind, n) {#name, ExportKind::kind, n, reinterpret_cast<AnyFunction>(&name)},
#include "exports/exports.def"
};

inline const Export* findExport(std::string_view name) {
    for (const Export& e : exportTable)
        if (e.name == name) return &e;
    return nullptr;
}

// The names of the exports of the kinds that `escolhe` takes, in the order of the list.
template <class Escolhe> std::vector<std::string_view> nomesDasExportacoes(Escolhe escolhe) {
    std::vector<std::string_view> nomes;
    for (const Export& e : exportTable)
        if (escolhe(e.kind)) nomes.push_back(e.name);
    return nomes;
}

inline std::vector<std::string_view> nomesDosRegistros() {
    return nomesDasExportacoes([](ExportKind k) { return k == ExportKind::RECORD; });
}

// The record types in the order the SEF file takes them: records 10 and 11, the detail records in
// the order of the statistics log, record 88, record 90. Records 60M, 60A and 60D are one type.
inline constexpr std::array<std::string_view, 18> ordemDosTipos = {"10", "11", "50", "51", "53", "54",
                                                                   "55", "56", "60", "61", "70", "71",
                                                                   "74", "75", "76", "77", "88", "90"};

// The record type of a record export, by its name ("Registro60M": "60", "Registro88_S10_D00": "88").
inline std::string_view tipoDoRegistro(std::string_view exportacao) {
    constexpr std::string_view prefixo = "Registro";
    if (exportacao.substr(0, prefixo.size()) != prefixo) return {};
    return exportacao.substr(prefixo.size(), 2);
}

// The place of an export's record type in ordemDosTipos; ordemDosTipos.size() for a name that is no
// record export.
inline std::size_t lugarNaOrdem(std::string_view exportacao) {
    const std::string_view tipo = tipoDoRegistro(exportacao);
    std::size_t i = 0;
    while (i < ordemDosTipos.size() && ordemDosTipos[i] != tipo)
        ++i;
    return i;
}

} // namespace sefgen
