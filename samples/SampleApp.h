// The sample application: one main window, the frame; the exit command closes it.
#pragma once

#include "platform/owl/TApplication.h"

class TSampleApp : public TApplication {
 public:
  TSampleApp(HINSTANCE instance, HINSTANCE prevInstance, LPCSTR cmdLine, int cmdShow);

 protected:
  void InitMainWindow() override;
  void InitInstance() override;
};

// The program's entry, as the host's start-up calls it.
int SampleWinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow);
