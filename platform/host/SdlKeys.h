// SDL key and mouse codes to their Windows counterparts.
#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/win/base/WinTypes.h"

namespace host {

// The Windows virtual key of an SDL key event, or 0 for keys the program never sees.
UINT VirtualKeyFromSdl(const SDL_Keysym& key);

// Whether `text`, which SDL sent after the key `down` went down, is that key typed with Alt
// or Ctrl held: Windows gives such a key as system-key messages only, so an open menu never
// takes its character as a mnemonic. The right Alt typing another character is AltGr.
bool IsTextOfSystemKey(const SDL_Keysym& down, std::string_view text);

// SDL_BUTTON_LEFT / RIGHT / MIDDLE to 0 / 1 / 2; -1 for other buttons.
int MouseButtonFromSdl(Uint8 button);

}  // namespace host
