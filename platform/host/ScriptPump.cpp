#include "platform/host/ScriptPump.h"

#include "platform/win/user/Timers.h"
#include "platform/win/user/WinUser.h"

namespace host {

PumpResult PumpWhileScriptBusy(HeadlessBackend& backend) {
  PumpResult result;
  while (backend.Runner().Busy()) {
    MSG msg;
    if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        result.quit = true;
        result.exitCode = static_cast<int>(msg.wParam);
        break;
      }
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    } else {
      // Where GetMessage would wait: the script runner acts here.
      backend.WaitForEvents(win::NextTimerDue());
    }
  }
  return result;
}

}  // namespace host
