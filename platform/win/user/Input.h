// How host input enters the window system. Backends (and tests) call these; each puts the
// Windows input messages into the queue and updates the key and button state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/base/WinTypes.h"

namespace win::input {

// A key went down or up (a Windows virtual-key code). Shift, Ctrl and Alt are keys too.
// Alt held gives WM_SYSKEYDOWN / WM_SYSKEYUP, as Windows does.
void Key(UINT vk, bool down);

// Typed text from the host (UTF-8): each character becomes WM_CHAR, a double-byte Shift-JIS
// character two WM_CHAR messages, lead byte first. Characters CP932 lacks are dropped.
void Text(std::string_view utf8);

// The mouse moved to, or a button changed at, screen point (x, y).
// button: 0 left, 1 right, 2 middle; clicks 2 is a host double click.
void MouseMove(int x, int y);
void MouseButton(int button, bool down, int x, int y, int clicks = 1);
// The wheel turned `notches` at screen point (x, y): positive away from the user. Becomes
// WM_MOUSEWHEEL for the window under the point (see MouseWheel.h). A sideways wheel (a tilt
// to the right is a negative notch) comes as the wheel with Shift, as Shift+wheel scrolls.
void MouseWheel(int x, int y, int notches, bool sideways = false);

// Host files dropped by another program at screen point (x, y) (host paths, UTF-8).
// Delivered as WM_DROPFILES when the window under the point accepts files (the shell
// services add this; until then it is refused).
void Drop(int x, int y, const std::vector<std::string>& hostPaths);

// The host window (the frame) was moved, resized, minimised, maximised or restored by the
// user, or gained / lost focus.
void FrameMovedByHost(int x, int y);
void FrameResizedByHost(int width, int height, int sizeType);
void FrameFocusByHost(bool gained);
void FrameCloseByHost();

}  // namespace win::input
