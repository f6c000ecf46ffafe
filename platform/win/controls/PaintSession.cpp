#include "platform/win/controls/PaintSession.h"

#include "platform/win/controls/ControlSupport.h"

namespace win::ctl {

PaintSession::PaintSession(HWND hwnd, HFONT font) : m_hwnd(hwnd) {
  m_dc = BeginPaint(hwnd, &m_ps);
  if (!m_dc) return;
  m_oldFont = SelectObject(m_dc, reinterpret_cast<HGDIOBJ>(FontOrSystem(font)));
  GetClientRect(hwnd, &m_client);
}

PaintSession::~PaintSession() {
  if (!m_dc) return;
  SelectObject(m_dc, m_oldFont);
  EndPaint(m_hwnd, &m_ps);
}

HBRUSH PaintSession::FillBackground(UINT ctlColorMessage) {
  HBRUSH background = PrepareColors(m_hwnd, m_dc, ctlColorMessage, COLOR_WINDOW);
  FillRect(m_dc, &m_client, background);
  if (!IsWindowEnabled(m_hwnd)) SetTextColor(m_dc, GetSysColor(COLOR_GRAYTEXT));
  SetBkMode(m_dc, TRANSPARENT);
  return background;
}

}  // namespace win::ctl
