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
  int x = 4;
  for (const std::string& entry : entries_) {
    int len = static_cast<int>(entry.size());
    TextOut(dc, x, 1, entry.c_str(), len);
    x += LOWORD(GetTextExtent(dc, entry.c_str(), len)) + 16;
  }
  SelectObject(dc, oldFont);
}
