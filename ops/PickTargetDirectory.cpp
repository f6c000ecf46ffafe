#include "ops/PickTargetDirectory.h"

#include <cstring>

#include "common/ErrorBox.h"
#include "common/FrameServices.h"
#include "common/StringIds.h"
#include "ops/TTargetDialog.h"
#include "tree/DriveTree.h"
#include "tree/TDriveSelectDialog.h"

int PickTargetDirectory(TargetPick& pick, TTargetDialog& dialog) {
  DriveTree& tree = *pick.tree;
  // 1. The target drive asked for.
  int drive = pick.copyTargetDrive;
  if (TDriveSelectDialog(pick.frame, &drive).Execute() != IDOK) return kPickNoDrive;
  // 2. A drive that can take it (the network refused).
  drive = pick.services->CheckDrive(static_cast<char>('A' + drive), 1);
  if (drive < 0) return kPickNoDrive;
  // 3. Kept for the next copy.
  pick.copyTargetDrive = static_cast<WORD>(drive);
  if (pick.keepTargetDrive) pick.keepTargetDrive(pick.copyTargetDrive);
  // 4. The source directory noted, by index and name.
  int saved = tree.CurrentIndex();
  TreeEntry source = tree.EntryAt(saved);
  pick.rememberedIndex = saved;
  pick.rememberedName.assign(source.Name, strnlen(source.Name, sizeof source.Name));
  pick.walkIndex = saved;
  pick.walkLevel = source.Level;
  // 5. Another drive's tree is built to choose from.
  bool otherDrive = drive != pick.currentDrive;
  int initialRow = saved;
  HWND owner = pick.frame ? pick.frame->HWindow : nullptr;
  if (otherDrive) {
    tree.SetDrive(drive);
    int built = tree.Build();
    // A cut tree is still a tree to choose from; without memory there is nothing to show.
    if (built == 1) ShowError(owner, kStrTooManyDirectories);
    if (built == -1) {
      ShowError(owner, kStrNoMemory);
      tree.Free(drive);
      tree.SetDrive(pick.currentDrive);
      return kPickNoDrive;
    }
    initialRow = 0;
  }
  // 6. The source's index follows the directories made before it.
  int tracked = otherDrive ? -1 : saved;
  dialog.ShowTree(&tree, initialRow, &pick.targetRoot, otherDrive ? nullptr : &tracked);
  dialog.Execute();
  int result = dialog.ResultIndex();
  // 7. The cursor back on the source.
  tree.Select(saved);
  // 8. The tree screen's own drive back, or the source found again.
  if (otherDrive) {
    tree.Free(drive);
    tree.SetDrive(pick.currentDrive);
  } else {
    // Found again by where it went, so that a directory of the same name elsewhere is never
    // taken for it; by name from the old index when that record is not it.
    int found = tracked;
    TreeEntry e = tree.EntryAt(found);
    if (pick.rememberedName != std::string(e.Name, strnlen(e.Name, sizeof e.Name)))
      found = tree.FindName(saved, pick.rememberedName);
    if (found >= 0) {
      tree.Select(found);
      pick.walkIndex = found;
      pick.walkLevel = tree.EntryAt(found).Level;
    }
  }
  // 9. The row chosen, or none.
  return result;
}
