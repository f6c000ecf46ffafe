#include "ops/DeleteFiles.h"

#include "common/ErrorBox.h"
#include "common/FrameServices.h"
#include "common/SoundEvents.h"
#include "common/WaitCursor.h"
#include "files/TFileWindow.h"
#include "ops/TDeleteConfirmDialog.h"
#include "platform/dos/Dos.h"
#include "platform/win/base/Wsprintf.h"

namespace {

constexpr unsigned kArchiveOnly = 0x20;

void ShowCodeError(HWND owner, UINT stringId, unsigned code) {
  char text[100];
  wsprintf(text, LoadText(stringId).c_str(), static_cast<int>(code));
  ShowErrorText(owner, text);
}

}  // namespace

unsigned RemoveFile(const std::string& path) {
  unsigned err = dos::_dos_delete(path.c_str());
  if (err != dos::DOSERR_ACCESS_DENIED) return err;
  if (dos::HasOtherLinks(path.c_str())) return dos::DeleteLinkName(path.c_str());
  if (unsigned attrErr = dos::_dos_setfileattr(path.c_str(), kArchiveOnly)) return attrErr;
  return dos::_dos_delete(path.c_str());
}

void DeleteMarkedFiles(FrameServices& frame, TFileWindow* files) {
  // 1. Only on the file screen, with marked files.
  if (!files || !frame.FileMode() || files->MarkCount() == 0) return;
  TWindow* owner = frame.FrameObject();
  // 2. The directory prefix; no answer yet.
  std::string prefix = files->Path();
  if (prefix.size() != 3) prefix += '\\';
  int answer = 0;
  bool deleted = false;
  auto records = files->Records();
  if (!records) return;
  // 3. Each marked file in listing order.
  for (int i = 0; i < files->Count(); ++i) {
    const FileEntry& e = records[i];
    if (!e.IsMarked()) continue;
    // 3.1 Its full name.
    const std::string name = e.FullName();
    const bool readOnly = (e.Attrib & 0x01) != 0;
    // 3.2 Ask, unless All was answered and the file is not read-only.
    if (answer != TDeleteConfirmDialog::kAll || readOnly) {
      PlaySoundEvent(sound::kDelete);
      TDeleteConfirmDialog dialog(owner, name, e.Attrib, &answer);
      if (dialog.Execute() != IDOK) break;
    }
    // 3.3 No: the next file.
    if (answer == TDeleteConfirmDialog::kNo) continue;
    // 3.4 Its path.
    const std::string path = prefix + name;
    // 3.5-3.6 A read-only file that cannot be made deletable is reported with
    // `kStrCannotChangeAttributes`. One with other names loses only this name: its read-only bit is
    // theirs as well.
    WaitCursor wait;
    unsigned err = dos::_dos_delete(path.c_str());
    if (err == dos::DOSERR_ACCESS_DENIED && readOnly && dos::HasOtherLinks(path.c_str())) {
      err = dos::DeleteLinkName(path.c_str());
    } else if (err == dos::DOSERR_ACCESS_DENIED && readOnly) {
      if (unsigned attrErr = dos::_dos_setfileattr(path.c_str(), kArchiveOnly)) {
        wait.Restore();
        ShowCodeError(owner->HWindow, kStrCannotChangeAttributes, attrErr);
        continue;
      }
      err = dos::_dos_delete(path.c_str());
    }
    wait.Restore();
    if (err == 0)
      deleted = true;
    else
      ShowCodeError(owner->HWindow, kStrCannotDeleteFile, dos::LastError());
  }
  // 4. Unlock; a listing that lost files is read again.
  records.Release();
  if (deleted) {
    files->ReadList();
    files->ApplySavedSort();
  }
}
