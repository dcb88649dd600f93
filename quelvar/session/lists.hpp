// The per-record line lists of the session (ListaCampos, ListaObservacoes, ListaErros).
#pragma once

#include "format/escrita.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>

namespace qv {

// An ordered list of text lines held as one text: every line followed by CR LF, as the error
// report writes them. It keeps its storage when emptied, so the lists of one record after another
// are filled without allocating once they have grown to size, and a writer takes the lines of a
// record in one piece.
class ListaLinhas {
  public:
    static constexpr std::string_view fimLinha = "\r\n";

    void add(std::string_view text) {
        const auto d = reinterpret_cast<std::uintptr_t>(dados_.get());
        const auto t = reinterpret_cast<std::uintptr_t>(text.data());
        if (dados_ && t >= d && t < d + tamanho_) {
            // A text of this very list: growing the list may move it, so it is found again after.
            const std::size_t desde = t - d;
            char* p = acrescenta(text.size());
            std::memmove(p, dados_.get() + desde, text.size());
            return;
        }
        poe(acrescenta(text.size()), text);
    }
    // A new line of exactly n characters, for the caller to write at the place returned.
    char* acrescenta(std::size_t n) {
        const std::size_t inicio = tamanho_;
        const std::size_t fim = inicio + n + fimLinha.size();
        if (fim > capacidade_ || linhas_ == capacidadeLinhas_) [[unlikely]]
            cresce(fim);
        char* p = dados_.get() + inicio;
        std::memcpy(p + n, fimLinha.data(), fimLinha.size());
        tamanho_ = fim;
        inicios_[linhas_++] = inicio;
        return p;
    }

    // Empties the list; its lines stay readable as anteriores() until a line is added again.
    void clear() {
        anterior_ = tamanho_;
        tamanho_ = 0;
        linhas_ = 0;
    }
    // Gives the storage back (the list of a closed session).
    void destroy() { *this = ListaLinhas(); }

    bool empty() const { return linhas_ == 0; }
    std::size_t size() const { return linhas_; }
    std::string_view operator[](std::size_t i) const {
        const std::size_t fim = i + 1 < linhas_ ? inicios_[i + 1] : tamanho_;
        return {dados_.get() + inicios_[i], fim - inicios_[i] - fimLinha.size()};
    }
    // Every line, each followed by CR LF.
    std::string_view texto() const { return {dados_.get(), tamanho_}; }
    // While the list is empty: the lines it held when it was last emptied, each followed by CR LF (a
    // record's messages, kept where they are until a host asks for them).
    std::string_view anteriores() const {
        return linhas_ == 0 && dados_ ? std::string_view(dados_.get(), anterior_) : std::string_view();
    }

    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;
        const_iterator() = default;
        const_iterator(const ListaLinhas* l, std::size_t i)
            : l_(l)
            , i_(i) {}
        std::string_view operator*() const { return (*l_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator t = *this;
            ++i_;
            return t;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

      private:
        const ListaLinhas* l_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, linhas_}; }

  private:
    // Room for at least minimo characters and one line more.
    void cresce(std::size_t minimo) {
        if (minimo > capacidade_) {
            std::size_t nova = capacidade_ < 1024 ? 1024 : capacidade_ * 2;
            while (nova < minimo)
                nova *= 2;
            std::unique_ptr<char[]> d(new char[nova]);
            if (tamanho_ > 0) std::memcpy(d.get(), dados_.get(), tamanho_);
            dados_ = std::move(d);
            capacidade_ = nova;
        }
        if (linhas_ == capacidadeLinhas_) {
            const std::size_t nova = capacidadeLinhas_ < 32 ? 32 : capacidadeLinhas_ * 2;
            std::unique_ptr<std::size_t[]> i(new std::size_t[nova]);
            if (linhas_ > 0) std::memcpy(i.get(), inicios_.get(), linhas_ * sizeof(std::size_t));
            inicios_ = std::move(i);
            capacidadeLinhas_ = nova;
        }
    }

    std::unique_ptr<char[]> dados_;
    std::size_t tamanho_ = 0;
    std::size_t anterior_ = 0; // the size when the list was last emptied
    std::size_t capacidade_ = 0;
    std::unique_ptr<std::size_t[]> inicios_; // where each line starts in the text
    std::size_t linhas_ = 0;
    std::size_t capacidadeLinhas_ = 0;
};

} // namespace qv
