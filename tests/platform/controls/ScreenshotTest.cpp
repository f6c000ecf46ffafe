#include <string>

#include "tests/platform/controls/ControlHost.h"

namespace ctltest {
namespace {

using ControlsScreenshot = ControlHostTest;

// One of each control, for a person to look at; the test checks only that the picture is
// written and that the Japanese texts reached the screen.
TEST_F(ControlsScreenshot, OneOfEachControl) {
  Make("STATIC",
       S("ファイル名(\x1e"
         "N\x1f"
         "ﾌ):")
           .c_str(),
       SS_LEFT, 16, 12, 160, 16, -1);
  HWND edit = Make("EDIT", S("日本語の表示 表ソ").c_str(), WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP,
                   16, 32, 200, 22, 101);
  Make("BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 240, 12, 80, 26, 1);
  Make("BUTTON", S("ｷｬﾝｾﾙ").c_str(), BS_PUSHBUTTON | WS_TABSTOP, 240, 44, 80, 26, 2);
  HWND check = Make("BUTTON",
                    S("フルパスで出力する(\x1e"
                      "F\x1f"
                      "ﾌ)")
                        .c_str(),
                    BS_AUTOCHECKBOX, 16, 64, 210, 20, 102);
  SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
  Make("BUTTON", S("並び順").c_str(), BS_GROUPBOX, 16, 92, 200, 76, -1);
  HWND r1 = Make("BUTTON",
                 S("名前(\x1e"
                   "N\x1f"
                   "ﾅ)")
                     .c_str(),
                 BS_AUTORADIOBUTTON | WS_GROUP, 28, 112, 150, 20, 103);
  Make("BUTTON",
       S("拡張子(\x1e"
         "E\x1f"
         "ｶ)")
           .c_str(),
       BS_AUTORADIOBUTTON, 28, 136, 150, 20, 104);
  SendMessage(r1, BM_SETCHECK, BST_CHECKED, 0);
  HWND list =
      Make("LISTBOX", "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT, 240, 92, 160, 100, 105);
  for (const char* item : {"AUTOEXEC.BAT", "CONFIG.SYS", "表計算.XLS", "ﾌｧｲﾙ.TXT", "README.TXT",
                           "WIN.INI", "SYSTEM.INI", "日本語.DOC"}) {
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(S(item).c_str()));
  }
  SendMessage(list, LB_SETCURSEL, 2, 0);
  HWND combo = Make("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, 16, 180, 200, 120, 106);
  for (const char* item : {"起動", "終了", "エラー"}) {
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(S(item).c_str()));
  }
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  HWND bar = Make("SCROLLBAR", "", SBS_VERT, 420, 12, 17, 180, 107);
  SendMessage(bar, SBM_SETRANGE, 0, 10);
  SendMessage(bar, SBM_SETPOS, 3, TRUE);
  HWND multi =
      Make("EDIT", "", WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE, 16, 216, 420, 110, 108);
  std::string text = S("1行目\tタブの後\r\n2行目 ﾊﾝｶｸｶﾅ\r\n3行目 表ソ能\r\n");
  SendMessage(multi, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  Make("STATIC", "", SS_BLACKFRAME, 450, 12, 60, 40, -1);
  Make("STATIC", "", SS_GRAYRECT, 450, 60, 60, 40, -1);
  Focus(edit);
  SendMessage(edit, EM_SETSEL, 0, 6);
  Idle();
  std::string path = std::string(NUVW_SHOT_DIR) + "/controls.png";
  EXPECT_TRUE(Screenshot(path));
  std::vector<TextRun> runs = RunsOf(Dump(), list);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs[0].sjis, "AUTOEXEC.BAT");
}

TEST_F(ControlsScreenshot, DroppedComboBox) {
  HWND combo = Make("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, 16, 16, 200, 120, 106);
  for (const char* item : {"起動", "終了", "エラー", "警告", "情報", "ディレクトリ作成", "削除"}) {
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(S(item).c_str()));
  }
  SendMessage(combo, CB_SETCURSEL, 1, 0);
  Focus(combo);
  Key("F4");
  EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
  std::string path = std::string(NUVW_SHOT_DIR) + "/combo-dropped.png";
  EXPECT_TRUE(Screenshot(path));
}

}  // namespace
}  // namespace ctltest
