// What the window system needs from the host (platform/host implements it: headless or SDL2).
// The window system owns the windows and composes the screen; the backend shows the screen,
// keeps the clock and feeds host input in through Input.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/Surface.h"

namespace win {

class Backend {
 public:
  virtual ~Backend() = default;

  // Milliseconds since start: real time for SDL2, the virtual clock for headless.
  virtual uint32_t Now() = 0;

  // Called by GetMessage/WaitMessage when nothing is queued, no paint is pending and no
  // timer is due. Blocks until host input arrives (fed in through Input.h) or the clock
  // reaches `nextTimerDue` (absent: no timer). The headless backend advances its virtual
  // clock here and runs automation script commands when the program is idle.
  virtual void WaitForEvents(std::optional<uint32_t> nextTimerDue) = 0;

  // Takes pending host input without blocking (PeekMessage calls it).
  virtual void PollEvents() = 0;

  // The composed screen changed inside `dirty` (screen coordinates); show it. Direct drawing
  // through GetDC calls this too, so that it is visible at once.
  virtual void Present(const gdi::Surface& screen, const RECT& dirty) = 0;

  // Screen size in pixels (headless: 1024 x 768; SDL2: the desktop work area).
  virtual SIZE ScreenSize() = 0;

  // The frame (the first top-level overlapped window) is the host window on SDL2.
  virtual void FrameCaptionChanged(const std::string& sjisCaption) = 0;
  virtual void FrameShow(int showCmd) = 0;
  virtual void FrameMoved(const RECT& screenRect) = 0;

  // Mouse cursor shape: one of the IDC_ numbers, or a resource cursor's id (its pixels are
  // CursorImageOf(GetCursor())); 0 hides the cursor.
  virtual void SetCursorShape(int idcNumber) = 0;

  // Clipboard text as CP932 (the backend converts to and from the host's UTF-8).
  virtual void SetClipboardText(const std::string& sjis) = 0;
  virtual std::string GetClipboardText() = 0;
};

// The backend in use; set once at start-up before any window is created.
void SetBackend(Backend* backend);
Backend* GetBackend();

}  // namespace win
