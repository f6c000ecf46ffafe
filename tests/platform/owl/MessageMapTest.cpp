// Message maps: lookups walk from the object's class to its bases, commands climb from a child
// to its parent, and child notifications are told apart by control id and code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/owl/TWindow.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using Log = std::vector<std::string>;

constexpr UINT kBaseOnly = WM_USER + 1;
constexpr UINT kUnmapped = WM_USER + 2;

class TBaseWin : public TWindow {
 public:
  TBaseWin(TWindow* parent, Log& log) : TWindow(parent, "base"), log_(log) {
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = 200;
    Attr.H = 100;
  }

  NUVW_DECLARE_RESPONSE_TABLE(TBaseWin);
  void BaseUser(TMessage& m) { Note("base:user", m, 1); }
  void BaseOnly(TMessage& m) { Note("base:only", m, 2); }
  void BaseCmd200(TMessage& m) { Note("base:cmd200", m, 3); }
  void Clicked101(TMessage& m) { Note("base:clicked101", m, 4); }
  void Any102(TMessage& m) { Note("base:any102", m, 5); }
  void Cmd101(TMessage& m) { Note("base:cmd101", m, 6); }
  void DefChildProc(TMessage& m) override {
    log_.push_back("base:defchild");
    TWindow::DefChildProc(m);
  }

 protected:
  void Note(const char* what, TMessage& m, LRESULT result) {
    log_.push_back(what);
    m.Result = result;
  }
  Log& log_;
};

NUVW_RESPONSE_TABLE(TBaseWin, TWindow)
ON_MESSAGE(WM_USER, BaseUser);
ON_MESSAGE(kBaseOnly, BaseOnly);
ON_COMMAND(200, BaseCmd200);
ON_COMMAND(101, Cmd101);
ON_CHILD_NOTIFY(101, 0, Clicked101);
ON_CHILD_ID(102, Any102);
NUVW_END_RESPONSE_TABLE;

class TDerivedWin : public TBaseWin {
 public:
  using TBaseWin::TBaseWin;
  NUVW_DECLARE_RESPONSE_TABLE(TDerivedWin);
  void DerivedUser(TMessage& m) { Note("derived:user", m, 10); }
};

NUVW_RESPONSE_TABLE(TDerivedWin, TBaseWin)
ON_MESSAGE(WM_USER, DerivedUser);
NUVW_END_RESPONSE_TABLE;

// A class that adds nothing: its empty table must hand everything to its base.
class TEmptyMapWin : public TDerivedWin {
 public:
  using TDerivedWin::TDerivedWin;
  NUVW_DECLARE_RESPONSE_TABLE(TEmptyMapWin);
};

NUVW_RESPONSE_TABLE(TEmptyMapWin, TDerivedWin)
NUVW_END_RESPONSE_TABLE;

class TChildWin : public TWindow {
 public:
  TChildWin(TWindow* parent, Log& log) : TWindow(parent, "child"), log_(log) {
    Attr.W = 50;
    Attr.H = 20;
    Attr.Id = 101;
  }
  NUVW_DECLARE_RESPONSE_TABLE(TChildWin);
  void Cmd300(TMessage& m) {
    log_.push_back("child:cmd300");
    m.Result = 30;
  }
  void DrawItem(TMessage& m) {
    log_.push_back("child:drawitem");
    m.Result = TRUE;
  }

 private:
  Log& log_;
};

// Entries may also be separated by commas.
NUVW_RESPONSE_TABLE(TChildWin, TWindow)
ON_COMMAND(300, Cmd300), ON_COMMAND(301, Cmd300),
    ON_MESSAGE(WM_DRAWITEM, DrawItem), NUVW_END_RESPONSE_TABLE;

using MessageMapTest = testkit::HeadlessFixture;

TEST_F(MessageMapTest, DerivedEntriesWinAndBaseEntriesStillApply) {
  Log log;
  TEmptyMapWin win(nullptr, log);
  ASSERT_TRUE(win.Create());
  HWND h = win.HWindow;

  EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 10);
  EXPECT_EQ(SendMessage(h, kBaseOnly, 0, 0), 2);
  EXPECT_EQ(SendMessage(h, kUnmapped, 0, 0), 0);
  EXPECT_EQ(log, (Log{"derived:user", "base:only"}));

  // Unmapped standard messages keep their default meaning.
  SendMessage(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("renamed"));
  char text[16] = {};
  GetWindowText(h, text, sizeof text);
  EXPECT_STREQ(text, "renamed");
}

TEST_F(MessageMapTest, UnhandledCommandsClimbFromChildToParent) {
  Log log;
  TBaseWin parent(nullptr, log);
  auto* child = new TChildWin(&parent, log);
  ASSERT_TRUE(parent.Create());
  ASSERT_NE(child->HWindow, nullptr);

  struct Case {
    WPARAM wParam;
    LRESULT result;
    Log expected;
  } cases[] = {
      {300, 30, {"child:cmd300"}},  // the child's own command
      {301, 30, {"child:cmd300"}},
      {200, 3, {"base:cmd200"}},                 // climbs to the parent
      {MAKEWPARAM(200, 1), 3, {"base:cmd200"}},  // the same from an accelerator
      {400, 0, {}},                              // nobody's: the default
  };
  for (const Case& c : cases) {
    log.clear();
    EXPECT_EQ(SendMessage(child->HWindow, WM_COMMAND, c.wParam, 0), c.result) << c.wParam;
    EXPECT_EQ(log, c.expected) << c.wParam;
  }

  // A parent's command never descends to its children.
  log.clear();
  SendMessage(parent.HWindow, WM_COMMAND, 300, 0);
  EXPECT_EQ(log, Log{});
}

TEST_F(MessageMapTest, NotificationsGoByControlIdAndCode) {
  Log log;
  TBaseWin parent(nullptr, log);
  auto* child = new TChildWin(&parent, log);
  ASSERT_TRUE(parent.Create());
  auto control = reinterpret_cast<LPARAM>(child->HWindow);

  struct Case {
    WORD id;
    WORD code;
    const char* expected;
  } cases[] = {
      {101, 0, "base:clicked101"},  // exact id and code
      {101, 5, "base:defchild"},    // same id, other code: not the command entry 101
      {102, 7, "base:any102"},      // any code of id 102
      {102, 0, "base:any102"},     {103, 0, "base:defchild"},  // unknown control
  };
  for (const Case& c : cases) {
    log.clear();
    SendMessage(parent.HWindow, WM_COMMAND, MAKEWPARAM(c.id, c.code), control);
    EXPECT_EQ(log, Log{c.expected}) << c.id << "/" << c.code;
  }
}

// An owner-drawn control's WM_DRAWITEM, sent to its parent, is drawn by the control's object.
TEST_F(MessageMapTest, DrawItemGoesOnToTheControlsObject) {
  Log log;
  TBaseWin parent(nullptr, log);
  auto* child = new TChildWin(&parent, log);
  ASSERT_TRUE(parent.Create());

  DRAWITEMSTRUCT item{};
  item.CtlID = 101;
  item.hwndItem = child->HWindow;
  EXPECT_EQ(SendMessage(parent.HWindow, WM_DRAWITEM, 101, reinterpret_cast<LPARAM>(&item)), TRUE);
  EXPECT_EQ(log, Log{"child:drawitem"});

  log.clear();
  item.hwndItem = parent.HWindow;  // no control object: nothing to draw, no loop
  EXPECT_EQ(SendMessage(parent.HWindow, WM_DRAWITEM, 101, reinterpret_cast<LPARAM>(&item)), 0);
  EXPECT_EQ(log, Log{});
}

}  // namespace
