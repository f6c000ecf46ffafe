#include "tree/CheckDrive.h"

#include "common/ErrorBox.h"
#include "platform/dos/Dos.h"
#include "platform/win/base/Wsprintf.h"

namespace {

// A drive whose root cannot be reached: no medium, or a mapped directory that is missing or
// not mounted.
bool IsNotReady(int drive) {
  char root[4] = {static_cast<char>('A' + drive), ':', '\\', 0};
  return dos::_dos_access(root, 0) != 0;
}

}  // namespace

int DriveFromLetter(char letter) {
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  return -1;
}

int CheckDrive(HWND owner, const DriveTable& drives, char letter, int refuseNetwork) {
  // 1.
  int drive = DriveFromLetter(letter);
  if (drive < 0) {
    ShowError(owner, 27);
    return -1;
  }
  // 2.
  int kind = drives.KindOf(drive);
  if (kind < 0) {
    ShowError(owner, 28);
    return -1;
  }
  // 3.
  if (refuseNetwork == 1 && kind == DriveTable::kNetwork) {
    ShowError(owner, 29);
    return -1;
  }
  // 4.
  if (IsNotReady(drive)) {
    char text[WSPRINTF_LIMIT];
    wsprintf(text, LoadText(30).c_str(), 'A' + drive);
    ShowErrorText(owner, text);
    return -1;
  }
  // 5.
  return drive;
}
