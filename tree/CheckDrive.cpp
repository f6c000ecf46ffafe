#include "tree/CheckDrive.h"

#include "common/ErrorBox.h"
#include "common/StringIds.h"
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
  // 1. A letter A to Z.
  int drive = DriveFromLetter(letter);
  if (drive < 0) {
    ShowError(owner, kStrDriveLetterRange);
    return -1;
  }
  // 2. A drive that exists.
  int kind = drives.KindOf(drive);
  if (kind < 0) {
    ShowError(owner, kStrDriveNotConnected);
    return -1;
  }
  // 3. The network refused when asked.
  if (refuseNetwork == 1 && kind == DriveTable::kNetwork) {
    ShowError(owner, kStrNotOnNetworkDrive);
    return -1;
  }
  // 4. A drive that is ready.
  if (IsNotReady(drive)) {
    char text[WSPRINTF_LIMIT];
    wsprintf(text, LoadText(kStrDriveNotReady).c_str(), 'A' + drive);
    ShowErrorText(owner, text);
    return -1;
  }
  // 5. Its number.
  return drive;
}
