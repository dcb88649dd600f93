#include "session/frame.hpp"

#include "format/dates.hpp"
#include "format/fields.hpp"
#include "validate/validate.hpp"

#include <charconv>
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

ListaLinhas::Linha Registro::novaMensagem(int numero, TextoFixo descricao) {
    ListaLinhas::Linha m = sessao_.ListaErros.nova();
    if (area_.camposDasMensagens) area_.camposDasMensagens->push_back(-1);
    char n[24];
    const auto fim = std::to_chars(n, n + sizeof n, numero).ptr;
    m.append(std::string_view(n, static_cast<std::size_t>(fim - n)));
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
    char digitosN[24];
    const auto fim = std::to_chars(digitosN, digitosN + sizeof digitosN, n).ptr;
    novaMensagem(numero, descricao)
        .append(rotulo)
        .append(std::string_view(digitosN, static_cast<std::size_t>(fim - digitosN)));
}

void Registro::periodo(int parametro, int numero, TextoFixo descricao) {
    usaNumero(numero);
    const double v = valorData(parametro);
    if (v >= sessao_.DataInicial && v <= sessao_.DataFinal) return;
    novaMensagem(numero, descricao)
        .append("A Data está fora do período indicado no Registro10 :: Data: "_cp)
        .append((*this)[parametro])
        .append(" Período: "_cp)
        .append(sessao_.TextoPeriodo);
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
    h.clear();
    escreveCabecalho(h, l);
}

namespace {

constexpr std::size_t digitosSequencia = 9; // record 88's sequence number

void cabecalho(Sessao& s, const Layout& l) {
    auto h = s.ListaCampos.nova();
    escreveCabecalho(h, l);
}

std::size_t larguraRotulo(const Layout& l, const Campo& c) {
    return c.larguraRotulo ? c.larguraRotulo : l.larguraRotulo;
}

// The trace of the record in ListaCampos: its header line, then one line per formatted field with
// its text as received. A date shows its eight digits in the host's order, as they were fitted.
void traca(Sessao& s, const Layout& l, const AreaTrabalho& area) {
    cabecalho(s, l);
    std::size_t proximo = 0;
    for (std::size_t i = 0; i < l.campos.size(); ++i) {
        const Campo& c = l.campos[i];
        std::string_view antes;
        if (c.ehParametro()) {
            antes = area.parametros[proximo++];
            if (antes.size() > maxShortText) antes = antes.substr(0, maxShortText);
        } else if (c.origem == Origem::repete && i > 0) {
            antes = area.campos[i - 1];
        }
        if (c.tipo == Tipo::constante || c.largura == 0) continue;
        std::string_view depois = area.campos[i];
        char ddmmaaaa[8];
        if (c.tipo == Tipo::data) {
            const std::string_view d = depois; // AAAAMMDD
            const char ordem[8] = {d[6], d[7], d[4], d[5], d[0], d[1], d[2], d[3]};
            std::memcpy(ddmmaaaa, ordem, 8);
            depois = std::string_view(ddmmaaaa, 8);
        }
        linhaTraco(s.ListaCampos, c.rotulo, larguraRotulo(l, c), antes, depois);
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

} // namespace

namespace quadro {

void quantidadeErrada(std::size_t recebidos, std::size_t esperados) {
    throw std::invalid_argument(recebidos < esperados ? "a record export was given too few fields"
                                                      : "a record export was given too many fields");
}

std::int32_t conclui(Sessao& s, const Layout& l, std::size_t comprimento) {
    AreaTrabalho& area = s.area;
    area.comprimento = comprimento;
    char* const linha = area.linha.data();
    Registro r(s, l);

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
        r.gravaLinha(std::string_view(linha, comprimento));
    }
    return r.linhaPerdida() ? -1 : 0;
}

} // namespace quadro

} // namespace qv
