#include "ops/RenameEntry.h"

#include <algorithm>
#include <cstring>

#include "common/ErrorBox.h"
#include "common/FrameServices.h"
#include "common/LongEntry.h"
#include "common/LongNameView.h"
#include "common/Paths.h"
#include "common/ProgramValues.h"
#include "common/SoundEvents.h"
#include "common/StringIds.h"
#include "files/TFileWindow.h"
#include "ops/LongNewName.h"
#include "ops/NewName.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TInputDialog.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/DriveTree.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

namespace {

constexpr int kNameSize = 13;  // 12 characters and the zero
constexpr unsigned kArchiveOnly = 0x20;

void ShowCodeError(HWND owner, UINT stringId, int code) {
  char text[100];
  wsprintf(text, LoadText(stringId).c_str(), code);
  ShowErrorText(owner, text);
}

// The 11 bytes of a name in block form: the base and the extension, blank-padded.
void ToBlock(const std::string& name, char* block) {
  std::memset(block, ' ', 11);
  std::string base, ext;
  SplitAtDot(name, &base, &ext);
  std::memcpy(block, base.data(), std::min<size_t>(base.size(), 8));
  std::memcpy(block + 8, ext.data(), std::min<size_t>(ext.size(), 3));
}

// Renames `oldName` in the parent of `path` to `newName`; AL of the FCB call.
uint8_t RenameInParent(const std::string& path, const std::string& oldName,
                       const std::string& newName) {
  const unsigned drive = static_cast<unsigned char>(path[0]) - 0x40;
  // 1. The drive's current directory noted.
  char saved[kMaxPath] = {};
  if (!dos::_getdcwd(static_cast<int>(drive), saved, sizeof saved)) return 0xFF;
  // 2. Into the parent directory.
  char parent[100];
  wsprintf(parent, "%s\\..", path.c_str());
  if (dos::_chdir(parent) != 0) return 0xFF;
  // 3. An extended FCB naming the directory and its new name.
  dos::ExtendedFcb fcb{};
  fcb.flag = 0xFF;
  fcb.attrib = 0x10;
  fcb.drive = static_cast<uint8_t>(drive);
  ToBlock(oldName, fcb.oldName);
  fcb.attrib2 = 0x10;
  ToBlock(newName, fcb.newName);
  // 4. The FCB rename.
  uint8_t al = dos::_dos_fcbrename(&fcb);
  // 5. The current directory as it was.
  dos::_chdir(saved);
  return al;
}

// The name asked for with `shown` as its initial text, in a buffer of `size` bytes.
bool AskName(TWindow* owner, UINT captionId, UINT promptId, const std::string& shown, char* name,
             int size) {
  char prompt[WSPRINTF_LIMIT];
  wsprintf(prompt, LoadText(promptId).c_str(), shown.c_str());
  std::memcpy(name, shown.data(), std::min<size_t>(shown.size(), static_cast<size_t>(size) - 1));
  const std::string caption = LoadText(captionId);
  PlaySoundEvent(sound::kRename);
  return TInputDialog(owner, caption.c_str(), prompt, name, static_cast<WORD>(size)).Execute() ==
         IDOK;
}

// The directory part of `path`, its last backslash kept.
std::string ParentOf(const std::string& path, const std::string& name) {
  return path.substr(0, path.size() - name.size());
}

}  // namespace

void RenameDirectory(const TreeOpsTarget& screen) {
  TWindow* owner = screen.frame.FrameObject();
  DriveTree& tree = screen.tree;
  const int index = tree.CurrentIndex();
  // 1. Refuse the root.
  if (index == 0) {
    ShowError(owner->HWindow, kStrCannotRenameRoot);
    return;
  }
  // 2. The new name asked for; the long-name view shows and takes the host name.
  const std::string path = screen.CurrentPath();
  if (path.empty()) return;
  const TreeEntry entry = tree.EntryAt(index);
  const std::string oldName(entry.Name, strnlen(entry.Name, sizeof entry.Name));
  const std::string parent = ParentOf(path, oldName);
  const bool longNames = LongNameView();
  std::string host;
  const std::string shown = longNames ? PromptNameOf(parent, oldName, &host) : oldName;
  char name[kLongNameEdit] = {};
  if (!AskName(owner, kStrRenameDirCaption, kStrRenameDirPrompt, shown, name,
               longNames ? kLongNameEdit : kNameSize))
    return;
  if (longNames && shown == name) return;  // the name it has
  // 3. A name the FCB would cut or read as a pattern is refused as well; in the long-name
  // view one the host cannot take. A taken one fails as the FCB fails on it.
  const LongNameVerdict verdict =
      longNames ? CheckLongName(parent, name, host.c_str()) : LongNameVerdict::kFree;
  if (longNames ? verdict == LongNameVerdict::kBad
                : !IsValidShortName(name) || !IsCreatableName(name)) {
    ShowError(owner->HWindow, kStrBadNewDirName);
    return;
  }
  // 4.-5. Rename it in its parent, or say why not.
  uint8_t al = 0;
  if (!longNames)
    al = RenameInParent(path, entry.Name, name);
  else if (verdict == LongNameVerdict::kTaken ||
           dos::LongRename(dos::LongPath::Sjis(path),
                           dos::LongPath::Sjis(JoinLongPath(parent, name))) != 0)
    al = 0xFF;
  if (al) {
    ShowCodeError(owner->HWindow, kStrCannotRenameDir, al);
    return;
  }
  // 6. The tree shows the new name: in the long-name view the alias it has now.
  std::string dosName = name, hostName;
  if (longNames) {
    std::optional<dos::long_find_t> renamed = LongEntryByHostName(parent, name);
    dosName = renamed ? renamed->name : "";
    hostName = renamed ? renamed->hostName : "";
  }
  AnsiUpper(dosName.data());
  tree.Rename(index, dosName.c_str(), hostName);
  screen.SaveCacheIfKept();
  screen.PostDirChanged();
  if (screen.horz) screen.horz->Repaint();
  if (screen.vert) screen.vert->Repaint();
}

void RenameFile(FrameServices& frame, TFileWindow* files) {
  // 1. Only a file under the cursor.
  if (!files || files->Count() == 0) return;
  const int cursor = files->Cursor();
  FileEntry e = files->EntryAt(cursor);
  if (e.IsDirectory()) return;
  TWindow* owner = frame.FrameObject();
  // 2. The new name asked for; the long-name view shows and takes the host name.
  const std::string oldName = e.FullName();
  const bool longNames = LongNameView();
  std::string host;
  const std::string shown = longNames ? PromptNameOf(files->Path(), oldName, &host) : oldName;
  char name[kLongNameEdit] = {};
  if (!AskName(owner, kStrRenameFileCaption, kStrNewNamePrompt, shown, name,
               longNames ? kLongNameEdit : kNameSize))
    return;
  if (longNames && shown == name) return;  // the name it has
  // 3. Also a name the DOS layer cannot create as typed (a path, a pattern); in the long-name
  // view one the host cannot take. A taken one fails in the rename, as it always did.
  if (longNames ? CheckLongName(files->Path(), name, host.c_str()) == LongNameVerdict::kBad
                : !IsValidShortName(name) || !IsCreatableName(name)) {
    ShowError(owner->HWindow, kStrBadFileName);
    return;
  }
  // 4. Both full paths, within 80 bytes; a host name is given whole, beyond them.
  auto oldPath = JoinPath(files->Path(), oldName);
  auto newPath = longNames ? std::optional<std::string>(JoinLongPath(files->Path(), name))
                           : JoinPath(files->Path(), name);
  if (!oldPath || !newPath) {  // past 80 bytes: DOS's "path not found"
    ShowCodeError(owner->HWindow, kStrCannotRenameFile,
                  static_cast<int>(dos::DOSERR_PATH_NOT_FOUND));
    return;
  }
  // 5. Archive only while it is renamed. A file with other names keeps its attributes
  // untouched: they are those of its other names too, and a rename never needs them changed.
  const bool linked = dos::HasOtherLinks(oldPath->c_str());
  unsigned attrib = 0;
  dos::_dos_getfileattr(oldPath->c_str(), &attrib);
  attrib &= 0x27;
  if (!linked) dos::_dos_setfileattr(oldPath->c_str(), kArchiveOnly);
  const unsigned renamed =
      longNames ? dos::LongRename(dos::LongPath::Sjis(*oldPath), dos::LongPath::Sjis(*newPath))
                : dos::_dos_rename(oldPath->c_str(), newPath->c_str());
  if (renamed != 0) {
    // 7. A failure puts the attributes back and says why.
    const unsigned code = dos::LastError();
    if (!linked) dos::_dos_setfileattr(oldPath->c_str(), attrib);
    ShowCodeError(owner->HWindow, kStrCannotRenameFile, static_cast<int>(code));
    return;
  }
  // 6. The attributes back on the new name; the listing shows it, by the alias it now has in
  // the long-name view.
  std::string dosName = name, hostName;
  if (longNames) {
    std::optional<dos::long_find_t> found = LongEntryByHostName(files->Path(), name);
    dosName = found ? found->name : "";
    hostName = found ? found->hostName : "";
    newPath = JoinPath(files->Path(), dosName);
  }
  if (!linked && newPath) dos::_dos_setfileattr(newPath->c_str(), attrib);
  AnsiUpper(dosName.data());
  std::string base, ext;
  SplitAtDot(dosName, &base, &ext);
  if (auto records = files->Records()) {
    FileEntry& r = records[cursor];
    std::memset(r.Name, 0, sizeof r.Name);
    std::memset(r.Ext, 0, sizeof r.Ext);
    std::memcpy(r.Name, base.data(), std::min(base.size(), sizeof r.Name - 1));
    std::memcpy(r.Ext, ext.data(), std::min(ext.size(), sizeof r.Ext - 1));
  }
  if (longNames) files->SetHostName(cursor, hostName);
  files->RepaintLines(cursor, 1, TRUE);
}
