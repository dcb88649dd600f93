// The names a user most likely meant when a name is not known (a subcommand, a validator, a record
// export, an option), by edit distance.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sefgen {

// The number of single-character edits (insertion, removal, substitution, or swap of two neighbours)
// that turn a into b, letters compared without case.
std::size_t distancia(std::string_view a, std::string_view b);

// The known names closest to `nome`, at most three, in the order given; none when even the closest
// needs more edits than a slip of the keyboard explains (a third of the name's length, at least 1).
std::vector<std::string_view> maisProximos(std::string_view nome,
                                           std::span<const std::string_view> conhecidos);

// "você quis dizer check?" / "você quis dizer Registro10 ou Registro11?"; empty without a close name.
std::string quisDizer(std::string_view nome, std::span<const std::string_view> conhecidos);

} // namespace sefgen
