#include "session/frame.hpp"

#include "format/dates.hpp"
#include "format/fields.hpp"
#include "validate/validate.hpp"

#include <cstring>
#include <stdexcept>

namespace qv {

void Registro::semParametro() {
    throw std::out_of_range("a check names a parameter the record does not have");
}
std::string_view Registro::recebido(int n) const {
    const std::size_t i = posicao(n);
    if (!layout_.campos[i].guardaRecebido)
        throw std::logic_error("a check asks for a received copy the record does not keep");
    return area_.antes[i];
}

std::string& Registro::novaMensagem(int numero, TextoFixo descricao) {
    std::string& m = sessao_.ListaErros.nova();
    if (area_.camposDasMensagens) area_.camposDasMensagens->push_back(-1);
    m.append(std::to_string(numero));
    if (m.size() < 5) m.append(5 - m.size(), ' ');
    m.append(descricao);
    return m;
}

void Registro::erro(int numero, TextoFixo descricao) {
    novaMensagem(numero, descricao);
}

void Registro::erro(int numero, TextoFixo descricao, int parametro) {
    novaMensagem(numero, descricao).append((*this)[parametro]);
    if (area_.camposDasMensagens) area_.camposDasMensagens->back() = static_cast<int>(posicao(parametro));
}

bool Registro::identificadorInvalido(int parametro) const {
    return !Verifica_CNPJ((*this)[parametro]) && !Verifica_CPF(recebido(parametro));
}

bool Registro::inscricaoInvalida(std::string_view ie, std::string_view uf,
                                 std::initializer_list<std::string_view> isentos) const {
    if (Verifica_InscEst(ie, uf)) return false;
    const std::string_view t = trim(ie);
    for (const std::string_view isento : isentos)
        if (t == isento) return false;
    return true;
}

void Registro::contagem(int numero, TextoFixo descricao, std::string_view rotulo, std::int64_t n,
                        std::size_t digitos) {
    usaNumero(numero);
    std::int64_t limite = 1;
    for (std::size_t i = 0; i < digitos; ++i)
        limite *= 10;
    if (n < limite) return;
    std::string& m = novaMensagem(numero, descricao);
    m.append(rotulo);
    m.append(std::to_string(n));
}

void Registro::periodo(int parametro, int numero, TextoFixo descricao) {
    usaNumero(numero);
    const double v = valorData(parametro);
    if (v >= sessao_.DataInicial && v <= sessao_.DataFinal) return;
    std::string& m = novaMensagem(numero, descricao);
    m.append("A Data está fora do período indicado no Registro10 :: Data: "_cp);
    m.append((*this)[parametro]);
    m.append(" Período: "_cp);
    m.append(sessao_.TextoPeriodo);
    if (area_.camposDasMensagens) area_.camposDasMensagens->back() = static_cast<int>(posicao(parametro));
}

void Registro::presenca10(int numero) {
    falhaSe(sessao_.entrada(Indice::r10).gravados == 0, numero, "Função Registro10 não foi chamada"_cp);
}

void Registro::presenca11(int numero) {
    falhaSe(sessao_.entrada(Indice::r11).gravados == 0, numero, "Função Registro11 não foi chamada"_cp);
}

void apenasPresenca(Registro& c) {
    c.presenca10(-1);
    c.presenca11(-2);
}

bool Registro::situacao(int parametro, int numero, TextoFixo descricao) {
    usaNumero(numero);
    const std::string_view s = (*this)[parametro];
    if (!Verifica_Situacao(s)) {
        erro(numero, descricao, parametro);
        return false;
    }
    return s == "N" || s == "E";
}

bool Registro::zerado(int parametro) const {
    return (*this)[parametro].find_first_not_of('0') == std::string_view::npos;
}

double Registro::valorData(int parametro) const {
    return SEFDateToDateTime((*this)[parametro]);
}

std::int32_t Registro::inteiro(int parametro) const {
    return toInt32((*this)[parametro]).value_or(0);
}

void Registro::gravaLinha(std::string_view linha, std::int64_t linhas) {
    Estatistica& e = sessao_.entrada(layout_.entrada);
    if (GravaRegistro(sessao_, linha)) {
        e.gravados += static_cast<std::int32_t>(linhas);
    } else {
        // The message box has shown the failure; the line is not in the file, so it is neither
        // counted as written (the totals of record 90 and the numbering of record 88 stay true)
        // nor reported to the host as written.
        e.erros += 1;
        linhaPerdida_ = true;
    }
}

void descartaRegistro(Sessao& s) {
    s.ListaCampos.clear();
    s.ListaObservacoes.clear();
    s.ListaErros.clear();
}

void cabecalhoRegistro(std::string& h, const Layout& l) {
    if (!l.cabecalho.empty()) {
        h.assign(l.cabecalho);
    } else if (l.sequenciado()) {
        h.assign("REGISTRO ");
        h.append(l.tipo());
        h.append(" SUBTIPO: ");
        h.append(l.subtipo);
        h.append(" DETALHE: ");
        h.append(l.detalhe);
    } else {
        h.assign("REGISTRO ");
        h.append(l.tipo());
    }
}

namespace {

constexpr std::size_t digitosSequencia = 9; // record 88's sequence number

void cabecalho(Sessao& s, const Layout& l) {
    cabecalhoRegistro(s.ListaCampos.nova(), l);
}

std::size_t larguraRotulo(const Layout& l, const Campo& c) {
    return c.larguraRotulo ? c.larguraRotulo : l.larguraRotulo;
}

// The trace of the record in ListaCampos: its header line, then one line per formatted field.
void traca(Sessao& s, const Layout& l, const AreaTrabalho& area) {
    cabecalho(s, l);
    for (std::size_t i = 0; i < l.campos.size(); ++i) {
        const Campo& c = l.campos[i];
        if (c.tipo == Tipo::constante || c.largura == 0) continue;
        const std::string_view depois =
            c.tipo == Tipo::data ? std::string_view(area.tracados[i].data(), 8) : area.campos[i];
        linhaTraco(s.ListaCampos.nova(), c.rotulo, larguraRotulo(l, c), area.antes[i], depois);
    }
}

// The nine digits of record 88's sequence number: the written count as it will be once this line
// is counted.
void poeSequencia(char* lugar, std::int64_t n) {
    for (std::size_t i = 9; i-- > 0;) {
        lugar[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
}

[[noreturn]] void poucosCampos() {
    throw std::invalid_argument("a record export was given too few fields");
}

} // namespace

std::int32_t executaRegistro(Sessao& s, const Layout& l, std::span<const std::string_view> parametros) {
    if (!VerificaInicio(s)) return -1;
    if (l.campos.size() > maxCampos)
        throw std::invalid_argument("a record declares more fields than the frame holds");
    if (l.parametrosDaSessao) {
        if (!parametros.empty()) throw std::invalid_argument("a record export was given too many fields");
        parametros = l.parametrosDaSessao(s);
    }

    AreaTrabalho& area = s.area;
    Registro r(s, l);

    // The line is composed in place: the type, record 88's place for its sequence number with its
    // subtype and detail, then every field fitted straight into its place.
    char* const linha = area.linha.data();
    std::size_t lugar = 0;
    auto poe = [&](std::string_view texto) {
        std::memcpy(linha + lugar, texto.data(), texto.size());
        lugar += texto.size();
    };
    poe(l.tipo());
    if (l.sequenciado()) {
        lugar += 9;
        poe(l.subtipo);
        poe(l.detalhe);
    }

    std::size_t proximo = 0;   // parameters read so far
    std::size_t numerados = 0; // fields numbered so far
    for (std::size_t i = 0; i < l.campos.size(); ++i) {
        const Campo& c = l.campos[i];
        char* const onde = linha + lugar;
        area.campos[i] = std::string_view(onde, c.largura);
        lugar += c.largura;
        if (c.tipo == Tipo::constante) {
            std::memcpy(onde, c.rotulo.data(), c.rotulo.size());
            continue;
        }
        std::string_view antes;
        if (c.origem == Origem::parametro) {
            if (proximo == parametros.size()) poucosCampos();
            antes = parametros[proximo++];
            if (antes.size() > maxShortText) antes = antes.substr(0, maxShortText);
            area.posicao[++numerados] = static_cast<std::uint8_t>(i);
        } else if (c.origem == Origem::repete && i > 0) {
            antes = area.campos[i - 1];
        }
        area.antes[i] = antes;
        if (c.largura == 0) continue;
        // A date is fitted as eight digits in the host's order, kept for the trace, then
        // rearranged to AAAAMMDD.
        const std::size_t passados = ajustaCampo(onde, antes, c.largura, c.tipo);
        if (passados > c.largura) observacaoCorte(s, c.rotulo, larguraRotulo(l, c), c.largura, passados);
        if (c.tipo == Tipo::data) {
            std::memcpy(area.tracados[i].data(), onde, 8);
            ddmmaaaaToSEFDate(onde, 8);
        }
    }

    if (proximo != parametros.size())
        throw std::invalid_argument("a record export was given too many fields");
    area.numerados = numerados;
    area.comprimento = lugar;

    Estatistica& e = s.entrada(l.entrada);
    if (l.verificaOrdem() && QuebraSequencia(s, static_cast<std::size_t>(l.entrada)))
        s.ListaObservacoes.add(observacaoQuebraSequencia);

    if (l.verificacoes) l.verificacoes(r);
    // Record 88 numbers its line with the written count in nine digits: a number past them is
    // refused after the record's own checks, under the number that follows theirs.
    if (l.sequenciado())
        r.contagem(r.proximoNumero(),
                   "Número Sequencial do Registro 88 Inválido (máximo de 9 dígitos) :: "_cp, "",
                   std::int64_t{e.gravados} + 1, digitosSequencia);

    if (!s.ListaObservacoes.empty()) e.observacoes += 1;
    if (!s.ListaErros.empty()) {
        traca(s, l, area);
        GravaErros(s);
        e.erros += 1;
        return -1;
    }
    if (l.aoAceitar) l.aoAceitar(r);
    if (!s.ListaObservacoes.empty()) traca(s, l, area);
    if (l.compoe) {
        l.compoe(r);
    } else {
        if (l.sequenciado()) poeSequencia(linha + l.tipo().size(), std::int64_t{e.gravados} + 1);
        r.gravaLinha(std::string_view(linha, lugar));
    }
    return r.linhaPerdida() ? -1 : 0;
}

} // namespace qv
