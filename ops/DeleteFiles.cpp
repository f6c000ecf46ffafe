#include "ops/DeleteFiles.h"

#include <optional>
#include <string>

#include "common/ErrorBox.h"
#include "common/FrameServices.h"
#include "common/Paths.h"
#include "common/SoundEvents.h"
#include "common/StringIds.h"
#include "common/WaitCursor.h"
#include "files/TFileWindow.h"
#include "ops/TDeleteConfirmDialog.h"
#include "ops/TrashWording.h"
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

namespace {

// 3.5 and 3.6 for good. A read-only file that cannot be made deletable says why; one with
// other names loses only this name: its read-only bit is theirs as well. True when it went.
bool DeleteForGood(HWND owner, const std::string& path, bool readOnly) {
  WaitCursor wait;
  unsigned err = dos::_dos_delete(path.c_str());
  if (err == dos::DOSERR_ACCESS_DENIED && readOnly && dos::HasOtherLinks(path.c_str())) {
    err = dos::DeleteLinkName(path.c_str());
  } else if (err == dos::DOSERR_ACCESS_DENIED && readOnly) {
    if (unsigned attrErr = dos::_dos_setfileattr(path.c_str(), kArchiveOnly)) {
      wait.Restore();
      ShowCodeError(owner, kStrCannotChangeAttributes, attrErr);
      return false;
    }
    err = dos::_dos_delete(path.c_str());
  }
  wait.Restore();
  if (err == 0) return true;
  ShowCodeError(owner, kStrCannotDeleteFile, dos::LastError());
  return false;
}

// To the trash as it is (read-only or not); where its file system has none, the user says
// whether it goes for good. True when it went.
bool TrashFile(HWND owner, const std::string& path, const std::string& name, bool readOnly) {
  WaitCursor wait;
  unsigned err = dos::_dos_trash(path.c_str());
  wait.Restore();
  if (err == 0) return true;
  if (err != dos::DOSERR_NO_TRASH) {
    ShowCodeError(owner, kStrCannotDeleteFile, err);
    return false;
  }
  return AskDeleteForGood(owner, name) && DeleteForGood(owner, path, readOnly);
}

}  // namespace

void DeleteMarkedFiles(FrameServices& frame, TFileWindow* files) {
  // 1. Only on the file screen, with files marked.
  if (!files || !frame.FileMode() || files->MarkCount() == 0) return;
  TWindow* owner = frame.FrameObject();
  // 2. No answer yet; the records locked.
  int answer = 0;
  bool deleted = false;
  const bool toTrash = DeletesToTrash();
  auto records = files->Records();
  if (!records) return;
  // 3. Each marked file in listing order.
  for (int i = 0; i < files->Count(); ++i) {
    const FileEntry& e = records[i];
    if (!e.IsMarked()) continue;
    // 3.1 Its full name.
    const std::string name = e.FullName();
    const bool readOnly = (e.Attrib & 0x01) != 0;
    // 3.2 Ask (TDeleteConfirmDialog) unless all were agreed, and always for a read-only one.
    if (answer != TDeleteConfirmDialog::kAll || readOnly) {
      PlaySoundEvent(sound::kDelete);
      TDeleteConfirmDialog dialog(owner, name, e.Attrib, &answer, toTrash);
      if (dialog.Execute() != IDOK) break;
    }
    // 3.3 Skip a file answered no.
    if (answer == TDeleteConfirmDialog::kNo) continue;
    // 3.4 Its path. One that does not fit in kMaxPath bytes is never cut to another name:
    //     it fails as a path DOS cannot find.
    const std::optional<std::string> joined = JoinPath(files->Path(), name);
    if (!joined) {
      ShowCodeError(owner->HWindow, kStrCannotDeleteFile, dos::Fail(dos::DOSERR_PATH_NOT_FOUND));
      continue;
    }
    // 3.5 and 3.6 Delete it, or move it to the trash.
    const bool went = toTrash ? TrashFile(owner->HWindow, *joined, name, readOnly)
                              : DeleteForGood(owner->HWindow, *joined, readOnly);
    deleted = deleted || went;
  }
  // 4. Unlock, and list the directory again when anything went.
  records.Release();
  if (deleted) {
    files->ReadList();
    files->ApplySavedSort();
  }
}
