// Cursors of the resources, handed to the window system so that LoadCursor finds them.
#pragma once

#include "platform/win/base/WinTypes.h"

namespace win::res {

// Registers every CURSOR resource by its number for LoadCursor(instance, MAKEINTRESOURCE(id));
// returns how many were registered. Called once the window system runs.
int RegisterResourceCursors(HINSTANCE instance);

}  // namespace win::res
