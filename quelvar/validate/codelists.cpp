// The code lists' slow path: integers written otherwise than in one to four digits.
#include "validate/validate.hpp"

namespace qv {

bool ListaCodigos::inteiroEscrito(std::string_view valor) const {
    if (isBlank(valor)) return false;
    const auto n = toInt32(valor);
    return n && *n >= 0 && static_cast<std::uint32_t>(*n) < maxInteiro &&
           marcado(static_cast<std::uint32_t>(*n));
}

} // namespace qv
