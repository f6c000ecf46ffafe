// Where MessageBeep's sound goes (the sound code sets it; without it beeps are silent).
#pragma once

#include "platform/win/base/WinTypes.h"

namespace win {

using BeepHandler = void (*)(UINT type);
void SetBeepHandler(BeepHandler handler);
void ResetBeeps();

}  // namespace win
