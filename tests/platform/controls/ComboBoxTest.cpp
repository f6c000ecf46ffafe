#include <string>

#include "tests/platform/controls/ControlHost.h"

namespace ctltest {
namespace {

class ComboBoxTest : public ControlHostTest {
 protected:
  HWND MakeCombo(DWORD style = CBS_DROPDOWNLIST) {
    HWND combo = Make("COMBOBOX", "", style | WS_VSCROLL | WS_TABSTOP, 10, 10, 200, 120, 80);
    for (const char* t : {"起動", "終了", "エラー", "警告"}) {
      std::string s = S(t);
      SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
    }
    return combo;
  }
  int CurSel(HWND combo) { return static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0)); }
  bool Dropped(HWND combo) { return SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }
  HWND DropList() {
    std::vector<HWND> lists = WindowsByClass("ComboLBox");
    return lists.empty() ? nullptr : lists.front();
  }
  int SelChanges() {
    std::vector<int> codes = Codes(80);
    return static_cast<int>(std::count(codes.begin(), codes.end(), CBN_SELCHANGE));
  }
};

TEST_F(ComboBoxTest, HoldsItemsAndShowsTheSelection) {
  HWND combo = MakeCombo(CBS_DROPDOWNLIST | CBS_SORT);
  EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 4);
  // Sorted byte-wise: エラー 83 47, 起動 8B 4E, 警告 8C 78, 終了 8F 49.
  std::string first(16, '\0');
  SendMessage(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first.data()));
  EXPECT_EQ(first.c_str(), S("エラー"));
  EXPECT_EQ(CurSel(combo), CB_ERR);
  EXPECT_EQ(GetWindowTextLength(combo), 0);
  SendMessage(combo, CB_SETCURSEL, 3, 0);
  EXPECT_EQ(TextOf(combo), S("終了"));
  std::string key = S("警");
  EXPECT_EQ(SendMessage(combo, CB_FINDSTRING, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>(key.c_str())),
            2);
  EXPECT_TRUE(Codes(80).empty());  // choices by program are not announced
  RECT r;
  GetWindowRect(combo, &r);
  EXPECT_LT(r.bottom - r.top, 40);  // the template height includes the list
}

TEST_F(ComboBoxTest, ClosedListTakesArrowsAsSelectionChanges) {
  HWND combo = MakeCombo();
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  Focus(combo);
  ClearRecords();
  Key("Down");
  Key("Down");
  EXPECT_EQ(CurSel(combo), 2);
  Key("Up");
  EXPECT_EQ(CurSel(combo), 1);
  EXPECT_EQ(SelChanges(), 3);
  EXPECT_FALSE(Dropped(combo));
}

TEST_F(ComboBoxTest, KeyboardOpensChoosesAndCloses) {
  HWND combo = MakeCombo();
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  Focus(combo);
  for (const char* opener : {"F4", "Alt+Down"}) {
    ClearRecords();
    Key(opener);
    ASSERT_TRUE(Dropped(combo)) << opener;
    HWND list = DropList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(GetFocus(), combo);  // the list never takes the focus
    EXPECT_EQ(SendMessage(combo, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
    Key("Down");
    Key("Enter");
    EXPECT_FALSE(Dropped(combo));
    EXPECT_FALSE(IsWindowVisible(list));
    std::vector<int> codes = Codes(80);
    EXPECT_EQ(codes.front(), CBN_DROPDOWN);
    EXPECT_EQ(SelChanges(), 1);
  }
  EXPECT_EQ(CurSel(combo), 2);
}

TEST_F(ComboBoxTest, EscapePutsBackTheSelectionOfTheOpening) {
  HWND combo = MakeCombo();
  SendMessage(combo, CB_SETCURSEL, 1, 0);
  Focus(combo);
  Key("F4");
  Key("Down");
  EXPECT_EQ(CurSel(combo), 2);
  Key("Escape");
  EXPECT_FALSE(Dropped(combo));
  EXPECT_EQ(CurSel(combo), 1);
}

TEST_F(ComboBoxTest, MouseOpensTheListAndAClickOnAnItemChoosesIt) {
  HWND combo = MakeCombo();
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  ClickAt(combo, 50, 8);
  ASSERT_TRUE(Dropped(combo));  // the release after opening leaves it open
  EXPECT_EQ(GetFocus(), combo);
  HWND list = DropList();
  ASSERT_NE(list, nullptr);
  ClearRecords();
  ClickAt(list, 20, 16 * 3 + 4);
  EXPECT_FALSE(Dropped(combo));
  EXPECT_EQ(CurSel(combo), 3);
  EXPECT_EQ(SelChanges(), 1);
  // A click elsewhere closes an open list without choosing.
  ClickAt(combo, 50, 8);
  ASSERT_TRUE(Dropped(combo));
  POINT far = ScreenOf(combo, 400, 300);
  Click(far.x, far.y);
  EXPECT_FALSE(Dropped(combo));
  EXPECT_EQ(CurSel(combo), 3);
}

TEST_F(ComboBoxTest, DropDownWithEditTakesTypedTextAndListChoices) {
  HWND combo = MakeCombo(CBS_DROPDOWN);
  SendMessage(combo, CB_LIMITTEXT, 4, 0);
  Focus(combo);
  HWND edit = GetFocus();
  ASSERT_NE(edit, combo);
  Type("abcdef");
  EXPECT_EQ(TextOf(combo), "abcd");
  std::vector<int> codes = Codes(80);
  EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_EDITCHANGE), codes.end());
  Key("F4");
  EXPECT_TRUE(Dropped(combo));
  Key("Down");
  Key("Enter");
  EXPECT_EQ(TextOf(combo), S("起動"));
}

}  // namespace
}  // namespace ctltest
