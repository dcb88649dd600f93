// The record frame compiled for one declared record: the source that declares a record's Layout
// compiles the frame for it (QV_COMPILA_REGISTRO), so that every field's place, width, kind and
// origin are constants of the code that fits it. The steps are the frame's: guard the session, fit
// every field straight into the line, check the order, run the record's checks, count, then write
// the line or the error block with the trace.
#pragma once

#include "format/ajuste.hpp"
#include "format/dates.hpp"
#include "session/frame.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

namespace qv {

namespace quadro {

// What the frame knows of a declared record before it runs: where each field starts in the line,
// which parameter each field takes, and which field each parameter number names.
template <const Layout& L> struct Plano {
    static constexpr std::size_t campos = L.campos.size();
    static_assert(campos <= maxCampos, "a record declares more fields than the frame holds");

    // The place of the first field: after the type and, for record 88, its sequence, subtype and
    // detail.
    static constexpr std::size_t inicio = L.inicioCampos();

    // lugares[i]: where field i starts; lugares[campos]: the length of the line.
    static constexpr auto lugares = [] {
        std::array<std::size_t, campos + 1> a{};
        std::size_t lugar = inicio;
        for (std::size_t i = 0; i < campos; ++i) {
            a[i] = lugar;
            lugar += L.campos[i].largura;
        }
        a[campos] = lugar;
        return a;
    }();

    // parametro[i]: the parameter field i takes (for a field that takes one).
    static constexpr auto parametro = [] {
        std::array<std::size_t, campos + 1> a{};
        std::size_t proximo = 0;
        for (std::size_t i = 0; i < campos; ++i)
            if (L.campos[i].ehParametro()) a[i] = proximo++;
        return a;
    }();

    // How many parameters the fields take (they are the fields the checks can name), and the
    // position in the line of each parameter number.
    static constexpr std::size_t parametros = qv::numerados(L.campos);
    static constexpr auto posicao = [] {
        std::array<std::uint8_t, maxCampos + 1> a{};
        std::size_t n = 0;
        for (std::size_t i = 0; i < campos; ++i)
            if (L.campos[i].numerado()) a[++n] = static_cast<std::uint8_t>(i);
        return a;
    }();

    static constexpr std::string_view tipo = L.tipo();
};

// Fits field I of the record into its place in the line.
template <const Layout& L, std::size_t I>
QV_AJUSTE_INLINE void ajustaNoLugar(Sessao& s, AreaTrabalho& area,
                                    std::span<const std::string_view> parametros) {
    using P = Plano<L>;
    static constexpr Campo c = L.campos[I];
    char* const onde = area.linha.data() + P::lugares[I];
    if constexpr (c.origem == Origem::composta) {
        // composed by the record after its checks
    } else if constexpr (c.tipo == Tipo::constante) {
        std::memcpy(onde, c.rotulo.data(), c.largura);
    } else if constexpr (c.largura > 0) {
        std::string_view antes;
        if constexpr (c.origem == Origem::parametro) {
            antes = parametros[P::parametro[I]];
            if constexpr (c.guardaRecebido) area.antes[I] = antes;
        } else if constexpr (c.origem == Origem::repete && I > 0) {
            antes = std::string_view(area.linha.data() + P::lugares[I - 1], L.campos[I - 1].largura);
        }
        const std::size_t passados = ajusta<c.largura, c.tipo>(onde, antes);
        if (passados > c.largura) [[unlikely]]
            observacaoCorte(s, c.rotulo, c.larguraRotulo ? c.larguraRotulo : L.larguraRotulo, c.largura,
                            passados);
        if constexpr (c.tipo == Tipo::data) paraAAAAMMDD(onde);
    }
}

// Lays out the places of the record's fields in the work area (every field a view of its place in
// the line) and which field each parameter number names: the same for every call of the record.
template <const Layout& L> [[gnu::noinline]] void prepara(AreaTrabalho& area) {
    using P = Plano<L>;
    for (std::size_t i = 0; i < P::campos; ++i)
        area.campos[i] = std::string_view(area.linha.data() + P::lugares[i], L.campos[i].largura);
    area.posicao = P::posicao;
    area.numerados = P::parametros;
    for (std::size_t n = 1; n <= P::parametros; ++n)
        area.formatados[n] = area.campos[P::posicao[n]];
    area.preparada.layout = &L;
}

template <const Layout& L, std::size_t... I>
QV_AJUSTE_INLINE void ajustaTodos(Sessao& s, AreaTrabalho& area, std::span<const std::string_view> parametros,
                                  std::index_sequence<I...>) {
    (ajustaNoLugar<L, I>(s, area, parametros), ...);
}

// The record's header line of the trace ("REGISTRO 54").
template <const Layout& L>
inline constexpr auto cabecalho = [] {
    TextoConstante<64> t;
    escreveCabecalho(t, L);
    return t;
}();

// What the trace line of field I starts with: its label part.
template <const Layout& L, std::size_t I> struct Rotulo {
    static constexpr Campo c = L.campos[I];
    static constexpr std::size_t largura = c.larguraRotulo ? c.larguraRotulo : L.larguraRotulo;
    static constexpr auto texto = [] {
        TextoConstante<larguraRotuloTraco(c.rotulo.size(), largura)> t;
        escreveRotuloTraco(t, c.rotulo, largura);
        return t;
    }();
};

// The trace line of field I: its label, its text as received, " -> " and the formatted field (a
// date with its eight digits in the host's order, as they were fitted).
template <const Layout& L, std::size_t I> inline void tracaCampo(Sessao& s, const AreaTrabalho& area) {
    using P = Plano<L>;
    static constexpr Campo c = L.campos[I];
    if constexpr (c.tipo != Tipo::constante && c.origem != Origem::composta && c.largura > 0) {
        std::string_view antes;
        if constexpr (c.ehParametro()) {
            antes = area.parametros[P::parametro[I]];
        } else if constexpr (c.origem == Origem::repete && I > 0) {
            antes = area.campos[I - 1];
        }
        constexpr std::string_view rotulo = Rotulo<L, I>::texto.view();
        const char* const formatado = area.linha.data() + P::lugares[I];
        char ddmmaaaa[8];
        std::string_view depois(formatado, c.largura);
        if constexpr (c.tipo == Tipo::data) {
            paraDDMMAAAA(formatado, ddmmaaaa);
            depois = std::string_view(ddmmaaaa, 8);
        }
        escreveLinhaTraco(s.ListaCampos.acrescenta(tamanhoLinhaTraco(rotulo, antes, depois)), rotulo, antes,
                          depois);
    }
}

template <const Layout& L, std::size_t... I>
inline void tracaTodos(Sessao& s, const AreaTrabalho& area, std::index_sequence<I...>) {
    (tracaCampo<L, I>(s, area), ...);
}

// The trace of the record in ListaCampos: its header line, then one line per formatted field.
template <const Layout& L> void traca(Sessao& s) {
    s.ListaCampos.add(cabecalho<L>.view());
    tracaTodos<L>(s, s.area, std::make_index_sequence<Plano<L>::campos>{});
}

// The steps of the frame after the line is composed, the same for every record; traca writes the
// record's trace.
std::int32_t conclui(Sessao& s, const Layout& l, std::size_t comprimento, void (*traca)(Sessao&));

[[noreturn]] void quantidadeErrada(std::size_t recebidos, std::size_t esperados);

} // namespace quadro

template <const Layout& L> std::int32_t executa(Sessao& s, std::span<const std::string_view> parametros) {
    using P = quadro::Plano<L>;
    if (!VerificaInicio(s)) return -1;
    if constexpr (L.parametrosDaSessao != nullptr) {
        if (!parametros.empty()) quadro::quantidadeErrada(parametros.size(), 0);
        parametros = L.parametrosDaSessao(s);
    }
    if (parametros.size() != P::parametros) quadro::quantidadeErrada(parametros.size(), P::parametros);

    AreaTrabalho& area = s.area;
    area.parametros = parametros;
    if (area.preparada.layout != &L) [[unlikely]]
        quadro::prepara<L>(area);
    std::memcpy(area.linha.data(), P::tipo.data(), P::tipo.size());
    if constexpr (L.sequenciado()) {
        std::memcpy(area.linha.data() + P::tipo.size() + 9, L.subtipo.data(), L.subtipo.size());
        std::memcpy(area.linha.data() + P::tipo.size() + 9 + L.subtipo.size(), L.detalhe.data(),
                    L.detalhe.size());
    }
    quadro::ajustaTodos<L>(s, area, parametros, std::make_index_sequence<P::campos>{});
    return quadro::conclui(s, L, P::lugares[P::campos], &quadro::traca<L>);
}

} // namespace qv

// Compiles the frame for a record declared in this source.
#define QV_COMPILA_REGISTRO(layout)                                                                          \
    template std::int32_t executa<layout>(Sessao&, std::span<const std::string_view>)
