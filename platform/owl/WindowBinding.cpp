// How a window object and its HWND find each other: a window property names the object, and
// the object being created is picked up by the first message its new window receives.
#include "platform/owl/TWindow.h"

namespace {

constexpr char kObjectProp[] = "NuvwOwlObject";

// The object whose CreateWindowEx is running. Creation is nested (SetupWindow creates the
// children while the parent handles WM_CREATE), so Create saves and restores it.
TWindow* g_creating = nullptr;

LPARAM ProcValue(WNDPROC proc) {
  return reinterpret_cast<LPARAM>(proc);
}

}  // namespace

HWND TWindow::CreateAttached(HWND parentWnd, HMENU menuOrId, HINSTANCE instance) {
  TWindow* outer = g_creating;
  g_creating = this;
  HWND hwnd = CreateWindowEx(Attr.ExStyle, GetClassName(), Title.c_str(), Attr.Style, Attr.X,
                             Attr.Y, Attr.W, Attr.H, parentWnd, menuOrId, instance, Attr.Param);
  g_creating = outer;
  return hwnd;
}

TWindow* TWindow::FromHandle(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  return static_cast<TWindow*>(GetProp(hwnd, kObjectProp));
}

LRESULT TWindow::StdWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWindow* window = FromHandle(hwnd);
  if (window == nullptr && g_creating != nullptr && g_creating->HWindow == nullptr) {
    window = g_creating;
    g_creating = nullptr;
    window->Attach(hwnd);
  }
  if (window == nullptr) return DefWindowProc(hwnd, msg, wParam, lParam);
  return window->Dispatch(msg, wParam, lParam);
}

void TWindow::Attach(HWND hwnd) {
  HWindow = hwnd;
  SetProp(hwnd, kObjectProp, this);
}

BOOL TWindow::AttachHandle(HWND hwnd) {
  if (hwnd == nullptr || !IsWindow(hwnd) || FromHandle(hwnd) != nullptr) return FALSE;
  auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtr(hwnd, GWL_WNDPROC));
  if (current != &TWindow::StdWndProc) {
    DefaultProc = current;
    SetWindowLongPtr(hwnd, GWL_WNDPROC, ProcValue(&TWindow::StdWndProc));
    subclassed_ = true;
  }
  Attach(hwnd);
  return TRUE;
}

void TWindow::Detach() {
  if (HWindow == nullptr) return;
  RemoveProp(HWindow, kObjectProp);
  if (subclassed_ && IsWindow(HWindow)) {
    SetWindowLongPtr(HWindow, GWL_WNDPROC, ProcValue(DefaultProc));
  }
  subclassed_ = false;
  DefaultProc = nullptr;
  HWindow = nullptr;
}
