// Pieces of the window system's start-up shared between its files.
#pragma once

#include "platform/win/user/WinUser.h"

namespace win {

// The desktop window: the screen's rectangle, never shown in the dump.
HWND DesktopHandle();
void CreateDesktopWindow();

// The frame's geometry changed because the host said so: do not tell the host back.
bool ChangeComesFromHost();
void SetChangeComesFromHost(bool fromHost);
// Marks the changes made while it lives as the host's; the previous state comes back after.
class HostChangeScope {
 public:
  HostChangeScope() : m_previous(ChangeComesFromHost()) { SetChangeComesFromHost(true); }
  ~HostChangeScope() { SetChangeComesFromHost(m_previous); }
  HostChangeScope(const HostChangeScope&) = delete;
  HostChangeScope& operator=(const HostChangeScope&) = delete;

 private:
  bool m_previous;
};

// Finds the window under a screen point with its WM_NCHITTEST answer (HTTRANSPARENT windows
// let the point through to what lies beneath).
HWND WindowAndHitAt(POINT screenPt, int* hit);

}  // namespace win
