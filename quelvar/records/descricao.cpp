#include "records/descricao.hpp"

#include "format/encoding.hpp"

namespace qv {

using namespace qv::literals;

namespace {

// The parameters of a record: its fields that take one, unless the session gives them (record 90).
bool ehParametroDe(const Layout& l, const Campo& c) {
    return l.parametrosDaSessao == nullptr && c.ehParametro();
}

TipoDescrito tipoDe(const Campo& c) {
    switch (c.tipo) {
    case Tipo::alfa:
        return TipoDescrito::alfa;
    case Tipo::num:
        return c.origem == Origem::composta ? TipoDescrito::numeracao : TipoDescrito::num;
    case Tipo::data:
        return TipoDescrito::data;
    case Tipo::constante:
        return TipoDescrito::constante;
    case Tipo::total:
        return TipoDescrito::total;
    }
    return TipoDescrito::alfa;
}

// Record 88's line number, written by the library between the type and the subtype.
constexpr std::size_t digitosNumeracao88 = 9;

} // namespace

std::optional<RegistroDescrito> descreveRegistro(std::string_view exportacao) {
    const RegistroDeclarado* r = registroPorExportacao(exportacao);
    if (r == nullptr) return std::nullopt;
    const Layout& l = *r->layout;
    RegistroDescrito d{r, 0, l.campos.size() + (l.sequenciado() ? 1 : 0), l.comprimentoLinha()};
    for (const Campo& c : l.campos)
        if (ehParametroDe(l, c)) ++d.parametros;
    return d;
}

std::optional<CampoDescrito> descreveCampo(const RegistroDescrito& d, std::int64_t i) {
    if (i < 1 || static_cast<std::uint64_t>(i) > d.campos) return std::nullopt;
    const Layout& l = *d.registro->layout;
    auto n = static_cast<std::size_t>(i);
    const bool parametro = n <= d.parametros;
    if (!parametro) {
        n -= d.parametros;
        if (l.sequenciado() && n-- == 1)
            return CampoDescrito{{}, "Número da linha:"_cp, TipoDescrito::numeracao, digitosNumeracao88,
                                 0,  l.tipo().size() + 1};
    }
    // The n-th field that is (or is not) a parameter, counting its place in the line on the way.
    std::size_t lugar = l.inicioCampos();
    for (const Campo& c : l.campos) {
        if (ehParametroDe(l, c) == parametro && --n == 0)
            return CampoDescrito{c.nome, c.rotulo, tipoDe(c), c.largura, c.decimais, lugar + 1};
        lugar += c.largura;
    }
    return std::nullopt;
}

} // namespace qv
