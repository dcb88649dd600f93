/*
 * Helpers that record checks call through a Contexto: they turn a parameter number into a field
 * position, read a field's received copy, its integer or date value, and append numbered messages
 * to the session's error list. Every message goes through mensagem, which writes the check number
 * padded to five characters, then the description and any extra texts, as one block. erro,
 * contagem, periodo and situacao build their messages on it. A parameter outside 1..numerados
 * throws std::out_of_range through semParametro, so a check written against the wrong record fails
 * at once instead of reading another field.
 */
#include "records/vocabulario.hpp"

#include "format/dates.hpp"
#include "format/text.hpp"
#include "validate/validate.hpp"

#include <charconv>
#include <cstring>
#include <stdexcept>

namespace qv::checagem {

void semParametro() {
    throw std::out_of_range("a check's declaration does not match its record");
}

namespace {

// The position in the line of the field of parameter n.
std::size_t posicao(const Contexto& c, int parametro) {
    // Parameters count from 1, so area.posicao is indexed directly by the parameter number and its
    // entry 0 is never read.
    if (parametro < 1 || static_cast<std::size_t>(parametro) > c.area.numerados) semParametro();
    return c.area.posicao[static_cast<std::size_t>(parametro)];
}

} // namespace

std::string_view recebido(const Contexto& c, int parametro) {
    const std::size_t i = posicao(c, parametro);
    // Only fields whose table entry has guardaRecebido keep a copy in area.antes; asking for any
    // other field throws instead of reading the edited text.
    if (!c.layout.campos[i].guardaRecebido)
        throw std::logic_error("a check asks for a received copy the record does not keep");
    return c.area.antes[i];
}

void mensagem(Contexto& c, int numero, TextoFixo descricao, std::initializer_list<std::string_view> resto,
              int parametro) {
    // When a list of message fields is kept, it gets one entry per message, in message order, with
    // -1 for a message tied to no field.
    if (c.area.camposDasMensagens)
        c.area.camposDasMensagens->push_back(parametro > 0 ? static_cast<int>(posicao(c, parametro)) : -1);
    // The number ("-5") padded with blanks to five characters.
    char numeroTexto[16];
    // The 11 characters fit any int, "-2147483648" included; for -5, "-5" gets three blanks,
    // giving "-5   ".
    std::size_t n =
        static_cast<std::size_t>(std::to_chars(numeroTexto, numeroTexto + 11, numero).ptr - numeroTexto);
    while (n < 5)
        numeroTexto[n++] = ' ';
    std::size_t total = n + std::string_view(descricao).size();
    for (const std::string_view r : resto)
        total += r.size();
    // The size is summed first so acrescenta reserves the whole message at once; poe is used as if
    // it copies a text and returns the end of the copy.
    char* p = c.sessao.ListaErros.acrescenta(total);
    std::memcpy(p, numeroTexto, n);
    p = poe(p + n, descricao);
    for (const std::string_view r : resto)
        p = poe(p, r);
}

void erro(Contexto& c, int numero, TextoFixo descricao, int parametro) {
    // Called only for its range check, so a bad parameter throws before any part of the message is
    // written.
    posicao(c, parametro); // a field of the record
    mensagem(c, numero, descricao, {c.campo(parametro)}, parametro);
}

bool isenta(std::string_view ie, std::initializer_list<std::string_view> isentos) {
    // Blanks around the registration are ignored, so a padded "ISENTO" still matches that entry of
    // the list.
    const std::string_view t = trim(ie);
    for (const std::string_view isento : isentos)
        if (t == isento) return true;
    return false;
}

bool inscricaoRecusada(const Sessao& s, std::string_view ie, std::string_view uf) {
    // The session flag picks the state-aware check; both results are negated, so true means
    // refused.
    if (s.verificaInscricaoUF) [[unlikely]]
        return !Verifica_InscEst_UF(ie, uf);
    return !Verifica_InscEst(ie, uf);
}

void contagem(Contexto& c, int numero, TextoFixo descricao, std::string_view rotulo, std::int64_t n,
              std::size_t digitos) {
    // limite is 10 to the power digitos: with 9 digits, 999999999 passes and 1000000000 is
    // reported with its digits.
    std::int64_t limite = 1;
    for (std::size_t i = 0; i < digitos; ++i)
        limite *= 10;
    if (n < limite) return;
    char digitosN[24];
    const auto fim = std::to_chars(digitosN, digitosN + sizeof digitosN, n).ptr;
    mensagem(c, numero, descricao,
             {rotulo, std::string_view(digitosN, static_cast<std::size_t>(fim - digitosN))});
}

void periodo(Contexto& c, int parametro, int numero, TextoFixo descricao) {
    const double v = valorData(c, parametro);
    // Both ends are inclusive, so dates equal to DataInicial or DataFinal pass.
    if (v >= c.sessao.DataInicial && v <= c.sessao.DataFinal) return;
    mensagem(c, numero, descricao,
             {"A Data está fora do período indicado no Registro10 :: Data: "_cp, c.campo(parametro),
              " Período: "_cp, c.sessao.TextoPeriodo},
             parametro);
}

bool situacao(Contexto& c, int parametro, int numero, TextoFixo descricao) {
    const std::string_view s = c.campo(parametro);
    if (!Verifica_Situacao(s)) {
        erro(c, numero, descricao, parametro);
        return false;
    }
    // A valid code other than "N" or "E" returns false with no message, so the caller stops
    // quietly.
    return s == "N" || s == "E";
}

double valorData(const Contexto& c, int parametro) {
    return SEFDateToDateTime(c.campo(parametro));
}

std::int32_t inteiro(const Contexto& c, int parametro) {
    // Text that toInt32 cannot read counts as 0.
    return toInt32(c.campo(parametro)).value_or(0);
}

void numeracao88(Contexto& c) {
    constexpr std::size_t digitosSequencia = 9;
    // The number checked is one past the count already written for this entry: after 999999999
    // lines the next is 1000000000, ten digits, and is reported.
    contagem(c, c.menorNumero - 1, "Número Sequencial do Registro 88 Inválido (máximo de 9 dígitos) :: "_cp,
             "", std::int64_t{c.sessao.entrada(c.layout.entrada).gravados} + 1, digitosSequencia);
}

} // namespace qv::checagem
