// The record emission frame: every record export is a declaration (a Layout) that this one frame
// runs. Guard the session, trace and fit every field, check the order, run the record's checks,
// count, then write the line or the error block. The frame knows no record: the declarations and
// the vocabulary of their checks are in records/.
#pragma once

#include "format/fields.hpp"
#include "format/text.hpp"
#include "session/session.hpp"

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

// The declaration of one record export.
struct Layout {
    std::string_view prefixo = {};   // the type at the start of the line when it is not the entry's
                                     // own ("60M"); empty: the entry's type ("50", "88")
    std::string_view cabecalho = {}; // the trace header; "REGISTRO " + the type when empty
    std::string_view subtipo = {};   // record 88: subtype and detail, after the sequence number
    std::string_view detalhe = {};
    Indice entrada;                // the statistics entry the record counts into
    std::uint8_t larguraRotulo;    // the width labels are padded to
    std::span<const Campo> campos; // in line order
    // The record's checks, in their order, over the formatted fields of the session's work area: a
    // check that fails adds its message to ListaErros.
    void (*verificacoes)(Sessao&, const Layout&) = nullptr;
    // Runs once the record is accepted, before its line is written.
    void (*aoAceitar)(Sessao&, const Layout&) = nullptr;
    // Writes lines of its own instead of the one line (gravaLinha); answers whether they were
    // written.
    bool (*compoe)(Sessao&, const Layout&) = nullptr;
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

// Writes one accepted line of the record: to the SEF file, counted as written in the record's entry.
// A line that cannot be written counts as an error (the message box has shown it), so that the
// totals of record 90 and the numbering of record 88 stay true; answers whether it was written.
// Several lines of one record are given at once, joined by CR LF, and counted each: they land
// together or not at all.
inline bool gravaLinha(Sessao& s, const Layout& l, std::string_view linha, std::int64_t linhas = 1) {
    if (GravaRegistro(s, linha)) [[likely]] {
        s.somaGravados(l.entrada, linhas);
        return true;
    }
    s.entrada(l.entrada).erros += 1;
    return false;
}

// How many fields the checks can name in a table (the numbered fields).
constexpr std::size_t numerados(std::span<const Campo> campos) {
    std::size_t n = 0;
    for (const Campo& c : campos)
        if (c.numerado()) ++n;
    return n;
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
