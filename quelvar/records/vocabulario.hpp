// The vocabulary of the records' checks: the record being checked as its checks see it (its
// formatted fields by their names), the message conventions ("-5   description" and the field) and
// the rules many records share (CNPJ or CPF, state registration, period, presence, situation). The
// frame (session/) runs a record's checks through its declaration and knows none of this.
#pragma once

#include "records/campos.hpp"
#include "session/frame.hpp"
#include "validate/validate.hpp"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace qv {

// The descriptions that many records give to the same failed check; each record gives its own
// message number.
namespace mensagem {
inline constexpr TextoFixo modeloInvalido = "Código de Modelo de Documento Fiscal Inválido :: "_cp;
inline constexpr TextoFixo cfopInvalido = "Código Fiscal de Operações e Prestações(CFOP) Inválido :: "_cp;
inline constexpr TextoFixo cnpjOuCpfInvalido = "CNPJ ou CPF Inválido :: "_cp;
inline constexpr TextoFixo ufInvalida = "Unidade da Federação Inválida :: "_cp;
inline constexpr TextoFixo inscricaoInvalida = "Inscrição Estadual Inválida :: "_cp;
inline constexpr TextoFixo dataEmissaoInvalida = "Data de Emissão Inválida (AAAAMMDD) :: "_cp;
inline constexpr TextoFixo qualificacaoInvalida = "Código da Qualificação Inválido :: "_cp;
inline constexpr TextoFixo numeroItemInvalido = "Número de Ordem do Item na Nota Fiscal Inválido :: "_cp;
inline constexpr TextoFixo cstInvalido = "CST Inválido (Código da Situação Tributária) :: "_cp;
inline constexpr TextoFixo presenca10 = "Função Registro10 não foi chamada"_cp;
inline constexpr TextoFixo presenca11 = "Função Registro11 não foi chamada"_cp;
} // namespace mensagem

namespace checagem {

// What every check of a record works on: the session, the record's declaration and the fields of
// the work area, and the lowest message number the record's checks have used (kept for record 88
// only, the one record whose frame adds a check numbered after them).
struct Contexto {
    Sessao& sessao;
    const Layout& layout;
    AreaTrabalho& area;
    int menorNumero = 0;

    void usaNumero(int numero) {
        if (numero < menorNumero) menorNumero = numero;
    }
    // The formatted field of parameter n (from 1, one of the record's).
    std::string_view campo(int n) const { return area.formatados[static_cast<std::size_t>(n)]; }
};

// Adds the message to ListaErros: the number ("-5") padded with blanks to five characters, the
// description and the texts that follow it; parametro is the field it names (0: none).
void mensagem(Contexto& c, int numero, TextoFixo descricao, std::initializer_list<std::string_view> resto,
              int parametro = 0);
// The message followed by the formatted field of the parameter.
void erro(Contexto& c, int numero, TextoFixo descricao, int parametro);
// The field of parameter n as the host gave it (kept for the fields that ask for it).
std::string_view recebido(const Contexto& c, int parametro);
// The trimmed inscription is one of the exempt texts.
bool isenta(std::string_view ie, std::initializer_list<std::string_view> isentos);
// The state registration fails its check. The layout's Verifica_InscEst accepts every
// registration, so by default the rule never reports; a session that asks for the states' own
// rules (Define_Verificacao_InscEst) checks it with Verifica_InscEst_UF.
bool inscricaoRecusada(const Sessao& s, std::string_view ie, std::string_view uf);
void periodo(Contexto& c, int parametro, int numero, TextoFixo descricao);
bool situacao(Contexto& c, int parametro, int numero, TextoFixo descricao);
void contagem(Contexto& c, int numero, TextoFixo descricao, std::string_view rotulo, std::int64_t n,
              std::size_t digitos);
double valorData(const Contexto& c, int parametro);
std::int32_t inteiro(const Contexto& c, int parametro);
// Record 88 numbers its line with the written count in nine digits: a number past them is refused
// after the record's own checks, under the number that follows theirs.
void numeracao88(Contexto& c);
// A check's declaration does not match its record: it names a field the record does not have or a
// received copy it does not keep, or record 88's numbering is asked of another record's names.
[[noreturn]] void semParametro();

} // namespace checagem

// How many fields a record's names enumerate (F::fim stands one past the last, the first is 1).
template <class F> inline constexpr std::size_t numCampos = static_cast<std::size_t>(F::fim) - 1;

// The record being checked, as its checks see it: its formatted fields by their names (the enum F
// of the record's rows, so that a field the record does not have is a compile error), the received
// copies, the session, and the vocabulary of checks. Every check that fails adds a numbered message
// to ListaErros; the message numbers used count for the checks the frame adds after the record's.
template <class F> class RegistroDe {
  public:
    // The record's declaration names as many fields as F: checked once here, so that reading a
    // field by its name needs no check of its own.
    RegistroDe(Sessao& s, const Layout& l)
        : c_{s, l, s.area} {
        if (c_.area.numerados != numCampos<F>) checagem::semParametro();
    }
    RegistroDe(const RegistroDe&) = delete;
    RegistroDe& operator=(const RegistroDe&) = delete;

    Sessao& sessao() { return c_.sessao; }
    const Layout& layout() const { return c_.layout; }
    std::string_view operator[](F f) const { return c_.campo(n(f)); }
    std::string_view recebido(F f) const { return checagem::recebido(c_, n(f)); }
    // The formatted field at position i of the line (fillers included).
    std::string_view campo(std::size_t i) const { return c_.area.campos[i]; }

    // Message conventions: the number ("-5") padded with blanks to five characters, then the
    // description; with a field, followed by its formatted value.
    void erro(int numero, TextoFixo descricao) { checagem::mensagem(c_, numero, descricao, {}); }
    void erro(int numero, TextoFixo descricao, F f) { checagem::erro(c_, numero, descricao, n(f)); }
    void falhaSe(bool falhou, int numero, TextoFixo descricao) {
        usaNumero(numero);
        if (falhou) erro(numero, descricao);
    }
    void falhaSe(bool falhou, int numero, TextoFixo descricao, F f) {
        usaNumero(numero);
        if (falhou) erro(numero, descricao, f);
    }
    // The width rule of a count that the line carries in a field of the given digits: a count that
    // does not fit is reported with its label and value, since written whole it would shift the line.
    void contagem(int numero, TextoFixo descricao, std::string_view rotulo, std::int64_t valor,
                  std::size_t digitos) {
        usaNumero(numero);
        checagem::contagem(c_, numero, descricao, rotulo, valor, digitos);
    }

    // The CNPJ-or-CPF rule: the formatted identifier fails Verifica_CNPJ and the one the host gave
    // fails Verifica_CPF (read only when the first fails). Every such identifier is reported, also
    // one without any zero digit.
    bool identificadorInvalido(F f) const { return !Verifica_CNPJ((*this)[f]) && !Verifica_CPF(recebido(f)); }
    void cnpjOuCpf(F f, int numero, TextoFixo descricao) {
        falhaSe(identificadorInvalido(f), numero, descricao, f);
    }
    // The state-registration rule: the registration fails its check (by default never: see
    // checagem::inscricaoRecusada) and the trimmed inscription is none of the exempt texts. Its
    // message number is the record's own all the same.
    bool inscricaoInvalida(std::string_view ie, std::string_view uf,
                           std::initializer_list<std::string_view> isentos = {"ISENTO"}) const {
        return checagem::inscricaoRecusada(c_.sessao, ie, uf) && !checagem::isenta(ie, isentos);
    }
    void inscricaoEstadual(F ie, F uf, int numero, TextoFixo descricao,
                           std::initializer_list<std::string_view> isentos = {"ISENTO"}) {
        falhaSe(inscricaoInvalida((*this)[ie], (*this)[uf], isentos), numero, descricao, ie);
    }
    // The period rule: the date lies before DataInicial or after DataFinal. The message is the
    // description of the invalid date ("Data Final Inválida (AAAAMMDD) :: "), then "A Data está
    // fora do período indicado no Registro10 :: Data: ", the date and the period.
    void periodo(F f, int numero, TextoFixo descricao) {
        usaNumero(numero);
        checagem::periodo(c_, n(f), numero, descricao);
    }
    // The presence rule for record 10 (11): no record 10 (11) has been written.
    void presenca10(int numero) {
        falhaSe(sessao().entrada(Indice::r10).gravados == 0, numero, mensagem::presenca10);
    }
    void presenca11(int numero) {
        falhaSe(sessao().entrada(Indice::r11).gravados == 0, numero, mensagem::presenca11);
    }
    // The situation gate of records 50, 51, 53, 70 and 76: reports an invalid situation; true when
    // the checks that follow run, which is for the situations "N" and "E" only.
    bool situacao(F f, int numero, TextoFixo descricao) {
        usaNumero(numero);
        return checagem::situacao(c_, n(f), numero, descricao);
    }
    // The formatted field holds only zeros (an empty numeric field or date).
    bool zerado(F f) const { return soZeros((*this)[f]); }
    // The date value of a formatted date field (0 for an invalid date).
    double valorData(F f) const { return checagem::valorData(c_, n(f)); }
    // The formatted field read as an integer; 0 when it cannot be read.
    std::int32_t inteiro(F f) const { return checagem::inteiro(c_, n(f)); }

    // After the record's checks: the rules the frame adds for every record of its kind.
    void conclui() {
        if (c_.layout.sequenciado()) {
            if constexpr (numerado<F>)
                checagem::numeracao88(c_);
            else
                checagem::semParametro();
        }
    }

  private:
    static int n(F f) { return static_cast<int>(f); }
    // Only record 88's checks keep the message numbers they use: no other record reads them, and
    // its checks then cost no store per check.
    void usaNumero(int numero) {
        if constexpr (numerado<F>) c_.usaNumero(numero);
    }
    checagem::Contexto c_;
};

// A record's checks as the frame runs them: `comNomes<verifica54>` for a function that takes
// RegistroDe<C54>&, followed by the rules the frame adds for every record of its kind.
template <class T> struct NomesDe;
template <class F> struct NomesDe<void (*)(RegistroDe<F>&)> { using tipo = F; };
template <auto verifica> void comNomes(Sessao& s, const Layout& l) {
    RegistroDe<typename NomesDe<decltype(verifica)>::tipo> c(s, l);
    verifica(c);
    c.conclui();
}
// What a record does once accepted, before its line is written (record 10: the informant).
template <auto faz> void aoAceitarCom(Sessao& s, const Layout& l) {
    RegistroDe<typename NomesDe<decltype(faz)>::tipo> c(s, l);
    faz(c);
}

// The checks of a record whose only rule is the presence of records 10 and 11 (messages -1, -2).
template <class F> void apenasPresenca(RegistroDe<F>& c) {
    c.presenca10(-1);
    c.presenca11(-2);
}

// The declaration of a record 88 line: "88", the sequence number, the subtype and the detail, then
// the fields; it counts into the one entry of record 88.
constexpr Layout registro88(std::string_view subtipo, std::string_view detalhe, std::uint8_t larguraRotulo,
                            std::span<const Campo> campos, void (*verificacoes)(Sessao&, const Layout&)) {
    return {.subtipo = subtipo,
            .detalhe = detalhe,
            .entrada = Indice::r88,
            .larguraRotulo = larguraRotulo,
            .campos = campos,
            .verificacoes = verificacoes};
}

} // namespace qv
