#include <gtest/gtest.h>

#include <cstring>

#include "platform/owl/TInputDialog.h"
#include "platform/win/dlg/PlatformResources.h"
#include "tests/platform/dlg/DialogFixture.h"

namespace {

using dlgtest::DialogFixture;
using dlgtest::Sjis;

class InputDialogTest : public DialogFixture {};

TEST_F(InputDialogTest, TypedDoubleByteTextStopsAtTheLimitOnACharacterBoundary) {
  struct Case {
    WORD size;  // the buffer, zero included
    const char* typed;
    const char* result;
  };
  const Case cases[] = {
      {9, "日本語テスト", "日本語テ"},  // 8 bytes: four characters
      {8, "日本語テスト", "日本語"},    // 7 bytes: the fourth would be split
      {8, "abc日本語", "abc日本"},     {2, "日本", ""},
      {13, "ﾌｧｲﾙ名", "ﾌｧｲﾙ名"},  // half-width katakana are one byte
  };
  for (const Case& c : cases) {
    char buffer[32] = "";
    TInputDialog dialog(nullptr, Sjis("名前の変更").c_str(), Sjis("新しい名前:").c_str(), buffer,
                        c.size);
    QueueScriptLines({"type " + testkit::QuoteScriptWord(c.typed), "key Enter"});
    EXPECT_EQ(dialog.Execute(), IDOK) << c.typed;
    EXPECT_EQ(std::string(buffer), Sjis(c.result)) << c.typed << " size " << c.size;
  }
}

TEST_F(InputDialogTest, ShowsCaptionPromptAndInitialTextAndCancelKeepsTheBuffer) {
  char buffer[16];
  std::strcpy(buffer, Sjis("旧名").c_str());
  std::string caption, prompt, edit;
  win::test::OnModalDialog({32514, ""}, [&](const win::test::ModalInfo& info) {
    caption = info.caption;
    prompt = win::test::ItemText(info.dialog, win::dlg::kInputPromptId);
    edit = win::test::ItemText(info.dialog, win::dlg::kInputEditId);
    win::test::SetItemText(info.dialog, win::dlg::kInputEditId, "changed");
    win::test::PressButton(info.dialog, IDCANCEL);
  });
  TInputDialog dialog(nullptr, Sjis("名前の変更").c_str(), Sjis("新しい名前:").c_str(), buffer,
                      sizeof buffer);
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
  EXPECT_EQ(caption, Sjis("名前の変更"));
  EXPECT_EQ(prompt, Sjis("新しい名前:"));
  EXPECT_EQ(edit, Sjis("旧名"));
  EXPECT_EQ(std::string(buffer), Sjis("旧名"));
}

TEST_F(InputDialogTest, InitialTextLongerThanTheBufferIsCutWhole) {
  char buffer[16];
  std::strcpy(buffer, Sjis("日本語").c_str());  // 6 bytes, but only 4 fit in 5
  std::string edit;
  win::test::OnModalDialog({32514, ""}, [&](const win::test::ModalInfo& info) {
    edit = win::test::ItemText(info.dialog, win::dlg::kInputEditId);
    win::test::PressButton(info.dialog, IDOK);
  });
  TInputDialog dialog(nullptr, "t", "p", buffer, 6);
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_EQ(edit, Sjis("日本"));
  EXPECT_EQ(std::string(buffer), Sjis("日本"));
}

}  // namespace
