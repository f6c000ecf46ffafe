// Renaming directories and files through the real program: the names shown, what is refused
// before any call, and that a rename never takes a name another entry already answers to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/dos/Dos.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "tests/ops/OpsFixture.h"

namespace fs = std::filesystem;
using filestest::Snapshot;
using opstest::OpsTest;
using opstest::TreeSnapshot;

namespace {

// The DOS name the listing shows for a host name in C:\ (an alias for a long name).
std::string DosNameOf(const std::string& hostName) {
  dos::find_t f{};
  for (unsigned r = dos::_dos_findfirst("C:\\*.*", 0x37, &f); r == 0; r = dos::_dos_findnext(&f)) {
    auto host = dos::HostPathOf((std::string("C:\\") + f.name).c_str());
    if (host && fs::path(*host).filename() == hostName) return f.name;
  }
  return "";
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class RenameTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    Setting("Level", "4");
  }
};

TEST_F(RenameTest, TheRootIsRefused) {
  std::string text;
  AnswerMessage(&text);
  Run({"command 106", "quit"});
  EXPECT_EQ(text, "ルートディレクトリは変更できません");
}

// The new name is shown upper-case in its place; the subdirectory's path follows.
TEST_F(RenameTest, ADirectoryKeepsItsPlaceAndItsSubdirectoriesFollow) {
  MakeDir("A/SUB");
  MakeDir("B");
  MakeFile("A/SUB/F.TXT", 4);
  std::string initial;
  AnswerInput("new", &initial);
  TreeSnapshot after, child;
  Run({"key Down", "command 106", TreeProbe(&after), "key Down", TreeProbe(&child), "quit"});
  EXPECT_EQ(initial, "A");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(fs::is_directory(DriveC() / "new" / "SUB"));
  EXPECT_FALSE(Exists("A"));
  EXPECT_NE(after.records.find("NEW/1 SUB/2 B/1"), std::string::npos) << after.records;
  EXPECT_EQ(after.current, 1);
  EXPECT_EQ(after.treePath, "C:\\NEW");
  EXPECT_EQ(child.treePath, "C:\\NEW\\SUB");
}

struct TakenName {
  const char* typed;     // the new name typed for A / for X.TXT
  const char* existing;  // a host entry already there
};

// Onto a name taken, also in another case or as another entry's short alias: refused, and
// both entries are as they were.
TEST_F(RenameTest, ADirectoryNeverTakesAnExistingName) {
  const TakenName cases[] = {{"B", "B"}, {"b", "B"}, {"C2", "c2"}, {"", "Long Directory"}};
  for (const TakenName& c : cases) {
    SCOPED_TRACE(c.existing);
    fs::remove_all(DriveC());
    MakeDir("A");
    MakeFile("A/KEEP.TXT", 1);
    MakeDir(c.existing);
    MakeFile(std::string(c.existing) + "/MINE.TXT", 2);
    std::string typed = *c.typed ? c.typed : DosNameOf(c.existing);
    ASSERT_FALSE(typed.empty());
    win::test::ClearModalHistory();
    AnswerInput(typed);
    std::string text;
    AnswerMessage(&text);
    TreeSnapshot after;
    Run({"key Down", "command 106", TreeProbe(&after), "quit"});
    EXPECT_EQ(text, "ディレクトリ名を変更できませんでした(255)");
    EXPECT_TRUE(Exists("A/KEEP.TXT"));
    EXPECT_TRUE(Exists(std::string(c.existing) + "/MINE.TXT"));
    EXPECT_EQ(after.treePath, "C:\\A");
  }
}

TEST_F(RenameTest, AFileNeverTakesAnExistingName) {
  const TakenName cases[] = {
      {"B.TXT", "B.TXT"}, {"b.txt", "B.TXT"}, {"OTHER.TXT", "Other.txt"}, {"", "A long name.txt"}};
  for (const TakenName& c : cases) {
    SCOPED_TRACE(c.existing);
    fs::remove_all(DriveC());
    fs::create_directories(DriveC());
    std::ofstream(DriveC() / "X.TXT") << "mine";
    std::ofstream(DriveC() / c.existing) << "theirs";
    std::string typed = *c.typed ? c.typed : DosNameOf(c.existing);
    ASSERT_FALSE(typed.empty());
    win::test::ClearModalHistory();
    AnswerInput(typed);
    std::string text;
    AnswerMessage(&text);
    // The cursor goes to the line of X.TXT, the last one listed.
    Run({"key Enter", "key End", "command 106", "quit"});
    EXPECT_EQ(text, "ファイル名の変更ができませんでした(5)");
    EXPECT_EQ(Slurp(DriveC() / "X.TXT"), "mine");
    EXPECT_EQ(Slurp(DriveC() / c.existing), "theirs");
  }
}

// A read-only file is renamed and stays read-only; the listing shows the new name at once.
TEST_F(RenameTest, AReadOnlyFileIsRenamedAndKeepsItsAttributes) {
  MakeFile("R.TXT", 3, 0x01 | 0x02);
  std::string initial;
  AnswerInput("new.dat", &initial);
  Snapshot after;
  Run({"key Enter", "command 106", Probe(&after), "quit"});
  EXPECT_EQ(initial, "R.TXT");
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Exists("R.TXT"));
  EXPECT_EQ(Attrib("NEW.DAT"), 0x01 | 0x02);
  EXPECT_EQ(after.Listing(), "NEW.DAT");
}

// A hard link of a read-only file outside the directory is renamed without its mode ever
// being changed: the other name stays read-only and gets no DOS attribute.
TEST_F(RenameTest, AReadOnlyHardLinkIsRenamedWithoutUnprotectingItsOtherName) {
  const fs::path outside = MakeReadOnlyHardLink("KEEP/ro.txt", "HARD.TXT");
  AnswerInput("new.txt");
  Snapshot after;
  Run({"key Enter", "key End", "command 106", Probe(&after), "quit"});
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Exists("HARD.TXT"));
  EXPECT_EQ(Attrib("NEW.TXT"), 0x01 | 0x20) << "as before the rename";
  EXPECT_NE(after.Listing().find("NEW.TXT"), std::string::npos) << after.Listing();
  ExpectStillProtected(outside, 2);
}

struct BadName {
  const char* typed;
  const char* why;
};

// Refused before anything is asked of DOS: what the short-name check refuses, and names the
// DOS layer would read as a pattern or a path, or change on the way.
TEST_F(RenameTest, NamesThatCannotBeCreatedAsTypedAreRefused) {
  const BadName cases[] = {
      {"ABCDEFGHI", "nine characters"},
      {"A B", "a blank"},
      {"A.TXTX", "four-byte extension"},
      {"A.B.C", "two dots"},
      {"A*", "a wildcard"},
      {"A?.TXT", "a wildcard"},
      {"SUB\\X.TXT", "a path"},
      {"X.", "a final dot"},
  };
  for (const BadName& c : cases) {
    SCOPED_TRACE(c.why);
    fs::remove_all(DriveC());
    MakeDir("SUB");
    MakeFile("X.TXT", 1);
    win::test::ClearModalHistory();
    AnswerInput(c.typed);  // the file
    std::string fileText;
    AnswerMessage(&fileText);
    AnswerInput(c.typed);  // the directory
    std::string dirText;
    AnswerMessage(&dirText);
    Run({"key Enter", "key End", "command 106", "key Escape", "key Down", "command 106", "quit"});
    EXPECT_EQ(fileText, "ファイル名が正しくありません");
    EXPECT_EQ(dirText, "ディレクトリ名が正しくありません");
    EXPECT_TRUE(Exists("X.TXT"));
    EXPECT_TRUE(Exists("SUB"));
    EXPECT_EQ(fs::directory_iterator(DriveC() / "SUB"), fs::directory_iterator());
  }
}

}  // namespace
