// One WM_PAINT of a control: BeginPaint with the control's font selected, and EndPaint (font
// restored) when the session ends.
#pragma once

#include "platform/win/base/Sjis.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/gdi/WinGdi.h"
#include "platform/win/user/MouseWheel.h"
#include "platform/win/user/WinUser.h"

namespace win::ctl {

class PaintSession {
 public:
  PaintSession(HWND hwnd, HFONT font);
  ~PaintSession();
  PaintSession(const PaintSession&) = delete;
  PaintSession& operator=(const PaintSession&) = delete;

  explicit operator bool() const { return m_dc != nullptr; }
  HDC Dc() const { return m_dc; }
  const RECT& Client() const { return m_client; }

  // Fills the client area with the brush the parent chooses (`ctlColorMessage`, default
  // the window colour), makes text grey when the control is disabled and drawn without
  // background. Returns the brush.
  HBRUSH FillBackground(UINT ctlColorMessage);

 private:
  HWND m_hwnd;
  PAINTSTRUCT m_ps{};
  HDC m_dc = nullptr;
  HGDIOBJ m_oldFont = nullptr;
  RECT m_client{0, 0, 0, 0};
};

}  // namespace win::ctl
