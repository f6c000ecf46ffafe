#include "platform/win/user/Composition.h"

#include "platform/win/base/Cp932.h"
#include "platform/win/user/WinUser.h"

namespace win {

namespace {

struct State {
  std::string text;  // Shift-JIS
  size_t cursor = 0;
  HWND caretWindow = nullptr;
  RECT caret{0, 0, 0, 0};
};
State g_state;

size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

void SetComposition(std::string_view utf8, int cursorChars) {
  std::string text;
  size_t cursor = 0;
  int chars = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = std::min(Utf8Length(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    if (std::optional<std::string> sjis = Utf8ToCp932(utf8.substr(i, n), true)) text += *sjis;
    i += n;
    if (++chars == cursorChars) cursor = text.size();
  }
  if (cursorChars < 0 || chars < cursorChars) cursor = text.size();
  if (text == g_state.text && cursor == g_state.cursor) return;
  g_state.text = std::move(text);
  g_state.cursor = cursor;
  if (HWND focus = GetFocus()) InvalidateRect(focus, nullptr, FALSE);
}

const std::string& CompositionText() {
  return g_state.text;
}

size_t CompositionCursor() {
  return g_state.cursor;
}

void NoteCaret(HWND hwnd, const RECT& client) {
  g_state.caretWindow = hwnd;
  g_state.caret = client;
}

void ForgetCaret(HWND hwnd) {
  if (g_state.caretWindow == hwnd) g_state.caretWindow = nullptr;
}

bool TextInputRect(RECT* screen) {
  HWND hwnd = g_state.caretWindow;
  if (!hwnd || !IsWindow(hwnd) || GetFocus() != hwnd) return false;
  POINT a{g_state.caret.left, g_state.caret.top}, b{g_state.caret.right, g_state.caret.bottom};
  ClientToScreen(hwnd, &a);
  ClientToScreen(hwnd, &b);
  *screen = RECT{a.x, a.y, b.x, b.y};
  return true;
}

void ResetComposition() {
  g_state = State{};
}

}  // namespace win
