// A window as the window system keeps it: geometry, styles, its own backing surface, the
// update area and the text runs it drew. Only the window system sees this; the API speaks HWND.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/gdi/Surface.h"
#include "platform/win/user/ScrollBar.h"
#include "platform/win/user/TextRunLog.h"
#include "platform/win/user/WinUser.h"

namespace win {

struct WindowClass;

struct Window {
  HWND hwnd = nullptr;
  const WindowClass* cls = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string text;  // Shift-JIS
  int id = 0;        // a child's id; a top-level window's menu lives in `menu`
  HMENU menu = nullptr;
  HINSTANCE instance = nullptr;
  LPARAM userData = 0;
  std::vector<BYTE> extra;  // cbWndExtra bytes
  std::map<std::string, void*> props;

  HWND parent = nullptr;       // children only
  HWND owner = nullptr;        // top-level windows only
  std::vector<HWND> children;  // z-order, topmost first

  RECT rect{0, 0, 0, 0};            // window rectangle: parent's client coordinates, or screen
  RECT clientInWindow{0, 0, 0, 0};  // the client area inside the window rectangle
  RECT normalRect{0, 0, 0, 0};      // before minimise / maximise
  bool minimized = false;
  bool maximized = false;

  gdi::Surface surface;     // the whole window, non-client area included
  RECT update{0, 0, 0, 0};  // client coordinates; a union of the invalidated rectangles
  bool needsPaint = false;
  bool eraseOnPaint = false;
  bool ncDirty = true;
  bool painting = false;
  TextRunLog runs;

  ScrollBarState vbar;
  ScrollBarState hbar;

  bool created = false;     // WM_CREATE answered
  bool destroying = false;  // inside DestroyWindow
  bool isFrame = false;     // the first top-level overlapped window: the host window

  bool Visible() const { return (style & WS_VISIBLE) != 0; }
  bool Enabled() const { return (style & WS_DISABLED) == 0; }
  bool IsChild() const { return (style & WS_CHILD) != 0; }
  int Width() const { return rect.right - rect.left; }
  int Height() const { return rect.bottom - rect.top; }
  int ClientWidth() const { return clientInWindow.right - clientInWindow.left; }
  int ClientHeight() const { return clientInWindow.bottom - clientInWindow.top; }
};

// The handle table. Handles are never reused: a destroyed window's slot stays empty.
Window* FindWindowData(HWND hwnd);
HWND AllocateWindow(std::unique_ptr<Window> w);
void FreeWindow(HWND hwnd);
void ForEachWindow(void (*fn)(Window&, void*), void* context);
void ResetWindowTable();

// Top-level windows in z-order, topmost first.
std::vector<HWND>& TopLevelWindows();

// Geometry helpers over the tree.
POINT ClientOriginOnScreen(const Window& w);  // screen position of client (0,0)
RECT WindowRectOnScreen(const Window& w);
bool IsShownChain(const Window& w);  // this window and all its parents are visible
HWND FrameWindow();                  // the host window's frame, or null

// Sets minimised / maximised (both false: normal) with their style bits, keeping the normal
// rectangle when the window leaves the normal state.
void SetSizeState(Window& w, bool minimized, bool maximized);

// The rectangle a window asking for (x, y, width, height) gets: coordinates within the
// 16-bit range messages carry, sizes not negative, and a top-level window no larger than the
// screen, so that neither its surface nor any sum of its edges can run away.
constexpr long long kLargestCoordinate = 32767;
RECT BoundedWindowRect(bool child, long long x, long long y, long long width, long long height);

// Resizes the surface to the window rectangle, keeping what fits, and recomputes the client
// area from the styles.
void LayoutWindow(Window& w);

}  // namespace win
