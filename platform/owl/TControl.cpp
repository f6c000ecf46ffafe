#include "platform/owl/TControl.h"

#include "platform/owl/TApplication.h"

NUVW_RESPONSE_TABLE(TControl, TWindow)
ON_MESSAGE(WM_DRAWITEM, WMDrawItem), NUVW_END_RESPONSE_TABLE

    TControl::TControl(TWindow* parent, int id, LPCSTR title, int x, int y, int w, int h)
    : TWindow(parent, title) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  Attr.Id = id;
}

TControl::TControl(TWindow* parent, int resourceId) : TWindow(parent, nullptr) {
  Attr.Id = resourceId;
  fromResource_ = true;
}

BOOL TControl::Create() {
  if (!fromResource_) return TWindow::Create();
  if (HWindow != nullptr) return TRUE;
  HWND hwnd = Parent != nullptr && Parent->HWindow != nullptr ? GetDlgItem(Parent->HWindow, Attr.Id)
                                                              : nullptr;
  if (hwnd == nullptr || !AttachHandle(hwnd)) {
    Status = EM_INVALIDWINDOW;
    return FALSE;
  }
  SetupWindow();
  return TRUE;
}

void TControl::GetWindowClass(WNDCLASS& wc) {
  WNDCLASS base{};
  GetClassInfo(nullptr, BaseClassName(), &base);
  TApplication* app = GetApplication();
  wc = base;
  wc.hInstance = app != nullptr ? app->hInstance : nullptr;
  wc.lpszClassName = GetClassName();
}

void TControl::WMDrawItem(TMessage& msg) {
  auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  if (item == nullptr) return;
  DrawItem(*item);
  msg.Result = TRUE;
}

void TControl::DrawItem(DRAWITEMSTRUCT& item) {
  switch (item.itemAction) {
    case ODA_DRAWENTIRE:
      ODADrawEntire(item);
      break;
    case ODA_FOCUS:
      ODAFocus(item);
      break;
    case ODA_SELECT:
      ODASelect(item);
      break;
    default:
      break;
  }
}

void TControl::ODADrawEntire(DRAWITEMSTRUCT&) {}
void TControl::ODAFocus(DRAWITEMSTRUCT& item) {
  ODADrawEntire(item);
}
void TControl::ODASelect(DRAWITEMSTRUCT& item) {
  ODADrawEntire(item);
}
