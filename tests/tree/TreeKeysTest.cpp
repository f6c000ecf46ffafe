// The tree screen's cursor keys through the real program, in both tree forms: every step is a
// key and the path the path bar shows after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tree/TreeFixture.h"

namespace {

struct Step {
  const char* key;
  const char* path;  // shown after the key
};

class TreeKeysTest : public treetest::TreeFixture {
 protected:
  // C:\, A, A1, A11, A2, B, C, C1
  void SetUp() override {
    TreeFixture::SetUp();
    MakeDirs({"A/A1/A11", "A/A2", "B", "C/C1"});
    Setting("Level", "3");
  }
  void RunSteps(const std::vector<Step>& steps) {
    std::vector<std::string> script;
    for (size_t i = 0; i < steps.size(); ++i) {
      script.push_back(std::string("key ") + steps[i].key);
      script.push_back(DumpLine(static_cast<int>(i) + 1));
    }
    script.push_back("quit");
    Run(script);
    for (size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(treetest::PathShown(DumpText(static_cast<int>(i) + 1)), steps[i].path)
          << "step " << i + 1 << " (" << steps[i].key << ")";
    }
  }
};

TEST_F(TreeKeysTest, HorizontalTreeMovesInTheDirectionsOfTheDrawing) {
  RunSteps({
      {"Up", "C:\\"},  // the root stays
      {"Left", "C:\\"},
      {"Right", "C:\\"},
      {"Down", "C:\\A"},
      {"Left", "C:\\A"},  // the first of its level
      {"Right", "C:\\B"},
      {"Down", "C:\\C\\C1"},  // no children: a later sibling's first child
      {"Left", "C:\\A\\A2"},  // into the earlier subtree
      {"Left", "C:\\A\\A1"},
      {"Down", "C:\\A\\A1\\A11"},
      {"Down", "C:\\A\\A1\\A11"},  // the last of a subtree
      {"Up", "C:\\A\\A1"},
      {"Right", "C:\\A\\A2"},
      {"Right", "C:\\C\\C1"},
      {"Right", "C:\\C\\C1"},  // the last of its row
      {"Tab", "C:\\C\\C1"},    // the last directory
      {"Up", "C:\\C"},
      {"Tab", "C:\\C\\C1"},
      {"Home", "C:\\"},
      {"Tab", "C:\\A"},
      {"End", "C:\\C\\C1"},
      {"PageUp", "C:\\C\\C1"},  // no page keys in this form
  });
}

TEST_F(TreeKeysTest, VerticalTreeMovesLineByLine) {
  Setting("Treemode", "0");
  RunSteps({
      {"Up", "C:\\"},  // line up on the root does nothing
      {"Right", "C:\\"},
      {"Down", "C:\\A"},
      {"Left", "C:\\A\\A1"},  // Left goes down
      {"Tab", "C:\\A\\A1\\A11"},
      {"Right", "C:\\A\\A1"},  // Right goes up
      {"Shift+Up", "C:\\"},
      {"Shift+Down", "C:\\B"},
      {"Shift+Down", "C:\\C\\C1"},  // stops at the last record
      {"Down", "C:\\C\\C1"},
      {"Shift+Up", "C:\\A\\A1"},
      {"PageDown", "C:\\C\\C1"},
      {"PageUp", "C:\\"},
      {"End", "C:\\C\\C1"},
      {"Home", "C:\\"},
  });
}

}  // namespace
