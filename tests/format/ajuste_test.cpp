// Fitting a field compiled for its width and kind (ajusta<W, T>) and at run time (ajustaCampo):
// both against a plain model of the rules written here, over every short text of an alphabet that
// holds each kind of character, texts with one character out of place at every position, and
// random longer ones. Each text lives in an allocation of its own exact size and the field has
// guard bytes on both sides, so a read past the text (under AddressSanitizer) or a write past the
// field is caught.
#include "format/ajuste.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using qv::Tipo;
using namespace std::string_view_literals;

// ---- the model ----

// The alphanumeric set byte by byte: capitals, the digits, the blank, the fourteen accented
// letters in both cases, and the lower-case letters a to z (admitted as their capitals).
bool admitidoAlfa(unsigned char c) {
    static constexpr std::string_view acentos = "\xE0\xE2\xEA\xF4\xFB\xE3\xF5\xE1\xE9\xED\xF3\xFA\xE7\xFC"
                                                "\xC0\xC2\xCA\xD4\xDB\xC3\xD5\xC1\xC9\xCD\xD3\xDA\xC7\xDC"sv;
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
           acentos.find(static_cast<char>(c)) != std::string_view::npos;
}

struct Ajustado {
    std::string campo;
    std::size_t passados;
};

// Leading characters of code 0 to 32 removed (alphanumeric only), the admitted characters kept
// (no more than 255), cut to the width, padded: blanks on the right, zeros on the left.
Ajustado modelo(std::string_view text, std::size_t largura, Tipo tipo) {
    const bool alfa = tipo == Tipo::alfa;
    std::size_t i = 0;
    if (alfa)
        while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32)
            ++i;
    std::string filtrado;
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool admitido = alfa ? admitidoAlfa(c) : (c >= '0' && c <= '9');
        if (admitido && filtrado.size() < 255) filtrado.push_back(static_cast<char>(c));
    }
    const std::size_t passados = filtrado.size();
    if (filtrado.size() > largura) filtrado.resize(largura);
    const std::size_t falta = largura - filtrado.size();
    std::string campo = alfa ? filtrado + std::string(falta, ' ') : std::string(falta, '0') + filtrado;
    return {campo, passados};
}

// ---- texts and fields that catch a read or a write out of bounds ----

// A copy of the text in an allocation of exactly its size.
class TextoExato {
  public:
    explicit TextoExato(std::string_view t)
        : bytes_(new char[t.size()]) // NOLINT: a heap block of the exact size, for AddressSanitizer
        , size_(t.size()) {
        if (size_ != 0) std::memcpy(bytes_.get(), t.data(), size_);
    }
    std::string_view view() const { return {bytes_.get(), size_}; }

  private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_;
};

constexpr std::size_t guarda = 16;
constexpr char sentinela = '\xAA'; // neither set admits it: a place left unwritten shows

// Fits through the function into a field of the width with guard bytes on both sides; a write
// outside the field fails the test.
template <class Fit> Ajustado ajustaGuardado(std::string_view text, std::size_t largura, Fit fit) {
    std::vector<char> area(largura + 2 * guarda, sentinela);
    const TextoExato exato(text);
    const std::size_t passados = fit(area.data() + guarda, exato.view());
    for (std::size_t i = 0; i < guarda; ++i) {
        EXPECT_EQ(area[i], sentinela) << "written before the field";
        EXPECT_EQ(area[guarda + largura + i], sentinela) << "written after the field";
    }
    return {std::string(area.data() + guarda, largura), passados};
}

std::string mostra(std::string_view t) {
    std::string s;
    for (const char c : t) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b < 127) {
            s.push_back(c);
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            s += "\\x";
            s.push_back(hex[b >> 4]);
            s.push_back(hex[b & 15]);
        }
    }
    return "\"" + s + "\"";
}

// ---- the kinds and widths under test ----

template <std::size_t W, Tipo T> struct Forma {
    static constexpr std::size_t largura = W;
    static constexpr Tipo tipo = T;
};

// Every width of the set for the alphanumeric and the numeric kind, and the date.
using Formas =
    std::tuple<Forma<1, Tipo::alfa>, Forma<2, Tipo::alfa>, Forma<3, Tipo::alfa>, Forma<8, Tipo::alfa>,
               Forma<13, Tipo::alfa>, Forma<14, Tipo::alfa>, Forma<255, Tipo::alfa>, Forma<1, Tipo::num>,
               Forma<2, Tipo::num>, Forma<3, Tipo::num>, Forma<8, Tipo::num>, Forma<13, Tipo::num>,
               Forma<14, Tipo::num>, Forma<255, Tipo::num>, Forma<8, Tipo::data>>;

const char* nome(Tipo t) {
    return t == Tipo::alfa ? "alfa" : t == Tipo::num ? "num" : "data";
}

// Compares ajusta<W, T> and ajustaCampo with the model on one text; false at the first mismatch,
// so that a loop over many texts reports one failure and stops.
template <class F> bool confere(std::string_view text) {
    constexpr std::size_t W = F::largura;
    constexpr Tipo T = F::tipo;
    const Ajustado esperado = modelo(text, W, T);
    const Ajustado compilado =
        ajustaGuardado(text, W, [](char* out, std::string_view t) { return qv::ajusta<W, T>(out, t); });
    const Ajustado runtime =
        ajustaGuardado(text, W, [](char* out, std::string_view t) { return qv::ajustaCampo(out, t, W, T); });
    const bool ok = compilado.campo == esperado.campo && compilado.passados == esperado.passados &&
                    runtime.campo == esperado.campo && runtime.passados == esperado.passados;
    EXPECT_TRUE(ok) << nome(T) << " " << W << " of " << mostra(text) << ": expected "
                    << mostra(esperado.campo) << " (" << esperado.passados << "), ajusta gave "
                    << mostra(compilado.campo) << " (" << compilado.passados << "), ajustaCampo gave "
                    << mostra(runtime.campo) << " (" << runtime.passados << ")";
    return ok;
}

template <class Gera> void paraTodasAsFormas(Gera&& gera) {
    std::apply([&](auto... formas) { (gera(formas), ...); }, Formas{});
}

// ---- equality with the model ----

TEST(Ajusta, EqualsTheModelOnEveryShortTextOfTheAlphabet) {
    // digits, separators, the blank, a lower-case letter, a capital, an accented letter, NUL, DEL
    // and 0xFF
    const std::string_view alfabeto = "07,- aZ\xE7\0\x7F\xFF"sv;
    std::vector<std::string> textos{""};
    for (std::size_t comprimento = 1, inicio = 0; comprimento <= 5; ++comprimento) {
        const std::size_t fim = textos.size();
        for (std::size_t i = inicio; i < fim; ++i)
            for (const char c : alfabeto)
                textos.push_back(textos[i] + c);
        inicio = fim;
    }
    paraTodasAsFormas([&](auto forma) {
        using F = decltype(forma);
        for (const std::string& t : textos)
            if (!confere<F>(t)) return;
    });
}

TEST(Ajusta, EqualsTheModelWithEveryByteAtEveryPlaceOfAnAdmittedText) {
    // Texts that take the word-at-a-time road, each spoilt at one place by each of the 256 bytes:
    // the byte is dropped or kept exactly as the character filter would.
    const std::string_view bases[] = {"31415926535897932384"sv, "PROD0014ISENTOXyz aB"sv};
    paraTodasAsFormas([&](auto forma) {
        using F = decltype(forma);
        for (const std::string_view base : bases)
            for (std::size_t n = 1; n <= base.size(); ++n)
                for (std::size_t lugar = 0; lugar < n; ++lugar)
                    for (int b = 0; b < 256; ++b) {
                        std::string t(base.substr(0, n));
                        t[lugar] = static_cast<char>(b);
                        if (!confere<F>(t)) return;
                    }
    });
}

TEST(Ajusta, EqualsTheModelOnRandomTextsUpTo255Characters) {
    // Mostly digits, mostly the ASCII part of the alphanumeric set, or any byte, of every length
    // up to 255, shorter and longer than each width.
    const std::string digitos = "0123456789";
    const std::string ascii = "ABCXYZabcxyz0189 ";
    std::mt19937 aleatorio(20050131);
    std::vector<std::string> textos;
    for (int i = 0; i < 1500; ++i) {
        const auto n = std::uniform_int_distribution<std::size_t>(0, 255)(aleatorio);
        const int estilo = i % 3;
        std::string t;
        for (std::size_t k = 0; k < n; ++k) {
            const auto r = std::uniform_int_distribution<int>(0, 255)(aleatorio);
            if (estilo == 2 || r < 8)
                t.push_back(static_cast<char>(r)); // any byte, now and then in the other styles too
            else
                t.push_back(estilo == 0 ? digitos[static_cast<std::size_t>(r) % digitos.size()]
                                        : ascii[static_cast<std::size_t>(r) % ascii.size()]);
        }
        textos.push_back(std::move(t));
    }
    paraTodasAsFormas([&](auto forma) {
        using F = decltype(forma);
        for (const std::string& t : textos)
            if (!confere<F>(t)) return;
    });
}

TEST(Ajusta, EqualsTheModelOnDatesWithAnySeparators) {
    // the usual date takes a road of its own: every pair of bytes in the separators' places, with
    // a digit in another place spoilt as well
    for (int b1 = 0; b1 < 256; ++b1)
        for (int b2 = 0; b2 < 256; ++b2)
            for (const std::size_t estragado : {std::size_t{10}, std::size_t{0}, std::size_t{9}}) {
                std::string t = "31x01x2005";
                t[2] = static_cast<char>(b1);
                t[5] = static_cast<char>(b2);
                if (estragado < t.size()) t[estragado] = '-';
                if (!confere<Forma<8, Tipo::data>>(t)) return;
            }
}

// ---- the fittings the layout names ----

template <std::size_t... W>
std::size_t ajustaPorLargura(std::index_sequence<W...>, std::size_t largura, Tipo tipo, char* out,
                             std::string_view t) {
    std::size_t n = 0;
    const bool achou = ((largura == W && (n = tipo == Tipo::alfa ? qv::ajusta<W, Tipo::alfa>(out, t)
                                                                 : qv::ajusta<W, Tipo::num>(out, t),
                                          true)) ||
                        ...);
    if (!achou) ADD_FAILURE() << "no instantiation for width " << largura;
    return n;
}

TEST(Ajusta, FieldsOfTheLayout) {
    struct Caso {
        Tipo tipo;
        std::size_t largura;
        std::string_view texto;
        std::string_view campo;
        std::size_t passados;
    };
    const Caso casos[] = {
        // amounts keep their digits, the decimals implied by the layout
        {Tipo::num, 13, "518,19", "0000000051819", 5},
        {Tipo::num, 13, "518,1", "0000000005181", 4},
        {Tipo::num, 14, "12.345.678/0001-90", "12345678000190", 14},
        {Tipo::num, 14, "123.456.789-09", "00012345678909", 11},
        {Tipo::num, 5, "1234567", "12345", 7}, // the leftmost digits are kept
        {Tipo::num, 5, "-5,00", "00500", 3},
        {Tipo::num, 8, "", "00000000", 0},
        {Tipo::num, 4, "17,00", "1700", 4},
        {Tipo::alfa, 4, "  x-y", "xy  ", 2},
        {Tipo::alfa, 10, "  Rua das Flores, 100", "Rua das Fl", 18},
        {Tipo::alfa, 16, "Rua S\xE3o Jo\xE3o, 12-A", "Rua S\xE3o Jo\xE3o 12A", 16},
        {Tipo::alfa, 3, "", "   ", 0},
        {Tipo::alfa, 14, "ISENTO", "ISENTO        ", 6},
    };
    for (const Caso& c : casos) {
        const Ajustado a = ajustaGuardado(c.texto, c.largura, [&](char* out, std::string_view t) {
            return ajustaPorLargura(std::index_sequence<3, 4, 5, 8, 10, 13, 14, 16>{}, c.largura, c.tipo, out,
                                    t);
        });
        EXPECT_EQ(a.campo, c.campo) << mostra(c.texto);
        EXPECT_EQ(a.passados, c.passados) << mostra(c.texto);
    }
}

TEST(Ajusta, DatesAreEightDigitsInTheHostsOrder) {
    struct Caso {
        std::string_view texto;
        std::string_view campo;
        std::size_t passados;
    };
    const Caso casos[] = {
        {"31/01/2005", "31012005", 8},
        {"01/01/2005", "01012005", 8},
        {"03-01-2005", "03012005", 8},
        {"1/1/2005", "00112005", 6}, // padded on the left before it is rearranged
        {"", "00000000", 0},
        {"31012005", "31012005", 8},
        {"31/01/20051", "31012005", 9}, // cut, with an observation
        {"3a/01/2005", "03012005", 7},  // only the digits count, wherever the others stand
        {"31/01/200/", "03101200", 7},
        {"31/0112005", "31011200", 9},
        {"\xB3"
         "31/01/2005",
         "31012005", 8}, // a byte to drop in front: not the usual form
    };
    for (const Caso& c : casos) {
        const Ajustado a = ajustaGuardado(
            c.texto, 8, [](char* out, std::string_view t) { return qv::ajusta<8, Tipo::data>(out, t); });
        EXPECT_EQ(a.campo, c.campo) << mostra(c.texto);
        EXPECT_EQ(a.passados, c.passados) << mostra(c.texto);
    }
}

// ---- the fitting at run time: widths and texts the frame never gives ----

TEST(AjustaCampo, WidthZeroWritesNothingAndCountsTheFilteredText) {
    for (const Tipo tipo : {Tipo::alfa, Tipo::num}) {
        for (const std::string_view t : {""sv, "  12,5 ab"sv, "---"sv}) {
            const Ajustado a = ajustaGuardado(
                t, 0, [&](char* out, std::string_view s) { return qv::ajustaCampo(out, s, 0, tipo); });
            EXPECT_EQ(a.campo, "");
            EXPECT_EQ(a.passados, modelo(t, 0, tipo).passados) << nome(tipo) << " " << mostra(t);
        }
    }
}

TEST(AjustaCampo, TextsLongerThan255CountAtMost255Characters) {
    // the filter keeps no more than 255 characters, wherever in the text they stand
    const std::string longos[] = {std::string(300, '7'), std::string(200, '-') + std::string(100, '5'),
                                  std::string(260, 'a') + "1", std::string(40, ' ') + std::string(250, 'B')};
    for (const std::string& t : longos)
        for (const Tipo tipo : {Tipo::alfa, Tipo::num})
            for (const std::size_t largura : {1u, 8u, 14u, 255u}) {
                const Ajustado a = ajustaGuardado(t, largura, [&](char* out, std::string_view s) {
                    return qv::ajustaCampo(out, s, largura, tipo);
                });
                const Ajustado e = modelo(t, largura, tipo);
                EXPECT_EQ(a.campo, e.campo) << nome(tipo) << " " << largura;
                EXPECT_EQ(a.passados, e.passados) << nome(tipo) << " " << largura;
            }
}

} // namespace
