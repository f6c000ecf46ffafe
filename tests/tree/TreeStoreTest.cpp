// The tree store on fixture trees: the scan, its capacity rule, the layout and the edits.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/ProgramValues.h"
#include "platform/dos/Dos.h"
#include "tests/tree/TreeFixture.h"
#include "tree/DriveTree.h"

namespace {

using Records = std::vector<std::pair<std::string, int>>;

class TreeStoreTest : public treetest::TreeFixture {
 protected:
  int Build(int level) {
    tree.SetDrive(2);
    tree.SetSearchLevel(level);
    return tree.Build();
  }
  Records Contents() {
    Records out;
    for (int i = 0; i < tree.Count(); ++i) {
      TreeEntry e = tree.EntryAt(i);
      out.emplace_back(e.Name, static_cast<int>(e.Level));
    }
    return out;
  }
  // By value: gtest would bind references to the record's unaligned fields.
  int X(int i) { return tree.EntryAt(i).X; }
  int Y(int i) { return tree.EntryAt(i).Y; }
  int Level(int i) { return tree.EntryAt(i).Level; }
  int Current(int i) { return tree.EntryAt(i).Current; }
  DriveTree tree;
};

const Records kEmpty = {{"C:\\", 0}, {"End Of Dir", 255}};

// The walk as plain find-first and find-next give it, for holding the scan against.
void PlainWalk(const std::string& path, int depth, int level, Records* out) {
  if (depth > level || path.size() + 4 >= 80) return;
  std::vector<std::string> names;
  dos::find_t f{};
  for (unsigned rc = dos::_dos_findfirst((path + "\\*.*").c_str(), 0x17, &f); rc == 0;
       rc = dos::_dos_findnext(&f))
    if (f.name[0] != '.' && (f.attrib & 0x10)) names.emplace_back(f.name);
  for (const std::string& name : names) {
    out->emplace_back(name, depth);
    if (path.size() + 1 + name.size() < 80) PlainWalk(path + "\\" + name, depth + 1, level, out);
  }
}

TEST_F(TreeStoreTest, TheSearchLevelLimitsTheDepthAndTheOrderIsDepthFirst) {
  MakeDirs({"A/B/C", "A/B2", "D"});
  ASSERT_EQ(Build(1), 0);
  EXPECT_EQ(Contents(), (Records{{"C:\\", 0}, {"A", 1}, {"D", 1}, {"End Of Dir", 255}}));
  ASSERT_EQ(Build(2), 0);
  EXPECT_EQ(Contents(),
            (Records{{"C:\\", 0}, {"A", 1}, {"B", 2}, {"B2", 2}, {"D", 1}, {"End Of Dir", 255}}));
  ASSERT_EQ(Build(32), 0);
  EXPECT_EQ(tree.Count(), 7);
  EXPECT_EQ(tree.EntryAt(3).Name, std::string("C"));
  EXPECT_EQ(Level(3), 3);
  EXPECT_EQ(tree.CurrentIndex(), 0);
}

// "." and ".." of the subdirectories are never records: the depth-first test shows that too.
TEST_F(TreeStoreTest, HiddenAndSystemDirectoriesAreListedFilesAndDotEntriesAreNot) {
  MakeDirs({"HID", "SYS", "PLAIN/SUB"});
  MakeFile("FILE.TXT");
  tree.SetDrive(2);
  ASSERT_EQ(dos::_dos_setfileattr("C:\\HID", 0x12), 0u);
  ASSERT_EQ(dos::_dos_setfileattr("C:\\SYS", 0x14), 0u);
  ASSERT_EQ(Build(2), 0);
  EXPECT_EQ(
      Contents(),
      (Records{
          {"C:\\", 0}, {"HID", 1}, {"PLAIN", 1}, {"SUB", 2}, {"SYS", 1}, {"End Of Dir", 255}}));
}

// Files beside every directory, long names seen through aliases, hidden and system
// directories, links to directories and files, a dot directory, a FIFO, and a chain that
// passes the 80-byte path limit: the scan gives what the plain walk gives.
TEST_F(TreeStoreTest, TheScanGivesThePlainWalksTreeOnATreeWithFiles) {
  MakeDirs({"SRC/LIB/DEEP", "SRC/Long directory name/inner", "SRC/Long directory other", "HID/SUB",
            "SYS", ".git/objects", "mixed Case/x",
            "CHAIN1234/CHAIN1234/CHAIN1234/CHAIN1234/CHAIN1234/CHAIN1234/CHAIN1234/CHAIN1234/"
            "CHAIN1234/CHAIN1234"});
  for (const char* dir : {"", "SRC/", "SRC/LIB/", "SRC/Long directory name/", "HID/", "SYS/"})
    for (int i = 0; i < 10; ++i) {
      std::string name = std::string(dir) + (i % 2 ? "file " : "F") + std::to_string(i) + ".txt";
      std::ofstream(DriveC() / name) << "x";
    }
  std::filesystem::create_directory_symlink(DriveC() / "SRC", DriveC() / "LINKDIR");
  std::filesystem::create_symlink(DriveC() / "F0.txt", DriveC() / "LINKFILE");
  ASSERT_EQ(mkfifo((DriveC() / "PIPE").c_str(), 0600), 0);
  tree.SetDrive(2);
  ASSERT_EQ(dos::_dos_setfileattr("C:\\HID", 0x12), 0u);
  ASSERT_EQ(dos::_dos_setfileattr("C:\\SYS", 0x14), 0u);
  for (int level : {1, 2, 32}) {
    Records want = {{"C:\\", 0}};
    PlainWalk("C:", 1, level, &want);
    want.emplace_back("End Of Dir", 255);
    ASSERT_EQ(Build(level), 0);
    EXPECT_EQ(Contents(), want) << level;
  }
  // Some of the chain is listed; none of the files or links is.
  EXPECT_GT(Contents().size(), 14u);
  for (const auto& [name, level] : Contents()) EXPECT_EQ(name.find('.'), std::string::npos) << name;
}

// "C:" and eight parts of nine bytes make 74 bytes, and the pattern still fits; the ninth part
// is listed, but its path of 83 bytes is not walked. A path of 76 to 79 bytes is listed but
// has no room for its pattern. Deeper than the search level nothing counts.
TEST_F(TreeStoreTest, DirectoriesWhosePathWouldPassTheLimitAreListedAndCounted) {
  const std::string part = "CHAIN123/";
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += part;
  struct Case {
    std::string chain;
    int level;
    int records;  // root and end marker included
    int leftOut;
  } cases[] = {
      {nine + "TENTH", 32, 11, 1},               // the ninth is listed, not walked
      {nine, 32, 11, 0},                         // the ninth has no subdirectories to leave out
      {nine + "TENTH", 9, 11, 0},                // its subdirectories lie below the search level
      {nine.substr(0, 72) + "AB/C", 32, 11, 1},  // a path of 77 bytes: no room for "\*.*"
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(DriveC() / "CHAIN123");
    MakeDirs({c.chain});
    ASSERT_EQ(Build(c.level), 0) << c.chain;
    EXPECT_EQ(tree.Count(), c.records) << c.chain;
    EXPECT_EQ(tree.LeftOut(), c.leftOut) << c.chain;
  }
}

TEST_F(TreeStoreTest, ABufferTooSmallKeepsThePartialTreeAndRoomForTheEndMarker) {
  MakeDirs({"A/DEEP", "B", "C", "D"});
  Program().Buffer = 3;
  EXPECT_EQ(Build(2), 1);
  // The root, two directories, the end marker: the scan stops at the first refused one.
  EXPECT_EQ(Contents(), (Records{{"C:\\", 0}, {"A", 1}, {"DEEP", 2}, {"End Of Dir", 255}}));
  Program().Buffer = 1;
  EXPECT_EQ(Build(2), 1);
  EXPECT_EQ(Contents(), kEmpty);
}

TEST_F(TreeStoreTest, ABufferTooLargeForMemoryFailsTheBuildAndALaterRiseIsNotTrusted) {
  MakeDirs({"A", "B", "C"});
  Program().Buffer = 100'000'000;  // 2.6 GB of records
  EXPECT_EQ(Build(1), -1);
  EXPECT_EQ(tree.Count(), 0);
  // The block is kept across builds; a larger Buffer afterwards must not write past it.
  Program().Buffer = 2;
  EXPECT_EQ(Build(1), 1);
  Program().Buffer = 800;
  EXPECT_EQ(Build(1), 1);
  EXPECT_EQ(Contents(), (Records{{"C:\\", 0}, {"A", 1}, {"End Of Dir", 255}}));
  Program().Buffer = -5;
  tree.Free();
  EXPECT_EQ(Build(1), 1);
  EXPECT_EQ(Contents(), (Records{{"End Of Dir", 255}}));
}

TEST_F(TreeStoreTest, ADriveWithoutSubdirectoriesHoldsTheRootAtTenTen) {
  MakeFile("ONLY.TXT");
  ASSERT_EQ(Build(3), 0);
  EXPECT_EQ(Contents(), kEmpty);
  EXPECT_EQ(X(0), 10);
  EXPECT_EQ(Y(0), 10);
  EXPECT_EQ(tree.MaxX(), 0);
  EXPECT_EQ(tree.MaxY(), 0);
}

TEST_F(TreeStoreTest, AnUnreadableDriveYieldsTheRootAndTheEndMarker) {
  tree.SetDrive(3);
  std::filesystem::remove_all(root_ / "d");
  tree.SetSearchLevel(2);
  EXPECT_EQ(tree.Build(), 0);
  EXPECT_EQ(Contents(), (Records{{"D:\\", 0}, {"End Of Dir", 255}}));
}

// Odd metrics, so that BoxW and LevelH carry their extra pixel: CharW 7, BoxW 64, LevelH 66.
TEST_F(TreeStoreTest, LayoutFollowsTheColumnAndCentringRules) {
  SetDisplayMetrics(7, 13, 8, 16);
  const DisplayMetrics& m = Metrics();
  ASSERT_EQ(m.BoxW, 64);
  ASSERT_EQ(m.LevelH, 66);
  const int S = 2 * m.CharW + m.BoxW;
  auto centre = [&](int mn, int mx) {
    return (mn + mx + m.BoxW + 1) / 2 - (4 * m.CharW + m.CharW / 2);
  };

  MakeDirs({"A", "B", "C"});
  ASSERT_EQ(Build(1), 0);
  EXPECT_EQ(X(1), 10);
  EXPECT_EQ(X(2), 10 + S);
  EXPECT_EQ(X(3), 10 + 2 * S);
  EXPECT_EQ(Y(3), m.LevelH + 10);
  EXPECT_EQ(X(0), centre(10, 10 + 2 * S));
  EXPECT_EQ(X(0), 89);
  EXPECT_EQ(tree.MaxX(), 10 + 2 * S);
  EXPECT_EQ(tree.MaxY(), m.LevelH + 10);

  std::filesystem::remove_all(DriveC() / "B");
  std::filesystem::remove_all(DriveC() / "C");
  MakeDirs({"A/B"});
  ASSERT_EQ(Build(2), 0);
  EXPECT_EQ(X(2), 10);
  EXPECT_EQ(Y(2), 2 * m.LevelH + 10);
  EXPECT_EQ(X(1), centre(10, 10));
  EXPECT_EQ(X(0), centre(centre(10, 10), centre(10, 10)));
  EXPECT_EQ(tree.MaxX(), 10);  // taken before the centring

  // A cousin opens a new column; a parent is centred over its direct children only.
  MakeDirs({"A/B/X", "A/B/Y", "A/C", "Z"});
  ASSERT_EQ(Build(3), 0);
  // C:\, A, B, X, Y, C, Z
  EXPECT_EQ(X(3), 10);
  EXPECT_EQ(X(4), 10 + S);
  EXPECT_EQ(X(5), 10 + 2 * S);
  EXPECT_EQ(X(6), 10 + 3 * S);
  EXPECT_EQ(X(2), centre(10, 10 + S));
  EXPECT_EQ(X(1), centre(centre(10, 10 + S), 10 + 2 * S));
}

TEST_F(TreeStoreTest, InsertChildRemoveCurrentAndPathOf) {
  MakeDirs({"A/X", "A/Y/DEEP", "B"});
  ASSERT_EQ(Build(3), 0);
  // C:\, A, X, Y, DEEP, B
  EXPECT_EQ(tree.PathOf(0), "");
  EXPECT_EQ(tree.PathOf(4), "A\\Y\\DEEP");
  EXPECT_EQ(tree.PathOf(5), "B");

  tree.Select(1);
  char name[] = "new\x83\x61z";  // the trail byte 0x61 is not a letter to upper-case
  ASSERT_EQ(tree.InsertChild(name), 0);
  EXPECT_EQ(std::string(name), "NEW\x83\x61Z");
  EXPECT_EQ(tree.CurrentIndex(), 1);
  EXPECT_EQ(Contents(), (Records{{"C:\\", 0},
                                 {"A", 1},
                                 {"NEW\x83\x61Z", 2},
                                 {"X", 2},
                                 {"Y", 2},
                                 {"DEEP", 3},
                                 {"B", 1},
                                 {"End Of Dir", 255}}));
  EXPECT_EQ(Current(2), 0);
  EXPECT_EQ(tree.PathOf(5), "A\\Y\\DEEP");

  Program().Buffer = tree.Count();
  char more[] = "MORE";
  EXPECT_EQ(tree.InsertChild(more), -1);
  EXPECT_EQ(tree.Count(), 8);

  tree.Select(4);
  tree.RemoveCurrent();
  EXPECT_EQ(tree.CurrentIndex(), 3);
  EXPECT_EQ(Current(3), 1);
  EXPECT_EQ(tree.EntryAt(4).Name, std::string("DEEP"));
  EXPECT_EQ(tree.Count(), 7);
  // DEEP's nearest earlier level-2 record is now X.
  EXPECT_EQ(tree.PathOf(4), "A\\X\\DEEP");
  tree.Select(0);
  tree.RemoveCurrent();  // never the root
  EXPECT_EQ(tree.Count(), 7);
}

TEST_F(TreeStoreTest, FindNameSearchesFromTheHintRoundTheArrayOnce) {
  MakeDirs({"A/SAME", "B/SAME", "B/OTHER"});
  ASSERT_EQ(Build(2), 0);
  // C:\, A, SAME, B, OTHER, SAME
  struct Case {
    int hint;
    const char* name;
    int found;
  } cases[] = {
      {0, "SAME", 2},  {3, "SAME", 5},  {5, "SAME", 5},  {6, "SAME", 2},  // wraps past the end
      {99, "SAME", 2}, {0, "same", -1}, {4, "GONE", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(tree.FindName(c.hint, c.name), c.found) << c.hint << c.name;
}

TEST_F(TreeStoreTest, SelectMovesTheCurrentMarkAndARebuildClearsIt) {
  MakeDirs({"A", "B"});
  ASSERT_EQ(Build(1), 0);
  tree.Select(2);
  tree.Select(1);
  EXPECT_EQ(Current(1), 1);
  EXPECT_EQ(Current(2), 0);
  ASSERT_EQ(Build(1), 0);
  EXPECT_EQ(tree.CurrentIndex(), 0);
  EXPECT_EQ(Current(1), 0);
}

}  // namespace
