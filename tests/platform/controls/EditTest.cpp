#include <string>

#include "platform/win/user/TestHooks.h"
#include "tests/platform/controls/ControlHost.h"

namespace ctltest {
namespace {

class EditTest : public ControlHostTest {
 protected:
  HWND MakeEdit(DWORD style = ES_AUTOHSCROLL) {
    return Make("EDIT", "", WS_BORDER | WS_TABSTOP | style, 10, 10, 300, 24, 40);
  }
  std::pair<DWORD, DWORD> Sel(HWND e) {
    DWORD a = 0;
    DWORD b = 0;
    SendMessage(e, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    return {a, b};
  }
  void SetText(HWND e, const std::string& sjis) {
    SendMessage(e, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(sjis.c_str()));
  }
};

TEST_F(EditTest, TypingInsertsAndNotifies) {
  HWND e = MakeEdit();
  Focus(e);
  ClearRecords();
  Type("abc");
  EXPECT_EQ(TextOf(e), "abc");
  std::vector<int> codes = Codes(40);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE), 3);
  EXPECT_EQ(SendMessage(e, EM_GETMODIFY, 0, 0), TRUE);
  EXPECT_EQ(Sel(e), (std::pair<DWORD, DWORD>{3, 3}));
}

TEST_F(EditTest, DoubleByteInputArrivesAsPairsAndIsNeverSplit) {
  HWND e = MakeEdit();
  Focus(e);
  Type("a日本b");
  EXPECT_EQ(TextOf(e), S("a日本b"));
  Key("Left");
  Key("Left");
  EXPECT_EQ(Sel(e).first, 3u);  // before 本, not inside it
  Key("Shift+Left");
  EXPECT_EQ(Sel(e), (std::pair<DWORD, DWORD>{1, 3}));
  Key("Delete");
  EXPECT_EQ(TextOf(e), S("a本b"));
  Key("End");
  Key("Backspace");
  Key("Backspace");
  EXPECT_EQ(TextOf(e), "a");
}

TEST_F(EditTest, ALeadByteWithoutItsTrailIsDropped) {
  HWND e = MakeEdit();
  Focus(e);
  SendMessage(e, WM_CHAR, 0x93, 0);  // the lead byte of 日
  SendMessage(e, WM_CHAR, 0x08, 0);  // then Backspace, not a trail byte
  SendMessage(e, WM_CHAR, 'a', 0);
  EXPECT_EQ(TextOf(e), "a");
  SendMessage(e, WM_CHAR, 0x93, 0);
  SendMessage(e, WM_CHAR, 0xFA, 0);
  EXPECT_EQ(TextOf(e), S("a日"));
}

TEST_F(EditTest, SelectionAndCaretSnapToCharacters) {
  HWND e = MakeEdit();
  SetText(e, S("表ソ"));  // both end in the byte 0x5C
  SendMessage(e, EM_SETSEL, 1, 3);
  EXPECT_EQ(Sel(e), (std::pair<DWORD, DWORD>{0, 2}));
  SendMessage(e, EM_SETSEL, 0, -1);
  EXPECT_EQ(Sel(e), (std::pair<DWORD, DWORD>{0, 4}));
}

TEST_F(EditTest, TextLimitCountsBytesAndNeverSplitsACharacter) {
  struct Case {
    int limit;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {3, "a日b", "a日"},    // the 4th byte does not fit
      {2, "a日", "a"},       // half of 日 would fit: none of it is taken
      {4, "ｱｲｳｴｵ", "ｱｲｳｴ"},  // half-width katakana are one byte
  };
  for (const Case& c : cases) {
    HWND e = MakeEdit();
    SendMessage(e, EM_LIMITTEXT, c.limit, 0);
    Focus(e);
    ClearRecords();
    Type(c.typed);
    EXPECT_EQ(TextOf(e), S(c.kept)) << c.typed;
    std::vector<int> codes = Codes(40);
    EXPECT_NE(std::find(codes.begin(), codes.end(), EN_MAXTEXT), codes.end()) << c.typed;
    DestroyWindow(e);
  }
}

TEST_F(EditTest, ReplaceSelFitsTheLimitAtACharacterBoundary) {
  HWND e = MakeEdit();
  SendMessage(e, EM_LIMITTEXT, 5, 0);
  std::string text = S("日本語");
  SendMessage(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  EXPECT_EQ(TextOf(e), S("日本"));
}

TEST_F(EditTest, OnlyTheUserHearsARefusal) {
  HWND e = MakeEdit();
  SendMessage(e, EM_LIMITTEXT, 1, 0);
  SendMessage(e, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("a"));
  int before = win::test::MessageBeeps();
  SendMessage(e, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("b"));
  EXPECT_EQ(win::test::MessageBeeps(), before);
  Focus(e);
  Type("c");
  EXPECT_EQ(win::test::MessageBeeps(), before + 1);
  EXPECT_EQ(TextOf(e), "a");
}

TEST_F(EditTest, CaseStylesConvertTypedLettersOnly) {
  HWND upper = MakeEdit(ES_AUTOHSCROLL | ES_UPPERCASE);
  Focus(upper);
  Type("ab日c");
  EXPECT_EQ(TextOf(upper), S("AB日C"));
  HWND lower = MakeEdit(ES_AUTOHSCROLL | ES_LOWERCASE);
  Focus(lower);
  Type("AB");
  EXPECT_EQ(TextOf(lower), "ab");
}

TEST_F(EditTest, ClipboardCutCopyPaste) {
  HWND e = MakeEdit();
  Focus(e);
  Type("hello");
  Key("Home");
  Key("Shift+Right");
  Key("Shift+Right");
  Key("Ctrl+Insert");
  EXPECT_EQ(Backend().GetClipboardText(), "he");
  Key("Shift+Delete");
  EXPECT_EQ(TextOf(e), "llo");
  Key("End");
  Key("Shift+Insert");
  EXPECT_EQ(TextOf(e), "llohe");
  Backend().SetClipboardText(S("表\r\n次"));
  SendMessage(e, WM_PASTE, 0, 0);  // a single line takes the first line only
  EXPECT_EQ(TextOf(e), S("llohe表"));
  SendMessage(e, EM_SETSEL, 0, 3);
  SendMessage(e, WM_CUT, 0, 0);
  EXPECT_EQ(Backend().GetClipboardText(), "llo");
  EXPECT_EQ(TextOf(e), S("he表"));
}

TEST_F(EditTest, MouseClickPlacesTheCaretAndDragSelects) {
  HWND e = MakeEdit();
  SetText(e, S("ab日本"));
  RECT fmt;
  SendMessage(e, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&fmt));
  int y = (fmt.top + fmt.bottom) / 2;
  // System font: 8 px a half-width character, 16 a full-width one.
  ClickAt(e, fmt.left + 13, y);  // the right half of b
  EXPECT_EQ(GetFocus(), e);
  EXPECT_EQ(Sel(e).first, 2u);
  ClickAt(e, fmt.left + 20, y);  // the left half of 日 (16..32)
  EXPECT_EQ(Sel(e).first, 2u);
  ClickAt(e, fmt.left + 26, y);  // on its right half
  EXPECT_EQ(Sel(e).first, 4u);
  POINT a = ScreenOf(e, fmt.left + 1, y);
  POINT b = ScreenOf(e, fmt.left + 30, y);
  Drag(a.x, a.y, b.x, b.y);
  EXPECT_EQ(Sel(e), (std::pair<DWORD, DWORD>{0, 4}));
}

TEST_F(EditTest, SingleLineWithoutAutoScrollRefusesWhatDoesNotFit) {
  HWND e = Make("EDIT", "", WS_BORDER, 10, 10, 44, 24, 40);  // room for about 5 characters
  Focus(e);
  Type("abcdefgh");
  EXPECT_LT(TextOf(e).size(), 8u);
  EXPECT_GE(TextOf(e).size(), 4u);
  HWND scrolled = Make("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 10, 40, 44, 24, 41);
  Focus(scrolled);
  Type("abcdefgh");
  EXPECT_EQ(TextOf(scrolled), "abcdefgh");
}

TEST_F(EditTest, DialogCodeAndSetTextNotification) {
  HWND e = MakeEdit();
  EXPECT_EQ(SendMessage(e, WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
  ClearRecords();
  SetText(e, "x");
  EXPECT_NE(Codes(40).size(), 0u);
  EXPECT_EQ(SendMessage(e, EM_GETMODIFY, 0, 0), FALSE);
}

TEST_F(EditTest, GetTextIntoASmallBufferKeepsCharactersWhole) {
  HWND e = MakeEdit();
  SetText(e, S("a日本"));
  char buffer[3] = {};
  EXPECT_EQ(GetWindowText(e, buffer, sizeof buffer), 1);  // "a" and half of 日 would fit
  EXPECT_STREQ(buffer, "a");
  char roomier[4] = {};
  EXPECT_EQ(GetWindowText(e, roomier, sizeof roomier), 3);
  EXPECT_EQ(std::string(roomier), S("a日"));
  EXPECT_EQ(GetWindowTextLength(e), 5);
}

class MultiLineEditTest : public EditTest {
 protected:
  HWND MakeMulti(DWORD extra = 0) {
    return Make("EDIT", "", WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | extra, 10, 10, 300,
                100, 50);
  }
};

TEST_F(MultiLineEditTest, ReplaceSelAtTheCaretBuildsLines) {
  HWND e = MakeMulti();
  for (const char* line : {"first\r\n", "second\r\n", "third\r\n"}) {
    SendMessage(e, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line));
  }
  EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 4);
  EXPECT_EQ(SendMessage(e, EM_LINEINDEX, 1, 0), 7);
  EXPECT_EQ(SendMessage(e, EM_LINELENGTH, 7, 0), 6);
  EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, 15, 0), 2);
  char buffer[16] = {};
  WORD size = sizeof buffer - 1;
  memcpy(buffer, &size, sizeof size);
  EXPECT_EQ(SendMessage(e, EM_GETLINE, 2, reinterpret_cast<LPARAM>(buffer)), 5);
  EXPECT_EQ(std::string(buffer, 5), "third");
}

TEST_F(MultiLineEditTest, UpAndDownKeepTheColumn) {
  HWND e = MakeMulti();
  SetText(e, S("abcdef\r\nxy\r\n日本語です"));
  Focus(e);
  SendMessage(e, EM_SETSEL, 5, 5);
  Key("Down");  // line 1 is shorter: its end
  EXPECT_EQ(Sel(e).first, 10u);
  Key("Down");  // back to x = 40 px: after 日本 and half of 語, rounded to a boundary
  DWORD pos = Sel(e).first;
  EXPECT_TRUE(pos == 16u || pos == 18u) << pos;
  Key("Ctrl+Home");
  EXPECT_EQ(Sel(e).first, 0u);
  Key("Ctrl+End");
  EXPECT_EQ(Sel(e).first, static_cast<DWORD>(TextOf(e).size()));
  Key("Home");
  EXPECT_EQ(Sel(e).first, 12u);
  Key("Left");  // over the CR LF in one step
  EXPECT_EQ(Sel(e).first, 10u);
}

TEST_F(MultiLineEditTest, EnterTypesALineBreak) {
  HWND e = MakeMulti();
  Focus(e);
  Type("a");
  Key("Enter");
  Type("b");
  EXPECT_EQ(TextOf(e), "a\r\nb");
  Key("Backspace");
  Key("Backspace");
  EXPECT_EQ(TextOf(e), "a");
}

TEST_F(MultiLineEditTest, TabStopsInDialogUnitsPlaceTheText) {
  HWND e = MakeMulti();
  int stop = 16;  // 4 characters of 8 px: 16 dialog units
  SendMessage(e, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
  SetText(e, "ab\tc\r\nabcde\tf");
  Idle();
  std::vector<TextRun> runs = RunsOf(Dump(), e);
  ASSERT_EQ(runs.size(), 4u);
  int left = runs[0].x;
  EXPECT_EQ(runs[1].sjis, "c");
  EXPECT_EQ(runs[1].x - left, 32);
  EXPECT_EQ(runs[3].sjis, "f");
  EXPECT_EQ(runs[3].x - left, 64);
}

TEST_F(MultiLineEditTest, CaretMovesScrollTheTextIntoView) {
  HWND e = MakeMulti();
  std::string text;
  for (int i = 0; i < 50; ++i) text += "line " + std::to_string(i) + "\r\n";
  SetText(e, text);
  Focus(e);
  Key("Ctrl+End");
  int first = static_cast<int>(SendMessage(e, EM_GETFIRSTVISIBLELINE, 0, 0));
  EXPECT_GT(first, 40);
  EXPECT_EQ(GetScrollPos(e, SB_VERT), first);
  Key("Ctrl+Home");
  EXPECT_EQ(SendMessage(e, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  SendMessage(e, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(SendMessage(e, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
}

TEST_F(MultiLineEditTest, LeftAfterSelectAllLeavesNothingSelected) {
  HWND e = MakeMulti();
  SetText(e, "one\r\ntwo");
  Focus(e);
  SendMessage(e, EM_SETSEL, 0, -1);
  PostMessage(e, WM_KEYDOWN, VK_LEFT, 0);
  PostMessage(e, WM_KEYUP, VK_LEFT, 0);
  Idle();
  std::pair<DWORD, DWORD> sel = Sel(e);
  EXPECT_EQ(sel.first, sel.second);
  EXPECT_EQ(sel.first, 7u);
}

// The text viewer's edit: a subclass that swallows typed characters.
WNDPROC g_editProc = nullptr;
LRESULT ReadOnlyEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CHAR) return 0;
  return CallWindowProc(g_editProc, hwnd, msg, wParam, lParam);
}

TEST_F(MultiLineEditTest, SubclassIgnoringCharactersStillMovesSelectsAndCopies) {
  HWND e = MakeMulti();
  SetText(e, "view\r\nonly");
  g_editProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(e, GWL_WNDPROC));
  SetWindowLongPtr(e, GWL_WNDPROC, reinterpret_cast<LPARAM>(&ReadOnlyEditProc));
  Focus(e);
  Type("xyz");
  Key("Enter");
  Key("Backspace");
  EXPECT_EQ(TextOf(e), "view\r\nonly");
  Key("Shift+End");
  Key("Ctrl+C");
  EXPECT_EQ(Backend().GetClipboardText(), "view");
}

}  // namespace
}  // namespace ctltest
