#include "platform/win/user/WindowClass.h"

#include <memory>
#include <vector>

#include "platform/win/base/Sjis.h"

namespace win {
namespace {

std::vector<std::unique_ptr<WindowClass>>& Classes() {
  static std::vector<std::unique_ptr<WindowClass>> classes;
  return classes;
}

ATOM g_nextAtom = 0xC000;  // where registered atoms start, as on Windows

WindowClass* FindMutable(LPCSTR name) {
  if (!name) return nullptr;
  for (auto& c : Classes()) {
    if (IS_INTRESOURCE(name)) {
      if (c->atom == reinterpret_cast<uintptr_t>(name)) return c.get();
    } else if (lstrcmpi(c->name.c_str(), name) == 0) {
      return c.get();
    }
  }
  return nullptr;
}

}  // namespace

const WindowClass* FindWindowClass(LPCSTR name) {
  return FindMutable(name);
}

void ResetWindowClasses() {
  Classes().clear();
}

HBRUSH ResolveBackgroundBrush(HBRUSH background) {
  auto value = reinterpret_cast<uintptr_t>(background);
  if (value >= 1 && value <= COLOR_COUNT) return GetSysColorBrush(static_cast<int>(value) - 1);
  return background;
}

}  // namespace win

using win::WindowClass;

ATOM RegisterClass(const WNDCLASS* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
  if (IS_INTRESOURCE(wc->lpszClassName) || win::FindMutable(wc->lpszClassName)) return 0;
  auto c = std::make_unique<WindowClass>();
  c->wc = *wc;
  c->name = wc->lpszClassName;
  if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) c->menuName = wc->lpszMenuName;
  c->wc.lpszClassName = c->name.c_str();
  if (!c->menuName.empty()) c->wc.lpszMenuName = c->menuName.c_str();
  c->atom = win::g_nextAtom++;
  ATOM atom = c->atom;
  win::Classes().push_back(std::move(c));
  return atom;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
  auto& classes = win::Classes();
  for (size_t i = 0; i < classes.size(); ++i) {
    if (classes[i].get() == win::FindMutable(className)) {
      if (classes[i]->windowCount > 0) return FALSE;
      classes.erase(classes.begin() + static_cast<ptrdiff_t>(i));
      return TRUE;
    }
  }
  return FALSE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* wc) {
  const WindowClass* c = win::FindWindowClass(className);
  if (!c || !wc) return FALSE;
  *wc = c->wc;
  return TRUE;
}
