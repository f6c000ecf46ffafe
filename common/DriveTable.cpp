#include "common/DriveTable.h"

#include "platform/dos/Dos.h"

void DriveTable::Fill() {
  for (int d = 0; d < 26; ++d) {
    Entry& e = m_entries[d];
    e = Entry{};
    switch (GetDriveType(d)) {
      case DRIVE_REMOVABLE:
        e = {1, kRemovable};
        break;
      case DRIVE_FIXED:
        e = {1, kFixed};
        break;
      case DRIVE_REMOTE:
        e = {1, kNetwork};
        break;
      default:
        break;
    }
  }
}

int DriveTable::KindOf(int drive) const {
  if (drive < 0 || drive >= 26 || !m_entries[drive].present) return -1;
  return m_entries[drive].kind;
}

bool DriveTable::IsRemovableNotReady(int drive) const {
  if (KindOf(drive) != kRemovable) return false;
  char root[4] = {static_cast<char>('A' + drive), ':', '\\', 0};
  return dos::_dos_access(root, 0) != 0;
}
