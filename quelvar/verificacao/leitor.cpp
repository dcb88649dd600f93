/*
 * Reads a Fonte line by line through one 64 KiB buffer: enche refills it only once proxima has
 * used all of it, and proxima keeps each line's bytes up to the guard, counts the rest, and skips
 * past the line feed.
 */
#include "verificacao/leitor.hpp"

#include <algorithm>
#include <cstring>

namespace qv::verificacao {

std::ptrdiff_t FonteTexto::le(char* destino, std::size_t n) {
    const std::size_t k = std::min(n, texto_.size());
    if (k > 0) std::memcpy(destino, texto_.data(), k);
    texto_.remove_prefix(k);
    return static_cast<std::ptrdiff_t>(k);
}

LeitorLinhas::LeitorLinhas(Fonte& fonte, std::size_t guarda)
    : fonte_(fonte)
    , guarda_(guarda)
    , buffer_(std::size_t{1} << 16) {}

bool LeitorLinhas::enche() {
    if (acabou_ || falhou_) return false;
    const std::ptrdiff_t n = fonte_.le(buffer_.data(), buffer_.size());
    em_ = 0;
    fim_ = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (n < 0) falhou_ = true;
    if (n <= 0) {
        acabou_ = true;
        return false;
    }
    return true;
}

bool LeitorLinhas::proxima(std::string& linha) {
    linha.clear();
    comprimento_ = 0;
    lf_ = false;
    cr_ = false;
    bool algum = false;
    while (em_ < fim_ || enche()) {
        algum = true;
        const char* inicio = buffer_.data() + em_;
        const std::size_t disponivel = fim_ - em_;
        const void* lf = std::memchr(inicio, '\n', disponivel);
        const std::size_t n =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - inicio) : disponivel;
        if (linha.size() < guarda_) linha.append(inicio, std::min(n, guarda_ - linha.size()));
        comprimento_ += n;
        em_ += n;
        // This is set only when the current chunk holds part of the line. If a refill starts with
        // the line feed, cr_ keeps the last byte of the previous chunk as the line's end.
        if (n > 0) cr_ = inicio[n - 1] == '\r';
        if (lf) {
            ++em_;
            lf_ = true;
            return true;
        }
    }
    return algum && !falhou_;
}

} // namespace qv::verificacao
