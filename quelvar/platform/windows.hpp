// What the Windows platform layer offers beyond the common interface, for its own tests: the
// conversion of names and the regional settings of a named locale.
#pragma once

#include "platform/platform.hpp"

#include <string>
#include <string_view>

namespace qv::platform {

// Windows-1252 bytes as UTF-16, through code page 1252 whatever the machine's ANSI code page.
std::wstring wideFromCp1252(std::string_view text);

// UTF-16 as Windows-1252; characters without a Windows-1252 form are left out.
std::string cp1252FromWide(std::wstring_view text);

// The regional settings of a locale by its name ("pt-BR"); regional() reads the user's.
Regional regionalOf(const wchar_t* localeName);

} // namespace qv::platform
