// The copy commands: CM_COPY on the tree screen (the directory copy), CM_COPY and CM_MOVE on the
// file screen (the file copy and move). The frame hands them what they act on.
#pragma once

#include <functional>
#include <string>

#include "platform/win/Windows.h"

class CopyRun;
class DriveTree;
class FrameServices;
class TFileWindow;
class THorzTreeView;
class TVertTreeView;
class TWindow;

struct CopyCommandFrame {
  TWindow* frame = nullptr;
  FrameServices* services = nullptr;
  DriveTree* tree = nullptr;
  int currentDrive = 0;
  WORD copyTargetDrive = 0;  // offered first; the chosen one goes to keepTargetDrive
  std::function<void(WORD)> keepTargetDrive;
  std::string currentPath;  // the source root
  CopyRun* run = nullptr;
  HFONT font = nullptr;  // of the progress lines
  // The frame's remembered directory: set with the source's index hint and name when the
  // end of the run is to rescan, else cleared.
  std::function<void(bool rescan, WORD hint, const std::string& name)> remember;
  // The file copy's listing, and the tree views whose ranges follow directories made.
  TFileWindow* files = nullptr;
  THorzTreeView* horzTree = nullptr;
  TVertTreeView* vertTree = nullptr;

  // After the target dialog showed the current drive's tree: both views' ranges follow the
  // directories made there.
  void FollowMadeDirectories() const;
};

// The directory copy (method bits chosen in TDirCopyDialog).
void CopyDirectory(CopyCommandFrame& f);
// The file copy or move of the marked files; `method` 1 copy or 2 move preselects TFileCopyDialog.
void CopyMarkedFiles(CopyCommandFrame& f, WORD method);
