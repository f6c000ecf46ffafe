// The light grey strips of the file screen (status line, column header): the background and
// the text settings both draw with.
#pragma once

#include "platform/win/Windows.h"

// Fills the client area with the stock light grey brush and selects the display font,
// transparent text in COLOR_WINDOWTEXT; returns the font to select back.
HGDIOBJ BeginGreyBar(HDC dc, HWND hwnd, HFONT font);
