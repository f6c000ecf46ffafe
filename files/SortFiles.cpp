#include "files/SortFiles.h"

#include "common/FrameServices.h"
#include "common/Settings.h"
#include "common/WaitCursor.h"
#include "files/SortRecords.h"
#include "files/TAttribFilterDialog.h"
#include "files/TFileWindow.h"
#include "files/TSortDialog.h"

namespace {

// 1. The keys: from the setting for an automatic sort, else from the dialog.
bool ChooseKeys(FrameServices& frame, TFileWindow& files, SortFlags& flags) {
  if (files.TakeAutoSort()) {
    flags = SortFlags{};
    flags.SetBits(settings::Int("FileSort", 0));
    return true;
  }
  return TSortDialog(frame.FrameObject(), &flags).Execute() == IDOK;
}

}  // namespace

void SortFiles(FrameServices& frame, TFileWindow* files) {
  if (!files) return;
  if (frame.Busy() || !frame.FileMode() || files->Count() == 0) {
    // An automatic request never outlives the run it was made for.
    files->TakeAutoSort();
    return;
  }
  SortFlags& flags = ProgramSortFlags();
  if (!ChooseKeys(frame, *files, flags)) return;
  // 2. Reverse alone sorts nothing.
  if (!flags.AnyKey()) return;
  // 3-5. Sort the records after the leading directories, key by key.
  WaitCursor wait;
  if (LockedBlock<FileEntry> records = files->Records())
    SortRecords(records.get(), files->Count(), flags, files->HostNames());
  // 6-7. The cursor stays on its file.
  wait.Restore();
  files->CursorFollowsRecords();
}

void ChooseAttributeFilter(FrameServices& frame, TFileWindow* files) {
  if (!files || !frame.FileMode() || frame.Busy()) return;
  if (TAttribFilterDialog(frame.FrameObject()).Execute() != IDOK) return;
  files->ReadList();
  files->ApplySavedSort();
}
