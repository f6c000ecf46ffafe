// The classic drawing of control parts: push button faces, check squares, radio circles,
// arrow buttons and thumbs, in the system colours.
#pragma once

#include "platform/win/base/Sjis.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/gdi/WinGdi.h"
#include "platform/win/user/MouseWheel.h"
#include "platform/win/user/WinUser.h"

namespace win::ctl {

void FillSysColor(HDC dc, const RECT& rect, int colorIndex);
void FillColor(HDC dc, const RECT& rect, COLORREF color);
// A 1-pixel frame inside `rect`.
void FrameColor(HDC dc, const RECT& rect, COLORREF color);

// Black frame with cut corners, the default button's second frame, the raised or pressed
// face. Returns the face area where the label goes.
RECT DrawPushButton(HDC dc, const RECT& rect, bool pressed, bool isDefault);

// A raised (or pressed) grey face with highlight and shadow inside `rect`, no frame.
void DrawRaisedFace(HDC dc, const RECT& rect, bool pressed);

inline constexpr int kCheckBoxSize = 13;
inline constexpr int kRadioSize = 12;
// state: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
void DrawCheckSquare(HDC dc, int x, int y, int state, bool pressed);
void DrawRadioCircle(HDC dc, int x, int y, bool checked, bool pressed);

enum class Arrow { Up, Down, Left, Right };
// A solid triangle centred on (cx, cy).
void DrawArrowGlyph(HDC dc, int cx, int cy, Arrow direction, COLORREF color);
// A scroll bar or combo box button: raised face with an arrow (the combo's has a bar under it).
void DrawArrowButton(HDC dc, const RECT& rect, Arrow direction, bool pressed, bool comboBar);

}  // namespace win::ctl
