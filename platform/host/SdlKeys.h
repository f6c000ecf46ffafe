// SDL key and mouse codes to their Windows counterparts.
#pragma once

#include <SDL.h>

#include "platform/win/base/WinTypes.h"

namespace host {

// The Windows virtual key of an SDL key event, or 0 for keys the program never sees.
UINT VirtualKeyFromSdl(const SDL_Keysym& key);

// SDL_BUTTON_LEFT / RIGHT / MIDDLE to 0 / 1 / 2; -1 for other buttons.
int MouseButtonFromSdl(Uint8 button);

}  // namespace host
