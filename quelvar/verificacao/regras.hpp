// The rules between records of a SEF file: what the state's validator checks beyond each line. The
// order within a record type, the correspondences (a record 54 and its record 50, a product code
// and its record 75...), the dates against record 10's period, the items above 990 of record 54,
// the party's state against the CFOP, the state registrations for their states.
//
// Keys are compared as the lines hold them (the formatted fields); the fields are found through the
// records' declarations. Memory grows with the distinct invoices, bills of lading and product codes
// of the file, never with its lines: a line that refers to something not (yet) seen keeps its key
// once, with the first line that used it and how many did.
#pragma once

#include "verificacao/verificacao.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace qv {
struct Layout;
}

namespace qv::verificacao {

// A line as the rules see it: its record's declaration, header and text (of its record's length),
// and the fields that the record's own checks have already reported (bit i: the field at place i of
// the declaration), so that a rule does not report the same field again.
struct LinhaLida {
    std::size_t numero = 0;
    const Layout* layout = nullptr;
    std::string_view registro;
    std::string_view texto;
    std::uint64_t camposReportados = 0;
};

class RegrasEntreRegistros {
  public:
    using Emite = std::function<void(const Constatacao&)>;
    RegrasEntreRegistros(const Opcoes& opcoes, Emite emite);
    ~RegrasEntreRegistros();
    RegrasEntreRegistros(const RegrasEntreRegistros&) = delete;
    RegrasEntreRegistros& operator=(const RegrasEntreRegistros&) = delete;

    // Every line of a known record and of the right length, in file order.
    void linha(const LinhaLida& l);
    // The rules that need the whole file: what was never found, what was never used.
    void fim();

  private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};

} // namespace qv::verificacao
