#include "format/fields.hpp"

#include "format/ajuste.hpp"
#include "format/linhas.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace qv {

namespace {

using ajuste::Conjunto;
using ajuste::preenche;

// Writes the characters of the text that the set admits to out, at most 255 of them; the
// characters that would come after the 255th are dropped. Returns how many.
std::size_t filter(char* out, const Conjunto& set, std::string_view text) {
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

void filter(std::string& out, const Conjunto& set, std::string_view text) {
    char buffer[maxShortText];
    out.assign(buffer, filter(buffer, set, text));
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
    filter(filtered, kind == Tipo::alfa ? ajuste::conjuntoAlfa : ajuste::conjuntoNum, source);
    cut(filtered, capacity);
    cut(filtered, width);
    padInPlace(filtered, width, kind);
    cut(filtered, capacity);
    text = std::move(filtered);
}

} // namespace

namespace ajuste {

namespace {

// Filters a text longer than the field from the left into out: the first `largura` characters the
// set admits are written to out[0, largura), and the count of all the admitted ones is returned.
// A character is written at the place of the next kept one and kept or not by the count alone, so
// every place written is one a kept character takes or the one right after them.
std::size_t filtraCortando(char* out, std::string_view text, std::size_t largura, const Conjunto& set) {
    const char* const p = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0, k = 0;
    for (; i < largura; ++i) { // k <= i < largura
        out[k] = p[i];
        k += set[byte(p[i])];
    }
    for (; i < n && k < largura; ++i) {
        out[k] = p[i];
        k += set[byte(p[i])];
    }
    for (; i < n; ++i)
        k += set[byte(p[i])];
    return k;
}

} // namespace

std::size_t alfaPorCaractere(char* out, std::string_view text, std::size_t largura) {
    text = trimLeft(text);
    if (text.size() <= largura) return alfaCabe<false>(out, text.data(), text.size(), largura);
    const std::size_t k = filtraCortando(out, text, largura, conjuntoAlfa);
    if (k < largura) preenche(out + k, ' ', largura - k);
    return contados(k);
}

std::size_t numPorCaractere(char* out, std::string_view text, std::size_t largura) {
    if (text.size() <= largura) return numCabe<false>(out, text.data(), text.size(), largura);
    const std::size_t k = filtraCortando(out, text, largura, conjuntoNum);
    if (k < largura) {
        // Fewer digits than places: they move to the right end, zeros in front.
        const std::size_t zeros = largura - k;
        for (std::size_t j = k; j-- > 0;)
            out[j + zeros] = out[j];
        preenche(out, '0', zeros);
    }
    return contados(k);
}

} // namespace ajuste

// For a width known only at run time the rule is run character by character: the word-at-a-time
// roads of ajusta<W, T> pay only where the width is a constant.
std::size_t ajustaCampo(char* out, std::string_view text, std::size_t width, Tipo kind) {
    return kind == Tipo::alfa ? ajuste::alfaPorCaractere(out, text, width)
                              : ajuste::numPorCaractere(out, text, width);
}

std::size_t ajustaCampo(std::string& field, std::string_view text, std::size_t width, Tipo kind) {
    char buffer[maxShortText];
    const std::size_t passados = ajustaCampo(buffer, text, width, kind);
    field.assign(buffer, width);
    return passados;
}

void observacaoCorte(ListaLinhas& observacoes, std::string_view label, std::size_t labelWidth,
                     std::size_t width, std::size_t passados) {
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
    Escrita e{observacoes.acrescenta(label.size() + pad + antes.size() + permitido.size() + entre.size() +
                                     lidos.size())};
    e.append(label);
    e.append(pad, ' ');
    e.append(antes);
    e.append(permitido);
    e.append(entre);
    e.append(lidos);
}

void RemoveInvalid(std::string& out, std::string_view allowed, std::string_view text) {
    const Conjunto set = ajuste::admitidos(allowed);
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

} // namespace qv
