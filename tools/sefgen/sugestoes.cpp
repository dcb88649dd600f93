/*
 * Ranks known names by a case-blind edit distance that counts a swap of two neighbours as one
 * edit, then phrases the closest few as a question. quisDizer calls maisProximos, which runs
 * distancia twice per known name: once to find the least distance, again to collect up to three
 * names at it.
 */
#include "sugestoes.hpp"

#include <algorithm>
#include <limits>

namespace sefgen {

namespace {

// Only ASCII A to Z are folded; other bytes, such as those of an accented UTF-8 letter, compare as
// they are.
char minuscula(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::size_t distancia(std::string_view a, std::string_view b) {
    // Three rows of the table of distances between the prefixes: the one before the last, the last,
    // and the one being filled (a swap of two neighbours looks two rows back).
    std::vector<std::size_t> antes(b.size() + 1), ultima(b.size() + 1), atual(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        ultima[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        atual[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool igual = minuscula(a[i - 1]) == minuscula(b[j - 1]);
            atual[j] = std::min({ultima[j] + 1, atual[j - 1] + 1, ultima[j - 1] + (igual ? 0 : 1)});
            // Example: "ab" against "ba" reaches 1 here through antes[0] = 0, where substitutions
            // alone give 2.
            if (i > 1 && j > 1 && minuscula(a[i - 1]) == minuscula(b[j - 2]) &&
                minuscula(a[i - 2]) == minuscula(b[j - 1]))
                atual[j] = std::min(atual[j], antes[j - 2] + 1);
        }
        std::swap(antes, ultima);
        std::swap(ultima, atual);
    }
    // After the final swaps ultima holds the last row filled, so an empty a returns b's length.
    return ultima[b.size()];
}

std::vector<std::string_view> maisProximos(std::string_view nome,
                                           std::span<const std::string_view> conhecidos) {
    // A 7-letter name allows 2 edits; names under 6 letters allow 1.
    const std::size_t limite = std::max<std::size_t>(1, nome.size() / 3);
    std::size_t menor = std::numeric_limits<std::size_t>::max();
    for (const std::string_view c : conhecidos)
        menor = std::min(menor, distancia(nome, c));
    std::vector<std::string_view> escolhidos;
    // An empty list leaves menor at its maximum, so nothing is returned.
    if (menor > limite) return escolhidos;
    for (const std::string_view c : conhecidos)
        if (distancia(nome, c) == menor && escolhidos.size() < 3) escolhidos.push_back(c);
    return escolhidos;
}

std::string quisDizer(std::string_view nome, std::span<const std::string_view> conhecidos) {
    const auto escolhidos = maisProximos(nome, conhecidos);
    if (escolhidos.empty()) return {};
    std::string texto = "você quis dizer ";
    for (std::size_t i = 0; i < escolhidos.size(); ++i) {
        if (i > 0) texto += i + 1 == escolhidos.size() ? " ou " : ", ";
        texto += escolhidos[i];
    }
    return texto + "?";
}

} // namespace sefgen
