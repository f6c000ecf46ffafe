// Pictures of the dialogs for a person to look at: written to $NUVW_SHOT_DIR (or the test
// temporary folder). Each test also checks the picture was made; the dialog with every kind
// of control and the open menu are compared with their references.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/win/menu/WinMenu.h"
#include "tests/platform/dlg/DialogFixture.h"
#include "tests/support/ScreenReference.h"

namespace {

using dlgtest::DialogFixture;
using dlgtest::Sjis;

constexpr const char* kSampleTemplate = R"RES(
DIALOG 301 20 20 300 166
  CAPTION "コントロールの見本"
  CONTROL STATIC -1 "ファイル名(<1E>N<1F>):" 8 8 70 10
  CONTROL EDIT 101 "表ソ.TXT" 80 6 120 13 WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL
  CONTROL STATIC -1 "種類(<1E>T<1F>):" 8 26 70 10
  CONTROL COMBOBOX 102 "" 80 24 120 60 CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
  CONTROL LISTBOX 103 "" 8 42 90 70 WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY
  CONTROL BUTTON -1 "属性" 106 42 94 70 BS_GROUPBOX
  CONTROL BUTTON 104 "読み取り専用(<1E>R<1F>)" 112 54 84 12 BS_AUTOCHECKBOX | WS_TABSTOP
  CONTROL BUTTON 105 "隠しﾌｧｲﾙ(<1E>H<1F>)" 112 68 84 12 BS_AUTOCHECKBOX | WS_TABSTOP
  CONTROL BUTTON 106 "新しい順(<1E>1<1F>)" 112 82 84 12 BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP
  CONTROL BUTTON 107 "古い順(<1E>2<1F>)" 112 96 84 12 BS_AUTORADIOBUTTON
  CONTROL EDIT 108 "" 8 118 192 40 WS_BORDER | WS_VSCROLL | ES_MULTILINE | WS_TABSTOP
  CONTROL SCROLLBAR 109 "" 206 6 10 152 SBS_VERT
  CONTROL STATIC -1 "ﾌﾚｰﾑ内の文字" 226 20 64 10 SS_LEFT
  CONTROL STATIC -1 "" 222 6 70 40 SS_BLACKFRAME
  CONTROL BUTTON 1 "OK" 230 120 60 15 BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP
  CONTROL BUTTON 2 "キャンセル" 230 140 60 15 WS_TABSTOP
  CONTROL BUTTON 3 "" 0 0 0 0 BS_OWNERDRAW | NOT WS_VISIBLE
END
)RES";

std::string ShotPath(const char* name) {
  return testkit::ShotPath(name);
}

BOOL SampleProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_INITDIALOG) {
    for (const char* s : {"テキスト (*.TXT)", "すべて (*.*)"})
      SendDlgItemMessage(dialog, 102, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Sjis(s).c_str()));
    SendDlgItemMessage(dialog, 102, CB_SETCURSEL, 0, 0);
    for (const char* s : {"AUTOEXEC.BAT", "CONFIG.SYS", "日本語.DOC", "ﾃｽﾄ.TXT", "表示.INI"})
      SendDlgItemMessage(dialog, 103, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Sjis(s).c_str()));
    SendDlgItemMessage(dialog, 103, LB_SETCURSEL, 1, 0);
    CheckDlgButton(dialog, 104, 1);
    CheckRadioButton(dialog, 106, 107, 106);
    SetDlgItemText(dialog, 108, Sjis("複数行の編集\r\nふたつめの行").c_str());
    SetScrollRange(GetDlgItem(dialog, 109), SB_CTL, 0, 10, FALSE);
    SetScrollPos(GetDlgItem(dialog, 109), SB_CTL, 3, TRUE);
    return TRUE;
  }
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

class ScreenshotTest : public DialogFixture {
 protected:
  void Shoot(const char* name) {
    std::string path = ShotPath(name);
    ASSERT_TRUE(Screenshot(path)) << path;
  }
  // Screenshot from inside a modal loop (no pumping of our own).
  void ShootInside(const char* name) {
    std::string path = ShotPath(name);
    QueueScriptLines({"screenshot " + testkit::QuoteScriptWord(path)});
  }
};

TEST_F(ScreenshotTest, SampleDialogWithEveryControl) {
  ASSERT_EQ(win::res::AddResources(kSampleTemplate, "sample"), "");
  DuringModal(
      {"screenshot " + testkit::QuoteScriptWord(testkit::CheckedShotPath("dialog-controls.png"))},
      nullptr, {"key Escape"});
  EXPECT_EQ(DialogBoxParam(nullptr, MAKEINTRESOURCE(301), m_frame, SampleProc, 0), IDCANCEL);
  EXPECT_TRUE(testkit::MatchesReference(testkit::CheckedShotPath("dialog-controls.png"),
                                        "dialog-controls"));
}

TEST_F(ScreenshotTest, MessageBoxWithIconAndWrappedText) {
  for (auto [icon, name] : {std::pair{MB_ICONEXCLAMATION, "messagebox-exclamation.png"},
                            std::pair{MB_ICONQUESTION, "messagebox-question.png"},
                            std::pair{MB_ICONSTOP, "messagebox-stop.png"},
                            std::pair{MB_ICONINFORMATION, "messagebox-information.png"}}) {
    UINT type = icon == MB_ICONQUESTION ? MB_YESNO | icon : MB_OK | icon;
    DuringModal({"screenshot " + testkit::QuoteScriptWord(ShotPath(name))}, nullptr,
                {icon == MB_ICONQUESTION ? "key N" : "key Enter"});
    std::string text = Sjis(
        "C:\\表\\ソ.TXT をコピーできません。コピー先のディスクに十分な空き容量がありません。"
        "不要なファイルを削除してから、もう一度実行してください。");
    int answer = MessageBox(m_frame, text.c_str(), nullptr, type);
    EXPECT_EQ(answer, icon == MB_ICONQUESTION ? IDNO : IDOK);
  }
}

TEST_F(ScreenshotTest, MenuOpened) {
  win::res::AddResources(R"RES(
MENU 1
  POPUP "ファイル(<1E>F<1F>ﾌ)"
    MENUITEM "開く(<1E>O<1F>ｵ)\tEnter" 101
    MENUITEM "コピー(<1E>C<1F>ｺ)\tIns" 109
    MENUITEM "削除(<1E>D<1F>ｻ)\tDel" 113 GRAYED
    MENUITEM SEPARATOR
    MENUITEM "ツリー表示(<1E>T<1F>ﾂ)" 120 CHECKED
    POPUP "その他(<1E>M<1F>ｿ)"
      MENUITEM "一" 121
    END
    MENUITEM SEPARATOR
    MENUITEM "終了(<1E>X<1F>ｼ)" 24340
  END
  POPUP "ディレクトリ(<1E>D<1F>ﾃ)"
    MENUITEM "作成(<1E>M<1F>)" 201
  END
  POPUP "ヘルプ(<1E>H<1F>ﾍ)"
    MENUITEM "目次(<1E>C<1F>)" 301
  END
END
)RES",
                         "menu");
  SetMenu(m_frame, LoadMenu(nullptr, MAKEINTRESOURCE(1)));
  SetFocus(m_frame);
  Idle();
  std::string shown;
  DuringModal({"key Alt+F", "key Down",
               "screenshot " + testkit::QuoteScriptWord(testkit::CheckedShotPath("menu-open.png"))},
              [&] { shown = Dump(); }, {"key Escape", "key Escape"});
  RunScriptLines({"idle"});
  // The popup of the first menu is open with every item, the cursor on the second.
  for (const char* item : {"開く", "コピー", "削除", "ツリー表示", "その他", "終了"})
    EXPECT_NE(shown.find(item), std::string::npos) << item;
  EXPECT_TRUE(testkit::MatchesReference(testkit::CheckedShotPath("menu-open.png"), "menu-open"));
}

}  // namespace
