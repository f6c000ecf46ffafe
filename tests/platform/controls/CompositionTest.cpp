// The input method's composition at the caret of the focused edit, fed through the backend's
// entry (what SDL's text-editing events call), and the text-input rectangle that places the
// host's candidate window.
#include <string>

#include "platform/win/user/Composition.h"
#include "tests/platform/controls/ControlHost.h"

namespace ctltest {
namespace {

class CompositionTest : public ControlHostTest {
 protected:
  void TearDown() override {
    win::SetComposition("", 0);
    ControlHostTest::TearDown();
  }
  const TextRun* Find(const std::vector<TextRun>& runs, const std::string& sjis) {
    for (const TextRun& r : runs)
      if (r.sjis == sjis) return &r;
    return nullptr;
  }
};

TEST_F(CompositionTest, TheCompositionShowsAtTheCaretAndTheCandidateWindowFollows) {
  HWND e = Make("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 300, 24, 50);
  Focus(e);
  Type("ab");
  win::SetComposition("にほんご", 2);  // the cursor after ほ
  Idle();
  std::vector<TextRun> runs = RunsOf(Dump(), e);
  const TextRun* typed = Find(runs, "ab");
  const TextRun* composing = Find(runs, S("にほんご"));
  ASSERT_NE(typed, nullptr);
  ASSERT_NE(composing, nullptr) << Dump();
  EXPECT_EQ(composing->y, typed->y);
  EXPECT_GT(composing->x, typed->x);
  const int typedX = typed->x;
  EXPECT_EQ(TextOf(e), "ab");  // nothing is typed until the input method commits

  RECT caret{};
  ASSERT_TRUE(win::TextInputRect(&caret));
  POINT origin = ScreenOf(e, composing->x, composing->y);
  // Two full-width characters after the composition's start.
  EXPECT_EQ(caret.left, origin.x + 2 * 16);
  EXPECT_EQ(caret.top, origin.y);
  EXPECT_GT(caret.bottom, caret.top);
  Screenshot(std::string(NUVW_SHOT_DIR) + "/composition.png");

  // Committed: the composition goes and the text arrives as typed Shift-JIS.
  win::SetComposition("", 0);
  Type("日本語");
  runs = RunsOf(Dump(), e);
  EXPECT_EQ(Find(runs, S("にほんご")), nullptr);
  EXPECT_EQ(TextOf(e), "ab" + S("日本語"));
  ASSERT_TRUE(win::TextInputRect(&caret));
  EXPECT_EQ(caret.left, ScreenOf(e, typedX, 0).x + 2 * 8 + 3 * 16);
}

TEST_F(CompositionTest, WithoutAFocusedEditThereIsNoCaretToFollow) {
  HWND e = Make("EDIT", "", WS_BORDER, 10, 10, 100, 24, 50);
  HWND b = Make("BUTTON", "OK", BS_PUSHBUTTON, 10, 40, 60, 24, 51);
  Focus(e);
  Idle();
  RECT caret{};
  EXPECT_TRUE(win::TextInputRect(&caret));
  Focus(b);
  Idle();
  EXPECT_FALSE(win::TextInputRect(&caret));
}

}  // namespace
}  // namespace ctltest
