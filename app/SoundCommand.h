// CM_SOUNDS: TSoundDialog over a block of eleven 80-byte slots.
#pragma once

#include "platform/win/Windows.h"

class TWindow;

void RunSoundSettings(HWND frame, TWindow* parent);
