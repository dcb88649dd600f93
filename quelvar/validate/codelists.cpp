// The code lists' slow path for integers written otherwise, and the tax situation code.
#include "validate/validate.hpp"

namespace qv {

namespace {
constexpr std::array<std::string_view, 11> finaisCST = {"00", "10", "20", "30", "40", "41",
                                                        "50", "51", "60", "70", "90"};
constexpr TabelaCodigos finalCST{finaisCST};
} // namespace

bool ListaCodigos::inteiroEscrito(std::string_view valor) const {
    if (isBlank(valor)) return false;
    const auto n = toInt32(valor);
    return n && *n >= 0 && static_cast<std::uint32_t>(*n) < maxInteiro &&
           marcado(static_cast<std::uint32_t>(*n));
}

// The origin digit, then the tail: a value that passes is not blank, and one of fewer than three
// characters never passes.
bool Verifica_CST(std::string_view cst) {
    return cst.size() >= 3 && static_cast<unsigned char>(cst[0] - '0') <= 2 &&
           finalCST.contem(cst.substr(1, 2));
}

} // namespace qv
