// The test's X server, opened again for a few seconds when it does not answer at once: on a
// loaded machine a new Xvfb may still be setting up its socket.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

inline Display* OpenDisplayPatiently() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (Display* d = XOpenDisplay(nullptr)) return d;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return nullptr;
}
