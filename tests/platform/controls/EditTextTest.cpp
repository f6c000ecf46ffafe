#include "platform/win/controls/EditText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace win::ctl {
namespace {

std::vector<size_t> StartsOf(const EditText& t) {
  std::vector<size_t> starts;
  for (int i = 0; i < t.LineCount(); ++i) starts.push_back(t.LineStart(i));
  return starts;
}

TEST(EditText, CharacterStepsKeepDoubleByteAndLineEndsWhole) {
  // "a表b\r\nソ": 表 = 95 5C and ソ = 83 5C end in a backslash byte.
  EditText t(true);
  t.SetText(
      "a\x95\x5c"
      "b\r\n\x83\x5c");
  std::vector<size_t> forward;
  for (size_t p = 0; p < t.Size(); p = t.Next(p)) forward.push_back(p);
  EXPECT_EQ(forward, (std::vector<size_t>{0, 1, 3, 4, 6}));
  std::vector<size_t> backward;
  for (size_t p = t.Size(); p > 0; p = t.Prev(p)) backward.push_back(p);
  EXPECT_EQ(backward, (std::vector<size_t>{8, 6, 4, 3, 1}));
  EXPECT_EQ(t.Snap(2), 1u);  // inside 表
  EXPECT_EQ(t.Snap(5), 4u);  // between CR and LF
  EXPECT_EQ(t.Snap(7), 6u);  // inside ソ
}

TEST(EditText, LinesSplitOnlyAtCrLf) {
  EditText t(true);
  t.SetText("one\ntwo\rthree\r\nfour\r\n");
  EXPECT_EQ(t.LineCount(), 3);
  EXPECT_EQ(t.LineText(0), "one\ntwo\rthree");
  EXPECT_EQ(t.LineText(1), "four");
  EXPECT_EQ(t.LineText(2), "");
  EditText single(false);
  single.SetText("a\r\nb");
  EXPECT_EQ(single.LineCount(), 1);
}

// Piecewise upkeep of the line index must give what a full split of the same text gives,
// including replacements that make or break a CR LF pair at their edges.
TEST(EditText, PiecewiseLineIndexMatchesAFullSplit) {
  struct Edit {
    size_t from, to;
    const char* insert;
  };
  const Edit scripted[] = {
      {0, 0, "ab\r\ncd\r\nef"}, {2, 2, "\r"}, {3, 3, "\n"},   {0, 4, ""}, {2, 4, "X"},
      {1, 1, "\r\n"},           {0, 0, "\n"}, {5, 5, "表\r"},
  };
  EditText t(true);
  for (const Edit& e : scripted) {
    t.Replace(e.from, std::min(e.to, t.Size()), e.insert);
    EditText full(true);
    full.SetText(t.Text());
    ASSERT_EQ(StartsOf(t), StartsOf(full)) << "after inserting " << e.insert;
  }
  std::mt19937 rng(7);
  const char* pieces[] = {"\r", "\n", "\r\n", "x", "yz", "\x93\xfa", "\r\n\r\n", ""};
  for (int i = 0; i < 2000; ++i) {
    size_t a = rng() % (t.Size() + 1);
    size_t b = std::min(t.Size(), a + rng() % 4);
    t.Replace(a, b, pieces[rng() % 8]);
    EditText full(true);
    full.SetText(t.Text());
    ASSERT_EQ(StartsOf(t), StartsOf(full)) << "step " << i;
  }
}

TEST(EditText, ReplaceReportsTheLinesItTouched) {
  EditText t(true);
  t.SetText("a\r\nb\r\nc");
  EditText::LineChange change = t.Replace(3, 4, "X\r\nY");
  EXPECT_EQ(change.first, 0);  // the line before is split again too
  EXPECT_EQ(change.removed, 2);
  EXPECT_EQ(change.added, 3);
  EXPECT_EQ(t.LineCount(), 4);
}

}  // namespace
}  // namespace win::ctl
