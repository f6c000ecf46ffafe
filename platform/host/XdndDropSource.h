// Dropping host files onto another X11 program as a drag source does on the desktop (XDND,
// type text/uri-list). It talks on a display connection of its own with a window of its own,
// so that the exchange owes nothing to how SDL handles the X events of its windows (SDL would
// take the target's replies and selection requests first); a drop blocks the program for at
// most the given time.
#pragma once

#include <memory>
#include <string>

namespace host {

class XdndDropSource {
 public:
  // Opens `displayName`; `hostWindow` (the X window of the host window) never counts as a
  // target. Null when the display cannot be opened.
  static std::unique_ptr<XdndDropSource> Open(const char* displayName, unsigned long hostWindow);
  virtual ~XdndDropSource() = default;

  // Where the pointer is on the root window.
  virtual bool PointerAt(int* x, int* y) = 0;
  // Whether the window under root point (x, y) speaks XDND.
  virtual bool AwareAt(int x, int y) = 0;
  // Offers `uriList` there and waits for the target to take it; false when it refused,
  // speaks no XDND, or did not finish within `timeoutMs`.
  virtual bool Drop(int x, int y, const std::string& uriList, int timeoutMs) = 0;
};

}  // namespace host
