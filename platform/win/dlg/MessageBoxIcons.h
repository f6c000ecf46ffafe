// The four message box icons, drawn simply in 32 x 32 pixels.
#pragma once

#include "platform/win/base/WinTypes.h"

namespace win::dlg {

inline constexpr int kMessageIconSize = 32;

// `icon` is the MB_ICONMASK part of a message box type; nothing is drawn for 0.
void DrawMessageIcon(HDC dc, int x, int y, UINT icon);

}  // namespace win::dlg
