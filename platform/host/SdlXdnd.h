// The drop source for an SDL window, when SDL shows it on an X11 display.
#pragma once

#include <memory>

#include "platform/host/XdndDropSource.h"

struct SDL_Window;

namespace host {

// Null on other displays (Wayland, offscreen, dummy) or when the display cannot be opened.
std::unique_ptr<XdndDropSource> OpenXdndForSdlWindow(SDL_Window* window);

}  // namespace host
