#include "platform/win/controls/ControlSupport.h"

namespace win::ctl {

void NotifyWindow(HWND target, HWND control, int code) {
  if (!target) return;
  SendMessage(target, WM_COMMAND,
              MAKEWPARAM(static_cast<WORD>(ControlId(control)), static_cast<WORD>(code)),
              reinterpret_cast<LPARAM>(control));
}

void NotifyParent(HWND control, int code) {
  NotifyWindow(GetParent(control), control, code);
}

int ControlId(HWND control) {
  return GetDlgCtrlID(control);
}

DWORD StyleOf(HWND control) {
  return static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
}

HFONT FontOrSystem(HFONT font) {
  return font ? font : static_cast<HFONT>(static_cast<void*>(GetStockObject(SYSTEM_FONT)));
}

HBRUSH PrepareColors(HWND control, HDC dc, UINT ctlColorMessage, int defaultBackground) {
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(defaultBackground));
  SetBkMode(dc, OPAQUE);
  HWND parent = GetParent(control);
  if (parent) {
    LRESULT answer = SendMessage(parent, ctlColorMessage, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(control));
    if (answer != 0) return reinterpret_cast<HBRUSH>(answer);
  }
  return GetSysColorBrush(defaultBackground);
}

std::string WindowTextOf(HWND hwnd) {
  std::string text(static_cast<size_t>(GetWindowTextLength(hwnd)) + 1, '\0');
  int n = GetWindowText(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return text;
}

bool IsDrawable(HWND hwnd) {
  return IsWindowVisible(hwnd) != FALSE;
}

}  // namespace win::ctl
