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

void Registro::mensagem(int numero, TextoFixo descricao, std::initializer_list<std::string_view> resto,
                        int parametro) {
    if (area_.camposDasMensagens)
        area_.camposDasMensagens->push_back(parametro > 0 ? static_cast<int>(posicao(parametro)) : -1);
    // The number ("-5") padded with blanks to five characters.
    char numeroTexto[16];
    std::size_t n =
        static_cast<std::size_t>(std::to_chars(numeroTexto, numeroTexto + 11, numero).ptr - numeroTexto);
    while (n < 5)
        numeroTexto[n++] = ' ';
    std::size_t total = n + std::string_view(descricao).size();
    for (const std::string_view r : resto)
        total += r.size();
    char* p = sessao_.ListaErros.acrescenta(total);
    std::memcpy(p, numeroTexto, n);
    p = poe(p + n, descricao);
    for (const std::string_view r : resto)
        p = poe(p, r);
}

void Registro::erro(int numero, TextoFixo descricao) {
    mensagem(numero, descricao, {});
}

void Registro::erro(int numero, TextoFixo descricao, int parametro) {
    mensagem(numero, descricao, {(*this)[parametro]}, parametro);
}

bool Registro::isenta(std::string_view ie, std::initializer_list<std::string_view> isentos) {
    const std::string_view t = trim(ie);
    for (const std::string_view isento : isentos)
        if (t == isento) return true;
    return false;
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
    mensagem(numero, descricao,
             {rotulo, std::string_view(digitosN, static_cast<std::size_t>(fim - digitosN))});
}

void Registro::periodo(int parametro, int numero, TextoFixo descricao) {
    usaNumero(numero);
    const double v = valorData(parametro);
    if (v >= sessao_.DataInicial && v <= sessao_.DataFinal) return;
    mensagem(numero, descricao,
             {"A Data está fora do período indicado no Registro10 :: Data: "_cp, (*this)[parametro],
              " Período: "_cp, sessao_.TextoPeriodo},
             parametro);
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

double Registro::valorData(int parametro) const {
    return SEFDateToDateTime((*this)[parametro]);
}

std::int32_t Registro::inteiro(int parametro) const {
    return toInt32((*this)[parametro]).value_or(0);
}

void Registro::linhaNaoGravada() {
    // The message box has shown the failure; the line is not in the file, so it is neither counted
    // as written (the totals of record 90 and the numbering of record 88 stay true) nor reported
    // to the host as written.
    sessao_.entrada(layout_.entrada).erros += 1;
    linhaPerdida_ = true;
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
    Registro r(s, l);

    Estatistica& e = s.entrada(l.entrada);
    observaOrdem(s, l);

    if (l.verificacoes) l.verificacoes(r);
    // Record 88 numbers its line with the written count in nine digits: a number past them is
    // refused after the record's own checks, under the number that follows theirs.
    if (l.sequenciado())
        r.contagem(r.proximoNumero(),
                   "Número Sequencial do Registro 88 Inválido (máximo de 9 dígitos) :: "_cp, "",
                   std::int64_t{e.gravados} + 1, digitosSequencia);

    if (!s.ListaObservacoes.empty()) e.observacoes += 1;
    if (!s.ListaErros.empty()) {
        traca(s);
        GravaErros(s);
        e.erros += 1;
        return -1;
    }
    if (l.aoAceitar) l.aoAceitar(r);
    if (!s.ListaObservacoes.empty()) traca(s);
    if (l.compoe) [[unlikely]] {
        l.compoe(r);
        return r.linhaPerdida() ? -1 : 0;
    }
    if (l.sequenciado()) poeSequencia(linha + l.tipo().size(), std::int64_t{e.gravados} + 1);
    r.gravaLinha(std::string_view(linha, comprimento));
    return r.linhaPerdida() ? -1 : 0;
}

} // namespace quadro

} // namespace qv
