#include "records/catalogo.hpp"

#include "records/registros.hpp"

#include <array>
#include <stdexcept>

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
        const std::size_t depois = tipo.size() + 9;
        if (linha.size() < depois) continue;
        const std::string_view resto = linha.substr(depois);
        if (resto.starts_with(l.subtipo) && resto.substr(l.subtipo.size()).starts_with(l.detalhe)) return &r;
    }
    return nullptr;
}

std::int32_t executaRegistro(Sessao& s, const Layout& layout, std::span<const std::string_view> parametros) {
    for (const RegistroDeclarado& r : catalogo)
        if (r.layout == &layout) return r.executa(s, parametros);
    throw std::invalid_argument("a record declaration that is not in the catalogue");
}

} // namespace qv
