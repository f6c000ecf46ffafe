#include "drop/DragLoop.h"

#include "common/ProgramValues.h"

namespace drop {

namespace {

bool g_dragCancel = false;

bool LeftButtonDown() {
  return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

// While the drag lasts the pane answers WM_SETCURSOR itself, so that the window system does
// not put the class cursor back over the drag cursor at every move.
WNDPROC g_paneProc = nullptr;

LRESULT DraggingPaneProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SETCURSOR) return TRUE;
  return CallWindowProc(g_paneProc, hwnd, msg, wParam, lParam);
}

}  // namespace

void SetDragCancel() {
  g_dragCancel = true;
}

bool DragCancelled() {
  return g_dragCancel;
}

DragAnswer DragLoop(HWND pane, int count) {
  DragAnswer answer;
  g_dragCancel = false;
  // 1. Only while the left button is down.
  if (!LeftButtonDown()) return answer;
  // 2. Capture the mouse and follow it, the cursor telling whether the window under it takes files.
  SetCapture(pane);
  g_paneProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(pane, GWL_WNDPROC, reinterpret_cast<LPARAM>(&DraggingPaneProc)));
  const HCURSOR* cursors = Program().DragCursors;
  bool target = false;
  POINT pt{};
  HWND under = nullptr;
  for (;;) {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));  // for the main loop to see
        g_dragCancel = true;
        break;
      }
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    GetCursorPos(&pt);
    under = WindowFromPoint(pt);
    if (g_dragCancel) break;
    target = under && (GetWindowLong(under, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    HCURSOR c = target ? cursors[count <= 1 ? 1 : 2] : cursors[0];
    if (c) SetCursor(c);
    // A capture lost to someone else ends the drag as a release would.
    if (!LeftButtonDown() || GetCapture() != pane) break;
    WaitMessage();
  }
  // 3. The pane as it was; no drop where nothing takes files or the drag was cancelled.
  SetWindowLongPtr(pane, GWL_WNDPROC, reinterpret_cast<LPARAM>(g_paneProc));
  if (GetCapture() == pane) ReleaseCapture();
  if (!target || g_dragCancel) return answer;
  // 4. The window under the pointer, the point in its client area, and whether it is outside it.
  LRESULT hit = SendMessage(under, WM_NCHITTEST, 0,
                            MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
  answer.nonClient = hit != HTCLIENT;
  ScreenToClient(under, &pt);
  answer.mayDrop = true;
  answer.target = under;
  answer.point = pt;
  return answer;
}

}  // namespace drop
