// The common ground of the frame's panes: a child window of the frame that is moved, shown and
// hidden by the frame's layout and draws with the display font.
#pragma once

#include "platform/owl/TWindow.h"

class FrameServices;

class TPane : public TWindow {
 public:
  TPane(TWindow* frame, DWORD style);

  void SetDisplayFont(HFONT font) { m_font = font; }
  HFONT DisplayFont() const { return m_font; }
  HWND FrameWindow() const { return m_frame; }
  // The frame's services when the parent is the main frame, else null (a pane under test).
  FrameServices* Services() const { return m_services; }

 protected:
  HFONT m_font = nullptr;
  HWND m_frame = nullptr;  // known once the frame's window exists
  FrameServices* m_services = nullptr;
  void SetupWindow() override;
};
