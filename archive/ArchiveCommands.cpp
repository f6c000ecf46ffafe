#include "archive/ArchiveCommands.h"

#include "archive/ArchiveListing.h"
#include "archive/LhaCall.h"
#include "archive/LongArchiveName.h"
#include "archive/TArchiveDialog.h"
#include "archive/TNewArchiveDialog.h"
#include "common/ErrorBox.h"
#include "common/FrameServices.h"
#include "common/LockedBlock.h"
#include "common/LongNameView.h"
#include "common/Paths.h"
#include "files/TFileWindow.h"
#include "platform/win/base/Sjis.h"
#include "tree/DriveTree.h"

namespace {

// Both blocks for the length of the dialog; `path` empty means the cursor's file.
void RunArchiveDialog(const ArchiveCommandContext& c, const std::string* newName) {
  // 1. Only on the file screen with a listing, unless a new archive is named.
  if (!newName && (c.busy || !c.fileScreen || !c.files || c.files->Count() == 0)) return;
  // 2. The member table and the listing buffer.
  HGLOBAL members = GlobalAlloc(GMEM_MOVEABLE, kMemberTableRecords * sizeof(ArchiveMember));
  HGLOBAL listing = members ? GlobalAlloc(GMEM_MOVEABLE, kListingBytes) : nullptr;
  if (!listing) {
    if (members) GlobalFree(members);
    ShowError(c.frame->HWindow, kStrNoMemory);
    return;
  }
  // 3. The archive: the new name, or the file under the cursor; a directory is none.
  std::string path;
  if (newName) {
    path = *newName;
  } else {
    FileEntry e = c.files->EntryAt(c.files->Cursor());
    if (!e.IsDirectory()) {
      // A cut path would name another archive: say so instead.
      std::optional<std::string> joined = JoinPath(c.files->Path(), e.FullName());
      if (!joined) ShowError(c.frame->HWindow, kStrDirNameTooLong);
      path = joined.value_or("");
    }
  }
  // 4. The file screen keeps its listing.
  if (!path.empty()) {
    LockedBlock<ArchiveMember> table(members);
    LockedBlock<char> buffer(listing);
    if (table && buffer) {
      ArchiveSession session{path,   table.get(), buffer.get(),      c.tree->Drive(),
                             c.tree, c.services,  newName != nullptr};
      LhaBatch calls;
      TArchiveDialog(c.frame, session).Execute();
    }
  }
  GlobalFree(listing);
  GlobalFree(members);
}

}  // namespace

std::string WithArchiveExtension(const std::string& name) {
  size_t slash = win::FindLastByte(name, '\\');
  size_t from = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = win::FindByte(name, '.', from);
  if (dot == std::string::npos) return name + ".LZH";
  if (dot + 1 == name.size()) return name + "LZH";
  return name;
}

void OpenArchive(const ArchiveCommandContext& c) {
  RunArchiveDialog(c, nullptr);
}

void NewArchive(const ArchiveCommandContext& c) {
  // 1. Only on the file screen.
  if (c.busy || !c.fileScreen || !c.files) return;
  // 2. Start the name in the file screen's directory.
  const bool longNames = LongNameView();
  const int size = longNames ? TNewArchiveDialog::kLongTextBytes : TNewArchiveDialog::kTextBytes;
  char name[TNewArchiveDialog::kLongTextBytes] = {};
  std::string dir = c.files->Path();
  if (dir.size() != 3) dir += '\\';
  lstrcpyn(name, dir.c_str(), size);
  // 3., 4. Ask for the name.
  if (TNewArchiveDialog(c.frame, name, size).Execute() != IDOK) return;
  // 5., 6. Add the extension and open the archive dialog on it; the archive comes into
  // being with its first member.
  std::string archive = WithArchiveExtension(name);
  if (longNames && !LongArchivePath(c.frame->HWindow, &archive)) return;
  RunArchiveDialog(c, &archive);
}
