#include "app/Entry.h"

#include "app/TMainApp.h"
#include "common/Settings.h"

int NuvwMain(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int cmdShow) {
  if (cmdShow == SW_SHOWNORMAL) {
    switch (settings::Int("Size", 0)) {
      case 1:
        cmdShow = SW_SHOWMAXIMIZED;
        break;
      case 2:
        cmdShow = SW_SHOWMINIMIZED;
        break;
      default:
        cmdShow = SW_SHOW;
        break;
    }
  }
  TMainApp app("NUV for Windows", instance, previous, cmdLine, cmdShow);
  return app.Run();
}
