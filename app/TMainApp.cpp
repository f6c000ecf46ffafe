#include "app/TMainApp.h"

#include "app/TMainFrame.h"
#include "common/CommandIds.h"
#include "common/FrameMessages.h"
#include "common/Settings.h"
#include "platform/win/menu/WinMenu.h"

void TMainApp::InitMainWindow() {
  MainWindow = new TMainFrame(Name.c_str(), lpCmdLine());
}

void TMainApp::InitInstance() {
  TApplication::InitInstance();
  if (Status != 0 || !MainWindow) return;
  HAccTable = LoadAccelerators(hInstance, MAKEINTRESOURCE(IDA_FRAME));
  SendMessage(MainWindow->HWindow, WM_BUILDTREE, 0, 0);
  if (settings::Int("FileStart", 0) == 1) PostMessage(MainWindow->HWindow, WM_FILEMODE, 0, 0);
}
