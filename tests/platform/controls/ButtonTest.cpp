#include "tests/platform/controls/ControlHost.h"

namespace ctltest {
namespace {

using ButtonTest = ControlHostTest;

TEST_F(ButtonTest, DialogCodeFollowsTheButtonType) {
  struct Case {
    DWORD style;
    LRESULT code;
  };
  const Case cases[] = {
      {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {BS_CHECKBOX, DLGC_BUTTON},
      {BS_AUTOCHECKBOX, DLGC_BUTTON},
      {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_GROUPBOX, DLGC_STATIC},
      {BS_OWNERDRAW, DLGC_BUTTON},
  };
  for (const Case& c : cases) {
    HWND b = Make("BUTTON", "x", c.style, 10, 10, 80, 24, 1);
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), c.code) << c.style;
    DestroyWindow(b);
  }
}

TEST_F(ButtonTest, SetStyleMakesAndUnmakesTheDefaultButton) {
  HWND b = Make("BUTTON", "OK", BS_PUSHBUTTON, 10, 10, 80, 24, 1);
  SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLong(b, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  SendMessage(b, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON, DLGC_UNDEFPUSHBUTTON);
  EXPECT_NE(GetWindowLong(b, GWL_STYLE) & WS_VISIBLE, 0);
}

TEST_F(ButtonTest, ClickAndSpaceNotifyTheParent) {
  HWND b = Make("BUTTON", "OK", BS_PUSHBUTTON | WS_TABSTOP, 10, 10, 80, 24, 7);
  ClickAt(b, 40, 12);
  EXPECT_EQ(Codes(7), std::vector<int>{BN_CLICKED});
  EXPECT_EQ(GetFocus(), b);
  ClearRecords();
  Key("Space");
  EXPECT_EQ(Codes(7), std::vector<int>{BN_CLICKED});
  EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
}

TEST_F(ButtonTest, ReleasingOutsideIsNoClick) {
  HWND b = Make("BUTTON", "OK", BS_PUSHBUTTON, 10, 10, 80, 24, 7);
  POINT in = ScreenOf(b, 40, 12);
  POINT out = ScreenOf(b, 200, 100);
  Drag(in.x, in.y, out.x, out.y);
  EXPECT_TRUE(Codes(7).empty());
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, AutoCheckBoxToggles) {
  HWND b = Make("BUTTON", "Check", BS_AUTOCHECKBOX, 10, 10, 120, 20, 3);
  ClickAt(b, 5, 10);
  EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_CHECKED);
  Key("Space");
  EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(Codes(3), (std::vector<int>{BN_CLICKED, BN_CLICKED}));
}

TEST_F(ButtonTest, PlainCheckBoxLeavesTheCheckToItsParent) {
  HWND b = Make("BUTTON", "Check", BS_CHECKBOX, 10, 10, 120, 20, 3);
  ClickAt(b, 5, 10);
  EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(Codes(3), std::vector<int>{BN_CLICKED});
  SendMessage(b, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(ButtonTest, AutoRadioClearsOnlyItsOwnGroup) {
  HWND a1 = Make("BUTTON", "A1", BS_AUTORADIOBUTTON | WS_GROUP, 10, 10, 100, 20, 11);
  HWND a2 = Make("BUTTON", "A2", BS_AUTORADIOBUTTON, 10, 30, 100, 20, 12);
  HWND a3 = Make("BUTTON", "A3", BS_AUTORADIOBUTTON, 10, 50, 100, 20, 13);
  HWND b1 = Make("BUTTON", "B1", BS_AUTORADIOBUTTON | WS_GROUP, 10, 80, 100, 20, 21);
  SendMessage(a1, BM_SETCHECK, BST_CHECKED, 0);
  SendMessage(b1, BM_SETCHECK, BST_CHECKED, 0);
  ClickAt(a3, 5, 10);
  EXPECT_EQ(SendMessage(a1, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(a2, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(a3, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessage(b1, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(Codes(13), std::vector<int>{BN_CLICKED});
  // BM_CLICK does what a click does.
  SendMessage(a2, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessage(a3, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(a2, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(ButtonTest, GroupBoxLetsClicksThroughToWhatItFrames) {
  Make("BUTTON", "Group", BS_GROUPBOX, 10, 10, 200, 100, 30);
  HWND inside = Make("BUTTON", "In", BS_AUTOCHECKBOX, 20, 40, 100, 20, 31);
  ClickAt(inside, 5, 10);
  EXPECT_EQ(SendMessage(inside, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(Codes(30).empty());
}

TEST_F(ButtonTest, LabelsShowTheirMnemonicWithoutTheMarks) {
  HWND b = Make("BUTTON",
                S("参照(\x1e"
                  "B\x1f"
                  "ｻ)...")
                    .c_str(),
                BS_PUSHBUTTON, 10, 10, 120, 24, 5);
  Idle();
  std::vector<TextRun> runs = RunsOf(Dump(), b);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].sjis, S("参照(Bｻ)..."));
  SetWindowText(b, "OK");
  Idle();
  runs = RunsOf(Dump(), b);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].sjis, "OK");
}

TEST_F(ButtonTest, OwnerDrawnButtonAsksItsParentToDraw) {
  Make("BUTTON", "", BS_OWNERDRAW, 10, 10, 40, 20, 2);
  Idle();
  ASSERT_FALSE(Records().draws.empty());
  EXPECT_EQ(Records().draws.back().action, static_cast<UINT>(ODA_DRAWENTIRE));
}

}  // namespace
}  // namespace ctltest
