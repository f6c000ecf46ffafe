// The composed screen and the screen text dump, for backends, automation and tests.
#pragma once

#include <ostream>

#include "platform/win/gdi/Surface.h"

namespace win {

// Sets the screen size (the backend calls it at start and when the host display changes).
void SetScreenSize(int width, int height);

// Composes every visible window in z-order onto the screen surface and returns it.
const gdi::Surface& ComposeScreen();

// Writes the screen text dump (UTF-8): one block per existing window in z-order from the top,
// children after their parent, with the text runs it last drew (see the automation contract).
void WriteScreenDump(std::ostream& out);

}  // namespace win
