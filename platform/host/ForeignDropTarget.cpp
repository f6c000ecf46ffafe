#include "platform/host/ForeignDropTarget.h"

#include <optional>

#include "platform/dos/PathResolve.h"
#include "platform/win/shell/DragDrop.h"
#include "platform/win/user/ForeignWindowHook.h"
#include "platform/win/user/WinUser.h"

namespace host {
namespace {

ForeignDisplay* g_display = nullptr;
HWND g_proxy = nullptr;

std::vector<std::string> HostPathsOf(HDROP drop) {
  std::vector<std::string> paths;
  const UINT count = DragQueryFile(drop, 0xFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::string dos(DragQueryFile(drop, i, nullptr, 0) + 1, '\0');
    DragQueryFile(drop, i, dos.data(), static_cast<UINT>(dos.size()));
    dos.resize(dos.size() - 1);
    // A name that no longer reaches a file is left out rather than guessed.
    if (std::optional<std::string> host = dos::HostPathOf(dos.c_str())) paths.push_back(*host);
  }
  return paths;
}

void HandOver(HWND proxy, HDROP drop) {
  POINT pt{};
  DragQueryPoint(drop, &pt);
  ClientToScreen(proxy, &pt);
  std::vector<std::string> paths = HostPathsOf(drop);
  DragFinish(drop);
  if (g_display && !paths.empty()) g_display->DropFilesAt(pt, paths);
}

LRESULT ProxyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DROPFILES) {
    HandOver(hwnd, reinterpret_cast<HDROP>(wParam));
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Hidden, at the screen's origin and without a frame, so that its client coordinates are
// screen coordinates; a popup, so that it never becomes the frame.
HWND EnsureProxy() {
  if (g_proxy && IsWindow(g_proxy)) return g_proxy;
  WNDCLASS wc{};
  if (!GetClassInfo(nullptr, kForeignDropTargetClass, &wc)) {
    wc = WNDCLASS{};
    wc.lpfnWndProc = ProxyProc;
    wc.lpszClassName = kForeignDropTargetClass;
    RegisterClass(&wc);
  }
  g_proxy = CreateWindow(kForeignDropTargetClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                         nullptr, nullptr);
  return g_proxy;
}

HWND ProxyAt(POINT pt) {
  if (!g_display || !GetCapture() || !g_display->OutsideHost(pt)) return nullptr;
  HWND proxy = EnsureProxy();
  if (!proxy) return nullptr;
  DragAcceptFiles(proxy, g_display->AcceptsFilesAt(pt) ? TRUE : FALSE);
  return proxy;
}

}  // namespace

void InstallForeignDropTarget(ForeignDisplay* display) {
  g_display = display;
  win::SetForeignWindowHook(display ? ProxyAt : nullptr);
}

void UninstallForeignDropTarget() {
  win::SetForeignWindowHook(nullptr);
  g_display = nullptr;
  if (g_proxy && IsWindow(g_proxy)) DestroyWindow(g_proxy);
  g_proxy = nullptr;
}

HWND ForeignDropTargetWindow() {
  return g_proxy && IsWindow(g_proxy) ? g_proxy : nullptr;
}

}  // namespace host
