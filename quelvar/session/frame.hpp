// The record emission frame: every record export is a declaration (a Layout) that this one frame
// runs. Guard the session, trace and fit every field, check the order, run the record's checks,
// count, then write the line or the error block.
#pragma once

#include "format/fields.hpp"
#include "format/text.hpp"
#include "session/session.hpp"
#include "validate/validate.hpp"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace qv {

using namespace qv::literals;

// Where a field's text comes from.
enum class Origem : std::uint8_t {
    parametro, // the next parameter of the export
    vazio,     // a filler: an empty working field ("Brancos:", "Zero:")
    repete,    // the previous field's formatted value, formatted again under its own label
    composta,  // written by the record's own composition (record 90's totals): neither fitted nor traced
};

// One field of a record line, in line order.
struct Campo {
    std::string_view rotulo; // the trace label (Windows-1252, unpadded); for a constant, its text
    Tipo tipo;
    std::uint8_t largura;
    Origem origem = Origem::parametro;
    std::uint8_t larguraRotulo = 0; // 0: the record's label width
    bool guardaRecebido = false;    // keeps the text as received, for the CNPJ-or-CPF rule
    std::string_view nome = {};     // a parameter's name (ASCII), as hosts name it; empty elsewhere
    std::uint8_t decimais = 0;      // the implied decimals of an amount, quantity or rate

    // The field keeps its received copy (the CNPJ-or-CPF rule tests it against the CPF).
    constexpr Campo recebido() const {
        Campo c = *this;
        c.guardaRecebido = true;
        return c;
    }
    // The field's label is padded to a width of its own.
    constexpr Campo rotuloAte(std::uint8_t largura_) const {
        Campo c = *this;
        c.larguraRotulo = largura_;
        return c;
    }
    constexpr bool ehParametro() const { return origem == Origem::parametro && tipo != Tipo::constante; }
    // The fields that the checks name: the parameters.
    constexpr bool numerado() const { return ehParametro(); }
};

// A parameter of the export, as a record's row declares it (records/campos.hpp).
constexpr Campo campo(std::string_view nome, Tipo tipo, std::uint8_t largura, std::uint8_t decimais,
                      TextoFixo rotulo) {
    Campo c{rotulo, tipo, largura};
    c.nome = nome;
    c.decimais = decimais;
    return c;
}
constexpr Campo alfa(TextoFixo rotulo, std::uint8_t largura) {
    return {rotulo, Tipo::alfa, largura};
}
constexpr Campo num(TextoFixo rotulo, std::uint8_t largura) {
    return {rotulo, Tipo::num, largura};
}
constexpr Campo data(TextoFixo rotulo) {
    return {rotulo, Tipo::data, 8};
}
// A filler of blanks, traced under "Brancos:" unless another label is given.
constexpr Campo brancos(std::uint8_t largura, TextoFixo rotulo = "Brancos:"_cp) {
    return {rotulo, Tipo::alfa, largura, Origem::vazio};
}
// A numeric filler of zeros, traced under "Zero:".
constexpr Campo zeros(std::uint8_t largura, TextoFixo rotulo = "Zero:"_cp) {
    return {rotulo, Tipo::num, largura, Origem::vazio};
}
// The previous field formatted once more under its own trace line: the line carries it twice.
constexpr Campo repetido(const Campo& anterior) {
    Campo c = anterior;
    c.origem = Origem::repete;
    return c;
}
// A part of the line that the record composes itself (compoe), declared so that the line's layout
// is stated once.
constexpr Campo composto(Tipo tipo, std::uint8_t largura, TextoFixo rotulo) {
    return {rotulo, tipo, largura, Origem::composta};
}
constexpr Campo constante(std::string_view texto) {
    return {texto, Tipo::constante, static_cast<std::uint8_t>(texto.size()), Origem::vazio};
}

class Registro;

// The declaration of one record export.
struct Layout {
    std::string_view prefixo = {};   // the type at the start of the line when it is not the entry's
                                     // own ("60M"); empty: the entry's type ("50", "88")
    std::string_view cabecalho = {}; // the trace header; "REGISTRO " + the type when empty
    std::string_view subtipo = {};   // record 88: subtype and detail, after the sequence number
    std::string_view detalhe = {};
    Indice entrada;                            // the statistics entry the record counts into
    std::uint8_t larguraRotulo;                // the width labels are padded to
    std::span<const Campo> campos;             // in line order
    void (*verificacoes)(Registro&) = nullptr; // the record's checks, in their order
    void (*aoAceitar)(Registro&) = nullptr;    // runs once accepted, before the line is written
    void (*compoe)(Registro&) = nullptr;       // writes lines of its own instead of the one line
    // A record whose export takes no parameters and whose fields are texts of the session (record
    // 90): gives them as the parameters.
    std::span<const std::string_view> (*parametrosDaSessao)(Sessao&) = nullptr;

    constexpr bool sequenciado() const { return !subtipo.empty(); }
    // The type that starts the line.
    constexpr std::string_view tipo() const { return prefixo.empty() ? tipoDe(entrada) : prefixo; }
    constexpr bool verificaOrdem() const { return verificaOrdemDe(entrada); }
    // Where the fields start in the line: after the type and, for record 88, after the line number,
    // the subtype and the detail.
    constexpr std::size_t inicioCampos() const {
        return tipo().size() + (sequenciado() ? 9 + subtipo.size() + detalhe.size() : 0);
    }
    // The parameters of the export.
    constexpr std::size_t parametros() const {
        if (parametrosDaSessao) return 0;
        std::size_t n = 0;
        for (const Campo& c : campos)
            if (c.ehParametro()) ++n;
        return n;
    }
    // The length of the line the frame composes.
    constexpr std::size_t comprimentoLinha() const {
        std::size_t n = inicioCampos();
        for (const Campo& c : campos)
            n += c.largura;
        return n;
    }
};

// The observation of a record written after a record of a later type.
inline constexpr std::string_view observacaoQuebraSequencia =
    "\tQuebra de sequência conforme Lógica de Ordenação Inter-Registros."_cp;

// The order check of a record: a record of a type that checks the order, written after a record
// of a later type, gets the observation.
void observaOrdem(Sessao& s, const Layout& l);

// The checks of a record whose only rule is the presence of records 10 and 11 (messages -1, -2).
void apenasPresenca(Registro& c);

// The declaration of a record 88 line: "88", the sequence number, the subtype and the detail, then
// the fields; it counts into the one entry of record 88.
constexpr Layout registro88(std::string_view subtipo, std::string_view detalhe, std::uint8_t larguraRotulo,
                            std::span<const Campo> campos, void (*verificacoes)(Registro&)) {
    return {.subtipo = subtipo,
            .detalhe = detalhe,
            .entrada = Indice::r88,
            .larguraRotulo = larguraRotulo,
            .campos = campos,
            .verificacoes = verificacoes};
}

// The record being processed, as its checks see it: its formatted fields by parameter number (as
// the layout tables number them, from 1), the received copies, the session, and the vocabulary of
// checks. Every check that fails adds a numbered message to ListaErros.
class Registro {
  public:
    Registro(Sessao& s, const Layout& l)
        : sessao_(s)
        , layout_(l)
        , area_(s.area) {}

    Sessao& sessao() { return sessao_; }
    const Layout& layout() const { return layout_; }

    // The formatted field of parameter n (from 1).
    std::string_view operator[](int n) const {
        confereNumero(n);
        return area_.formatados[static_cast<std::size_t>(n)];
    }
    // The same for an n known to be one of the record's (1 to numerados()).
    std::string_view campoNumerado(int n) const { return area_.formatados[static_cast<std::size_t>(n)]; }
    // How many fields the checks can name.
    std::size_t numerados() const { return area_.numerados; }
    // A check names a field the record does not have.
    [[noreturn]] static void semParametro();
    // The field of parameter n as the host gave it (kept for the fields that ask for it).
    std::string_view recebido(int n) const;
    // The formatted field at position i of the line (fillers included).
    std::string_view campo(std::size_t i) const { return area_.campos[i]; }

    // Message conventions: the number ("-5") padded with blanks to five characters, then the
    // description; with a parameter, followed by its formatted value.
    void erro(int numero, TextoFixo descricao);
    void erro(int numero, TextoFixo descricao, int parametro);
    void falhaSe(bool falhou, int numero, TextoFixo descricao) {
        usaNumero(numero);
        if (falhou) erro(numero, descricao);
    }
    void falhaSe(bool falhou, int numero, TextoFixo descricao, int parametro) {
        usaNumero(numero);
        if (falhou) erro(numero, descricao, parametro);
    }
    // The width rule of a count that the line carries in a field of the given digits: a count that
    // does not fit is reported with its label and value, since written whole it would shift the
    // line.
    void contagem(int numero, TextoFixo descricao, std::string_view rotulo, std::int64_t n,
                  std::size_t digitos);
    // The number that follows the last message number the record's checks have used ("-6" after
    // "-5"), for a check the frame adds after them.
    int proximoNumero() const { return ultimoNumero_ - 1; }

    // The CNPJ-or-CPF rule: the formatted identifier fails Verifica_CNPJ and the received one
    // fails Verifica_CPF. Every such identifier is reported, also one without any zero digit.
    bool identificadorInvalido(int parametro) const {
        return identificadorInvalido((*this)[parametro], [&] { return recebido(parametro); });
    }
    // The rule itself; the received copy is read only when the formatted identifier fails.
    template <class Recebido>
    static bool identificadorInvalido(std::string_view formatado, const Recebido& recebido) {
        return !Verifica_CNPJ(formatado) && !Verifica_CPF(recebido());
    }
    void cnpjOuCpf(int parametro, int numero, TextoFixo descricao) {
        falhaSe(identificadorInvalido(parametro), numero, descricao, parametro);
    }
    // The state-registration rule: Verifica_InscEst fails and the trimmed inscription is none of
    // the exempt texts.
    static bool inscricaoInvalida(std::string_view ie, std::string_view uf,
                                  std::initializer_list<std::string_view> isentos = {"ISENTO"}) {
        return !Verifica_InscEst(ie, uf) && !isenta(ie, isentos);
    }
    void inscricaoEstadual(int ie, int uf, int numero, TextoFixo descricao,
                           std::initializer_list<std::string_view> isentos = {"ISENTO"}) {
        falhaSe(inscricaoInvalida((*this)[ie], (*this)[uf], isentos), numero, descricao, ie);
    }
    // The period rule: the date lies before DataInicial or after DataFinal. The message is the
    // description of the invalid date ("Data Final Inválida (AAAAMMDD) :: "), then "A Data está
    // fora do período indicado no Registro10 :: Data: ", the date and the period.
    void periodo(int parametro, int numero, TextoFixo descricao);
    // The presence rule for record 10 (11): no record 10 (11) has been written.
    void presenca10(int numero) { falhaSe(semRegistro10(), numero, mensagemPresenca10); }
    void presenca11(int numero) { falhaSe(semRegistro11(), numero, mensagemPresenca11); }
    static constexpr TextoFixo mensagemPresenca10 = "Função Registro10 não foi chamada"_cp;
    static constexpr TextoFixo mensagemPresenca11 = "Função Registro11 não foi chamada"_cp;
    bool semRegistro10() const { return sessao_.entrada(Indice::r10).gravados == 0; }
    bool semRegistro11() const { return sessao_.entrada(Indice::r11).gravados == 0; }
    // The situation gate of records 50, 51, 53, 70 and 76: reports an invalid situation; true
    // when the checks that follow run, which is for the situations "N" and "E" only.
    bool situacao(int parametro, int numero, TextoFixo descricao);

    // The formatted field holds only zeros (an empty numeric field or date).
    bool zerado(int parametro) const { return soZeros((*this)[parametro]); }
    // The date value of a formatted date field (0 for an invalid date).
    double valorData(int parametro) const;
    // The formatted field read as an integer; 0 when it cannot be read.
    std::int32_t inteiro(int parametro) const;

    // Writes one accepted line: to the SEF file, counted as written. A line that cannot be written
    // counts as an error, and the record export answers -1. Several lines of one record are given
    // at once, joined by CR LF, and counted each: they land together or not at all.
    void gravaLinha(std::string_view linha, std::int64_t linhas = 1) {
        if (GravaRegistro(sessao_, linha)) [[likely]]
            sessao_.somaGravados(layout_.entrada, linhas);
        else
            linhaNaoGravada();
    }
    bool linhaPerdida() const { return linhaPerdida_; }

  private:
    template <class F> friend class RegistroDe;
    [[gnu::cold]] void linhaNaoGravada();
    // The trimmed inscription is one of the exempt texts.
    static bool isenta(std::string_view ie, std::initializer_list<std::string_view> isentos);
    void confereNumero(int parametro) const {
        if (parametro < 1 || static_cast<std::size_t>(parametro) > area_.numerados) semParametro();
    }
    std::size_t posicao(int parametro) const {
        confereNumero(parametro);
        return area_.posicao[static_cast<std::size_t>(parametro)];
    }

    // Adds the message to ListaErros: the number padded to five characters, the description and
    // the texts that follow it; parametro is the field it names (0: none).
    void mensagem(int numero, TextoFixo descricao, std::initializer_list<std::string_view> resto,
                  int parametro = 0);
    void usaNumero(int numero) {
        if (numero < ultimoNumero_) ultimoNumero_ = numero;
    }
    Sessao& sessao_;
    const Layout& layout_;
    AreaTrabalho& area_;
    bool linhaPerdida_ = false;
    int ultimoNumero_ = 0; // the lowest message number a check has used, whether it failed or not
};

// How many fields the checks can name in a table (the numbered fields).
constexpr std::size_t numerados(std::span<const Campo> campos) {
    std::size_t n = 0;
    for (const Campo& c : campos)
        if (c.numerado()) ++n;
    return n;
}

// How many fields a record's names enumerate (F::fim stands one past the last, the first is 1).
template <class F> inline constexpr std::size_t numCampos = static_cast<std::size_t>(F::fim) - 1;

// The record being processed as the checks of one record see it: its fields by their names (the
// enum F of the record), so that a field the record does not have is a compile error.
template <class F> class RegistroDe {
  public:
    // The record's declaration names as many fields as F: checked once here, so that reading a
    // field by its name needs no check of its own.
    explicit RegistroDe(Registro& r)
        : r_(r) {
        if (r.numerados() != numCampos<F>) Registro::semParametro();
    }
    // The message numbers the checks used through this view count for the record from here on.
    ~RegistroDe() { r_.usaNumero(menorNumero_); }
    RegistroDe(const RegistroDe&) = delete;
    RegistroDe& operator=(const RegistroDe&) = delete;

    Sessao& sessao() { return r_.sessao(); }
    std::string_view operator[](F f) const { return r_.campoNumerado(n(f)); }
    std::string_view recebido(F f) const { return r_.recebido(n(f)); }

    void erro(int numero, TextoFixo descricao) { r_.erro(numero, descricao); }
    void erro(int numero, TextoFixo descricao, F f) { r_.erro(numero, descricao, n(f)); }
    // The checks below keep the lowest message number they use here, not in the record: known at
    // compile time for a record's fixed checks, it costs nothing per check.
    void falhaSe(bool falhou, int numero, TextoFixo descricao) {
        usaNumero(numero);
        if (falhou) r_.erro(numero, descricao);
    }
    void falhaSe(bool falhou, int numero, TextoFixo descricao, F f) {
        usaNumero(numero);
        if (falhou) r_.erro(numero, descricao, n(f));
    }
    bool identificadorInvalido(F f) const {
        return Registro::identificadorInvalido((*this)[f], [&] { return recebido(f); });
    }
    void cnpjOuCpf(F f, int numero, TextoFixo descricao) {
        falhaSe(identificadorInvalido(f), numero, descricao, f);
    }
    bool inscricaoInvalida(std::string_view ie, std::string_view uf,
                           std::initializer_list<std::string_view> isentos = {"ISENTO"}) const {
        return Registro::inscricaoInvalida(ie, uf, isentos);
    }
    void inscricaoEstadual(F ie, F uf, int numero, TextoFixo descricao,
                           std::initializer_list<std::string_view> isentos = {"ISENTO"}) {
        falhaSe(inscricaoInvalida((*this)[ie], (*this)[uf], isentos), numero, descricao, ie);
    }
    void periodo(F f, int numero, TextoFixo descricao) { r_.periodo(n(f), numero, descricao); }
    void presenca10(int numero) { falhaSe(r_.semRegistro10(), numero, Registro::mensagemPresenca10); }
    void presenca11(int numero) { falhaSe(r_.semRegistro11(), numero, Registro::mensagemPresenca11); }
    bool situacao(F f, int numero, TextoFixo descricao) { return r_.situacao(n(f), numero, descricao); }
    bool zerado(F f) const { return soZeros((*this)[f]); }
    double valorData(F f) const { return r_.valorData(n(f)); }
    std::int32_t inteiro(F f) const { return r_.inteiro(n(f)); }
    void contagem(int numero, TextoFixo descricao, std::string_view rotulo, std::int64_t valor,
                  std::size_t digitos) {
        r_.contagem(numero, descricao, rotulo, valor, digitos);
    }

  private:
    static int n(F f) { return static_cast<int>(f); }
    void usaNumero(int numero) {
        if (numero < menorNumero_) menorNumero_ = numero;
    }
    Registro& r_;
    int menorNumero_ = 0; // the lowest message number the checks above have used
};

// A function of one record (its checks, what it does once accepted) as the frame runs it:
// `comNomes<verifica54>` for a function that takes RegistroDe<C54>&.
template <class T> struct NomesDe;
template <class F> struct NomesDe<void (*)(RegistroDe<F>&)> { using tipo = F; };
template <auto verifica> void comNomes(Registro& r) {
    RegistroDe<typename NomesDe<decltype(verifica)>::tipo> c(r);
    verifica(c);
}

// Appends the record's header line of the trace: "REGISTRO 50", "REGISTRO 88 SUBTIPO: 89 DETALHE:
// 00".
template <class Texto> constexpr void escreveCabecalho(Texto& h, const Layout& l) {
    if (!l.cabecalho.empty()) {
        h.append(l.cabecalho);
        return;
    }
    h.append("REGISTRO ");
    h.append(l.tipo());
    if (l.sequenciado()) {
        h.append(" SUBTIPO: ");
        h.append(l.subtipo);
        h.append(" DETALHE: ");
        h.append(l.detalhe);
    }
}
// The record's header line of the trace, in h.
void cabecalhoRegistro(std::string& h, const Layout& l);

// Runs a record export: the frame compiled for its declaration (session/executa.hpp), with the
// host's texts (as many as it has parameters, each a short text of at most 255 characters, as the
// exports receive them; executaRegistro cuts longer ones). Returns 0 when the line was written, -1 when the
// record was rejected or no session is open. Throws std::invalid_argument for a wrong number of
// texts.
template <const Layout& L> std::int32_t executa(Sessao& s, std::span<const std::string_view> parametros);

// Empties the three lists of the record being processed (after a failure inside the frame).
void descartaRegistro(Sessao& s);

} // namespace qv
