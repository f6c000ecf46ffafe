// The common ground of the frame's panes: a child window of the frame that is moved, shown and
// hidden by the frame's layout and draws with the display font.
#pragma once

#include "platform/owl/TWindow.h"

class FrameServices;
class PaneDropHandler;

class TPane : public TWindow {
 public:
  TPane(TWindow* frame, DWORD style);

  void SetDisplayFont(HFONT font) { m_font = font; }
  HFONT DisplayFont() const { return m_font; }
  HWND FrameWindow() const { return m_frame; }
  // The frame's services when the parent is the main frame, else null (a pane under test).
  FrameServices* Services() const { return m_services; }
  // Drag-and-drop's handler of the pane's mouse and drops (null: the pane's own behaviour).
  void SetDropHandler(PaneDropHandler* handler) { m_dropHandler = handler; }
  PaneDropHandler* DropHandler() const { return m_dropHandler; }

 protected:
  HFONT m_font = nullptr;
  HWND m_frame = nullptr;  // known once the frame's window exists
  FrameServices* m_services = nullptr;
  PaneDropHandler* m_dropHandler = nullptr;
  void SetupWindow() override;
};
