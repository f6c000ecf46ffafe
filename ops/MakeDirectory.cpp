#include "ops/MakeDirectory.h"

#include <cstring>

#include "common/ErrorBox.h"
#include "common/FrameServices.h"
#include "common/LongNameView.h"
#include "common/Paths.h"
#include "common/SoundEvents.h"
#include "common/StringIds.h"
#include "ops/LongNewName.h"
#include "ops/NewName.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TInputDialog.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/DriveTree.h"

namespace {

// The long-name view's command: a host name of up to 255 bytes, kept by the tree beside the
// alias it got.
void MakeLongNamedDirectory(const TreeOpsTarget& screen) {
  TWindow* owner = screen.frame.FrameObject();
  PlaySoundEvent(sound::kMakeDirectory);
  const std::string caption = LoadText(kStrMakeDirectoryCaption);
  const std::string prompt = LoadText(kStrDirectoryNamePrompt);
  char name[kLongNameEdit] = {};
  if (TInputDialog(owner, caption.c_str(), prompt.c_str(), name, sizeof name).Execute() != IDOK)
    return;
  std::string dosName, hostName;
  if (!MakeLongDirectory(owner, screen.CurrentPath(), name, kStrBadNewDirName, &dosName, &hostName))
    return;
  screen.tree.InsertChild(dosName.data(), hostName);
  screen.SaveCacheIfKept();
  screen.RelayoutViews();
}

}  // namespace

void MakeDirectory(const TreeOpsTarget& screen) {
  if (LongNameView()) return MakeLongNamedDirectory(screen);
  TWindow* owner = screen.frame.FrameObject();
  // 1. The sound, then the name asked for.
  PlaySoundEvent(sound::kMakeDirectory);
  const std::string caption = LoadText(kStrMakeDirectoryCaption);
  const std::string prompt = LoadText(kStrDirectoryNamePrompt);
  char name[13] = {};
  if (TInputDialog(owner, caption.c_str(), prompt.c_str(), name, sizeof name).Execute() != IDOK)
    return;
  // 2. A path past 80 bytes is not cut: the name is too long here.
  auto path = JoinPath(screen.CurrentPath(), name);
  if (!path) {
    ShowError(owner->HWindow, kStrDirNameTooLong);
    return;
  }
  // 3. A name that is taken is refused.
  if (dos::_dos_access(path->c_str(), 0) == 0) {
    ShowError(owner->HWindow, kStrNameExists);
    return;
  }
  // 4. Also a name the DOS layer cannot create as typed.
  if (!IsValidShortName(name) || !IsCreatableName(name)) {
    ShowError(owner->HWindow, kStrBadNewDirName);
    return;
  }
  // 5. Make it, or say why not.
  if (dos::_dos_mkdir(path->c_str()) != 0) {
    ShowCannotMakeDirectory(owner->HWindow, dos::LastError());
    return;
  }
  // 7. A full store leaves the directory on disk only, without a word.
  AnsiUpper(name);
  screen.tree.InsertChild(name);
  screen.SaveCacheIfKept();
  screen.RelayoutViews();
}
