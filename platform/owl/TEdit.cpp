#include "platform/owl/TEdit.h"

#include <cstring>

TEdit::TEdit(TWindow* parent, int id, LPCSTR text, int x, int y, int w, int h, WORD textLen,
             BOOL multiline)
    : TStatic(parent, id, text, x, y, w, h, textLen) {
  Attr.Style = (Attr.Style & ~SS_TYPEMASK) | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
  if (multiline) Attr.Style |= ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL;
}

TEdit::TEdit(TWindow* parent, int resourceId, WORD textLen)
    : TStatic(parent, resourceId, textLen) {}

void TEdit::SetupWindow() {
  TStatic::SetupWindow();
  if (TextLen != 0) LimitText(TextLen - 1);
}

LRESULT TEdit::Send(UINT msg, WPARAM wParam, LPARAM lParam) {
  return HWindow != nullptr ? SendMessage(HWindow, msg, wParam, lParam) : 0;
}

int TEdit::GetLineLength(int lineNumber) {
  int index = lineNumber < 0 ? -1 : GetLineIndex(lineNumber);
  if (lineNumber >= 0 && index < 0) return 0;
  return static_cast<int>(Send(EM_LINELENGTH, static_cast<WPARAM>(index)));
}

BOOL TEdit::GetLine(LPSTR buffer, int size, int lineNumber) {
  if (buffer == nullptr || size <= 0) return FALSE;
  if (size < 2) {
    buffer[0] = '\0';
    return GetLineLength(lineNumber) == 0;
  }
  // EM_GETLINE reads the buffer's size from its first word.
  WORD room = static_cast<WORD>(size - 1);
  std::memcpy(buffer, &room, sizeof room);
  LRESULT n = Send(EM_GETLINE, static_cast<WPARAM>(lineNumber), reinterpret_cast<LPARAM>(buffer));
  buffer[n] = '\0';
  return n == GetLineLength(lineNumber);
}

void TEdit::GetSelection(int& start, int& end) {
  DWORD a = 0;
  DWORD b = 0;
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
  start = static_cast<int>(a);
  end = static_cast<int>(b);
}
