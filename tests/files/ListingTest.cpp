#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/files/FileScreenFixture.h"

using filestest::FileScreenTest;
using filestest::Snapshot;

namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

TEST_F(FileScreenTest, TheRootHasNoParentEntryAndBelowItTheParentComesFirst) {
  MakeDir("DIRA/SUBX");
  MakeDir("DIRB");
  MakeFile("F1.TXT", 10);
  MakeFile("DIRA/IN.TXT", 3);
  struct Case {
    const char* subdir;
    const char* root;
    int rootDirs;
    const char* below;
    int belowDirs;
  } cases[] = {
      {"1", "DIRA DIRB F1.TXT", 2, ".. SUBX IN.TXT", 2},
      {"0", "F1.TXT", 0, ".. IN.TXT", 1},
  };
  for (const Case& c : cases) {
    Setting("Subdir", c.subdir);
    Snapshot root, below;
    // The tree's Down goes to the first child (DIRA); Enter opens its file screen.
    Run({"key Enter", Probe(&root), "key Escape", "key Down", "key Enter", Probe(&below), "quit"});
    EXPECT_EQ(root.Listing(), c.root) << "Subdir " << c.subdir;
    EXPECT_EQ(root.dirCount, c.rootDirs);
    EXPECT_EQ(root.path, "C:\\");
    EXPECT_EQ(below.path, "C:\\DIRA");
    EXPECT_EQ(below.Listing(), c.below) << "Subdir " << c.subdir;
    EXPECT_EQ(below.dirCount, c.belowDirs);
  }
}

TEST_F(FileScreenTest, TheAttributeFilterChoosesFilesButNeverDirectories) {
  MakeFile("PLAIN.TXT", 1, 0x00);
  MakeFile("ARC.TXT", 1, 0x20);
  MakeFile("HIDARC.TXT", 1, 0x22);
  MakeFile("HID.TXT", 1, 0x02);
  MakeFile("RO.TXT", 1, 0x01);
  MakeFile("SYS.TXT", 1, 0x04);
  MakeDir("HIDDIR", 0x02);
  struct Case {
    const char* filter;
    const char* listing;
  } cases[] = {
      {"0", "HIDDIR PLAIN.TXT"},
      {"32", "HIDDIR ARC.TXT HIDARC.TXT PLAIN.TXT"},
      {"39", "HIDDIR ARC.TXT HID.TXT HIDARC.TXT PLAIN.TXT RO.TXT SYS.TXT"},
      {"2", "HIDDIR HID.TXT HIDARC.TXT PLAIN.TXT"},
  };
  for (const Case& c : cases) {
    Setting("FileAttribute", c.filter);
    Snapshot s;
    Run({"key Enter", Probe(&s), "quit"});
    EXPECT_EQ(s.Listing(), c.listing) << "FileAttribute " << c.filter;
  }
}

TEST_F(FileScreenTest, TheListingHoldsTwiceTheBufferAndOneRecords) {
  Setting("Buffer", "3");
  MakeDir("SUB");
  for (char c = 'A'; c <= 'J'; ++c) {
    MakeFile(std::string(1, c) + ".TXT", 1);
    MakeFile(std::string("SUB/") + c + ".TXT", 1);
  }
  Snapshot root, below;
  // Each listing is cut: Enter closes its message box.
  Run({"key Enter", "key Enter", Probe(&root), "key Enter", "key Enter", Probe(&below), DumpLine(1),
       "quit"});
  EXPECT_FALSE(Has(DumpText(1), "caption=\"エラー\""));
  EXPECT_EQ(root.Listing(), "SUB A.TXT B.TXT C.TXT D.TXT E.TXT F.TXT");
  EXPECT_EQ(below.Listing(), ".. A.TXT B.TXT C.TXT D.TXT E.TXT F.TXT");
  EXPECT_EQ(below.count, 7);
}

// With Buffer 3 the block holds 7 records: the root's 7 fill it and say nothing, SUB's 8 (".."
// and 7 files) are cut at 7 and say so once, in an error box.
TEST_F(FileScreenTest, AListingCutAtTheCapacitySaysSoOnce) {
  Setting("Buffer", "3");
  MakeDir("SUB");
  for (char c = 'A'; c <= 'G'; ++c) {
    if (c <= 'F') MakeFile(std::string(1, c) + ".TXT", 1);
    MakeFile(std::string("SUB/") + c + ".TXT", 1);
  }
  Snapshot root, below;
  Run({"key Enter", Probe(&root), "key Enter", DumpLine(1), "key Enter", Probe(&below), "quit"});
  EXPECT_EQ(root.count, 7);
  EXPECT_EQ(below.Listing(), ".. A.TXT B.TXT C.TXT D.TXT E.TXT F.TXT");
  const std::string text = win::ToCp932("全てのファイルを表示できませんでした");
  int boxes = 0;
  for (const auto& m : win::test::ModalHistory())
    if (m.messageBox && m.text == text) {
      ++boxes;
      EXPECT_EQ(m.caption, win::ToCp932("エラー"));
    }
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(Has(DumpText(1), "全てのファイルを表示できませんでした"));
}

// Without "Buffer" in the settings file the capacity fits a Linux host: 900 directories and
// 3,000 files in one directory (as /usr/bin holds) are all there; a stored value still wins.
TEST_F(FileScreenTest, WithoutAStoredBufferTheCapacityHoldsAHostsDirectories) {
  char name[16];
  for (int i = 0; i < 900; ++i) {
    std::snprintf(name, sizeof name, "D%04d", i);
    MakeDir(name);
  }
  for (int i = 0; i < 3000; ++i) {
    std::snprintf(name, sizeof name, "F%04d.TXT", i);
    MakeFile(name, 1);
  }
  struct Case {
    const char* buffer;  // null: none stored
    const char* lastDirectory;
    int listed;
    std::vector<std::string> messages;
  } cases[] = {
      {nullptr, "C:\\D0899", 3900, {}},
      {"800",
       "C:\\D0798",
       1601,
       {"ディレクトリ数が多すぎます", "全てのファイルを表示できませんでした"}},
  };
  for (const Case& c : cases) {
    const std::string label = c.buffer ? c.buffer : "none";
    Setting("Buffer", c.buffer);
    win::test::ClearModalHistory();
    for (size_t i = 0; i < c.messages.size(); ++i)
      win::test::OnModalDialog({0, win::ToCp932("エラー")},
                               [](const auto& d) { win::test::PressButton(d.dialog, 1); });
    Snapshot tree, listing;
    Run({"key End", Probe(&tree), "key Home", "key Enter", Probe(&listing), "quit"});
    win::test::ClearModalDialogHandlers();
    EXPECT_EQ(tree.treePath, c.lastDirectory) << label;
    EXPECT_EQ(listing.count, c.listed) << label;
    std::vector<std::string> messages;
    for (const auto& m : win::test::ModalHistory())
      if (m.messageBox) messages.push_back(win::ToUtf8(m.text));
    EXPECT_EQ(messages, c.messages) << label;
  }
}

// Both listings find their entries with "dir\\*.*": after a directory of 75 bytes that fills
// the 80-byte buffer; after one of 76 it cannot be made, so nothing is listed and each
// listing says that not every file is shown (the file screen, its parent entry alone, with
// its message; the pane under the tree with its notice).
TEST_F(FileScreenTest, ADirectoryIsListedOnlyWhenItsPatternFits) {
  struct Case {
    size_t length;  // of the listed directory's DOS path
    char first;     // a tree of its own for each case
    bool listed;
  } cases[] = {{75, 'A', true}, {76, 'K', false}};
  const std::string notice = "全てのファイルを表示できませんでした";
  for (const Case& c : cases) {
    std::vector<std::string> script;
    const std::string dir = MakeDeepDir(c.length, c.first, &script);
    MakeFile(dir + "/LISTED.TXT", 1);
    win::test::ClearModalHistory();
    Snapshot after;
    script.insert(script.end(), {DumpLine(1), "key Enter", Probe(&after), "quit"});
    Run(script);
    EXPECT_EQ(after.path.size(), c.length) << after.path;
    EXPECT_EQ(after.Listing(), c.listed ? ".. LISTED.TXT" : "..") << c.length;
    EXPECT_EQ(Has(DumpText(1), "LISTED.TXT"), c.listed) << c.length;
    EXPECT_EQ(Has(DumpText(1), notice), !c.listed) << c.length;
    int boxes = 0;
    for (const auto& m : win::test::ModalHistory())
      boxes += m.messageBox && m.text == win::ToCp932(notice);
    EXPECT_EQ(boxes, c.listed ? 0 : 1) << c.length;
    RemoveDeepDir(dir);
  }
}

// From a directory of 78 bytes "\\.." cannot be joined either: the parent entry still goes
// up, a step from the directory itself.
TEST_F(FileScreenTest, TheParentOfADirectoryTooDeepToListIsReached) {
  std::vector<std::string> script;
  const std::string dir = MakeDeepDir(78, 'A', &script);
  win::test::OnModalDialog({0, "", true}, [](const win::test::ModalInfo& d) {
    win::test::PressButton(d.dialog, IDOK);  // not every file is shown
  });
  Snapshot deep, parent;
  script.insert(script.end(), {"key Enter", Probe(&deep), "key Enter", Probe(&parent), "quit"});
  Run(script);
  EXPECT_EQ(deep.path.size(), 78u) << deep.path;
  EXPECT_EQ(deep.Listing(), "..");
  EXPECT_EQ(parent.path, deep.path.substr(0, deep.path.rfind('\\')));
  EXPECT_EQ(parent.Listing(), ".. " + dir.substr(dir.rfind('/') + 1));
}

// Sizes past 32 bits, as sparse files: each line shows its true size, and the total and the
// marked total add them in full.
TEST_F(FileScreenTest, SizesAndTotalsBeyondFourGigabytesAreShownInFull) {
  struct Case {
    const char* name;
    uint64_t size;
    const char* shown;
  } cases[] = {
      {"A0.DAT", 0, "           0"},
      {"B4GLESS1.DAT", 4294967295ull, "4,294,967,295"},
      {"C4G.DAT", 4294967296ull, "4,294,967,296"},
      {"D5G.DAT", 5368709120ull, "5,368,709,120"},
  };
  for (const Case& c : cases) {
    std::ofstream(DriveC() / c.name).close();
    ASSERT_EQ(truncate((DriveC() / c.name).c_str(), static_cast<off_t>(c.size)), 0) << c.name;
  }
  Snapshot s;
  Run({"key Enter", "key Down", "key Down", "key Enter", "key Enter", Probe(&s), DumpLine(1),
       "quit"});
  std::string dump = DumpText(1);
  for (const Case& c : cases) EXPECT_TRUE(Has(dump, std::string("\"") + c.shown + "\"")) << c.name;
  EXPECT_EQ(s.totalBytes, 4294967295ull + 4294967296ull + 5368709120ull);
  EXPECT_EQ(s.markedBytes, 4294967296ull + 5368709120ull);
  EXPECT_TRUE(Has(s.status,
                  "ﾌｧｲﾙ全部で 13,958,643,711 ﾊﾞｲﾄ  選択されたﾌｧｲﾙ全部で "
                  "9,663,676,416 ﾊﾞｲﾄ"))
      << s.status;
}

TEST_F(FileScreenTest, TheStatusLineGroupsItsNumbers) {
  MakeDir("EMPTY");
  MakeFile("BIG.DAT", 1234567);
  MakeFile("SMALL.TXT", 5);
  Snapshot full, empty;
  Run({"key Enter", "key Down", "key Enter", Probe(&full), "key Home", "key Enter", Probe(&empty),
       DumpLine(1), "quit"});
  EXPECT_TRUE(Has(full.status,
                  "ﾌｧｲﾙ数は     2 個  ﾌｧｲﾙ全部で    1,234,572 ﾊﾞｲﾄ  "
                  "選択されたﾌｧｲﾙ全部で    1,234,567 ﾊﾞｲﾄ  残り容量は "))
      << full.status;
  EXPECT_EQ(empty.path, "C:\\EMPTY");
  EXPECT_TRUE(Has(empty.status, "ﾌｧｲﾙ数は     0 個  ﾌｧｲﾙ全部で            0 ﾊﾞｲﾄ")) << empty.status;
  EXPECT_TRUE(Has(DumpText(1), "\"..\""));
}

TEST_F(FileScreenTest, AnEmptyRootSaysSoAndCursorKeysDoNothing) {
  Snapshot s;
  Run({"key Enter", "key Down", "key End", "key Enter", "key Space", Probe(&s), DumpLine(1),
       "quit"});
  EXPECT_EQ(s.count, 0);
  EXPECT_TRUE(Has(s.status, "ﾌｧｲﾙ数は     0 個"));
  EXPECT_TRUE(Has(DumpText(1), "text 8 1 \"ファイルはありません\""));
}

TEST_F(FileScreenTest, LinesShowSizeDateTimeAndAttributesInTheirColumns) {
  MakeDir("MIDNIGHT");
  SetTime("MIDNIGHT", 2020, 5, 1, 0, 0);
  MakeFile("BIG.DAT", 1234567, 0x21);
  SetTime("BIG.DAT", 1999, 12, 31, 9, 5);
  Run({"key Enter", DumpLine(1), "quit"});
  std::string dump = DumpText(1);
  // A directory changed at midnight still shows its date and time.
  EXPECT_TRUE(Has(dump,
                  "text 8 0 \"MIDNIGHT\"\n  text 152 0 \"<DIR>\"\n  text 280 0 "
                  "\"20-05-01\"\n  text 360 0 \" 0:00\""))
      << dump;
  // The size ends at column 33; date at 35, time at 45, attributes at 52.
  EXPECT_TRUE(Has(dump,
                  "text 168 17 \"   1,234,567\"\n  text 280 17 \"99-12-31\"\n  text "
                  "360 17 \" 9:05\"\n  text 416 17 \"A  R\""))
      << dump;
}

TEST_F(FileScreenTest, TheDateColumnShowsTwoYearDigitsAndSortsByTheWholeDate) {
  struct Case {
    const char* name;
    int year;
    const char* date;
  } cases[] = {
      {"Y1980.TXT", 1980, "80-01-02"}, {"Y1999.TXT", 1999, "99-12-31"},
      {"Y2000.TXT", 2000, "00-01-01"}, {"Y2026.TXT", 2026, "26-12-20"},
      {"Y2107.TXT", 2107, "07-06-15"},
  };
  for (const Case& c : cases) {
    MakeFile(c.name, 1);
    const std::string date = c.date;
    SetTime(c.name, c.year, std::stoi(date.substr(3, 2)), std::stoi(date.substr(6, 2)), 12, 0);
  }
  Setting("FileSort", "24");  // by date, newest first: 2107 before 2000 before 1999
  Snapshot s;
  Run({"key Enter", DumpLine(1), Probe(&s), "quit"});
  EXPECT_EQ(s.Listing(), "Y2107.TXT Y2026.TXT Y2000.TXT Y1999.TXT Y1980.TXT");
  const std::string dump = DumpText(1);
  for (size_t i = 0; i < s.names.size(); ++i) {
    const Case* c = nullptr;
    for (const Case& k : cases)
      if (s.names[i] == k.name) c = &k;
    ASSERT_NE(c, nullptr) << s.names[i];
    EXPECT_TRUE(Has(dump, "text 280 " + std::to_string(17 * i) + " \"" + c->date + "\""))
        << c->year << "\n"
        << dump;
  }
}

TEST_F(FileScreenTest, ADirectoryThatVanishedListsOnlyItsParentEntry) {
  MakeFile("GONE/A.TXT", 1);
  win::test::OnModalDialog({4, ""}, [this](const win::test::ModalInfo& d) {
    std::filesystem::remove_all(DriveC() / "GONE");
    win::test::PressButton(d.dialog, IDOK);
  });
  Snapshot s;
  Run({"key Enter", "key Enter", "command 103", "command 110", Probe(&s), "quit"});
  EXPECT_EQ(s.path, "C:\\GONE");
  EXPECT_EQ(s.Listing(), "..");
  EXPECT_EQ(s.dirCount, 1);
}
