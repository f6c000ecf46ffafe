#include "launch/RunCommands.h"

#include "launch/StartProgram.h"
#include "launch/TRunDialog.h"
#include "platform/dos/Drives.h"
#include "platform/owl/TWindow.h"
#include "platform/win/base/Wsprintf.h"

bool RunDialog(TWindow* parent, std::string* pending) {
  char buffer[TRunDialog::kTextBytes] = {};
  if (TRunDialog(parent, buffer).Execute() != IDOK) return false;
  *pending = buffer;
  return true;
}

bool FloppySetup(std::string* pending) {
  for (int drive = 0; drive < 26; ++drive) {
    if (GetDriveType(drive) != DRIVE_REMOVABLE) continue;
    char path[16];
    wsprintf(path, "%c:\\SETUP.EXE", 'A' + drive);
    *pending = path;
    return true;
  }
  return false;
}

void StartControlPanel(TWindow* owner) {
  StartProgram(owner ? owner->HWindow : nullptr, "CONTROL.EXE");
}
