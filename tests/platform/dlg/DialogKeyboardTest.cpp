#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/dlg/DialogFixture.h"

namespace {

using dlgtest::DialogFixture;

std::vector<WPARAM> g_commands;

BOOL TestDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      SendDlgItemMessage(dialog, 106, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("alpha"));
      SendDlgItemMessage(dialog, 106, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("beta"));
      return TRUE;
    case WM_COMMAND:
      g_commands.push_back(wParam);
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == 107)
        EndDialog(dialog, LOWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

class DialogKeyboardTest : public DialogFixture {
 protected:
  int Run() {
    g_commands.clear();
    return DialogBoxParam(nullptr, MAKEINTRESOURCE(300), m_frame, TestDialogProc, 0);
  }
  HWND Dialog() {
    std::vector<HWND> d = WindowsByClass(win::kDialogClassName);
    return d.empty() ? nullptr : d[0];
  }
  int FocusId() { return GetDlgCtrlID(GetFocus()); }
};

TEST_F(DialogKeyboardTest, TabAndShiftTabWalkTheTabStopsFromTheFirst) {
  std::vector<int> seen;
  auto note = [&] { seen.push_back(FocusId()); };
  // The focus starts on the first tab stop; each step is looked at inside the modal loop.
  QueueScriptLines({});
  OnStarved([&] {
    note();
    static const char* const kSteps[] = {"key Tab", "key Tab", "key Tab",      "key Tab",
                                         "key Tab", "key Tab", "key Shift+Tab"};
    size_t step = seen.size() - 1;
    QueueScriptLines({step < std::size(kSteps) ? kSteps[step] : "key Escape"});
  });
  EXPECT_EQ(Run(), IDCANCEL);
  // edit, check box, first radio, list, OK, Apply, wrap to edit, back to Apply.
  std::vector<int> want{101, 102, 103, 106, 1, 107, 101, 107};
  seen.resize(want.size());
  EXPECT_EQ(seen, want);
}

TEST_F(DialogKeyboardTest, ArrowsMoveAndCheckWithinTheRadioGroup) {
  int focus = 0;
  bool second = false, third = false, first = false;
  DuringModal({"key Tab", "key Tab", "key Down", "key Down", "key Down", "key Up"},
              [&] {
                HWND d = Dialog();
                focus = FocusId();
                first = IsDlgButtonChecked(d, 103) == BST_CHECKED;
                second = IsDlgButtonChecked(d, 104) == BST_CHECKED;
                third = IsDlgButtonChecked(d, 105) == BST_CHECKED;
              },
              {"key Escape"});
  Run();
  // Down three times from the first wraps to it; Up goes back to the third.
  EXPECT_EQ(focus, 105);
  EXPECT_TRUE(third);
  EXPECT_FALSE(first || second);
}

TEST_F(DialogKeyboardTest, EnterPressesTheDefaultButtonEscapeTheHiddenCancel) {
  struct Case {
    std::vector<std::string> keys;
    int result;
  };
  const Case cases[] = {
      {{"key Enter"}, IDOK},       // from the edit: the default button
      {{"key Escape"}, IDCANCEL},  // button 2 is hidden and owner-drawn
      {{"key Tab", "key Tab", "key Tab", "key Tab", "key Tab", "key Enter"}, 107},  // focused
      {{"type abc", "key Enter"}, IDOK},
  };
  for (const Case& c : cases) {
    QueueScriptLines(c.keys);
    EXPECT_EQ(Run(), c.result) << c.keys.back();
    // The command that ended it came from the button as BN_CLICKED.
    auto ended = std::find_if(g_commands.begin(), g_commands.end(),
                              [&](WPARAM w) { return LOWORD(w) == c.result; });
    ASSERT_NE(ended, g_commands.end());
    EXPECT_EQ(HIWORD(*ended), BN_CLICKED);
  }
}

TEST_F(DialogKeyboardTest, MnemonicsSelectTheirControls) {
  struct Case {
    std::vector<std::string> keys;
    int focus;
    bool checked;  // the check box 102
    std::string editText;
  };
  const Case cases[] = {
      // Alt+N: the label hands the focus to the edit after it.
      {{"key Tab", "key Alt+N"}, 101, false, ""},
      // Alt+R clicks the check box, also from the edit.
      {{"key Alt+R"}, 102, true, ""},
      // R alone types into the edit, which wants characters...
      {{"key R"}, 101, false, "r"},
      // ...but selects the check box when the focus is elsewhere.
      {{"key Tab", "key Tab", "key R"}, 102, true, ""},
      // A group box's mnemonic goes to the first control of its group.
      {{"key Alt+K"}, 103, false, ""},
      {{"key Alt+2"}, 104, false, ""},
  };
  for (const Case& c : cases) {
    int focus = 0;
    bool checked = false;
    std::string text;
    DuringModal(c.keys,
                [&] {
                  HWND d = Dialog();
                  focus = FocusId();
                  checked = IsDlgButtonChecked(d, 102) == BST_CHECKED;
                  text = win::test::ItemText(d, 101);
                },
                {"key Escape"});
    Run();
    std::string keys = c.keys.back();
    EXPECT_EQ(focus, c.focus) << keys;
    EXPECT_EQ(checked, c.checked) << keys;
    EXPECT_EQ(text, c.editText) << keys;
  }
}

TEST_F(DialogKeyboardTest, AltLetterOfAButtonPressesIt) {
  QueueScriptLines({"key Alt+A"});
  EXPECT_EQ(Run(), 107);
}

TEST_F(DialogKeyboardTest, OwnerIsDisabledWhileModalAndTimersTick) {
  bool ownerEnabled = true;
  int ticks = 0;
  static int* tickCounter = nullptr;
  tickCounter = &ticks;
  SetTimer(m_frame, 2, 50, [](HWND, UINT, UINT, DWORD) { ++*tickCounter; });
  DuringModal({"wait 500"}, [&] { ownerEnabled = IsWindowEnabled(m_frame); }, {"key Escape"});
  Run();
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(IsWindowEnabled(m_frame));
  EXPECT_GE(ticks, 5);
  KillTimer(m_frame, 2);
}

TEST_F(DialogKeyboardTest, TestHooksActInsideTheModalDialog) {
  win::test::OnModalDialog({300, ""}, [](const win::test::ModalInfo& info) {
    EXPECT_EQ(info.caption, dlgtest::Sjis("テスト"));
    win::test::SetItemText(info.dialog, 101, "typed");
    win::test::SetItemChecked(info.dialog, 102, true);
    EXPECT_EQ(win::test::ListItems(info.dialog, 106), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_TRUE(win::test::SelectListItem(info.dialog, 106, 1));
    EXPECT_FALSE(win::test::IsItemVisible(info.dialog, 2));
    win::test::PressButton(info.dialog, IDOK);
  });
  EXPECT_EQ(Run(), IDOK);
  // The notifications a person's actions give reached the dialog, in order.
  std::vector<WPARAM> want{MAKEWPARAM(101, EN_CHANGE), MAKEWPARAM(102, BN_CLICKED),
                           MAKEWPARAM(106, LBN_SELCHANGE), MAKEWPARAM(IDOK, BN_CLICKED)};
  std::vector<WPARAM> got;
  for (WPARAM w : g_commands)
    if (LOWORD(w) != 101 || HIWORD(w) == EN_CHANGE) got.push_back(w);
  EXPECT_EQ(got, want);
  ASSERT_EQ(win::test::ModalHistory().size(), 1u);
  EXPECT_EQ(win::test::ModalHistory()[0].templateId, 300);
}

TEST_F(DialogKeyboardTest, DialogUnitsFollowTheSystemFont) {
  HWND dialog = CreateDialogParam(nullptr, MAKEINTRESOURCE(300), m_frame, TestDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  RECT client;
  GetClientRect(dialog, &client);
  // 200 x 140 units of an 8 x 16 font: 400 x 280 pixels.
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 280);
  RECT edit;
  GetWindowRect(GetDlgItem(dialog, 101), &edit);
  POINT origin{0, 0};
  ClientToScreen(dialog, &origin);
  EXPECT_EQ(edit.left - origin.x, 140);
  EXPECT_EQ(edit.bottom - edit.top, 26);
  RECT du{0, 0, 4, 8};
  MapDialogRect(dialog, &du);
  EXPECT_EQ(du.right, 8);
  EXPECT_EQ(du.bottom, 16);
  DestroyWindow(dialog);
  EXPECT_EQ(CreateDialogParam(nullptr, MAKEINTRESOURCE(999), m_frame, TestDialogProc, 0), nullptr);
  EXPECT_EQ(DialogBox(nullptr, MAKEINTRESOURCE(999), m_frame, TestDialogProc), -1);
}

}  // namespace

namespace {

TEST_F(DialogKeyboardTest, DlgItemIntReadsOnlyWhatFitsSixteenBits) {
  HWND dialog = CreateDialogParam(nullptr, MAKEINTRESOURCE(300), m_frame, TestDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  struct Case {
    const char* text;
    BOOL isSigned;
    BOOL translated;
    int value;
  };
  const Case cases[] = {
      {"123", FALSE, TRUE, 123},      {" 42 ", FALSE, TRUE, 42},
      {"65535", FALSE, TRUE, 65535},  {"65536", FALSE, FALSE, 0},
      {"-5", FALSE, FALSE, 0},        {"-5", TRUE, TRUE, -5},
      {"32767", TRUE, TRUE, 32767},   {"32768", TRUE, FALSE, 0},
      {"-32768", TRUE, TRUE, -32768}, {"12a", FALSE, FALSE, 0},
      {"", FALSE, FALSE, 0},          {"99999999999999999999", FALSE, FALSE, 0},
  };
  for (const Case& c : cases) {
    SetDlgItemText(dialog, 101, c.text);
    BOOL translated = -1;
    UINT v = GetDlgItemInt(dialog, 101, &translated, c.isSigned);
    EXPECT_EQ(translated, c.translated) << c.text;
    EXPECT_EQ(static_cast<int>(v), c.value) << c.text;
  }
  SetDlgItemInt(dialog, 101, static_cast<UINT>(-7), TRUE);
  EXPECT_EQ(win::test::ItemText(dialog, 101), "-7");
  SetDlgItemInt(dialog, 101, 40000, FALSE);
  EXPECT_EQ(win::test::ItemText(dialog, 101), "40000");
  DestroyWindow(dialog);
}

}  // namespace
