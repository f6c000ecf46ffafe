// Brings the platform up on a backend and down again: the window system, then the standard
// control and dialog classes of whichever libraries are part of the build.
#pragma once

#include "platform/win/user/Backend.h"

namespace host {

void StartPlatform(win::Backend* backend);
void StopPlatform();

// The instance handle the program is given; the resource loader resolves it to the program.
HINSTANCE ProgramInstance();

}  // namespace host
