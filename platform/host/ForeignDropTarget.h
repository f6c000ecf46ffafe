// The window that stands for another program's window while a drag of ours is outside the
// host window. WindowFromPoint answers it (through the foreign-window hook) while the mouse is
// captured and the point lies outside the host window; it has WS_EX_ACCEPTFILES exactly when
// the program there takes dropped files. A WM_DROPFILES posted or sent to it hands the files,
// as host paths, to that program, and frees the block.
#pragma once

#include <string>
#include <vector>

#include "platform/win/base/WinTypes.h"

namespace host {

// What the host's display says about the world outside the host window (screen points are
// the window system's).
class ForeignDisplay {
 public:
  virtual ~ForeignDisplay() = default;
  // The host window does not show `pt`: another program's window, or the desktop, is there.
  virtual bool OutsideHost(POINT pt) = 0;
  // The program under `pt` takes dropped files.
  virtual bool AcceptsFilesAt(POINT pt) = 0;
  // Drops the files there; false when the program refused them or did not answer in time.
  virtual bool DropFilesAt(POINT pt, const std::vector<std::string>& hostPaths) = 0;
};

inline constexpr char kForeignDropTargetClass[] = "NuvwForeignDropTarget";

// Installs the hook; `display` outlives the installation. Displays that cannot talk to other
// programs (Wayland, headless) install none, so WindowFromPoint finds only our own windows
// and nothing is dropped outside.
void InstallForeignDropTarget(ForeignDisplay* display);
void UninstallForeignDropTarget();

// The proxy window, made when first needed (null before).
HWND ForeignDropTargetWindow();

}  // namespace host
