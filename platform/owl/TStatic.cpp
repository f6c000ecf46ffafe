#include "platform/owl/TStatic.h"

TStatic::TStatic(TWindow* parent, int id, LPCSTR title, int x, int y, int w, int h, WORD textLen)
    : TControl(parent, id, title, x, y, w, h), TextLen(textLen) {
  Attr.Style = (Attr.Style & ~WS_TABSTOP) | SS_LEFT;
}

TStatic::TStatic(TWindow* parent, int resourceId, WORD textLen)
    : TControl(parent, resourceId), TextLen(textLen) {}

int TStatic::GetText(LPSTR buffer, int size) {
  if (HWindow == nullptr || buffer == nullptr || size <= 0) return 0;
  return GetWindowText(HWindow, buffer, size);
}

std::string TStatic::GetText() {
  std::string text(static_cast<size_t>(GetTextLen()) + 1, '\0');
  int n = GetText(text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(n > 0 ? n : 0));
  return text;
}

void TStatic::SetText(LPCSTR text) {
  if (HWindow != nullptr) SetWindowText(HWindow, text ? text : "");
}

int TStatic::GetTextLen() {
  return HWindow != nullptr ? GetWindowTextLength(HWindow) : 0;
}
