#include <string>

#include "tests/platform/controls/ControlHost.h"

namespace ctltest {
namespace {

using StaticTest = ControlHostTest;

TEST_F(StaticTest, AlignmentPlacesTheText) {
  struct Case {
    DWORD style;
    int x;  // "abcd" is 32 px wide in a 100 px static
  };
  const Case cases[] = {{SS_LEFT, 0}, {SS_CENTER, 34}, {SS_RIGHT, 68}};
  for (const Case& c : cases) {
    HWND s = Make("STATIC", "abcd", c.style, 10, 10, 100, 16, -1);
    Idle();
    std::vector<TextRun> runs = RunsOf(Dump(), s);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].x, c.x) << c.style;
    DestroyWindow(s);
  }
}

TEST_F(StaticTest, LongTextWrapsAndSetTextRepaints) {
  HWND s = Make("STATIC",
                S("ディレクトリを削除します。 階層下のディレクトリも全て削除されます。").c_str(),
                SS_LEFT, 10, 10, 240, 48, -1);
  Idle();
  std::vector<TextRun> runs = RunsOf(Dump(), s);
  EXPECT_GE(runs.size(), 2u);
  for (const TextRun& r : runs) EXPECT_LE(r.sjis.size() * 8, 240u) << r.sjis;
  SetWindowText(s, S("よろしいですか？").c_str());
  Idle();
  runs = RunsOf(Dump(), s);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].sjis, S("よろしいですか？"));
}

TEST_F(StaticTest, NoPrefixShowsTheMarksAsTheyAre) {
  std::string label =
      S("グループ(\x1e"
        "G\x1f"
        "ｸ)");
  HWND plain = Make("STATIC", label.c_str(), SS_LEFT, 10, 10, 200, 16, -1);
  HWND raw = Make("STATIC", label.c_str(), SS_LEFT | SS_NOPREFIX, 10, 30, 200, 16, -1);
  Idle();
  std::string dump = Dump();
  ASSERT_EQ(RunsOf(dump, plain).size(), 1u);
  EXPECT_EQ(RunsOf(dump, plain)[0].sjis, S("グループ(Gｸ)"));
  ASSERT_EQ(RunsOf(dump, raw).size(), 1u);
  EXPECT_EQ(RunsOf(dump, raw)[0].sjis, label);
  EXPECT_EQ(SendMessage(plain, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

}  // namespace
}  // namespace ctltest

namespace ctltest {
namespace {

// Focus rectangles and the caret are drawn over the text; the dump must still list it.
TEST_F(StaticTest, FocusMarksLeaveTheTextInTheDump) {
  struct Case {
    const char* cls;
    DWORD style;
  };
  const Case cases[] = {
      {"BUTTON", BS_PUSHBUTTON}, {"BUTTON", BS_AUTOCHECKBOX}, {"BUTTON", BS_AUTORADIOBUTTON},
      {"LISTBOX", WS_BORDER},    {"EDIT", WS_BORDER},         {"COMBOBOX", CBS_DROPDOWNLIST},
  };
  for (const Case& c : cases) {
    HWND w = Make(c.cls, "abcd", c.style, 10, 10, 120, 60, 5);
    if (std::string(c.cls) == "LISTBOX") {
      SendMessage(w, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("abcd"));
      SendMessage(w, LB_SETCURSEL, 0, 0);
    }
    if (std::string(c.cls) == "COMBOBOX") {
      SendMessage(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("abcd"));
      SendMessage(w, CB_SETCURSEL, 0, 0);
    }
    if (std::string(c.cls) == "EDIT") SendMessage(w, EM_SETSEL, 2, 2);  // the caret mid-run
    Focus(w);
    std::vector<TextRun> runs = RunsOf(Dump(), w);
    ASSERT_EQ(runs.size(), 1u) << c.cls << " " << c.style;
    EXPECT_EQ(runs[0].sjis, "abcd") << c.cls << " " << c.style;
    DestroyWindow(w);
  }
}

}  // namespace
}  // namespace ctltest
