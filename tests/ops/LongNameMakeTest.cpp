// Names made in the long-name view through the real program: rename and make directory take
// a host name of up to 255 bytes, refuse a bad or taken one, and the tree cache still holds
// 8.3 names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "tests/ops/OpsFixture.h"

namespace fs = std::filesystem;
using opstest::OpsTest;
using opstest::TreeSnapshot;

namespace {

// 255 bytes of UTF-8 that Shift-JIS has: 85 kana of three bytes each.
std::string LongestKanaName() {
  std::string name;
  for (int i = 0; i < 85; ++i) name += "あ";
  return name;
}

class LongNameMakeTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    Setting("Level", "4");
    Setting("LongName", "1");
  }
};

TEST_F(LongNameMakeTest, MakeDirectoryTakesAHostNameWholeAndTheTreeKeepsItsAlias) {
  MakeDir("B");
  const std::string names[] = {"Quarterly reports 2027", LongestKanaName()};
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    AnswerInput(name);
    TreeSnapshot after;
    Run({"command 112", TreeProbe(&after), "quit"});
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(fs::is_directory(DriveC() / name));
    // The first child of the root, under an alias of up to 8.3 bytes.
    std::string first = after.Below().substr(0, after.Below().find(' '));
    EXPECT_NE(first.find("~"), std::string::npos) << after.records;
    EXPECT_EQ(after.current, 0);
    fs::remove(DriveC() / name);
    win::test::ClearModalHistory();
  }
}

struct Refused {
  const char* typed;     // UTF-8
  const char* existing;  // an entry there already ("" none)
  const char* message;
};

// Bad names, and names another entry has exactly, in another case or as its alias.
TEST_F(LongNameMakeTest, MakeDirectoryRefusesBadAndTakenNames) {
  const Refused cases[] = {
      {".", "", "ディレクトリ名が正しくありません"},
      {"..", "", "ディレクトリ名が正しくありません"},
      {"a/b", "", "ディレクトリ名が正しくありません"},
      {"a\\b", "", "ディレクトリ名が正しくありません"},
      {"", "", "ディレクトリ名が正しくありません"},
      {"Project notes", "Project notes", "同名のディレクトリかファイルが存在します"},
      {"PROJECT NOTES", "Project notes", "同名のディレクトリかファイルが存在します"},
      {"PROJEC~1", "Project notes", "同名のディレクトリかファイルが存在します"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.typed);
    fs::remove_all(DriveC());
    fs::create_directories(DriveC());
    if (*c.existing) std::ofstream(DriveC() / c.existing) << "theirs";
    win::test::ClearModalHistory();
    AnswerInput(c.typed);
    std::string text;
    AnswerMessage(&text);
    TreeSnapshot after;
    Run({"command 112", TreeProbe(&after), "quit"});
    EXPECT_EQ(text, c.message);
    EXPECT_EQ(after.Below(), "");
    size_t entries = std::distance(fs::directory_iterator(DriveC()), {});
    EXPECT_EQ(entries, *c.existing ? 1u : 0u);
  }
}

// Past 255 bytes of UTF-8 (86 kana) is a bad name, never a cut one.
TEST_F(LongNameMakeTest, ANameLongerThanTheHostTakesIsRefusedWhole) {
  AnswerInput(LongestKanaName() + "あ");
  std::string text;
  AnswerMessage(&text);
  Run({"command 112", "quit"});
  EXPECT_EQ(text, "ディレクトリ名が正しくありません");
  EXPECT_TRUE(fs::is_empty(DriveC()));
}

// Typed key by key, the edit takes all 255 bytes (of ASCII, one byte each in Shift-JIS).
TEST_F(LongNameMakeTest, TheEditTakesANameOf255Bytes) {
  const std::string name(255, 'x');
  TreeSnapshot after;
  Run({"command 112", "type " + name + "yz", "key Enter", TreeProbe(&after), "quit"});
  EXPECT_TRUE(fs::is_directory(DriveC() / name));
  EXPECT_EQ(after.Below().substr(0, 7), "XXXXXX~");
}

TEST_F(LongNameMakeTest, ADirectoryRenamedToAHostNameKeepsItsPlace) {
  MakeDir("Old reports/SUB");
  MakeDir("Z");
  std::string initial;
  AnswerInput("New reports of 2027", &initial);
  TreeSnapshot after, child;
  Run({"key Down", "command 106", TreeProbe(&after), "key Down", TreeProbe(&child), "quit"});
  EXPECT_EQ(initial, "Old reports");  // the host name, not its alias
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(fs::is_directory(DriveC() / "New reports of 2027" / "SUB"));
  EXPECT_FALSE(Exists("Old reports"));
  EXPECT_EQ(after.current, 1);
  EXPECT_EQ(after.treePath.substr(0, 9), "C:\\NEWREP");
  EXPECT_EQ(child.treePath.substr(child.treePath.size() - 4), "\\SUB");
}

// A directory or a file renamed onto a name another entry has: refused as the classic
// rename refuses it, both entries kept.
TEST_F(LongNameMakeTest, RenamesNeverTakeANameAnotherEntryHas) {
  const Refused cases[] = {
      {"Second one", "Second one", ""},
      {"SECOND ONE", "Second one", ""},
      {"SECOND~1", "Second one", ""},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.typed);
    for (bool directory : {true, false}) {
      fs::remove_all(DriveC());
      MakeDir(directory ? "A first one" : "DIR");
      std::ofstream(DriveC() / (directory ? "" : "DIR") / "zz.txt") << "mine";
      std::ofstream(DriveC() / (directory ? "" : "DIR") / c.existing) << "theirs";
      win::test::ClearModalHistory();
      AnswerInput(c.typed);
      std::string text;
      AnswerMessage(&text);
      if (directory)
        Run({"key Down", "command 106", "quit"});
      else  // the file screen of DIR, its cursor on zz.txt, the last line
        Run({"key Down", "key Enter", "key End", "command 106", "quit"});
      EXPECT_EQ(text, directory ? "ディレクトリ名を変更できませんでした(255)"
                                : "ファイル名の変更ができませんでした(5)");
      EXPECT_TRUE(Exists(directory ? "A first one" : "DIR/zz.txt"));
      EXPECT_TRUE(Exists((directory ? "" : "DIR/") + std::string(c.existing)));
    }
  }
}

TEST_F(LongNameMakeTest, AFileRenamedToAHostNameAndBackInAnotherCase) {
  MakeFile("report.txt", 3);
  std::string first, second;
  AnswerInput("Report for the board (final).txt", &first);
  AnswerInput("REPORT FOR THE BOARD (FINAL).TXT", &second);
  Run({"key Enter", "key End", "command 106", "command 106", DumpLine(1), "quit"});
  EXPECT_NE(DumpText(1).find("\"REPORT FOR THE BOARD (FINAL).TXT\""), std::string::npos)
      << "the list shows the new host name";
  EXPECT_EQ(first, "report.txt");
  EXPECT_EQ(second, "Report for the board (final).txt");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Exists("REPORT FOR THE BOARD (FINAL).TXT"));
  EXPECT_EQ(std::distance(fs::directory_iterator(DriveC()), {}), 1);
}

// The cache file holds the alias of a directory made by its host name, 26 bytes a record.
TEST_F(LongNameMakeTest, TheTreeCacheStillHolds83Names) {
  Setting("FileGetInfo", "1");
  MakeDir("B");
  AnswerInput("A directory with a long name");
  Run({"command 112", "quit"});
  std::ifstream in(DriveC() / "treeinfo.nuv", std::ios::binary);  // made by a DOS create
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.size(), 3u * 26);
  EXPECT_EQ(std::string(bytes.c_str() + 26), "ADIREC~1");
  EXPECT_EQ(std::string(bytes.c_str() + 52), "B");
}

}  // namespace
