#include "platform/owl/TApplication.h"

#include "platform/owl/TWindow.h"
#include "platform/win/menu/WinMenu.h"

namespace {
// The program-wide application object (one per process, as a task has one).
TApplication* g_application = nullptr;
}  // namespace

TApplication* GetApplicationObject() {
  return g_application;
}

TApplication::TApplication(LPCSTR name, HINSTANCE instance, HINSTANCE prevInstance, LPCSTR cmdLine,
                           int cmdShow)
    : Name(name != nullptr ? name : ""),
      hInstance(instance),
      hPrevInstance(prevInstance),
      CmdLine(cmdLine != nullptr ? cmdLine : ""),
      nCmdShow(cmdShow) {
  g_application = this;
}

TApplication::~TApplication() {
  delete MainWindow;  // its destructor clears MainWindow
  MainWindow = nullptr;
  if (g_application == this) g_application = nullptr;
}

int TApplication::Run() {
  if (hPrevInstance == nullptr) InitApplication();
  if (Status == 0) InitInstance();
  if (Status == 0) Status = MessageLoop();
  return Status;
}

void TApplication::InitApplication() {}

void TApplication::InitMainWindow() {
  MainWindow = new TWindow(nullptr, Name.c_str());
}

void TApplication::InitInstance() {
  InitMainWindow();
  if (MainWindow == nullptr || !MainWindow->Create() || MainWindow == nullptr) {
    Status = EM_INVALIDMAINWINDOW;
    return;
  }
  MainWindow->Show(nCmdShow);
}

int TApplication::MessageLoop() {
  MSG msg{};
  long idleCount = 0;
  for (;;) {
    while (!PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (!IdleAction(idleCount++)) break;
    }
    if (GetMessage(&msg, nullptr, 0, 0) <= 0) break;  // WM_QUIT, or a failed wait
    idleCount = 0;
    if (!ProcessAppMsg(msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  return static_cast<int>(msg.wParam);
}

BOOL TApplication::ProcessAppMsg(MSG& msg) {
  return ProcessAccels(msg);
}

BOOL TApplication::ProcessAccels(MSG& msg) {
  if (HAccTable != nullptr && MainWindow != nullptr && MainWindow->HWindow != nullptr) {
    return TranslateAccelerator(MainWindow->HWindow, HAccTable, &msg) != 0;
  }
  return FALSE;
}

BOOL TApplication::IdleAction(long) {
  return FALSE;
}

BOOL TApplication::CanClose() {
  return MainWindow == nullptr || MainWindow->CanClose();
}
