/*
 * Builds fixed-width SEF lines for tests from a record's layout, and whole files closed by
 * generated record 90 lines. compoe and troca both count only fields where numerado() holds, so a
 * Valor's campo picks the same field in each.
 */
#include "verificacao/arquivo_sef.hpp"

#include <map>
#include <stdexcept>

namespace qvtest {

namespace {

// Truncates to the field's width, then pads alfa fields with blanks on the right and every other
// type with zeros on the left: width 6, "123" gives "000123".
std::string ajusta(const qv::Campo& c, std::string t) {
    t.resize(std::min<std::size_t>(t.size(), c.largura));
    const std::size_t falta = c.largura - t.size();
    if (c.tipo == qv::Tipo::alfa) return t + std::string(falta, ' ');
    return std::string(falta, '0') + t;
}

} // namespace

std::string compoe(const qv::Layout& l, const std::vector<Valor>& valores) {
    std::string linha(l.tipo());
    int n = 0;
    for (const qv::Campo& c : l.campos) {
        if (c.tipo == qv::Tipo::constante) {
            linha += c.rotulo;
            continue;
        }
        std::string texto;
        // If several values name one field the last one wins; fields without a value are padded
        // from empty text.
        if (c.numerado()) {
            ++n;
            for (const Valor& valor : valores)
                if (valor.campo == n) texto = valor.texto;
        }
        linha += ajusta(c, texto);
    }
    return linha;
}

std::string troca(std::string linha, const qv::Layout& l, const Valor& valor) {
    std::size_t lugar = l.inicioCampos();
    int n = 0;
    for (const qv::Campo& c : l.campos) {
        if (c.numerado() && ++n == valor.campo)
            return linha.replace(lugar, c.largura, ajusta(c, valor.texto));
        lugar += c.largura;
    }
    throw std::invalid_argument("no such field");
}

std::string arquivo(const std::vector<std::string>& linhas) {
    std::map<std::string, std::size_t> porTipo;
    for (const std::string& l : linhas)
        ++porTipo[l.substr(0, 2)];
    const std::string informante = linhas.at(0).substr(2, 28);
    std::vector<std::string> totais;
    std::size_t geral = 3; // records 10, 11 and 90 once each
    for (const auto& [tipo, n] : porTipo) {
        if (tipo == "10" || tipo == "11") continue;
        const std::string conta = std::to_string(n);
        totais.push_back(tipo + std::string(8 - conta.size(), '0') + conta);
        geral += n;
    }
    const std::string conta = std::to_string(geral);
    totais.push_back("99" + std::string(8 - conta.size(), '0') + conta);
    // Nine totals of ten characters fit a line, rounded up: 10 totals give 2 lines, each padded to
    // 125 and ended by that count.
    const std::size_t linhas90 = (totais.size() + 8) / 9;
    std::string texto;
    for (const std::string& l : linhas)
        texto += l + "\r\n";
    for (std::size_t k = 0; k < linhas90; ++k) {
        std::string l = "90" + informante;
        for (std::size_t i = 9 * k; i < std::min(totais.size(), 9 * k + 9); ++i)
            l += totais[i];
        l.resize(125, ' ');
        texto += l + std::to_string(linhas90) + "\r\n";
    }
    return texto;
}

} // namespace qvtest
