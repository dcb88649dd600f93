// The three pictures of the window's side panel, drawn with GDI as the Qt window draws them.
#pragma once

#include <windows.h>

namespace demo::win32 {

enum class Picture { mark, sefFile, statistics };

// Draws the picture over the whole rectangle (white behind it).
void drawPicture(HDC dc, const RECT& area, Picture picture);

} // namespace demo::win32
