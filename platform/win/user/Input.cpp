// Host input entering the queue. Typed text arrives as text (never as keys), so the keys
// themselves give WM_CHAR only where the host types nothing (see TranslateMessage).
#include "platform/win/user/Input.h"

#include <algorithm>

#include "platform/win/base/Cp932.h"
#include "platform/win/user/Backend.h"
#include "platform/win/user/InputHooks.h"
#include "platform/win/user/KeyState.h"
#include "platform/win/user/MessageQueue.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/Window.h"
#include "platform/win/user/WindowSystemInternal.h"

namespace win {
namespace {

DropHandler g_dropHandler = nullptr;

QueuedMessage RawInput(InputKind kind, POINT pt) {
  QueuedMessage q;
  q.kind = kind;
  q.msg.time = NowMs();
  q.msg.pt = pt;
  return q;
}

size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;  // a stray byte: on its own, and dropped by the strict conversion
}

POINT CursorNow() {
  POINT pt;
  GetCursorPos(&pt);
  return pt;
}

}  // namespace

void SetDropHandler(DropHandler handler) {
  g_dropHandler = handler;
}

}  // namespace win

namespace win::input {

void Key(UINT vk, bool down) {
  if (vk == 0 || vk >= 256) return;
  SetAsyncKey(vk, down);
  QueuedMessage q = RawInput(InputKind::Key, CursorNow());
  q.vk = vk;
  q.down = down;
  QueueRawInput(q);
}

void Text(std::string_view utf8) {
  // One character at a time, so that one CP932 lacks is dropped rather than typed as '?'.
  size_t i = 0;
  while (i < utf8.size()) {
    size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8[i]));
    length = std::min(length, utf8.size() - i);
    std::optional<std::string> sjis = Utf8ToCp932(utf8.substr(i, length), true);
    i += length;
    if (!sjis) continue;
    for (unsigned char byte : *sjis) {
      QueuedMessage q = RawInput(InputKind::Char, CursorNow());
      q.msg.wParam = byte;
      QueueRawInput(q);
    }
  }
}

void MouseMove(int x, int y) {
  SetCursorPosNow({x, y});
  QueueRawInput(RawInput(InputKind::MouseMove, {x, y}));
}

void MouseButton(int button, bool down, int x, int y, int clicks) {
  if (button < 0 || button > 2) return;
  static constexpr UINT kVk[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
  SetCursorPosNow({x, y});
  SetAsyncKey(kVk[button], down);
  QueuedMessage q = RawInput(InputKind::MouseButton, {x, y});
  q.button = button;
  q.down = down;
  q.clicks = clicks;
  QueueRawInput(q);
}

void MouseWheel(int x, int y, int notches, bool sideways) {
  if (notches == 0) return;
  SetCursorPosNow({x, y});
  QueuedMessage q = RawInput(InputKind::MouseWheel, {x, y});
  q.wheelDelta = std::clamp(notches, -200, 200) * WHEEL_DELTA;
  q.sideways = sideways;
  QueueRawInput(q);
}

void Drop(int x, int y, const std::vector<std::string>& hostPaths) {
  if (g_dropHandler) g_dropHandler(x, y, hostPaths);
}

void FrameMovedByHost(int x, int y) {
  HWND frame = FrameWindow();
  Window* w = FindWindowData(frame);
  if (!w) return;
  HostChangeScope fromHost;
  SetWindowPos(frame, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FrameResizedByHost(int width, int height, int sizeType) {
  HWND frame = FrameWindow();
  Window* w = FindWindowData(frame);
  if (!w) return;
  HostChangeScope fromHost;
  if (sizeType == SIZE_MINIMIZED) {
    ShowWindow(frame, SW_SHOWMINNOACTIVE);
    return;
  }
  bool maximize = sizeType == SIZE_MAXIMIZED;
  bool stateChanged = w->minimized || w->maximized != maximize;
  if (stateChanged) {
    SetSizeState(*w, false, maximize);
    InvalidateRect(frame, nullptr, TRUE);
  }
  bool sameSize = w->Width() == width && w->Height() == height;
  SetWindowPos(frame, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The program hears of every change of state, even when the size stays.
  if (stateChanged && sameSize && (w = FindWindowData(frame))) {
    SendMessage(
        frame, WM_SIZE, static_cast<WPARAM>(sizeType),
        MAKELPARAM(static_cast<WORD>(w->ClientWidth()), static_cast<WORD>(w->ClientHeight())));
  }
}

void FrameFocusByHost(bool gained) {
  HWND frame = FrameWindow();
  if (!frame) return;
  if (gained) {
    // The window that was active inside the program (a dialog, perhaps) comes back.
    HWND active = GetActiveWindow();
    SetActiveWindow(active ? active : frame);
    if (active) SendMessage(active, WM_ACTIVATE, WA_ACTIVE, 0);
  } else if (HWND active = GetActiveWindow()) {
    SendMessage(active, WM_ACTIVATE, WA_INACTIVE, 0);
  }
}

void FrameCloseByHost() {
  if (HWND frame = FrameWindow()) PostMessage(frame, WM_CLOSE, 0, 0);
}

}  // namespace win::input
