#include "records/catalogo.hpp"

#include "records/registros.hpp"

#include <array>

namespace qv {

namespace {

#define QV_CATALOGO_SESSION(name, n)
#define QV_CATALOGO_VERSION(name, n)
#define QV_CATALOGO_NOTICE(name, n)
#define QV_CATALOGO_FILTER(name, n)
#define QV_CATALOGO_PAD(name, n)
#define QV_CATALOGO_FORMAT(name, n)
#define QV_CATALOGO_DATE_TEST(name, n)
#define QV_CATALOGO_DATE_VALUE(name, n)
#define QV_CATALOGO_DATE_CONVERT(name, n)
#define QV_CATALOGO_VALIDATOR(name, n)
#define QV_CATALOGO_VALIDATOR_PAIR(name, n)
#define QV_CATALOGO_VALIDATOR_COUNTED(name, n)
#define QV_CATALOGO_RECORD(name, n) RegistroDeclarado{#name, &name, n},
#define QV_EXPORT(name, kind, n) QV_CATALOGO_##kind(name, n)
const RegistroDeclarado catalogo[] = {
#include "exports/exports.def"
};
#undef QV_EXPORT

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

} // namespace qv
