// The per-record line lists of the session (ListaCampos, ListaObservacoes, ListaErros).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

namespace qv {

// An ordered list of text lines held as one text: every line followed by CR LF, as the error
// report writes them. It keeps its storage when emptied, so the lists of one record after another
// are filled without allocating once they have grown to size, and a writer takes the lines of a
// record in one piece.
class ListaLinhas {
  public:
    static constexpr std::string_view fimLinha = "\r\n";

    // The line being written at the end of the list: what is appended goes into it, and the line
    // is ended (and counted) when this goes out of scope. One line is written at a time.
    class Linha {
      public:
        explicit Linha(ListaLinhas& l)
            : lista_(&l)
            , inicio_(l.tamanho_) {}
        Linha(Linha&& o) noexcept
            : lista_(o.lista_)
            , inicio_(o.inicio_) {
            o.lista_ = nullptr;
        }
        Linha(const Linha&) = delete;
        Linha& operator=(const Linha&) = delete;
        Linha& operator=(Linha&&) = delete;
        ~Linha() {
            if (lista_ != nullptr) lista_->fecha(inicio_);
        }

        Linha& append(std::string_view t) {
            if (t.empty()) return *this;
            if (lista_->contem(t)) {
                // A text of this very list: growing the list may move it, so it is copied first.
                const std::vector<char> copia(t.begin(), t.end());
                std::memcpy(lista_->reserva(copia.size()), copia.data(), copia.size());
            } else {
                std::memcpy(lista_->reserva(t.size()), t.data(), t.size());
            }
            return *this;
        }
        Linha& append(std::size_t n, char c) {
            if (n > 0) std::memset(lista_->reserva(n), c, n);
            return *this;
        }
        // Room for n more characters of the line, for the caller to write.
        char* reserva(std::size_t n) { return lista_->reserva(n); }
        std::size_t size() const { return lista_->tamanho_ - inicio_; }

      private:
        ListaLinhas* lista_;
        std::size_t inicio_;
    };

    Linha nova() { return Linha(*this); }
    void add(std::string_view text) { nova().append(text); }
    // A new line of exactly n characters, for the caller to write at the place returned.
    char* acrescenta(std::size_t n) {
        const std::size_t inicio = tamanho_;
        char* p = reserva(n + fimLinha.size());
        std::memcpy(p + n, fimLinha.data(), fimLinha.size());
        inicios_.push_back(inicio);
        return p;
    }

    void clear() {
        tamanho_ = 0;
        inicios_.clear();
    }
    // Gives the storage back (the list of a closed session).
    void destroy() {
        clear();
        dados_.reset();
        capacidade_ = 0;
        inicios_.shrink_to_fit();
    }

    bool empty() const { return inicios_.empty(); }
    std::size_t size() const { return inicios_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t fim = i + 1 < inicios_.size() ? inicios_[i + 1] : tamanho_;
        return {dados_.get() + inicios_[i], fim - inicios_[i] - fimLinha.size()};
    }
    // Every line, each followed by CR LF.
    std::string_view texto() const { return {dados_.get(), tamanho_}; }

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
    const_iterator end() const { return {this, inicios_.size()}; }

  private:
    bool contem(std::string_view t) const {
        const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(t.data());
        const std::uintptr_t d = reinterpret_cast<std::uintptr_t>(dados_.get());
        return dados_ && a >= d && a < d + tamanho_;
    }
    char* reserva(std::size_t n) {
        if (tamanho_ + n > capacidade_) cresce(tamanho_ + n);
        char* p = dados_.get() + tamanho_;
        tamanho_ += n;
        return p;
    }
    void fecha(std::size_t inicio) {
        std::memcpy(reserva(fimLinha.size()), fimLinha.data(), fimLinha.size());
        inicios_.push_back(inicio);
    }
    void cresce(std::size_t minimo) {
        std::size_t nova = capacidade_ < 256 ? 256 : capacidade_ * 2;
        while (nova < minimo)
            nova *= 2;
        std::unique_ptr<char[]> d(new char[nova]);
        if (tamanho_ > 0) std::memcpy(d.get(), dados_.get(), tamanho_);
        dados_ = std::move(d);
        capacidade_ = nova;
    }

    std::unique_ptr<char[]> dados_;
    std::size_t tamanho_ = 0;
    std::size_t capacidade_ = 0;
    std::vector<std::size_t> inicios_; // where each line starts in the text
};

} // namespace qv
