// What every control needs: its state object kept on the window, notifications to the
// parent, the font it draws with and the colours its parent chooses.
#pragma once

#include <string>

#include "platform/win/base/Sjis.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/gdi/WinGdi.h"
#include "platform/win/user/MouseWheel.h"
#include "platform/win/user/WinUser.h"

namespace win::ctl {

// A control's state lives in a window property, so that ObjectWindows wrappers keep
// GWL_USERDATA for themselves and superclasses share the window procedure.
inline constexpr const char* kStateProp = "NuvwControlState";

template <typename T>
T* StateOf(HWND hwnd) {
  return static_cast<T*>(GetProp(hwnd, kStateProp));
}

// Creates the state at WM_NCCREATE and deletes it at WM_NCDESTROY.
template <typename T>
T* AttachState(HWND hwnd) {
  auto* state = new T();
  SetProp(hwnd, kStateProp, state);
  return state;
}
template <typename T>
void DetachState(HWND hwnd) {
  delete static_cast<T*>(RemoveProp(hwnd, kStateProp));
}

// WM_COMMAND to the parent: MAKEWPARAM(id, code), lParam the control.
void NotifyParent(HWND control, int code);
// As NotifyParent, to an explicit window (a combo box's list notifies its combo box).
void NotifyWindow(HWND target, HWND control, int code);

int ControlId(HWND control);
DWORD StyleOf(HWND control);

// The font a control draws with: the one WM_SETFONT gave, else the system font.
HFONT FontOrSystem(HFONT font);

// Asks the parent for the background brush with `ctlColorMessage` (WM_CTLCOLORxxx); the
// parent may set text and background colours on `dc`. Without an answer the control's
// defaults apply: `defaultBackground` (a COLOR_ index) and the window-text colour.
HBRUSH PrepareColors(HWND control, HDC dc, UINT ctlColorMessage, int defaultBackground);

// The window text (Shift-JIS).
std::string WindowTextOf(HWND hwnd);

// Whether the window and its parents are shown (drawing through GetDC is worth it).
bool IsDrawable(HWND hwnd);

}  // namespace win::ctl
