#include "ops/MakeDirectory.h"

#include <cstring>

#include "common/ErrorBox.h"
#include "common/FrameServices.h"
#include "common/Paths.h"
#include "common/SoundEvents.h"
#include "common/StringIds.h"
#include "ops/NewName.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TInputDialog.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/DriveTree.h"

void MakeDirectory(const TreeOpsTarget& screen) {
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
    char text[100];
    char code[8];
    wsprintf(code, "%d", static_cast<int>(dos::LastError()));
    wsprintf(text, LoadText(kStrCannotMakeDirectory).c_str(), code);
    ShowErrorText(owner->HWindow, text);
    return;
  }
  // 7. A full store leaves the directory on disk only, without a word.
  AnsiUpper(name);
  screen.tree.InsertChild(name);
  screen.SaveCacheIfKept();
  screen.RelayoutViews();
}
