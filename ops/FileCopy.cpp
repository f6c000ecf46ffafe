// Commands 109 and 131 on the file screen: the file copy and move.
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

namespace {

constexpr UINT kSameDirectory = 58;

}  // namespace

void CopyMarkedFiles(CopyCommandFrame& f, WORD method) {
  HWND owner = f.frame->HWindow;
  // 1. (The frame has looked at the busy flag.)
  if (!f.files || f.files->MarkCount() == 0) return;
  // 2.
  TargetPick pick(f.frame, f.services, f.tree, f.currentDrive, f.copyTargetDrive,
                  f.keepTargetDrive);
  TFileCopyDialog dialog(f.frame, &method);
  int chosen = PickTargetDirectory(pick, dialog);
  if (chosen != kPickNoDrive) f.FollowMadeDirectories();
  if (chosen < 0) return;
  // 3.
  std::string source = f.currentPath;
  const std::string& target = pick.targetRoot;
  // 4.
  if (dos::_dos_access(target.c_str(), 0) != 0) {
    ShowErrorText(owner, win::ToCp932("ディレクトリは存在しません"));
    return;
  }
  // 5.
  if (source == target && method != TFileCopyDialog::kCopyRenamed) {
    ShowError(owner, kSameDirectory);
    return;
  }
  // 6.
  auto step = std::make_unique<FileCopyStep>(f.files, method);
  f.run->method = method;
  f.run->sourceRoot = f.run->currentSource = source;
  f.run->targetRoot = f.run->currentTarget = target;
  if (!f.run->Start("", source.c_str(), target.c_str(), "", f.font, std::move(step))) return;
  f.remember(false, 0, "");
}
