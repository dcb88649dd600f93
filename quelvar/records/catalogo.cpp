/*
 * Builds the catalogue of record exports by expanding the list of exports, then answers lookups by
 * export name, by the start of a SEF line, or by declaration. Each lookup scans the catalogue in
 * list order and returns the first match.
 */
#include "records/catalogo.hpp"

#include "records/registros.hpp"

#include <array>
#include <stdexcept>
#include <vector>

namespace qv {

namespace {

const RegistroDeclarado catalogo[] = {
#define QV_EXPORT_RECORD(name, n) RegistroDeclarado{#name, &name, n, &executa<name>},
#include "exports/exports.def"
};

} // namespace

std::span<const RegistroDeclarado> registrosDeclarados() {
    return catalogo;
}

const RegistroDeclarado* registroPorExportacao(std::string_view exportacao) {
    for (const RegistroDeclarado& r : catalogo)
        if (r.exportacao == exportacao) return &r;
    return nullptr;
}

const RegistroDeclarado* registroDaLinha(std::string_view linha) {
    for (const RegistroDeclarado& r : catalogo) {
        const Layout& l = *r.layout;
        const std::string_view tipo = l.tipo();
        if (!linha.starts_with(tipo)) continue;
        if (!l.sequenciado()) return &r;
        // The nine digits of the line number follow the type, so after a two-character type the
        // subtype starts at index 11.
        const std::size_t depois = tipo.size() + 9;
        if (linha.size() < depois) continue;
        const std::string_view resto = linha.substr(depois);
        // The first entry whose subtype and detail both start the rest wins, so list order decides
        // between entries sharing a prefix.
        if (resto.starts_with(l.subtipo) && resto.substr(l.subtipo.size()).starts_with(l.detalhe)) return &r;
    }
    return nullptr;
}

std::int32_t executaRegistro(Sessao& s, const Layout& layout, std::span<const std::string_view> parametros) {
    // The frame reads short texts: a longer text is read as its first 255 characters, as an export
    // would receive it.
    std::vector<std::string_view> curtos(parametros.begin(), parametros.end());
    for (std::string_view& t : curtos)
        t = t.substr(0, maxShortText);
    // Matched by the declaration's address, so a copy of a catalogued layout throws.
    for (const RegistroDeclarado& r : catalogo)
        if (r.layout == &layout) return r.executa(s, curtos);
    throw std::invalid_argument("a record declaration that is not in the catalogue");
}

} // namespace qv
