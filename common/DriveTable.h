// The frame's table of the 26 drives: present or not, and the kind of each.
#pragma once

#include <array>

#include "platform/win/Windows.h"

class DriveTable {
 public:
  enum Kind : WORD { kRemovable = 0, kFixed = 1, kNetwork = 2 };

  // Asks the platform for the type of every drive: removable, fixed and remote drives are
  // present; any other answer marks the drive absent.
  void Fill();
  // -1 when the drive is not present, else its kind.
  int KindOf(int drive) const;
  // A present removable drive whose root cannot be reached.
  bool IsRemovableNotReady(int drive) const;

 private:
  struct Entry {
    WORD present = 0;
    WORD kind = 0;
  };
  std::array<Entry, 26> m_entries{};
};
