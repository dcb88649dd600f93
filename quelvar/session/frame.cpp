#include "session/frame.hpp"

#include <stdexcept>

namespace qv {

void descartaRegistro(Sessao& s) {
    s.ListaCampos.clear();
    s.ListaObservacoes.clear();
    s.ListaErros.clear();
}

void cabecalhoRegistro(std::string& h, const Layout& l) {
    h.clear();
    escreveCabecalho(h, l);
}

namespace {

// The nine digits of record 88's sequence number: the written count as it will be once this line
// is counted.
void poeSequencia(char* lugar, std::int64_t n) {
    for (std::size_t i = 9; i-- > 0;) {
        lugar[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
}

// Per statistics entry: the entries whose written lines put a record of that type out of order
// (the later ones, for records that check the order; none for the others), so that the order
// check is one test of the written types.
constexpr auto quebraDe = [] {
    std::array<std::uint32_t, numEstatisticas> m{};
    for (std::size_t k = 0; k < numEstatisticas; ++k)
        if (verificaOrdemDe(static_cast<Indice>(k))) m[k] = tiposDepois(k);
    return m;
}();

} // namespace

void observaOrdem(Sessao& s, const Layout& l) {
    if ((s.tiposGravados & quebraDe[static_cast<std::size_t>(l.entrada)]) != 0) [[unlikely]]
        s.ListaObservacoes.add(observacaoQuebraSequencia);
}

namespace quadro {

void quantidadeErrada(std::size_t recebidos, std::size_t esperados) {
    throw std::invalid_argument(recebidos < esperados ? "a record export was given too few fields"
                                                      : "a record export was given too many fields");
}

std::int32_t conclui(Sessao& s, const Layout& l, std::size_t comprimento, void (*traca)(Sessao&)) {
    char* const linha = s.area.linha.data();
    Estatistica& e = s.entrada(l.entrada);
    observaOrdem(s, l);
    if (l.verificacoes) l.verificacoes(s, l);

    if (!s.ListaObservacoes.empty()) e.observacoes += 1;
    if (!s.ListaErros.empty()) {
        traca(s);
        GravaErros(s);
        e.erros += 1;
        return -1;
    }
    if (l.aoAceitar) l.aoAceitar(s, l);
    if (!s.ListaObservacoes.empty()) traca(s);
    if (l.compoe) [[unlikely]]
        return l.compoe(s, l) ? 0 : -1;
    if (l.sequenciado()) poeSequencia(linha + l.tipo().size(), std::int64_t{e.gravados} + 1);
    return gravaLinha(s, l, std::string_view(linha, comprimento)) ? 0 : -1;
}

} // namespace quadro

} // namespace qv
