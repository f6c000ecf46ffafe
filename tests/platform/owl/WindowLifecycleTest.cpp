// Creation, setup, ownership and closing of window objects, and the application's run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/owl/TApplication.h"
#include "platform/owl/TWindow.h"
#include "platform/win/menu/WinMenu.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using Log = std::vector<std::string>;

class TRecWin : public TWindow {
 public:
  TRecWin(TWindow* parent, const char* name, Log& log, bool* destroyed = nullptr)
      : TWindow(parent, name), log_(log), destroyed_(destroyed) {
    Attr.W = parent != nullptr ? 40 : 300;
    Attr.H = parent != nullptr ? 20 : 200;
    if (parent == nullptr) Attr.X = Attr.Y = 0;
  }
  ~TRecWin() override {
    if (destroyed_ != nullptr) *destroyed_ = true;
  }

  void SetupWindow() override {
    log_.push_back(Title + " setup" + (HWindow != nullptr ? "" : " without handle"));
    TWindow::SetupWindow();
    log_.push_back(Title + " setup done");
  }
  BOOL CanClose() override { return agrees && TWindow::CanClose(); }

  bool agrees = true;

 private:
  Log& log_;
  bool* destroyed_;
};

class OwlLifecycleTest : public testkit::HeadlessFixture {
 protected:
  void TearDown() override {
    app.reset();  // window objects go before the window system does
    testkit::HeadlessFixture::TearDown();
  }
  std::unique_ptr<TApplication> app =
      std::make_unique<TApplication>("Test", nullptr, nullptr, "", SW_SHOWNORMAL);
};

TEST_F(OwlLifecycleTest, SetupRunsDuringCreationAndCreatesAutoChildren) {
  Log log;
  TRecWin parent(nullptr, "A", log);
  auto* b = new TRecWin(&parent, "B", log);
  auto* later = new TRecWin(&parent, "C", log);
  later->DisableAutoCreate();

  ASSERT_TRUE(parent.Create());
  log.push_back("created");

  EXPECT_EQ(log, (Log{"A setup", "B setup", "B setup done", "A setup done", "created"}));
  EXPECT_TRUE(IsChild(parent.HWindow, b->HWindow));
  EXPECT_EQ(later->HWindow, nullptr);
  EXPECT_EQ(parent.ChildWithId(0), b);

  ASSERT_TRUE(later->Create());  // made on demand, like a dialog
  EXPECT_TRUE(IsChild(parent.HWindow, later->HWindow));
  EXPECT_TRUE(parent.Create()) << "creating twice is a no-op";
}

TEST_F(OwlLifecycleTest, DeletingAWindowObjectDestroysItsWindowAndItsChildren) {
  Log log;
  bool childGone = false;
  auto* parent = new TRecWin(nullptr, "A", log);
  auto* child = new TRecWin(parent, "B", log, &childGone);
  auto* second = new TRecWin(parent, "C", log);
  ASSERT_TRUE(parent->Create());
  HWND parentWnd = parent->HWindow;
  HWND childWnd = child->HWindow;
  HWND secondWnd = second->HWindow;

  delete second;  // a child leaves its parent's list and takes its window along
  EXPECT_FALSE(IsWindow(secondWnd));
  EXPECT_EQ(parent->Children().size(), 1u);

  delete parent;
  EXPECT_TRUE(childGone);
  EXPECT_FALSE(IsWindow(parentWnd));
  EXPECT_FALSE(IsWindow(childWnd));
}

TEST_F(OwlLifecycleTest, ExternallyDestroyedWindowDetachesItsObject) {
  Log log;
  TRecWin win(nullptr, "A", log);
  ASSERT_TRUE(win.Create());
  HWND h = win.HWindow;
  DestroyWindow(h);
  EXPECT_EQ(win.HWindow, nullptr);
  EXPECT_EQ(TWindow::FromHandle(h), nullptr);
}

// How the main window is asked to close: the exit command at the main window, the exit
// command at a child (it climbs), or WM_CLOSE; and who agrees.
TEST_F(OwlLifecycleTest, MainWindowClosesOnlyWhenEveryoneAgrees) {
  enum class Ask { ExitCommand, ExitFromChild, CloseMessage };
  struct Case {
    Ask ask;
    bool mainAgrees;
    bool childAgrees;
    bool closes;
  } cases[] = {
      {Ask::ExitCommand, true, true, true},     {Ask::ExitCommand, false, true, false},
      {Ask::ExitCommand, true, false, false},   {Ask::ExitFromChild, true, true, true},
      {Ask::ExitFromChild, true, false, false}, {Ask::CloseMessage, true, true, true},
      {Ask::CloseMessage, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(&c - cases));
    Log log;
    bool mainGone = false;
    auto* main = new TRecWin(nullptr, "Main", log, &mainGone);
    auto* child = new TRecWin(main, "Child", log);
    main->agrees = c.mainAgrees;
    child->agrees = c.childAgrees;
    app->MainWindow = main;
    ASSERT_TRUE(main->Create());
    HWND h = main->HWindow;

    switch (c.ask) {
      case Ask::ExitCommand:
        SendMessage(h, WM_COMMAND, CM_EXIT, 0);
        break;
      case Ask::ExitFromChild:
        SendMessage(child->HWindow, WM_COMMAND, CM_EXIT, 0);
        break;
      case Ask::CloseMessage:
        SendMessage(h, WM_CLOSE, 0, 0);
        break;
    }
    EXPECT_EQ(mainGone, c.closes);
    EXPECT_EQ(IsWindow(h) != 0, !c.closes);
    EXPECT_EQ(app->MainWindow == nullptr, c.closes);
    if (!c.closes) {
      delete main;
      EXPECT_EQ(app->MainWindow, nullptr);
    }
  }
}

class TIdleApp : public TApplication {
 public:
  using TApplication::TApplication;
  void InitMainWindow() override {
    auto* w = new TWindow(nullptr, "Main");
    w->Attr.X = w->Attr.Y = 0;
    w->Attr.W = 200;
    w->Attr.H = 100;
    MainWindow = w;
  }
  BOOL IdleAction(long idleCount) override {
    ++idleCalls;
    return idleCount < 2;  // ask twice for more, then let the loop wait
  }
  int idleCalls = 0;
};

TEST_F(OwlLifecycleTest, RunShowsTheMainWindowAndEndsWithTheExitCommand) {
  TIdleApp idleApp("Idle", nullptr, nullptr, "", SW_SHOWNORMAL);
  QueueScriptLines({"command 24340"});
  EXPECT_EQ(idleApp.Run(), 0);
  EXPECT_EQ(idleApp.MainWindow, nullptr);
  EXPECT_GE(idleApp.idleCalls, 3);
}

class TAccelWin : public TWindow {
 public:
  explicit TAccelWin(Log& log) : TWindow(nullptr, "Main"), log_(log) {
    Attr.X = Attr.Y = 0;
    Attr.W = 200;
    Attr.H = 100;
  }
  NUVW_DECLARE_RESPONSE_TABLE(TAccelWin);
  void Cmd150(TMessage& m) { log_.push_back("cmd150 from " + std::to_string(m.WParamHi())); }
  void KeyDown(TMessage& m) {
    log_.push_back("keydown " + std::to_string(m.WParam));
    DefWndProc(m);
  }

 private:
  Log& log_;
};

NUVW_RESPONSE_TABLE(TAccelWin, TWindow)
ON_COMMAND(150, Cmd150);
ON_MESSAGE(WM_KEYDOWN, KeyDown);
NUVW_END_RESPONSE_TABLE;

class TAccelApp : public TApplication {
 public:
  TAccelApp(Log& log) : TApplication("Accel", nullptr, nullptr, "", SW_SHOWNORMAL), log_(log) {}
  void InitMainWindow() override { MainWindow = new TAccelWin(log_); }
  void InitInstance() override {
    TApplication::InitInstance();
    ACCEL table[] = {{FVIRTKEY, VK_F5, 150}};
    HAccTable = CreateAcceleratorTable(table, 1);
    SetFocus(MainWindow->HWindow);
  }
  ~TAccelApp() override { DestroyAcceleratorTable(HAccTable); }

 private:
  Log& log_;
};

// The loop offers every message to the accelerator table before dispatching it: F5 becomes
// the command, other keys reach the window as they are.
TEST_F(OwlLifecycleTest, RunTranslatesAcceleratorsForTheMainWindow) {
  Log log;
  TAccelApp accelApp(log);
  QueueScriptLines({"key F5", "key F6", "command 24340"});
  EXPECT_EQ(accelApp.Run(), 0);
  EXPECT_EQ(log, (Log{"cmd150 from 1", "keydown " + std::to_string(VK_F6)}));
}

class TUnregistrable : public TWindow {
 public:
  TUnregistrable() : TWindow(nullptr, "x") {}
  BOOL Register() override { return FALSE; }
};

class TFailingApp : public TApplication {
 public:
  using TApplication::TApplication;
  void InitMainWindow() override { MainWindow = new TUnregistrable(); }
};

TEST_F(OwlLifecycleTest, RunReportsAMainWindowThatCannotBeCreated) {
  TFailingApp failing("Fail", nullptr, nullptr, "", SW_SHOWNORMAL);
  EXPECT_EQ(failing.Run(), EM_INVALIDMAINWINDOW);
}

// A window of a class the object did not register (a control's, say) is subclassed: the
// object's map sees its messages, the class's own procedure gets the rest.
LRESULT ForeignProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER + 5) return 77;
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

class TForeignWin : public TWindow {
 public:
  explicit TForeignWin(Log& log) : TWindow(nullptr, "foreign"), log_(log) {
    Attr.X = Attr.Y = 0;
    Attr.W = Attr.H = 50;
  }
  NUVW_DECLARE_RESPONSE_TABLE(TForeignWin);
  void User(TMessage& m) {
    log_.push_back("user");
    m.Result = 1;
  }
  void SetupWindow() override {
    log_.push_back("setup");
    TWindow::SetupWindow();
  }
  LPCSTR GetClassName() override { return "OwlTestForeign"; }

 private:
  Log& log_;
};

NUVW_RESPONSE_TABLE(TForeignWin, TWindow)
ON_MESSAGE(WM_USER, User);
NUVW_END_RESPONSE_TABLE;

TEST_F(OwlLifecycleTest, ForeignClassWindowsAreSubclassed) {
  WNDCLASS wc{};
  wc.lpfnWndProc = &ForeignProc;
  wc.lpszClassName = "OwlTestForeign";
  ASSERT_NE(RegisterClass(&wc), 0);

  Log log;
  {
    TForeignWin created(log);
    ASSERT_TRUE(created.Create());
    EXPECT_EQ(SendMessage(created.HWindow, WM_USER, 0, 0), 1);
    EXPECT_EQ(SendMessage(created.HWindow, WM_USER + 5, 0, 0), 77);
    EXPECT_EQ(log, (Log{"setup", "user"}));
  }

  // An existing window adopted by an object, as a dialog's control is.
  HWND h = CreateWindow("OwlTestForeign", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                        nullptr, nullptr);
  ASSERT_NE(h, nullptr);
  log.clear();
  auto* adopted = new TForeignWin(log);
  ASSERT_TRUE(adopted->AttachHandle(h));
  TForeignWin second(log);
  EXPECT_FALSE(second.AttachHandle(h)) << "a window has one object";
  EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 1);
  EXPECT_EQ(SendMessage(h, WM_USER + 5, 0, 0), 77);
  delete adopted;
  EXPECT_FALSE(IsWindow(h));
}

}  // namespace
