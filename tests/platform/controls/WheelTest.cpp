// The mouse wheel over the controls that scroll: three lines a notch, Shift sideways where
// there is a horizontal bar; the selection never moves.
#include <string>

#include "tests/platform/controls/ControlHost.h"

namespace ctltest {
namespace {

class WheelTest : public ControlHostTest {
 protected:
  void WheelAt(HWND control, int notches, int x = 20, int y = 20) {
    POINT p = ScreenOf(control, x, y);
    Wheel(p.x, p.y, notches);
  }
  static int Top(HWND list) { return static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0)); }
};

TEST_F(WheelTest, AListBoxScrollsThreeItemsANotchWithinItsRange) {
  HWND list = Make("LISTBOX", "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 10, 10, 200, 6 * 16 + 2, 60);
  for (int i = 0; i < 40; ++i) {
    std::string text = "item " + std::to_string(i);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  SendMessage(list, LB_SETCURSEL, 1, 0);
  struct Step {
    int notches;
    int top;
  } steps[] = {{-1, 3}, {-2, 9}, {1, 6}, {5, 0}, {-100, 34}, {-1, 34}, {2, 28}};
  for (const Step& s : steps) {
    WheelAt(list, s.notches);
    EXPECT_EQ(Top(list), s.top) << s.notches;
    EXPECT_EQ(GetScrollPos(list, SB_VERT), s.top);
  }
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(Codes(60).empty());  // scrolling is no selection change
}

TEST_F(WheelTest, AMultiLineEditScrollsLinesAndShiftScrollsColumns) {
  HWND e =
      Make("EDIT", "", WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE, 10, 10, 300, 100, 50);
  std::string text;
  for (int i = 0; i < 50; ++i) text += "line " + std::to_string(i) + std::string(80, 'x') + "\r\n";
  SetWindowText(e, text.c_str());
  auto first = [e] { return static_cast<int>(SendMessage(e, EM_GETFIRSTVISIBLELINE, 0, 0)); };
  WheelAt(e, -2);
  EXPECT_EQ(first(), 6);
  EXPECT_EQ(GetScrollPos(e, SB_VERT), 6);
  WheelAt(e, 1);
  EXPECT_EQ(first(), 3);
  EXPECT_EQ(GetScrollPos(e, SB_HORZ), 0);
  RunScriptLines({"keydown Shift"});
  WheelAt(e, -1);
  RunScriptLines({"keyup Shift"});
  EXPECT_EQ(first(), 3);                   // the lines stay
  EXPECT_GT(GetScrollPos(e, SB_HORZ), 0);  // three characters to the right
  WheelAt(e, 3);
  EXPECT_EQ(first(), 0);
}

TEST_F(WheelTest, AnOpenComboListScrollsAndStaysOpenWithItsSelection) {
  HWND combo =
      Make("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10, 10, 200, 120, 80);
  for (int i = 0; i < 30; ++i) {
    std::string t = "choice " + std::to_string(i);
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.c_str()));
  }
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  ClickAt(combo, 50, 8);
  ASSERT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
  std::vector<HWND> lists = WindowsByClass("ComboLBox");
  ASSERT_FALSE(lists.empty());
  WheelAt(lists.front(), -1);
  EXPECT_EQ(Top(lists.front()), 3);
  EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
}

TEST_F(WheelTest, ControlsThatDoNotScrollPassTheWheelToTheirParent) {
  HWND label = Make("STATIC", "label", SS_LEFT, 10, 10, 100, 20, 70);
  HWND line = Make("EDIT", "one line", WS_BORDER, 10, 40, 100, 20, 71);
  HWND list = Make("LISTBOX", "", WS_BORDER | WS_VSCROLL, 10, 70, 100, 50, 72);
  WheelAt(label, -1, 5, 5);
  WheelAt(line, 2, 5, 5);
  WheelAt(list, -1, 5, 5);  // a list box keeps it, even with nothing to scroll
  EXPECT_EQ(Records().wheels, (std::vector<int>{-WHEEL_DELTA, 2 * WHEEL_DELTA}));
}

}  // namespace
}  // namespace ctltest
