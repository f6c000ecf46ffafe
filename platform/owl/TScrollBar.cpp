#include "platform/owl/TScrollBar.h"

#include <algorithm>

TScrollBar::TScrollBar(TWindow* parent, int id, int x, int y, int w, int h, BOOL isHScrollBar)
    : TControl(parent, id, nullptr, x, y, w, h) {
  Attr.Style = (Attr.Style & ~WS_TABSTOP) | (isHScrollBar ? SBS_HORZ : SBS_VERT);
  if (isHScrollBar && h == 0) Attr.H = GetSystemMetrics(SM_CYHSCROLL);
  if (!isHScrollBar && w == 0) Attr.W = GetSystemMetrics(SM_CXVSCROLL);
}

TScrollBar::TScrollBar(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

void TScrollBar::SetupWindow() {
  TControl::SetupWindow();
  SetRange(0, 100);
}

void TScrollBar::GetRange(int& low, int& high) {
  low = high = 0;
  if (HWindow != nullptr) GetScrollRange(HWindow, SB_CTL, &low, &high);
}

void TScrollBar::SetRange(int low, int high) {
  if (HWindow != nullptr) SetScrollRange(HWindow, SB_CTL, low, high, TRUE);
}

int TScrollBar::GetPosition() {
  return HWindow != nullptr ? GetScrollPos(HWindow, SB_CTL) : 0;
}

void TScrollBar::SetPosition(int pos) {
  int low = 0;
  int high = 0;
  GetRange(low, high);
  pos = std::clamp(pos, std::min(low, high), std::max(low, high));
  if (HWindow != nullptr && pos != GetPosition()) SetScrollPos(HWindow, SB_CTL, pos, TRUE);
}

int TScrollBar::DeltaPos(int delta) {
  SetPosition(GetPosition() + delta);
  return GetPosition();
}

void TScrollBar::ScrollMessage(int code, int thumbPos) {
  int low = 0;
  int high = 0;
  GetRange(low, high);
  switch (code) {
    case SB_LINEUP:
      DeltaPos(-LineMagnitude);
      break;
    case SB_LINEDOWN:
      DeltaPos(LineMagnitude);
      break;
    case SB_PAGEUP:
      DeltaPos(-PageMagnitude);
      break;
    case SB_PAGEDOWN:
      DeltaPos(PageMagnitude);
      break;
    case SB_TOP:
      SetPosition(low);
      break;
    case SB_BOTTOM:
      SetPosition(high);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      SetPosition(thumbPos);
      break;
    default:
      break;
  }
}
