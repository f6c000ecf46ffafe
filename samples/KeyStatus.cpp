#include "samples/KeyStatus.h"

#include <cstdio>
#include <cstring>

TKeyStatus::TKeyStatus(TWindow* parent) : TWindow(parent, "") {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_BORDER;
}

LPCSTR TKeyStatus::GetClassName() {
  return "NuvwSampleStatus";
}

void TKeyStatus::GetWindowClass(WNDCLASS& wc) {
  TWindow::GetWindowClass(wc);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
}

void TKeyStatus::Record(UINT message, WPARAM wParam) {
  const char* name = message == WM_CHAR         ? "CHAR"
                     : message == WM_SYSKEYDOWN ? "SYSKEYDOWN"
                                                : "KEYDOWN";
  char text[32];
  std::snprintf(text, sizeof text, "%s %02X", name, static_cast<unsigned>(wParam & 0xFF));
  entries_.emplace_back(text);
  if (entries_.size() > kKept) entries_.pop_front();
  if (HWindow != nullptr) InvalidateRect(HWindow, nullptr, TRUE);
}

void TKeyStatus::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  RECT rc{};
  GetClientRect(HWindow, &rc);
  int x = 4;
  int y = 1;
  for (const std::string& entry : entries_) {
    int len = static_cast<int>(entry.size());
    DWORD extent = GetTextExtent(dc, entry.c_str(), len);
    if (x > 4 && x + LOWORD(extent) > rc.right) {
      x = 4;
      y += HIWORD(extent);
    }
    TextOut(dc, x, y, entry.c_str(), len);
    x += LOWORD(extent) + 16;
  }
  SelectObject(dc, oldFont);
}
