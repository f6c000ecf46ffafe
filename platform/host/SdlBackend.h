// The backend on the host's display: one SDL2 window that is the frame, showing the composed
// screen's frame area enlarged by a whole-number scale. Dialogs, menus and message boxes are
// composed over the frame by the window system and appear inside the same host window.
// While the mouse is captured the pointer is followed outside the host window; on an X11
// display WindowFromPoint there answers a window standing for the program under the pointer,
// and files dropped on it go to that program (ForeignDropTarget.h). Other displays (Wayland)
// have no such window: nothing is dropped outside.
#pragma once

#include <memory>
#include <optional>

#include "platform/host/HostBackend.h"

namespace host {

// Starts SDL video and makes the (still hidden) host window; null after a message on stderr
// when the display cannot be opened. `forcedScale` is --scale N.
std::unique_ptr<HostBackend> CreateSdlBackend(std::optional<int> forcedScale);

}  // namespace host
