#include "session/leitura.hpp"

#include <stdexcept>

namespace qv {

void confereLinha(Sessao& s, const Layout& l, std::string_view linha) {
    AreaTrabalho& area = s.area;
    area.preparada.layout = nullptr; // the fields are views of the line read, not of the work area
    if (l.campos.size() > maxCampos)
        throw std::invalid_argument("a record declares more fields than the frame holds");
    std::size_t lugar = l.inicioCampos();
    std::size_t numerados = 0;
    for (std::size_t i = 0; i < l.campos.size(); ++i) {
        const Campo& c = l.campos[i];
        const std::string_view campo = linha.substr(std::min(lugar, linha.size()), c.largura);
        lugar += c.largura;
        area.campos[i] = campo;
        area.antes[i] = c.guardaRecebido ? recebidoDaLinha(campo) : campo;
        if (c.numerado()) area.posicao[++numerados] = static_cast<std::uint8_t>(i);
    }
    area.numerados = numerados;
    for (std::size_t n = 1; n <= numerados; ++n)
        area.formatados[n] = area.campos[area.posicao[n]];
    // Record 90 takes the informant's identifier as received from the session: in a line already
    // written, its own identifier stands for it.
    if (l.parametrosDaSessao && !l.campos.empty())
        s.CNPJInformanteRecebido.assign(recebidoDaLinha(area.campos[0]));

    Estatistica& e = s.entrada(l.entrada);
    observaOrdem(s, l);
    if (l.verificacoes) l.verificacoes(s, l);
    if (l.aoAceitar && e.gravados == 0) l.aoAceitar(s, l);
    s.somaGravados(l.entrada, 1);
}

} // namespace qv
