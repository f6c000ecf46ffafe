#include <string>

#include "platform/win/controls/ListBoxItems.h"
#include "tests/platform/controls/ControlHost.h"

namespace ctltest {
namespace {

class ListBoxTest : public ControlHostTest {
 protected:
  HWND MakeList(DWORD style, int rows = 6) {
    return Make("LISTBOX", "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY | style, 10, 10, 200,
                rows * 16 + 2, 60);
  }
  int Add(HWND list, const std::string& text) {
    return static_cast<int>(
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
  }
  std::string Item(HWND list, int i) {
    std::string text(static_cast<size_t>(SendMessage(list, LB_GETTEXTLEN, i, 0)) + 1, '\0');
    SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    text.pop_back();
    return text;
  }
  int CurSel(HWND list) { return static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0)); }
  void Fill(HWND list, int n) {
    for (int i = 0; i < n; ++i) Add(list, "item " + std::to_string(100 + i));
  }
};

TEST_F(ListBoxTest, SortedListOrdersByBytes) {
  HWND list = MakeList(LBS_SORT);
  // Byte order: 'B' 42 < 'a' 61 < 'b' 62 < 日 93 FA < 表 95 5C < ｱ B1.
  for (const char* t : {"b", "ｱ", "表", "a", "日", "B"}) Add(list, S(t));
  std::vector<std::string> order;
  for (int i = 0; i < 6; ++i) order.push_back(Item(list, i));
  EXPECT_EQ(order, (std::vector<std::string>{"B", "a", "b", S("日"), S("表"), S("ｱ")}));
  // Inserting never sorts.
  SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("zz"));
  EXPECT_EQ(Item(list, 0), "zz");
}

TEST_F(ListBoxTest, CapacityIsDeterministicAndRefusalsAreErrSpace) {
  HWND list = MakeList(0);
  std::string line(80, 'x');
  int added = 0;
  while (Add(list, line) >= 0) ++added;
  // 65,535 bytes of heap, 12 bytes a record plus the text and its zero.
  EXPECT_EQ(added, static_cast<int>(65535 / (12 + 81)));
  EXPECT_EQ(Add(list, line), LB_ERRSPACE);
  EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(line.c_str())),
            LB_ERRSPACE);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), added);
  std::vector<int> codes = Codes(60);
  EXPECT_NE(std::find(codes.begin(), codes.end(), LBN_ERRSPACE), codes.end());
  // Room comes back with deletion.
  SendMessage(list, LB_DELETESTRING, 0, 0);
  EXPECT_GE(Add(list, line), 0);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
  EXPECT_GE(Add(list, line), 0);
}

TEST_F(ListBoxTest, KeyboardMovesTheSelectionAndNotifies) {
  HWND list = MakeList(0);
  Fill(list, 20);
  Focus(list);
  ClearRecords();
  Key("Down");
  EXPECT_EQ(CurSel(list), 0);
  Key("Down");
  Key("Down");
  EXPECT_EQ(CurSel(list), 2);
  Key("End");
  EXPECT_EQ(CurSel(list), 19);
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 14);
  Key("Home");
  EXPECT_EQ(CurSel(list), 0);
  Key("PageDown");
  EXPECT_EQ(CurSel(list), 5);
  Key("Up");
  EXPECT_EQ(CurSel(list), 4);
  EXPECT_EQ(Codes(60), std::vector<int>(7, LBN_SELCHANGE));
  // Selecting by program does not notify.
  ClearRecords();
  SendMessage(list, LB_SETCURSEL, 9, 0);
  EXPECT_TRUE(Codes(60).empty());
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 99, 0), LB_ERR);
  EXPECT_EQ(CurSel(list), -1);
}

TEST_F(ListBoxTest, TypedLetterFindsTheNextItemStartingWithIt) {
  HWND list = MakeList(0);
  for (const char* t : {"apple", "banana", "avocado", "cherry"}) Add(list, t);
  Focus(list);
  Type("a");
  EXPECT_EQ(CurSel(list), 0);
  Type("a");
  EXPECT_EQ(CurSel(list), 2);
  Type("A");
  EXPECT_EQ(CurSel(list), 0);
}

TEST_F(ListBoxTest, MouseSelectsAndDoubleClickNotifies) {
  HWND list = MakeList(0);
  Fill(list, 5);
  ClickAt(list, 20, 16 * 2 + 4);
  EXPECT_EQ(CurSel(list), 2);
  EXPECT_EQ(GetFocus(), list);
  EXPECT_EQ(Codes(60), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE}));
  ClearRecords();
  DblClickAt(list, 20, 16 * 3 + 4);
  EXPECT_EQ(CurSel(list), 3);
  std::vector<int> codes = Codes(60);
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.back(), LBN_DBLCLK);
  // Without LBS_NOTIFY the parent hears of the focus only.
  HWND quiet = Make("LISTBOX", "", WS_BORDER, 300, 10, 100, 80, 61);
  SendMessage(quiet, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x"));
  ClickAt(quiet, 10, 4);
  DblClickAt(quiet, 10, 4);
  EXPECT_EQ(Codes(61), std::vector<int>{LBN_SETFOCUS});
  EXPECT_EQ(SendMessage(quiet, LB_GETCURSEL, 0, 0), 0);
}

TEST_F(ListBoxTest, MultipleSelectionTogglesItems) {
  HWND list = MakeList(LBS_MULTIPLESEL);
  Fill(list, 6);
  ClickAt(list, 20, 4);
  ClickAt(list, 20, 16 * 2 + 4);
  ClickAt(list, 20, 16 * 4 + 4);
  ClickAt(list, 20, 16 * 2 + 4);  // off again
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 2);
  int items[8] = {};
  EXPECT_EQ(SendMessage(list, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(items)), 2);
  EXPECT_EQ(items[0], 0);
  EXPECT_EQ(items[1], 4);
  Key("Down");  // moves the caret only
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 2);
  Key("Space");
  EXPECT_EQ(SendMessage(list, LB_GETSEL, 3, 0), 1);
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 1, 0), LB_ERR);  // single-selection only
  SendMessage(list, LB_SETSEL, FALSE, -1);
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 0);
  SendMessage(list, LB_SELITEMRANGE, TRUE, MAKELPARAM(1, 3));
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 3);
}

TEST_F(ListBoxTest, ExtendedSelectionTakesShiftRanges) {
  HWND list = MakeList(LBS_EXTENDEDSEL);
  Fill(list, 6);
  ClickAt(list, 20, 16 + 4);
  Focus(list);
  Key("Shift+Down");
  Key("Shift+Down");
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 3);
  Key("Down");
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 1);
  EXPECT_EQ(SendMessage(list, LB_GETSEL, 4, 0), 1);
}

TEST_F(ListBoxTest, FindStringIgnoresCaseButNotTrailBytes) {
  HWND list = MakeList(0);
  // ア is 83 41 and ヂ 83 61: their trail bytes look like 'A' and 'a'.
  for (const char* t : {"Readme", "ア", "read.me", "ヂ"}) Add(list, S(t));
  auto find = [&](UINT msg, int after, const char* text) {
    std::string s = S(text);
    return static_cast<int>(SendMessage(list, msg, after, reinterpret_cast<LPARAM>(s.c_str())));
  };
  EXPECT_EQ(find(LB_FINDSTRING, -1, "READ"), 0);
  EXPECT_EQ(find(LB_FINDSTRING, 0, "READ"), 2);
  EXPECT_EQ(find(LB_FINDSTRING, 2, "READ"), 0);  // wraps round
  EXPECT_EQ(find(LB_FINDSTRING, -1, "ヂ"), 3);
  EXPECT_EQ(find(LB_FINDSTRING, -1, "ア"), 1);
  EXPECT_EQ(find(LB_FINDSTRINGEXACT, -1, "read"), LB_ERR);
  EXPECT_EQ(find(LB_FINDSTRINGEXACT, -1, "READ.ME"), 2);
  EXPECT_EQ(find(LB_SELECTSTRING, -1, "rEaD."), 2);
  EXPECT_EQ(CurSel(list), 2);
}

TEST_F(ListBoxTest, SelectionFollowsItsItemWhenOthersComeAndGo) {
  HWND list = MakeList(0);
  Fill(list, 5);
  SendMessage(list, LB_SETCURSEL, 2, 0);
  SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("new"));
  EXPECT_EQ(CurSel(list), 3);
  SendMessage(list, LB_DELETESTRING, 0, 0);
  EXPECT_EQ(CurSel(list), 2);
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 2, 0), 4);
  EXPECT_EQ(CurSel(list), -1);
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 9, 0), LB_ERR);
}

TEST_F(ListBoxTest, TabStopsLineColumnsUp) {
  HWND list = MakeList(LBS_USETABSTOPS);
  int stops[] = {32, 64};  // 8 and 16 characters
  SendMessage(list, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops));
  Add(list, "a\tbb\tc");
  Idle();
  std::vector<TextRun> runs = RunsOf(Dump(), list);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].x - runs[0].x, 64);
  EXPECT_EQ(runs[2].x - runs[0].x, 128);
}

TEST_F(ListBoxTest, SetFontChangesTheRowHeight) {
  HWND list = MakeList(0);
  EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 16);  // the system font
  LOGFONT lf{};
  lf.lfHeight = -12;
  lf.lfWidth = -6;
  lstrcpy(lf.lfFaceName, "System");
  HFONT font = CreateFontIndirect(&lf);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(font));
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  DeleteDC(dc);
  SendMessage(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), tm.tmHeight);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(list, WM_GETFONT, 0, 0)), font);
  DestroyWindow(list);
  DeleteObject(reinterpret_cast<HGDIOBJ>(font));
}

class OwnerDrawListTest : public ListBoxTest {};

TEST_F(OwnerDrawListTest, MeasuresOnceAndDrawsEachVisibleRowWithItsState) {
  Records().measureHeight = 20;
  HWND list = Make("LISTBOX", "", WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY, 10,
                   10, 200, 62, 70);
  EXPECT_EQ(Records().measureCalls, 1);
  EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 20);
  for (int i = 0; i < 5; ++i) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("0"));
  SendMessage(list, LB_SETITEMDATA, 1, 1234);
  SendMessage(list, LB_SETCURSEL, 1, 0);
  Idle();
  ClearRecords();
  InvalidateRect(list, nullptr, TRUE);
  Idle();
  // 60 px of client: rows 0, 1, 2 (the last one partly).
  std::vector<UINT> ids;
  for (const DrawRecord& d : Records().draws) {
    EXPECT_EQ(d.action, static_cast<UINT>(ODA_DRAWENTIRE));
    ids.push_back(d.itemID);
  }
  EXPECT_EQ(ids, (std::vector<UINT>{0, 1, 2}));
  ASSERT_EQ(Records().draws.size(), 3u);
  EXPECT_EQ(Records().draws[1].state & ODS_SELECTED, static_cast<UINT>(ODS_SELECTED));
  EXPECT_EQ(Records().draws[0].state & ODS_SELECTED, 0u);
  EXPECT_EQ(Records().draws[1].rect.top, 20);
  EXPECT_EQ(Records().draws[1].rect.bottom, 40);
  // A new selection is drawn at once: the old row and the new one, ODA_SELECT.
  ClearRecords();
  SendMessage(list, LB_SETCURSEL, 2, 0);
  ASSERT_EQ(Records().draws.size(), 2u);
  EXPECT_EQ(Records().draws[0].itemID, 1u);
  EXPECT_EQ(Records().draws[0].action, static_cast<UINT>(ODA_SELECT));
  EXPECT_EQ(Records().draws[0].state & ODS_SELECTED, 0u);
  EXPECT_EQ(Records().draws[1].itemID, 2u);
  EXPECT_EQ(Records().draws[1].state & ODS_SELECTED, static_cast<UINT>(ODS_SELECTED));
  // Focus adds ODS_FOCUS to the caret row.
  ClearRecords();
  Focus(list);
  bool focusDrawn = false;
  for (const DrawRecord& d : Records().draws) {
    if (d.itemID == 2 && (d.state & ODS_FOCUS)) focusDrawn = true;
  }
  EXPECT_TRUE(focusDrawn);
  EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 1, 0), 1234);
}

}  // namespace
}  // namespace ctltest
