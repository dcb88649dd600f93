#include "format/fields.hpp"

#include "session/session.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace qv {

namespace {

// For every byte, 1 when the allowed set admits it (the letters a to z are tested as A to Z).
using CharSet = std::array<unsigned char, 256>;

constexpr unsigned char testForm(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

constexpr CharSet admitted(std::string_view allowed) {
    std::array<bool, 256> in{};
    for (const char c : allowed)
        in[static_cast<unsigned char>(c)] = true;
    CharSet set{};
    for (std::size_t b = 0; b < 256; ++b)
        set[b] = in[testForm(static_cast<unsigned char>(b))] ? 1 : 0;
    return set;
}

// Writes the characters of the text that the set admits to out, at most 255 of them; the
// characters that would come after the 255th are dropped. Returns how many.
std::size_t filter(char* out, const CharSet& set, std::string_view text) {
    std::size_t n = 0;
    if (text.size() <= maxShortText) {
        // Every character fits: each is written in turn and kept or not by the count alone.
        for (const char c : text) {
            out[n] = c;
            n += set[static_cast<unsigned char>(c)];
        }
        return n;
    }
    for (const char c : text) {
        if (n == maxShortText) break;
        if (set[static_cast<unsigned char>(c)]) out[n++] = c;
    }
    return n;
}

void filter(std::string& out, const CharSet& set, std::string_view text) {
    char buffer[maxShortText];
    out.assign(buffer, filter(buffer, set, text));
}

constexpr CharSet alfaSet = admitted(CaracteresAlfa);
constexpr CharSet numSet = admitted(CaracteresNum);

// Fills n bytes with the character. Fields are short: a few wide stores cost less than a call.
inline void preenche(char* out, char c, std::size_t n) {
    const std::uint64_t v = 0x0101010101010101ull * static_cast<unsigned char>(c);
    if (n >= 8) {
        for (std::size_t k = 0; k + 8 <= n; k += 8)
            std::memcpy(out + k, &v, 8);
        std::memcpy(out + n - 8, &v, 8);
        return;
    }
    std::size_t k = 0;
    if (n & 4) {
        std::memcpy(out, &v, 4);
        k = 4;
    }
    if (n & 2) {
        std::memcpy(out + k, &v, 2);
        k += 2;
    }
    if (n & 1) out[k] = c;
}

void padInPlace(std::string& text, std::size_t width, Tipo kind) {
    if (text.size() >= width) return;
    if (kind == Tipo::alfa)
        text.append(width - text.size(), ' ');
    else
        text.insert(0, width - text.size(), '0');
}

void cut(std::string& text, std::size_t capacity) {
    if (text.size() > capacity) text.resize(capacity);
}

void formato2(std::string& text, std::size_t width, std::size_t capacity, Tipo kind) {
    if (width == 0) {
        text.clear();
        return;
    }
    cut(text, capacity);
    std::string_view source = text;
    if (kind == Tipo::alfa) source = trimLeft(source);
    std::string filtered;
    filter(filtered, kind == Tipo::alfa ? alfaSet : numSet, source);
    cut(filtered, capacity);
    cut(filtered, width);
    padInPlace(filtered, width, kind);
    cut(filtered, capacity);
    text = std::move(filtered);
}

void formatoLog(Sessao& s, std::string& field, std::size_t width, std::string_view label,
                std::size_t labelWidth, Tipo kind) {
    if (width == 0) {
        field.clear();
        return;
    }
    const std::string before = field;
    const std::size_t passados = ajustaCampo(field, before, width, kind);
    if (passados > width) observacaoCorte(s, label, labelWidth, width, passados);
    linhaTraco(s.ListaCampos, label, labelWidth, before, field);
}

} // namespace

// One pass over the text straight into the field when the text is no longer than the field (it
// cannot be cut then): every character is written and kept or not by the count alone. An
// alphanumeric field fills from the left and is padded with blanks; a numeric one fills from the
// right, so that the zeros that pad it go in front. A longer text is filtered aside first.
std::size_t ajustaCampo(char* out, std::string_view text, std::size_t width, Tipo kind) {
    if (kind == Tipo::alfa) {
        text = trimLeft(text);
        std::size_t n = 0;
        if (text.size() <= width) {
            for (const char c : text) {
                out[n] = c;
                n += alfaSet[static_cast<unsigned char>(c)];
            }
            preenche(out + n, ' ', width - n);
            return n;
        }
        char buffer[maxShortText];
        n = filter(buffer, alfaSet, text);
        const std::size_t kept = std::min(n, width);
        std::memcpy(out, buffer, kept);
        preenche(out + kept, ' ', width - kept);
        return n;
    }
    if (text.size() <= width) {
        // Each written character lands before the ones kept so far; a dropped one is overwritten.
        // There are never fewer places left than characters to read.
        std::size_t lugar = width;
        for (std::size_t i = text.size(); i-- > 0;) {
            const char c = text[i];
            out[lugar - 1] = c;
            lugar -= numSet[static_cast<unsigned char>(c)];
        }
        preenche(out, '0', lugar);
        return width - lugar;
    }
    char buffer[maxShortText];
    const std::size_t n = filter(buffer, numSet, text);
    const std::size_t kept = std::min(n, width);
    preenche(out, '0', width - kept);
    std::memcpy(out + width - kept, buffer, kept);
    return n;
}

std::size_t ajustaCampo(std::string& field, std::string_view text, std::size_t width, Tipo kind) {
    char buffer[maxShortText];
    const std::size_t passados = ajustaCampo(buffer, text, width, kind);
    field.assign(buffer, width);
    return passados;
}

void linhaTraco(ListaLinhas& lista, std::string_view label, std::size_t labelWidth, std::string_view before,
                std::string_view after) {
    const std::size_t rotulo = larguraRotuloTraco(label.size(), labelWidth);
    Escrita e{lista.acrescenta(rotulo + tamanhoLinhaTraco({}, before, after))};
    escreveRotuloTraco(e, label, labelWidth);
    escreveLinhaTraco(e.p, {}, before, after);
}

void observacaoCorte(Sessao& s, std::string_view label, std::size_t labelWidth, std::size_t width,
                     std::size_t passados) {
    auto decimal = [](char* buffer, std::size_t n) {
        return std::string_view(buffer,
                                static_cast<std::size_t>(std::to_chars(buffer, buffer + 24, n).ptr - buffer));
    };
    char permitidoTexto[24];
    char passadosTexto[24];
    const std::string_view permitido = decimal(permitidoTexto, width);
    const std::string_view lidos = decimal(passadosTexto, passados);
    constexpr std::string_view antes = "\tQuantidade de caracteres maior que o permitido - Permitido: ";
    constexpr std::string_view entre = "; Passados: ";
    const std::size_t pad = label.size() < labelWidth ? labelWidth - label.size() : 0;
    Escrita e{s.ListaObservacoes.acrescenta(label.size() + pad + antes.size() + permitido.size() +
                                            entre.size() + lidos.size())};
    e.append(label);
    e.append(pad, ' ');
    e.append(antes);
    e.append(permitido);
    e.append(entre);
    e.append(lidos);
}

void RemoveInvalid(std::string& out, std::string_view allowed, std::string_view text) {
    const CharSet set = admitted(allowed);
    filter(out, set, text);
}

std::string RemoveInvalid(std::string_view allowed, std::string_view text) {
    std::string out;
    RemoveInvalid(out, allowed, text);
    return out;
}

std::string AlfaStuff(std::string_view text, std::size_t width) {
    if (width == 0) return {};
    std::string out(text);
    padInPlace(out, width, Tipo::alfa);
    return out;
}

std::string NumStuff(std::string_view text, std::size_t width) {
    if (width == 0) return {};
    std::string out(text);
    padInPlace(out, width, Tipo::num);
    return out;
}

void FormatoAlfa2(std::string& text, std::size_t width, std::size_t capacity) {
    formato2(text, width, capacity, Tipo::alfa);
}

void FormatoNum2(std::string& text, std::size_t width, std::size_t capacity) {
    formato2(text, width, capacity, Tipo::num);
}

void FormatoAlfaLog(Sessao& s, std::string& field, std::size_t width, std::string_view label,
                    std::size_t labelWidth) {
    formatoLog(s, field, width, label, labelWidth, Tipo::alfa);
}

void FormatoNumLog(Sessao& s, std::string& field, std::size_t width, std::string_view label,
                   std::size_t labelWidth) {
    formatoLog(s, field, width, label, labelWidth, Tipo::num);
}

} // namespace qv
