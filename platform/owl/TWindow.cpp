#include "platform/owl/TWindow.h"

#include <algorithm>

#include "platform/owl/DeferredDelete.h"
#include "platform/owl/TApplication.h"
#include "platform/owl/TScroller.h"
#include "platform/win/menu/WinMenu.h"

TWindow::TWindow(TWindow* parent, LPCSTR title) : Parent(parent), Title(title ? title : "") {
  if (parent != nullptr) {
    Attr.Style = WS_CHILD | WS_VISIBLE;
    autoCreate_ = true;
    parent->AddChild(this);
  } else {
    Attr.Style = WS_OVERLAPPEDWINDOW;
    Attr.X = Attr.Y = Attr.W = Attr.H = CW_USEDEFAULT;
  }
}

TWindow::~TWindow() {
  owl::ForgetPendingDelete(this);
  if (HWindow != nullptr) Destroy();
  while (!children_.empty()) delete children_.back();
  if (Parent != nullptr) Parent->RemoveChild(this);
  delete Scroller;
  TApplication* app = GetApplication();
  if (app != nullptr && app->MainWindow == this) app->MainWindow = nullptr;
}

// ---- Creation

LPCSTR TWindow::GetClassName() {
  return "NuvwWindow";
}

void TWindow::GetWindowClass(WNDCLASS& wc) {
  TApplication* app = GetApplication();
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = &TWindow::StdWndProc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = app != nullptr ? app->hInstance : nullptr;
  wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = GetClassName();
}

BOOL TWindow::Register() {
  TApplication* app = GetApplication();
  HINSTANCE instance = app != nullptr ? app->hInstance : nullptr;
  WNDCLASS wc{};
  if (GetClassInfo(instance, GetClassName(), &wc)) return TRUE;
  wc = WNDCLASS{};
  GetWindowClass(wc);
  return RegisterClass(&wc) != 0;
}

HMENU TWindow::LoadAssignedMenu() const {
  if (Attr.Menu != 0) {
    TApplication* app = GetApplication();
    return LoadMenu(app != nullptr ? app->hInstance : nullptr,
                    MAKEINTRESOURCE(static_cast<WORD>(Attr.Menu)));
  }
  return nullptr;
}

BOOL TWindow::AssignMenu(int menuId) {
  Attr.Menu = menuId;
  if (HWindow != nullptr && (GetWindowLong(HWindow, GWL_STYLE) & WS_CHILD) == 0) {
    HMENU old = GetMenu(HWindow);
    HMENU menu = LoadAssignedMenu();
    if (menu == nullptr && menuId != 0) return FALSE;
    SetMenu(HWindow, menu);
    if (old != nullptr) DestroyMenu(old);
  }
  return TRUE;
}

BOOL TWindow::Create() {
  if (HWindow != nullptr) return TRUE;
  if (!Register()) {
    Status = EM_INVALIDWINDOW;
    return FALSE;
  }
  TApplication* app = GetApplication();
  bool child = (Attr.Style & WS_CHILD) != 0;
  HMENU menuOrId =
      child ? reinterpret_cast<HMENU>(static_cast<uintptr_t>(Attr.Id)) : LoadAssignedMenu();
  HWND parentWnd = Parent != nullptr ? Parent->HWindow : nullptr;
  HWND hwnd = CreateAttached(parentWnd, menuOrId, app != nullptr ? app->hInstance : nullptr);
  if (hwnd == nullptr) {
    if (!child && menuOrId != nullptr) DestroyMenu(menuOrId);
    Status = EM_INVALIDWINDOW;
    return FALSE;
  }
  if (HWindow == nullptr) {
    // A foreign class (a control): its procedure saw WM_CREATE, so subclass it now.
    AttachHandle(hwnd);
    SetupWindow();
  }
  return TRUE;
}

void TWindow::SetupWindow() {
  if (Scroller != nullptr) {
    Scroller->SetPageSize();
    Scroller->SetSBarRange();
  }
  CreateChildren();
}

BOOL TWindow::CreateChildren() {
  BOOL ok = TRUE;
  // Copy: a child's SetupWindow may add children of its own to this list's owner.
  std::vector<TWindow*> snapshot = children_;
  for (TWindow* child : snapshot) {
    if (child->autoCreate_ && child->HWindow == nullptr && !child->Create()) ok = FALSE;
  }
  return ok;
}

// ---- Closing

BOOL TWindow::CanClose() {
  for (TWindow* child : children_) {
    if (child->HWindow != nullptr && !child->CanClose()) return FALSE;
  }
  return TRUE;
}

void TWindow::CloseWindow() {
  if (IsMainWindow()) {
    if (GetApplication()->CanClose()) ShutDownWindow();
  } else if (CanClose()) {
    ShutDownWindow();
  }
}

void TWindow::ShutDownWindow() {
  Destroy();
  owl::DeleteWhenNoHandlerRuns(this);
}

void TWindow::Destroy() {
  if (HWindow == nullptr) return;
  DestroyWindow(HWindow);
  if (HWindow != nullptr) Detach();  // the window system did not report its end
}

// ---- Painting, showing, moving

void TWindow::Paint(HDC, BOOL, PAINTSTRUCT&) {}

void TWindow::Show(int showCmd) {
  if (HWindow != nullptr) ShowWindow(HWindow, showCmd);
}

BOOL TWindow::MoveWindow(int x, int y, int w, int h, BOOL repaint) {
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  return HWindow != nullptr && ::MoveWindow(HWindow, x, y, w, h, repaint);
}

void TWindow::SetCaption(LPCSTR title) {
  Title = title != nullptr ? title : "";
  if (HWindow != nullptr) SetWindowText(HWindow, Title.c_str());
}

// ---- Children

TWindow* TWindow::ChildWithId(int id) const {
  for (TWindow* child : children_) {
    if (child->Attr.Id == id) return child;
  }
  return nullptr;
}

bool TWindow::IsMainWindow() const {
  TApplication* app = GetApplication();
  return app != nullptr && app->MainWindow == this;
}

TApplication* TWindow::GetApplication() const {
  return GetApplicationObject();
}

void TWindow::AddChild(TWindow* child) {
  children_.push_back(child);
}

void TWindow::RemoveChild(TWindow* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}
