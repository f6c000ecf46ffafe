// VELDIX.DLL: the two bitmap routines the program imports by ordinal. The caller owns the
// bitmap; the routines neither keep nor free it.
#pragma once

#include "platform/win/base/WinTypes.h"

namespace veldix {

// Ordinal 5: the whole bitmap stretched into the rectangle (x, y, width, height) of `dc`.
void DllDrawBitmap(HDC dc, HBITMAP bitmap, SHORT x, SHORT y, SHORT width, SHORT height);
// Ordinal 6: the whole bitmap at its own size with its top left corner at (x, y).
void DllPutBitmap(HDC dc, HBITMAP bitmap, SHORT x, SHORT y);

// Makes "VELDIX.DLL" loadable through LoadLibrary.
void RegisterModule();

}  // namespace veldix
