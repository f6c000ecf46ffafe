// The sample program's window, run headless: what it shows, the keys it reports, scrolling
// and the exit command.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "samples/SampleApp.h"
#include "samples/SampleView.h"
#include "tests/platform/owl/DumpRuns.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class SampleWindowTest : public testkit::HeadlessFixture {
 protected:
  void SetUp() override {
    testkit::HeadlessFixture::SetUp();
    app = std::make_unique<TSampleApp>(nullptr, nullptr, "", SW_SHOWNORMAL);
    static_cast<TApplication&>(*app).InitInstance();
    ASSERT_EQ(app->Status, 0);
    Idle();
  }
  void TearDown() override {
    app.reset();
    testkit::HeadlessFixture::TearDown();
  }
  std::vector<owltest::TextRun> ViewRuns() {
    return owltest::RunsOfClass(Dump(), "NuvwSampleView");
  }
  std::vector<owltest::TextRun> StatusRuns() {
    return owltest::RunsOfClass(Dump(), "NuvwSampleStatus");
  }

  std::unique_ptr<TSampleApp> app;
};

TEST_F(SampleWindowTest, ShowsJapaneseTextInTheSystemFont) {
  ASSERT_TRUE(Screenshot(NUVW_SHOT_DIR "/sample-window.png"));
  std::string dump = Dump();
  EXPECT_NE(dump.find("caption=\"NUV for Windows Sample\""), std::string::npos) << dump;

  auto runs = owltest::RunsOfClass(dump, "NuvwSampleView");
  struct Expected {
    const char* text;
    int line;
  } expected[] = {
      {"ﾌｧｲﾙ  (half-width katakana)", 1},
      {"日本語の表示", 2},
      {"表示 ソフト  C:\\表\\ソ.TXT", 3},
  };
  for (const Expected& e : expected) {
    std::optional<owltest::TextRun> run = owltest::FindRun(runs, e.text);
    ASSERT_TRUE(run.has_value()) << e.text << "\n" << dump;
    EXPECT_EQ(run->x, TSampleView::kUnitX);
    EXPECT_EQ(run->y, e.line * TSampleView::kUnitY);
  }
}

TEST_F(SampleWindowTest, ReportsKeyMessagesInHex) {
  Key("A");
  auto runs = StatusRuns();
  EXPECT_TRUE(owltest::FindRun(runs, "KEYDOWN 41").has_value());
  EXPECT_TRUE(owltest::FindRun(runs, "CHAR 61").has_value());

  // A double-byte character arrives as two WM_CHAR, lead byte first (日 = 93 FA).
  Type("日");
  runs = StatusRuns();
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs[runs.size() - 2].text, "CHAR 93");
  EXPECT_EQ(runs.back().text, "CHAR FA");
  EXPECT_TRUE(Screenshot(NUVW_SHOT_DIR "/sample-keys.png"));
}

TEST_F(SampleWindowTest, CursorKeysScrollTheView) {
  Key("Down");
  Key("Down");
  auto runs = ViewRuns();
  std::optional<owltest::TextRun> top = owltest::FindRun(runs, "日本語の表示");
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->y, 0);

  Key("End");
  runs = ViewRuns();
  EXPECT_TRUE(owltest::FindRun(runs, "60: 行 60 の表示 ﾃｷｽﾄ line 60").has_value());
  Key("Up");
  Key("Right");
  EXPECT_TRUE(Screenshot(NUVW_SHOT_DIR "/sample-scrolled.png"));
}

// A click on the view's down arrow reaches the scroller through WM_VSCROLL.
TEST_F(SampleWindowTest, ScrollBarArrowScrollsTheView) {
  HWND view = WindowsByClass("NuvwSampleView").at(0);
  RECT rc{};
  GetWindowRect(view, &rc);
  Click(rc.right - GetSystemMetrics(SM_CXVSCROLL) / 2,
        rc.bottom - GetSystemMetrics(SM_CYHSCROLL) - GetSystemMetrics(SM_CYVSCROLL) / 2);
  auto runs = ViewRuns();
  std::optional<owltest::TextRun> top = owltest::FindRun(runs, "ﾌｧｲﾙ  (half-width katakana)");
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->y, 0);
  EXPECT_EQ(GetScrollPos(view, SB_VERT), 1);
}

TEST_F(SampleWindowTest, ExitCommandEndsTheProgram) {
  Command(24340);
  EXPECT_TRUE(QuitReceived());
  EXPECT_EQ(ExitCode(), 0);
  EXPECT_EQ(app->MainWindow, nullptr);
}

}  // namespace
