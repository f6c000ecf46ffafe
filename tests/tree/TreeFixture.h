// Fixture trees on drive C: of the real program's headless run, and the tree store over them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/ProgramFixture.h"

namespace treetest {

class TreeFixture : public apptest::ProgramFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes directories below C: ("A/B" makes A and A/B); the fixture's own DOCS is removed.
  void MakeDirs(const std::vector<std::string>& paths);
  void MakeFile(const std::string& path);
};

// One text run of a dump block, in the window's client coordinates.
struct TextRun {
  int x = 0;
  int y = 0;
  std::string text;  // UTF-8
};

// The runs of the first visible window block of `className` (with `rect` when given).
std::vector<TextRun> RunsOf(const std::string& dump, const std::string& className,
                            const std::string& rect = "");
// The tree path bar's text with the default layout.
std::string PathShown(const std::string& dump);
// The run whose text is `text`, or null.
const TextRun* FindRun(const std::vector<TextRun>& runs, const std::string& text);

}  // namespace treetest
