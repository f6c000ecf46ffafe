#include "samples/SampleApp.h"

#include "samples/SampleFrame.h"
#include "samples/SampleTexts.h"

TSampleApp::TSampleApp(HINSTANCE instance, HINSTANCE prevInstance, LPCSTR cmdLine, int cmdShow)
    : TApplication(sample::FrameTitle().c_str(), instance, prevInstance, cmdLine, cmdShow) {}

void TSampleApp::InitMainWindow() {
  MainWindow = new TSampleFrame();
}

void TSampleApp::InitInstance() {
  TApplication::InitInstance();
  if (Status == 0) SetFocus(MainWindow->HWindow);
}

int SampleWinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow) {
  TSampleApp app(instance, prevInstance, cmdLine, cmdShow);
  return app.Run();
}
