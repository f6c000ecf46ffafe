/*
 * Checks the word rules at three levels: single lines from a table of cases, small source trees
 * written to scratch folders and scanned by CheckSources, and a header and string table given as
 * literals to CheckStringNames. The tree tests share a fixture that supplies root_ and Write, and
 * they rely on the order of the findings as well as their content.
 */
#include "tests/support/ScratchTree.h"
#include "tests/words/SourceWords.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// bareStep is the answer expected for the line's comment alone, bareText the one for the whole
// line.
struct LineCase {
  const char* line;
  bool bareStep;
  bool bareText;
};

const LineCase kLines[] = {
    {"  // 3.", true, false},
    {"  // 3.1", true, false},
    {"  // 2.3", true, false},
    {"  // 4, 5.", true, false},
    {"  // 4., 5.", true, false},
    {"  // 2.-9.", true, false},
    {"  // 6a.", true, false},
    {"  // 3. Refuse the root.", false, false},
    {"  // 3.1 Its full name.", false, false},
    {"  // 4., 5. Copy and show the result.", false, false},
    {"  x = 3;  // 12 characters and the zero", false, false},
    {"  const char* url = \"a // 3.\";", false, false},
    {"  ShowError(HWindow, 50);", false, true},
    {"  ShowError(frame.FrameObject()->HWindow, 3);", false, true},
    {"  std::string s = LoadText(52);", false, true},
    {"  return LoadText((attrib & 0x01) ? 38 : 40) + name;", false, true},
    {"  LoadString(nullptr, 4, caption, sizeof caption);", false, true},
    {"  ShowError(HWindow, kStrCannotRenameRoot);", false, false},
    {"  LoadText(kStrFileTotals);", false, false},
    {"  LoadText((attrib & 0x01) ? kStrReadOnlyFileOpen : kStrFileOpen);", false, false},
    {"  LoadString(nullptr, kStrErrorCaption, caption, sizeof caption);", false, false},
    {"  ShowError(owner, ids[2]);", false, false},
    {"  // ShowError(w, 50) is how it was once called", false, false},
    {"  MyLoadText(3);", false, false},
};

TEST(SourceWordsTest, LinesAreToldApart) {
  for (const LineCase& c : kLines) {
    // Adds the source line to a failure message, since the loop would otherwise not show which
    // case failed.
    SCOPED_TRACE(c.line);
    EXPECT_EQ(words::IsBareStepComment(words::LineComment(c.line)), c.bareStep);
    EXPECT_EQ(words::HasBareTextNumber(c.line), c.bareText);
  }
}

class SourceTreeTest : public testkit::ScratchTreeTest {};

TEST_F(SourceTreeTest, NamesTheFileAndLineOfEachBareNumber) {
  Write("ops/Delete.cpp", "void Delete() {\n  // 1. Refuse the root.\n  Root();\n  // 2.\n}\n");
  Write("files/List.cpp", "void List() {\n  ShowError(w, 46);\n}\n");
  Write("platform/win/Box.cpp", "// 1.\n");  // not a folder of the program
  Write("ops/Notes.txt", "// 1.\n");         // not a source file
  std::vector<words::Finding> found = words::CheckSources(root_, {"ops", "files"}, {});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].file, "files/List.cpp");
  EXPECT_EQ(found[0].line, 2);
  // rfind with position 0 tests for a prefix, so the rule's wording after it is left open.
  EXPECT_EQ(words::Describe(found[0]).rfind("files/List.cpp:2: ShowError(w, 46);", 0), 0u);
  EXPECT_EQ(found[1].file, "ops/Delete.cpp");
  EXPECT_EQ(found[1].line, 4);
  EXPECT_EQ(found[1].text, "// 2.");
}

TEST_F(SourceTreeTest, AFileAwaitingItsWordsLeavesTheListOnceClean) {
  Write("app/Frame.cpp", "// 1.\n");
  Write("app/Keys.cpp", "// 1. Read the key.\n");
  // Frame.cpp still has a bare step and is passed over, Keys.cpp has none left and is reported,
  // and Gone.cpp does not exist. Missing files are looked for after the scan, so Gone.cpp comes
  // last.
  std::vector<words::Finding> found =
      words::CheckSources(root_, {"app"}, {"app/Frame.cpp", "app/Keys.cpp", "app/Gone.cpp"});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].file, "app/Keys.cpp");
  EXPECT_EQ(found[0].line, 0);
  EXPECT_EQ(found[1].file, "app/Gone.cpp");
}

TEST(StringNamesTest, EachTextHasOneNameAndEachNameAText) {
  // One case each: 4 has a single name, 11 has two, 61 is wrapped onto a second line, and 99 has
  // no text in the table.
  const std::string ids =
      "constexpr UINT kStrErrorCaption = 4;  // \"...\"\n"
      "constexpr UINT kStrNoMemory = 11;\n"
      "constexpr UINT kStrLowMemory = 11;\n"
      "constexpr UINT kStrDirNameTooLong =\n    61;  // wrapped by the formatter\n"
      "constexpr UINT kStrGone = 99;\n";
  const std::string table = "STRINGTABLE\n  4 \"a\"\n  11 \"b\"\n  13 \"c\"\n  61 \"d\"\nEND\n";
  std::vector<words::Finding> found =
      words::CheckStringNames(ids, "StringIds.h", table, "strings.resource");
  // The table's findings come first, in order of number, then the names without a text. 4 and 61
  // pair up and add none.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].file, "strings.resource");
  EXPECT_EQ(found[0].line, 3);
  EXPECT_EQ(found[0].text, "string 11 has the names kStrNoMemory, kStrLowMemory");
  EXPECT_EQ(found[1].line, 4);
  EXPECT_EQ(found[1].text, "string 13 has no name");
  EXPECT_EQ(found[2].file, "StringIds.h");
  EXPECT_EQ(found[2].text, "kStrGone = 99");
}

}  // namespace
