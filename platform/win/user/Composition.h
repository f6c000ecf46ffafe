// Japanese input through the desktop's input method: the text being composed is shown at the
// caret of the focused edit, which draws it there, and the host's candidate window is placed
// next to the caret. Committed text arrives as typed text (WM_CHAR pairs), as ever.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/base/WinTypes.h"

namespace win {

// The composition as the input method reports it (UTF-8; empty when it ends), with its cursor
// in characters. The focus window is repainted to show it.
void SetComposition(std::string_view utf8, int cursorChars);
// The text in Shift-JIS (characters CP932 lacks left out) and the cursor as a byte offset.
const std::string& CompositionText();
size_t CompositionCursor();

// The edit that has the focus reports its caret (client coordinates) whenever it draws it,
// and forgets it when it loses the focus.
void NoteCaret(HWND hwnd, const RECT& client);
void ForgetCaret(HWND hwnd);
// Where the host's text-input rectangle goes: the caret in screen coordinates; false when no
// edit has the focus.
bool TextInputRect(RECT* screen);

void ResetComposition();

}  // namespace win
