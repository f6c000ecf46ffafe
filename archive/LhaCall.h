// One call of the archiver's LhaCommand (ordinal 1 of LHA.DLL), with the hourglass and the
// calling dialog disabled while it runs. `buffer` is the command line and receives the
// output; the result is 0 for success (a library that cannot be loaded is a failure).
#pragma once

#include "platform/win/Windows.h"

SHORT CallLhaCommand(HWND dialog, LPSTR buffer, WORD size);

// Keeps the archiver loaded while it lives, so that the calls made meanwhile are one batch
// on the same archive (the archiver keeps its parse of it until it is unloaded).
class LhaBatch {
 public:
  LhaBatch();
  ~LhaBatch();
  LhaBatch(const LhaBatch&) = delete;
  LhaBatch& operator=(const LhaBatch&) = delete;

 private:
  HINSTANCE m_lha;
};
