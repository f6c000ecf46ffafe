#include "app/TMainApp.h"

#include "app/FrameMessages.h"
#include "app/Settings.h"
#include "app/TMainFrame.h"
#include "platform/win/menu/WinMenu.h"

void TMainApp::InitMainWindow() {
  MainWindow = new TMainFrame(Name.c_str(), lpCmdLine());
}

void TMainApp::InitInstance() {
  TApplication::InitInstance();
  if (Status != 0 || !MainWindow) return;
  HAccTable = LoadAccelerators(hInstance, MAKEINTRESOURCE(5));
  SendMessage(MainWindow->HWindow, WM_BUILDTREE, 0, 0);
  if (settings::Int("FileStart", 0) == 1) PostMessage(MainWindow->HWindow, WM_FILEMODE, 0, 0);
}
