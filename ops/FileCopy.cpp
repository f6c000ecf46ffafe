// CM_COPY and CM_MOVE on the file screen: the file copy and move.
#include <memory>

#include "common/ErrorBox.h"
#include "files/TFileWindow.h"
#include "ops/CopyCommands.h"
#include "ops/CopyRun.h"
#include "ops/FileCopyStep.h"
#include "ops/PickTargetDirectory.h"
#include "ops/TFileCopyDialog.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TWindow.h"
#include "platform/win/base/Cp932.h"
#include "tree/DriveTree.h"

void CopyMarkedFiles(CopyCommandFrame& f, WORD method) {
  HWND owner = f.frame->HWindow;
  // 1. Nothing marked, nothing to do. (The frame has looked at the busy flag.)
  if (!f.files || f.files->MarkCount() == 0) return;
  // 2. Pick the target directory.
  TargetPick pick(f.frame, f.services, f.tree, f.currentDrive, f.copyTargetDrive,
                  f.keepTargetDrive);
  TFileCopyDialog dialog(f.frame, &method);
  int chosen = PickTargetDirectory(pick, dialog);
  if (chosen != kPickNoDrive) f.FollowMadeDirectories();
  if (chosen < 0) return;
  // 3. The roots.
  std::string source = f.currentPath;
  const std::string& target = pick.targetRoot;
  // 4. Refuse a target that does not exist.
  if (dos::_dos_access(target.c_str(), 0) != 0) {
    ShowErrorText(owner, win::ToCp932("ディレクトリは存在しません"));
    return;
  }
  // 5. Refuse the source directory, unless each file gets a new name.
  if (source == target && method != TFileCopyDialog::kCopyRenamed) {
    ShowError(owner, kStrSameDirectory);
    return;
  }
  // 6. Start the run, with the bytes of the marked files to do.
  uint64_t total = 0;
  if (LockedBlock<FileEntry> records = f.files->Records())
    for (int i = 0; i < f.files->Count(); ++i)
      if (records[i].IsMarked()) total += records[i].Size;
  auto step = std::make_unique<FileCopyStep>(f.files, method);
  f.run->method = method;
  f.run->sourceRoot = f.run->currentSource = source;
  f.run->targetRoot = f.run->currentTarget = target;
  if (!f.run->Start("", source.c_str(), target.c_str(), "", f.font, std::move(step), total)) return;
  f.remember(false, 0, "");
}
