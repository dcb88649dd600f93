// The texts of the Qt window: the core's Windows-1252 texts shown as QString, and the edits'
// texts handed to the core in Windows-1252.
#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace demo {

// Windows-1252 for the library; a character that Windows-1252 lacks becomes "?".
std::string toCp1252(QStringView text);

// A Windows-1252 text of the core or the library, for display.
QString fromCp1252(std::string_view cp1252);

} // namespace demo
