#include "platform/win/user/WindowSystem.h"

#include <vector>

#include "platform/win/gdi/SysColorSource.h"
#include "platform/win/user/Composition.h"
#include "platform/win/user/Cursors.h"
#include "platform/win/user/FocusState.h"
#include "platform/win/user/GlobalMemory.h"
#include "platform/win/user/InputHooks.h"
#include "platform/win/user/InputRouting.h"
#include "platform/win/user/KeyState.h"
#include "platform/win/user/MenuBarHooks.h"
#include "platform/win/user/MessageBeepHook.h"
#include "platform/win/user/MessageQueue.h"
#include "platform/win/user/Painting.h"
#include "platform/win/user/Screen.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/SystemColors.h"
#include "platform/win/user/Timers.h"
#include "platform/win/user/Window.h"
#include "platform/win/user/WindowClass.h"
#include "platform/win/user/WindowSystemInternal.h"

namespace win {
namespace {

Backend* g_backend = nullptr;
HWND g_desktop = nullptr;

}  // namespace

void SetBackend(Backend* backend) {
  g_backend = backend;
}
Backend* GetBackend() {
  return g_backend;
}

HWND DesktopHandle() {
  return g_desktop;
}

void CreateDesktopWindow() {
  auto d = std::make_unique<Window>();
  d->proc = DefWindowProc;
  d->style = WS_VISIBLE | WS_POPUP;
  SIZE s = ScreenSizeNow();
  d->rect = {0, 0, s.cx, s.cy};
  d->clientInWindow = d->rect;
  g_desktop = AllocateWindow(std::move(d));
}

void InitWindowSystem(Backend* backend) {
  SetBackend(backend);
  gdi::SetSysColorSource(GetSysColor);
  SIZE s = backend ? backend->ScreenSize() : SIZE{1024, 768};
  CreateDesktopWindow();
  SetScreenSize(s.cx, s.cy);
}

void ShutdownWindowSystem() {
  // Owned and owner windows, children with their parents: DestroyWindow sorts it out.
  while (!TopLevelWindows().empty()) {
    HWND top = TopLevelWindows().back();
    if (!DestroyWindow(top)) std::erase(TopLevelWindows(), top);
  }
  ResetPainting();
  ResetWindowTable();
  g_desktop = nullptr;
  ResetWindowClasses();
  ResetMessageQueue();
  ResetTimers();
  ResetFocusState();
  ResetKeyState();
  ResetInputRouting();
  ResetComposition();
  ResetCursors();
  ResetBeeps();
  ResetGlobalMemory();
  ResetSystemColors();
  ResetScreen();
  SetMenuBarHooks(MenuBarHooks{});
  SetDropHandler(nullptr);
  gdi::SetSysColorSource(nullptr);
  SetBackend(nullptr);
}

}  // namespace win
