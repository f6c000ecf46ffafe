#include "platform/host/Automation.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/win/gdi/DcTarget.h"
#include "platform/win/user/Input.h"
#include "platform/win/user/Screen.h"
#include "platform/win/user/WinUser.h"
#include "platform/win/user/Window.h"

namespace host {

namespace {

// The property an ObjectWindows window object is attached to its window by.
constexpr char kOwlObjectProp[] = "NuvwOwlObject";

constexpr UINT kModifierKeys[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
constexpr unsigned kModifierBits[] = {kShift, kCtrl, kAlt};

// Presses (or releases, in reverse order) the modifiers of `bits` that are not held already.
void ChangeModifiers(unsigned bits, unsigned held, bool down) {
  for (int i = 0; i < 3; ++i) {
    int k = down ? i : 2 - i;
    if ((bits & kModifierBits[k]) && !(held & kModifierBits[k]))
      win::input::Key(kModifierKeys[k], down);
  }
}

void KeyWithText(UINT vk, unsigned modifiers) {
  win::input::Key(vk, true);
  std::string text = TextOfKey(vk, modifiers);
  if (!text.empty()) win::input::Text(text);
}

}  // namespace

HWND MainWindow() {
  return win::FrameWindow();
}

void PressKey(const KeyChord& chord, const HeldKeys& held) {
  ChangeModifiers(chord.modifiers, held.modifiers, true);
  KeyWithText(chord.vk, chord.modifiers | held.modifiers);
  win::input::Key(chord.vk, false);
  ChangeModifiers(chord.modifiers, held.modifiers, false);
}

void KeyDown(const KeyChord& chord, HeldKeys& held) {
  ChangeModifiers(chord.modifiers, held.modifiers, true);
  held.modifiers |= chord.modifiers | ModifierOfKey(chord.vk);
  KeyWithText(chord.vk, held.modifiers);
}

void KeyUp(const KeyChord& chord, HeldKeys& held) {
  win::input::Key(chord.vk, false);
  held.modifiers &= ~ModifierOfKey(chord.vk);
  ChangeModifiers(chord.modifiers, held.modifiers, false);
  held.modifiers &= ~chord.modifiers;
}

void TypeText(std::string_view utf8) {
  win::input::Text(utf8);
}

void MoveMouse(int x, int y) {
  win::input::MouseMove(x, y);
}

void MouseButton(int button, bool down, int x, int y) {
  win::input::MouseButton(button, down, x, y);
}

void Click(int button, int x, int y) {
  win::input::MouseMove(x, y);
  win::input::MouseButton(button, true, x, y);
  win::input::MouseButton(button, false, x, y);
}

void DoubleClick(int x, int y) {
  Click(0, x, y);
  win::input::MouseButton(0, true, x, y, 2);
  win::input::MouseButton(0, false, x, y, 2);
}

void TurnWheel(int x, int y, int notches) {
  win::input::MouseMove(x, y);
  win::input::MouseWheel(x, y, notches);
}

std::vector<POINT> DragPath(int x1, int y1, int x2, int y2) {
  // Enough intermediate points to pass a drag threshold and cross small targets.
  constexpr int kSteps = 8;
  std::vector<POINT> path;
  for (int i = 1; i <= kSteps; ++i) {
    path.push_back(POINT{x1 + (x2 - x1) * i / kSteps, y1 + (y2 - y1) * i / kSteps});
  }
  return path;
}

void DropFiles(int x, int y, const std::vector<std::string>& hostPaths) {
  // Another program hands over absolute paths; a script's relative ones count from the
  // directory the program was started in.
  std::vector<std::string> absolute;
  for (const std::string& p : hostPaths) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(p, ec);
    absolute.push_back(ec ? p : full.lexically_normal().string());
  }
  win::input::MouseMove(x, y);
  win::input::Drop(x, y, absolute);
}

void PostCommand(UINT id) {
  if (HWND main = MainWindow()) PostMessage(main, WM_COMMAND, id, 0);
}

void ResizeFrame(int width, int height) {
  win::input::FrameResizedByHost(width, height, SIZE_RESTORED);
}

void MinimizeFrame() {
  RECT r{0, 0, 0, 0};
  if (HWND main = MainWindow()) GetWindowRect(main, &r);
  win::input::FrameResizedByHost(r.right - r.left, r.bottom - r.top, SIZE_MINIMIZED);
}

void MaximizeFrame() {
  win::input::FrameMovedByHost(0, 0);
  win::input::FrameResizedByHost(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                 SIZE_MAXIMIZED);
}

void RestoreFrame() {
  HWND main = MainWindow();
  if (!main) return;
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  GetWindowPlacement(main, &wp);
  RECT r = wp.rcNormalPosition;
  if (r.right <= r.left || r.bottom <= r.top) GetWindowRect(main, &r);
  win::input::FrameMovedByHost(r.left, r.top);
  win::input::FrameResizedByHost(r.right - r.left, r.bottom - r.top, SIZE_RESTORED);
}

void ActivateFrame() {
  win::input::FrameFocusByHost(true);
}

void QuitProgram() {
  HWND main = MainWindow();
  if (!main) {
    PostQuitMessage(0);
    return;
  }
  // An ObjectWindows window answers the exit command with CanClose and its own close; a
  // plain window procedure would ignore it, so it gets WM_CLOSE like the host close button.
  if (GetProp(main, kOwlObjectProp)) {
    PostMessage(main, WM_COMMAND, kExitCommand, 0);
  } else {
    PostMessage(main, WM_CLOSE, 0, 0);
  }
}

bool WriteScreenshot(const std::string& hostPath) {
  return gdi::WritePng(win::ComposeScreen(), hostPath.c_str());
}

bool WriteWindowScreenshot(HWND hwnd, const std::string& hostPath) {
  RECT r;
  if (!IsWindow(hwnd) || !GetWindowRect(hwnd, &r)) return false;
  const gdi::Surface& screen = win::ComposeScreen();
  // The part of the window on the screen; a window wholly off the screen has no picture.
  r.left = std::max<LONG>(r.left, 0);
  r.top = std::max<LONG>(r.top, 0);
  r.right = std::min<LONG>(r.right, screen.width);
  r.bottom = std::min<LONG>(r.bottom, screen.height);
  if (r.right <= r.left || r.bottom <= r.top) return false;
  return gdi::WritePng(screen, r.left, r.top, r.right - r.left, r.bottom - r.top, hostPath.c_str());
}

// Written beside the file and renamed over it, so that a reader polling the dump while the
// program runs never sees one half written.
bool WriteDumpFile(const std::string& hostPath) {
  const std::string partial = hostPath + ".partial-" + std::to_string(getpid());
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    win::WriteScreenDump(out);
    if (!out.flush()) {
      out.close();
      std::remove(partial.c_str());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, hostPath, error);
  if (error) std::remove(partial.c_str());
  return !error;
}

std::string DumpText() {
  std::ostringstream out;
  win::WriteScreenDump(out);
  return out.str();
}

}  // namespace host
