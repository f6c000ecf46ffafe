// Start and end of the window system. InitWindowSystem comes first (after the backend exists);
// ShutdownWindowSystem destroys every window, kills every timer and frees every block and
// brush the window system holds, so a program ends with nothing leaked.
#pragma once

#include "platform/win/user/Backend.h"

namespace win {

void InitWindowSystem(Backend* backend);
void ShutdownWindowSystem();

}  // namespace win
