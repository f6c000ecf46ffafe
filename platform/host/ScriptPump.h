// A message loop that runs while the headless backend's script has commands: the loop tests
// and benchmarks run in place of the program's own.
#pragma once

#include "platform/host/HeadlessBackend.h"

namespace host {

struct PumpResult {
  bool quit = false;  // WM_QUIT came (PostQuitMessage)
  int exitCode = 0;
};

PumpResult PumpWhileScriptBusy(HeadlessBackend& backend);

}  // namespace host
