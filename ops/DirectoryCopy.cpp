// CM_COPY on the tree screen: the directory copy.
#include <memory>
#include <vector>

#include "common/ErrorBox.h"
#include "ops/CopyCommands.h"
#include "ops/CopyRun.h"
#include "ops/DirectoryCopyStep.h"
#include "ops/PickTargetDirectory.h"
#include "ops/RepaintFrame.h"
#include "ops/TDirCopyDialog.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TWindow.h"
#include "platform/win/base/Cp932.h"
#include "tree/DriveTree.h"

void CopyDirectory(CopyCommandFrame& f) {
  HWND owner = f.frame->HWindow;
  // 1. Pick the target directory.
  WORD method = 0;
  TargetPick pick(f.frame, f.services, f.tree, f.currentDrive, f.copyTargetDrive,
                  f.keepTargetDrive);
  TDirCopyDialog dialog(f.frame, &method);
  int chosen = PickTargetDirectory(pick, dialog);
  if (chosen == kPickNoDrive) return;
  // Directories made in the dialog show whatever follows, not only after a cancel.
  f.FollowMadeDirectories();
  RepaintWholeFrame(owner);
  if (chosen < 0) return;
  // 2. The roots.
  std::string source = f.currentPath;
  const std::string& target = pick.targetRoot;
  // 3. Refuse a target that does not exist.
  if (dos::_dos_access(target.c_str(), 0) != 0) {
    ShowErrorText(owner, win::ToCp932("ディレクトリは存在しません"));
    return;
  }
  // 4. Refuse a copy into the source itself.
  if (source == target) {
    ShowError(owner, kStrSameDirectory);
    return;
  }
  // 5. Start the run; a rescan follows when the copy adds directories to this drive.
  bool rescan = target[0] == source[0] && (method & TDirCopyDialog::kWithSubdirectories);
  auto step = std::make_unique<DirectoryCopyStep>(owner, SubtreeOf(*f.tree, pick.walkIndex), rescan,
                                                  f.currentDrive);
  f.run->method = method;
  f.run->sourceRoot = f.run->currentSource = source;
  f.run->targetRoot = f.run->currentTarget = target;
  std::string caption = LoadText(kStrCopyingCaption);
  if (!f.run->Start(caption.c_str(), source.c_str(), target.c_str(), "", f.font, std::move(step)))
    return;
  f.remember(rescan, static_cast<WORD>(pick.rememberedIndex), pick.rememberedName);
  RepaintWholeFrame(owner);
}
