// Moving a popup or dialog by dragging its caption bar: the window follows the mouse until
// the button is released.
#pragma once

#include "platform/win/user/WinUser.h"

namespace win {

void BeginCaptionDrag(HWND hwnd, POINT screenPt);
// While dragging, the mouse goes here instead of to any window; true when consumed.
bool CaptionDragMouse(UINT msg, POINT screenPt);
bool CaptionDragActive();
void CancelCaptionDrag(HWND hwnd);

}  // namespace win
