#include "platform/host/SdlXdnd.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace host {

std::unique_ptr<XdndDropSource> OpenXdndForSdlWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return nullptr;
  return XdndDropSource::Open(DisplayString(info.info.x11.display), info.info.x11.window);
}

}  // namespace host
