// The five sort flags, program-wide and all 0 at start: the keys chosen by the sort dialog or
// read from "FileSort", carried to the sort.
#pragma once

#include "platform/win/Windows.h"

struct SortFlags {
  WORD name = 0;
  WORD ext = 0;
  WORD size = 0;
  WORD date = 0;
  WORD reverse = 0;

  bool AnyKey() const { return name || ext || size || date; }
  // "FileSort": bit 0 name, 1 extension, 2 size, 3 date, 4 reverse.
  int Bits() const { return name + 2 * ext + 4 * size + 8 * date + 16 * reverse; }
  void SetBits(int bits);
};

SortFlags& ProgramSortFlags();
