// The frame of the small end-to-end test programs: one top-level window of a class of their
// own and the message loop.
#pragma once

#include "platform/win/user/WinUser.h"

namespace e2e {

// Makes the window (480 x 320), lets `prepare` act on it before it is shown, then runs the
// message loop; returns WM_QUIT's code.
template <typename Prepare>
int RunOneWindow(HINSTANCE instance, int show, const char* className, const char* title,
                 WNDPROC proc, Prepare prepare) {
  WNDCLASS wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
  wc.lpszClassName = className;
  RegisterClass(&wc);
  HWND hwnd = CreateWindow(className, title, WS_OVERLAPPEDWINDOW, 0, 0, 480, 320, nullptr, nullptr,
                           instance, nullptr);
  prepare(hwnd);
  ShowWindow(hwnd, show);
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace e2e
