// The choice of a copy target shared by the directory copy and the file copy and move: a
// drive, then a directory in a list of that drive's tree, where directories can be made on
// the spot.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/win/Windows.h"

class DriveTree;
class FrameServices;
class TTargetDialog;
class TWindow;

struct TargetPick {
  TargetPick(TWindow* owner, FrameServices* frameServices, DriveTree* store, int drive,
             WORD targetDrive, std::function<void(WORD)> keepTarget)
      : frame(owner),
        services(frameServices),
        tree(store),
        currentDrive(drive),
        copyTargetDrive(targetDrive),
        keepTargetDrive(std::move(keepTarget)) {}

  // What the frame gives.
  TWindow* frame = nullptr;           // owner of the dialogs
  FrameServices* services = nullptr;  // the drive check
  DriveTree* tree = nullptr;
  int currentDrive = 0;
  WORD copyTargetDrive = 0;                   // the drive the last copy went to, offered first
  std::function<void(WORD)> keepTargetDrive;  // the frame keeps the chosen one for the next

  // What the pick records.
  std::string targetRoot;  // full path of the chosen directory
  int rememberedIndex = 0;
  std::string rememberedName;  // the source: the tree's current entry when the command began
  int walkIndex = 0;           // the source entry after the dialog, and its level
  int walkLevel = 0;
};

// The drive dialog was cancelled or the drive check refused the drive.
constexpr int kPickNoDrive = -2;

// Runs `dialog` (17 or 47, with its own options) over the chosen drive's tree: the index of
// the chosen directory, -1 when the dialog was cancelled, or kPickNoDrive.
int PickTargetDirectory(TargetPick& pick, TTargetDialog& dialog);
