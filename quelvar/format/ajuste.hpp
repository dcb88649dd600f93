// Fitting a field whose width and kind the compiler knows: the record frame fits every field of a
// declared record through this, so that each fit is compiled for its own width.
#pragma once

#include "format/fields.hpp"

#include <cstddef>
#include <string_view>

namespace qv {

// Fits a text of at most 255 characters to a field of exactly the width W: the contract of
// ajustaCampo (the kind T is alfa, num or data; a date is fitted as eight digits in the host's
// order). Returns the length of the filtered text before it was cut.
template <std::size_t W, Tipo T> inline std::size_t ajusta(char* out, std::string_view text) {
    static_assert(T != Tipo::constante, "a constant is written as it stands, not fitted");
    static_assert(T != Tipo::data || W == 8, "a date field is eight digits wide");
    return ajustaCampo(out, text, W, T);
}

} // namespace qv
