#include <gtest/gtest.h>

#include <sstream>

#include "platform/win/user/Screen.h"
#include "tests/platform/dlg/DialogFixture.h"

namespace {

using dlgtest::DialogFixture;
using dlgtest::Sjis;

class MessageBoxTest : public DialogFixture {};

TEST_F(MessageBoxTest, KeysAnswerAsTheButtonsAllow) {
  struct Case {
    UINT type;
    std::vector<std::string> keys;
    int answer;
  };
  const Case cases[] = {
      {MB_OK, {"key Enter"}, IDOK},
      {MB_OK | MB_ICONSTOP, {"key Escape"}, IDOK},  // Esc closes a box with only OK
      {MB_OKCANCEL, {"key Escape"}, IDCANCEL},
      {MB_OKCANCEL, {"key Tab", "key Enter"}, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, {"key Y"}, IDYES},
      {MB_YESNO, {"key N"}, IDNO},
      {MB_YESNO, {"key Enter"}, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, {"key Enter"}, IDNO},
      {MB_YESNO, {"key Escape", "key Alt+N"}, IDNO},  // Esc does nothing without Cancel
      {MB_YESNOCANCEL, {"key Escape"}, IDCANCEL},
  };
  for (const Case& c : cases) {
    QueueScriptLines(c.keys);
    int answer = MessageBox(m_frame, Sjis("ファイルを削除しますか?").c_str(), nullptr, c.type);
    EXPECT_EQ(answer, c.answer) << "case " << (&c - cases);
    EXPECT_TRUE(IsWindowEnabled(m_frame));
    EXPECT_TRUE(WindowsByClass(win::kDialogClassName).empty());
  }
}

TEST_F(MessageBoxTest, CaptionDefaultsAndLongTextWraps) {
  std::string dump;
  std::string text = Sjis(
      "コピー先のディスクに十分な空き容量がありません。不要なファイルを削除してから、もう一度"
      "実行してください。");
  DuringModal({},
              [&] {
                std::ostringstream out;
                win::WriteScreenDump(out);
                dump = out.str();
              },
              {"key Enter"});
  EXPECT_EQ(MessageBox(m_frame, text.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION), IDOK);
  EXPECT_NE(dump.find("caption=\"エラー\""), std::string::npos) << dump;
  // The text is drawn on at least two lines, each a run of its own.
  size_t first = dump.find("text ", dump.find("caption=\"エラー\""));
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(dump.find("コピー先"), std::string::npos) << dump;
  EXPECT_NE(dump.find("実行してください。"), std::string::npos) << dump;
  EXPECT_EQ(dump.find(win::ToUtf8(text)), std::string::npos) << "not wrapped: " << dump;
  EXPECT_NE(dump.find("\"OK\""), std::string::npos);
}

TEST_F(MessageBoxTest, HookAnswersByCaptionAndRecordsTheText) {
  std::string caption = Sjis("確認");
  win::test::OnModalDialog({0, caption}, [](const win::test::ModalInfo& info) {
    EXPECT_TRUE(info.messageBox);
    EXPECT_EQ(info.type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    win::test::PressButton(info.dialog, IDNO);
  });
  EXPECT_EQ(MessageBox(m_frame, "abc", caption.c_str(), MB_YESNO), IDNO);
  ASSERT_EQ(win::test::ModalHistory().size(), 1u);
  EXPECT_EQ(win::test::ModalHistory()[0].text, "abc");
  EXPECT_EQ(win::test::ModalHistory()[0].caption, caption);
}

}  // namespace

namespace {

TEST_F(MessageBoxTest, HugeTextAndCaptionStayOnTheScreen) {
  std::string caption(300, 'C');
  std::string text;
  for (int i = 0; i < 400; ++i) text += Sjis("長い文章。");
  RECT r{0, 0, 0, 0};
  win::test::OnModalDialog({0, "", true}, [&](const win::test::ModalInfo& m) {
    GetWindowRect(m.dialog, &r);
    win::test::PressButton(m.dialog, IDOK);
  });
  EXPECT_EQ(MessageBox(m_frame, text.c_str(), caption.c_str(), MB_OK), IDOK);
  EXPECT_GE(r.left, 0);
  EXPECT_GE(r.top, 0);
  EXPECT_LE(r.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_LE(r.bottom, GetSystemMetrics(SM_CYSCREEN));
}

}  // namespace
