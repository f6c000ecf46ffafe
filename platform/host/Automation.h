// The actions of automation scripts, as a user at the host would make them. The script
// runner and the test kit both act through these, so a test drives exactly what a script does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/KeyNames.h"
#include "platform/win/base/WinTypes.h"

namespace host {

// The command the exit menu item sends; an ObjectWindows main window closes itself on it.
constexpr UINT kExitCommand = 24340;

// The modifier keys held down by keydown, so that later keys type what a keyboard would.
struct HeldKeys {
  unsigned modifiers = kNoModifier;
};

// The main window: the first top-level overlapped window (the frame), or null.
HWND MainWindow();

// Presses the chord's modifiers, presses and releases the key (with the text it types),
// then releases the modifiers in reverse order.
void PressKey(const KeyChord& chord, const HeldKeys& held);
void KeyDown(const KeyChord& chord, HeldKeys& held);
void KeyUp(const KeyChord& chord, HeldKeys& held);
void TypeText(std::string_view utf8);

// Mouse actions at screen coordinates. A drag is split into its steps (down, moves, up) so
// that the program can take the capture between them.
void MoveMouse(int x, int y);
void Click(int button, int x, int y);
void DoubleClick(int x, int y);
void MouseButton(int button, bool down, int x, int y);
// The wheel at (x, y), `notches` positive away from the user.
void TurnWheel(int x, int y, int notches);
std::vector<POINT> DragPath(int x1, int y1, int x2, int y2);

void DropFiles(int x, int y, const std::vector<std::string>& hostPaths);
void PostCommand(UINT id);

// The frame as the host window would change it.
void ResizeFrame(int width, int height);
void MinimizeFrame();
void MaximizeFrame();
void RestoreFrame();
void ActivateFrame();

// Closes the main window as the exit command does.
void QuitProgram();

bool WriteScreenshot(const std::string& hostPath);
// Only the window's rectangle (non-client area included) as the screen shows it: what lies
// over the window is in the picture, as it would be in a screenshot of the window's place.
bool WriteWindowScreenshot(HWND hwnd, const std::string& hostPath);
bool WriteDumpFile(const std::string& hostPath);
std::string DumpText();

}  // namespace host
