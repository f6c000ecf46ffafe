// The application object: start-up, the message loop and the exit status. One per process;
// GetApplicationObject names it while it exists.
#pragma once

#include <string>

#include "platform/win/Windows.h"

class TWindow;

// Status values of a failed start.
constexpr int EM_INVALIDMAINWINDOW = -3;
constexpr int EM_INVALIDWINDOW = -5;

class TApplication {
 public:
  TApplication(LPCSTR name, HINSTANCE instance, HINSTANCE prevInstance, LPCSTR cmdLine,
               int cmdShow);
  virtual ~TApplication();  // deletes the main window object when it still exists
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // InitApplication (first instance only), InitInstance, then the message loop; returns the
  // exit status (WM_QUIT's code, or Status when start-up failed).
  virtual int Run();
  virtual void InitApplication();
  // Calls InitMainWindow, creates the main window and shows it with nCmdShow.
  virtual void InitInstance();
  // Makes MainWindow; the default is a plain TWindow titled with the application's name.
  virtual void InitMainWindow();
  virtual int MessageLoop();
  // A chance to take a message before it is translated and dispatched: returns TRUE when
  // taken. The default translates accelerators of HAccTable for the main window.
  virtual BOOL ProcessAppMsg(MSG& msg);
  virtual BOOL ProcessAccels(MSG& msg);
  // Called when the queue runs empty; return TRUE to be called again before waiting.
  virtual BOOL IdleAction(long idleCount);
  // Whether the program may end: asks the main window.
  virtual BOOL CanClose();

  std::string Name;
  HINSTANCE hInstance = nullptr;
  HINSTANCE hPrevInstance = nullptr;
  std::string CmdLine;
  int nCmdShow = SW_SHOWNORMAL;
  TWindow* MainWindow = nullptr;  // owned
  HACCEL HAccTable = nullptr;
  int Status = 0;

  LPCSTR lpCmdLine() const { return CmdLine.c_str(); }
};
using PTApplication = TApplication*;

// The running application, or null outside its lifetime.
TApplication* GetApplicationObject();
