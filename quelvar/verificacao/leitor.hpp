// Reading a SEF file line by line in constant memory: one buffer for the file and one reused text
// for the line, however long the file or a line is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::verificacao {

// Where the bytes come from: a file, or a text already in memory.
class Fonte {
  public:
    virtual ~Fonte() = default;
    // Up to n bytes into destino: how many, 0 at the end, -1 when the read failed.
    virtual std::ptrdiff_t le(char* destino, std::size_t n) = 0;
};

class FonteTexto : public Fonte {
  public:
    explicit FonteTexto(std::string_view texto)
        : texto_(texto) {}
    std::ptrdiff_t le(char* destino, std::size_t n) override;

  private:
    std::string_view texto_;
};

class LeitorLinhas {
  public:
    // A line keeps at most `guarda` bytes; the rest is counted, not kept.
    LeitorLinhas(Fonte& fonte, std::size_t guarda);

    // The next line into `linha`, without its line feed (a carriage return before it stays); false
    // at the end of the file or after a read error.
    bool proxima(std::string& linha);

    std::size_t comprimento() const { return comprimento_; } // the whole line's length, kept or not
    bool terminouComLF() const { return lf_; }               // false for the text after the last line feed
    // Whether the whole line, kept or not, ends with a carriage return.
    bool terminaComCR() const { return cr_; }
    bool falhou() const { return falhou_; } // the file could not be read to its end

  private:
    bool enche();
    Fonte& fonte_;
    std::size_t guarda_;
    std::vector<char> buffer_;
    std::size_t em_ = 0;
    std::size_t fim_ = 0;
    std::size_t comprimento_ = 0;
    bool lf_ = false;
    bool cr_ = false;
    bool falhou_ = false;
    bool acabou_ = false;
};

} // namespace qv::verificacao
