// Window text, window longs, properties and the relations between windows.
#include <algorithm>
#include <cstring>

#include "platform/win/base/Sjis.h"
#include "platform/win/user/Backend.h"
#include "platform/win/user/FocusState.h"
#include "platform/win/user/Painting.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/Window.h"
#include "platform/win/user/WindowClass.h"
#include "platform/win/user/WindowSystemInternal.h"

namespace win {
namespace {

// Property names are atoms: compared without regard to case; numbers stand for themselves.
std::string PropKey(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
  return AnsiUpperString(name);
}

template <typename T>
T ReadExtra(const Window& w, int index) {
  T value{};
  if (index < 0 || static_cast<size_t>(index) + sizeof(T) > w.extra.size()) return value;
  std::memcpy(&value, w.extra.data() + index, sizeof(T));
  return value;
}

template <typename T>
T WriteExtra(Window& w, int index, T value) {
  T old = ReadExtra<T>(w, index);
  if (index < 0 || static_cast<size_t>(index) + sizeof(T) > w.extra.size()) return old;
  std::memcpy(w.extra.data() + index, &value, sizeof(T));
  return old;
}

// Styles that change the non-client area take effect at once.
void ApplyStyle(Window& w, DWORD style) {
  constexpr DWORD kFrameBits =
      WS_CAPTION | WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_VSCROLL | WS_HSCROLL;
  bool wasVisible = w.Visible();
  DWORD changed = (w.style ^ style) & kFrameBits;
  w.style = style;
  if (changed) {
    LayoutWindow(w);
    InvalidateClientArea(w, {0, 0, w.ClientWidth(), w.ClientHeight()}, true);
  }
  if (wasVisible != w.Visible()) MarkScreenDirty(WindowRectOnScreen(w), false);
}

std::vector<HWND>* Siblings(const Window& w) {
  if (w.IsChild()) {
    Window* p = FindWindowData(w.parent);
    return p ? &p->children : nullptr;
  }
  return &TopLevelWindows();
}

BOOL EnumDescendants(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  Window* w = FindWindowData(parent);
  if (!w) return TRUE;
  for (HWND c : std::vector<HWND>(w->children)) {
    if (!IsWindow(c)) continue;
    if (!proc(c, lParam)) return FALSE;
    if (!EnumDescendants(c, proc, lParam)) return FALSE;
  }
  return TRUE;
}

}  // namespace

}  // namespace win

using win::Window;

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
  Window* w = win::FindWindowData(hwnd);
  if (!w || !w->cls || !buffer || size <= 0) return 0;
  lstrcpyn(buffer, w->cls->name.c_str(), size);
  return lstrlen(buffer);
}

LPARAM GetWindowLongPtr(HWND hwnd, int index) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC:
      return reinterpret_cast<LPARAM>(w->proc);
    case GWL_HINSTANCE:
      return reinterpret_cast<LPARAM>(w->instance);
    case GWL_HWNDPARENT:
      return reinterpret_cast<LPARAM>(w->IsChild() ? w->parent : w->owner);
    case GWL_STYLE:
      return static_cast<LPARAM>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE:
      return static_cast<LPARAM>(static_cast<LONG>(w->exStyle));
    case GWL_USERDATA:
      return w->userData;
    case GWL_ID:
      return w->id;
    default:
      return win::ReadExtra<LPARAM>(*w, index);
  }
}

LPARAM SetWindowLongPtr(HWND hwnd, int index, LPARAM value) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return 0;
  LPARAM old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWL_WNDPROC:
      w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWL_HINSTANCE:
      w->instance = reinterpret_cast<HINSTANCE>(value);
      break;
    case GWL_HWNDPARENT:
      if (!w->IsChild()) w->owner = reinterpret_cast<HWND>(value);
      break;
    case GWL_STYLE:
      win::ApplyStyle(*w, static_cast<DWORD>(value));
      break;
    case GWL_EXSTYLE:
      w->exStyle = static_cast<DWORD>(value);
      break;
    case GWL_USERDATA:
      w->userData = value;
      break;
    case GWL_ID:
      w->id = static_cast<int>(value);
      break;
    default:
      return win::WriteExtra<LPARAM>(*w, index, value);
  }
  return old;
}

LONG GetWindowLong(HWND hwnd, int index) {
  if (index >= 0) {
    Window* w = win::FindWindowData(hwnd);
    return w ? win::ReadExtra<LONG>(*w, index) : 0;
  }
  return static_cast<LONG>(GetWindowLongPtr(hwnd, index));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  if (index >= 0) {
    Window* w = win::FindWindowData(hwnd);
    return w ? win::WriteExtra<LONG>(*w, index, value) : 0;
  }
  if (index == GWL_STYLE || index == GWL_EXSTYLE) {
    return static_cast<LONG>(
        SetWindowLongPtr(hwnd, index, static_cast<LPARAM>(static_cast<DWORD>(value))));
  }
  return static_cast<LONG>(SetWindowLongPtr(hwnd, index, value));
}

WORD GetWindowWord(HWND hwnd, int index) {
  if (index == GWL_ID) return static_cast<WORD>(GetDlgCtrlID(hwnd));
  Window* w = win::FindWindowData(hwnd);
  return w ? win::ReadExtra<WORD>(*w, index) : 0;
}

BOOL SetProp(HWND hwnd, LPCSTR name, void* data) {
  Window* w = win::FindWindowData(hwnd);
  if (!w || !name) return FALSE;
  w->props[win::PropKey(name)] = data;
  return TRUE;
}

void* GetProp(HWND hwnd, LPCSTR name) {
  Window* w = win::FindWindowData(hwnd);
  if (!w || !name) return nullptr;
  auto it = w->props.find(win::PropKey(name));
  return it == w->props.end() ? nullptr : it->second;
}

void* RemoveProp(HWND hwnd, LPCSTR name) {
  Window* w = win::FindWindowData(hwnd);
  if (!w || !name) return nullptr;
  auto it = w->props.find(win::PropKey(name));
  if (it == w->props.end()) return nullptr;
  void* data = it->second;
  w->props.erase(it);
  return data;
}

HWND GetParent(HWND hwnd) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return nullptr;
  return w->IsChild() ? w->parent : w->owner;
}

HWND SetParent(HWND child, HWND parent) {
  Window* w = win::FindWindowData(child);
  Window* p = win::FindWindowData(parent);
  if (!w || !p || !w->IsChild() || IsChild(child, parent) || child == parent) return nullptr;
  HWND old = w->parent;
  if (Window* op = win::FindWindowData(old)) std::erase(op->children, child);
  w->parent = parent;
  p->children.insert(p->children.begin(), child);
  win::MarkWholeScreenDirty();
  return old;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return nullptr;
  if (relation == GW_OWNER) return w->IsChild() ? nullptr : w->owner;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  std::vector<HWND>* list = win::Siblings(*w);
  if (!list || list->empty()) return nullptr;
  auto it = std::find(list->begin(), list->end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST:
      return list->front();
    case GW_HWNDLAST:
      return list->back();
    case GW_HWNDNEXT:
      return (it == list->end() || it + 1 == list->end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return (it == list->end() || it == list->begin()) ? nullptr : *(it - 1);
    default:
      return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd || hwnd == win::DesktopHandle()) {
    auto& tops = win::TopLevelWindows();
    return tops.empty() ? nullptr : tops.front();
  }
  return GetWindow(hwnd, GW_CHILD);
}

HWND GetDesktopWindow() {
  return win::DesktopHandle();
}

BOOL IsChild(HWND parent, HWND hwnd) {
  Window* w = win::FindWindowData(hwnd);
  while (w && w->IsChild()) {
    if (w->parent == parent) return TRUE;
    w = win::FindWindowData(w->parent);
  }
  return FALSE;
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = win::FindWindowData(hwnd);
  return w && w->IsChild() ? w->id : 0;
}

HWND GetDlgItem(HWND dialog, int id) {
  Window* w = win::FindWindowData(dialog);
  if (!w) return nullptr;
  for (HWND c : w->children) {
    Window* cw = win::FindWindowData(c);
    if (cw && cw->id == id) return c;
  }
  return nullptr;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  if (!proc) return FALSE;
  return win::EnumDescendants(parent, proc, lParam);
}

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE
                                                                                      : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
  if (!buffer || size <= 0 || !IsWindow(hwnd)) return 0;
  buffer[0] = 0;
  return static_cast<int>(
      SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}
