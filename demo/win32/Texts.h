// The texts of the native window: the core's Windows-1252 texts shown through UTF-16, and the
// edits' texts handed to the core in Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace demo::win32 {

// UTF-16 of a Windows-1252 text; "\n" becomes CR LF when lineEnds says so (for the edits).
std::wstring wide(std::string_view cp1252, bool lineEnds = false);
// Windows-1252 of a UTF-16 text; a character that Windows-1252 lacks becomes "?".
std::string cp1252(std::wstring_view text);
// UTF-8 of a UTF-16 text (file names and the test report) and back.
std::string utf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view utf8);

} // namespace demo::win32
