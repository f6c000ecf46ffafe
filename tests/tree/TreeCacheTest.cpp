// The tree cache file through the real program: where it lives, what a start reads from it,
// which files are not taken as trees, and the check on activation.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "common/ProgramValues.h"
#include "platform/dos/Drives.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/tree/CacheFiles.h"
#include "tests/tree/TreeFixture.h"
#include "tree/CachePath.h"
#include "tree/DriveTree.h"
#include "tree/TreeCache.h"

namespace fs = std::filesystem;
namespace t = win::test;
using treetest::CacheBytes;
using treetest::CacheRecords;
using treetest::FindRun;
using treetest::HostEntry;
using treetest::ReadHostFile;
using treetest::RunsOf;
using treetest::WriteHostFile;

namespace {

constexpr const char* kTree1 = "NUV for Windows TREE1";
const CacheRecords kGhost = {{"C:\\", 0}, {"GHOST", 1}};

bool IsReadOnly(const fs::path& p) {
  return (fs::status(p).permissions() & fs::perms::owner_write) == fs::perms::none;
}

class TreeCacheTest : public treetest::TreeFixture {
 protected:
  void SetUp() override {
    TreeFixture::SetUp();
    Setting("FileGetInfo", "1");
  }
  void TearDown() override {
    t::ClearModalDialogHandlers();
    TreeFixture::TearDown();
  }
  fs::path RootCache(const fs::path& drive) { return drive / "TREEINFO.NUV"; }
  // Whether the tree view of dump n shows a box of that name.
  bool Shows(int dump, const char* name) {
    return FindRun(RunsOf(DumpText(dump), kTree1), name) != nullptr;
  }
  // Drive map of SYSTEM.INI beyond the fixture's C: and D:.
  void MapDrives(const std::string& extra) {
    std::ofstream(WinDir() / "SYSTEM.INI") << "[boot]\r\n[Drives]\r\nC=" << DriveC().string()
                                           << "\r\nD=" << (root_ / "d").string() << "\r\n"
                                           << extra;
    dos::ReloadDrives();
  }
};

TEST_F(TreeCacheTest, TheFileLivesInTheRootOrInTheTreeinfoDirectoryWithTheLetterAsExtension) {
  struct Case {
    const char* treeinfo;  // UTF-8
    int drive;
    const char* path;  // UTF-8; empty: no cache file
  } cases[] = {
      {"", 2, "C:\\TREEINFO.NUV"},
      {"", 0, "A:\\TREEINFO.NUV"},
      {"C:\\CACHE", 3, "C:\\CACHE\\TREEINFO.D"},
      {"C:\\CACHE\\", 3, "C:\\CACHE\\TREEINFO.D"},
      // The last byte 0x5C is the second half of a character: a backslash is still added.
      {"D:\\表", 2, "D:\\表\\TREEINFO.C"},
      {"D:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\FFFFFFFF\\GGGGGGGG\\HHHHHHH", 2, ""},
  };
  for (const Case& c : cases) {
    Setting("TREEINFO", c.treeinfo);
    EXPECT_EQ(win::ToUtf8(CachePath(c.drive)), c.path) << c.treeinfo;
  }
}

TEST_F(TreeCacheTest, TheFirstScanWritesTheCacheReadOnlyAndTheNextStartReadsIt) {
  struct Case {
    const char* treeinfo;
    fs::path dir;  // where the file is found on the host
    const char* name;
  } cases[] = {
      {"", DriveC(), "TREEINFO.NUV"},
      {"D:\\CACHE", root_ / "d" / "cache", "TREEINFO.C"},
      {"D:\\CACHE\\", root_ / "d" / "cache", "TREEINFO.C"},
  };
  for (const Case& c : cases) {
    fs::remove_all(c.dir / c.name);
    fs::remove_all(root_ / "d" / "cache");
    MakeDirs({"A/B", "D"});
    Setting("TREEINFO", c.treeinfo);
    Run({"quit"});
    fs::path file = HostEntry(c.dir, c.name);
    ASSERT_FALSE(file.empty()) << c.treeinfo;
    EXPECT_TRUE(IsReadOnly(file)) << c.treeinfo;
    // The records without the end marker, names and levels as scanned (level 1).
    std::string bytes = ReadHostFile(file);
    ASSERT_EQ(bytes.size(), 3u * sizeof(TreeEntry)) << c.treeinfo;
    EXPECT_EQ(std::string(bytes.c_str() + 26), "A");
    EXPECT_EQ(std::string(bytes.c_str() + 52), "D");
    // A directory gone from the disk is still in the tree read from the cache.
    fs::remove_all(DriveC() / "D");
    Run({DumpLine(1), "quit"});
    EXPECT_TRUE(Shows(1, "D")) << c.treeinfo;
    fs::remove(file);
  }
}

TEST_F(TreeCacheTest, ACacheCopiedFromAnotherDriveNamesThisDrivesRoot) {
  WriteHostFile(RootCache(root_ / "d"), CacheBytes(kGhost));
  Run({DumpLine(1), "quit"}, "D:");
  EXPECT_TRUE(Shows(1, "D:\\"));
  EXPECT_FALSE(Shows(1, "C:\\"));
  EXPECT_TRUE(Shows(1, "GHOST"));
}

TEST_F(TreeCacheTest, FilesThatAreNoTreeAreScannedInsteadAndWrittenAfresh) {
  std::string ghost = CacheBytes(kGhost);
  std::string noZero = ghost;
  noZero.replace(26, 14, 14, 'A');
  struct Case {
    const char* what;
    std::string bytes;
    const char* buffer = "800";
  } cases[] = {
      {"empty", ""},
      {"cut inside a record", ghost.substr(0, 45)},
      {"root not at level 0", CacheBytes({{"C:\\", 1}, {"GHOST", 2}})},
      {"a level jumping by two", CacheBytes({{"C:\\", 0}, {"GHOST", 1}, {"DEEP", 3}})},
      {"a level above 32", CacheBytes({{"C:\\", 0}, {"GHOST", 40}})},
      {"an end marker before the end",
       CacheBytes({{"C:\\", 0}, {"End Of Dir", 255}, {"GHOST", 1}})},
      {"a name without its zero", noZero},
      {"a second root", CacheBytes({{"C:\\", 0}, {"GHOST", 1}, {"C:\\", 0}})},
      {"a name that climbs out", CacheBytes({{"C:\\", 0}, {"..", 1}, {"GHOST", 2}})},
      {"a name with a separator", CacheBytes({{"C:\\", 0}, {"GHOST\\..", 1}})},
      {"not the root first", CacheBytes({{"GHOST", 0}})},
      {"more directories than Buffer",
       CacheBytes({{"C:\\", 0}, {"GHOST", 1}, {"G2", 1}, {"G3", 1}}), "3"},
  };
  for (const Case& c : cases) {
    MakeDirs({"REAL"});
    Setting("Buffer", c.buffer);
    WriteHostFile(RootCache(DriveC()), c.bytes);
    Run({DumpLine(1), "quit"});
    EXPECT_TRUE(Shows(1, "REAL")) << c.what;
    EXPECT_FALSE(Shows(1, "GHOST")) << c.what;
    std::string written = ReadHostFile(HostEntry(DriveC(), "TREEINFO.NUV"));
    EXPECT_EQ(written.size(), 2 * sizeof(TreeEntry)) << c.what;
    EXPECT_EQ(std::string(written.c_str() + 26), "REAL") << c.what;
  }
}

TEST_F(TreeCacheTest, AStoredEndMarkerAndJapaneseNamesAreStillATree) {
  WriteHostFile(RootCache(DriveC()),
                CacheBytes({{"C:\\", 0}, {"GHOST", 1}, {"表計算", 2}, {"End Of Dir", 255}}));
  Run({DumpLine(1), "quit"});
  EXPECT_TRUE(Shows(1, "GHOST"));
  EXPECT_TRUE(Shows(1, "表計算"));
}

TEST_F(TreeCacheTest, NoRecordReadIsCurrentAndTheEndMarkerFollowsTheLast) {
  WriteHostFile(RootCache(DriveC()),
                CacheBytes({{"C:\\", 0}, {"A", 1}, {"B", 2}, {"C", 1}}, /*current=*/2));
  DriveTree tree;
  tree.SetDrive(2);
  tree.SetSearchLevel(1);
  ASSERT_EQ(tree.Build(), 0);
  ASSERT_EQ(tree.Count(), 5);
  for (int i = 0; i < tree.Count(); ++i) EXPECT_EQ(tree.EntryAt(i).Current, 0) << i;
  EXPECT_EQ(tree.EntryAt(2).Level, 2);  // deeper than the search level: read as it is
  EXPECT_EQ(tree.EntryAt(4).Level, kEndLevel);
  EXPECT_EQ(std::string(tree.EntryAt(4).Name), kEndMarkerName);
}

// With "TREEINFO" set the file's name does not follow the disk in a removable drive: such a
// drive is always scanned, and its cache written all the same.
TEST_F(TreeCacheTest, RemovableDrivesNeverReadTheirCacheFromTheTreeinfoDirectory) {
  // A removable drive is ready only on a mount point.
  const char* mount = "/dev/shm";
  std::ifstream mounts("/proc/self/mounts");
  std::string all((std::istreambuf_iterator<char>(mounts)), std::istreambuf_iterator<char>());
  if (all.find(std::string(" ") + mount + " ") == std::string::npos)
    GTEST_SKIP() << mount << " is no mount point here";
  Setting("TREEINFO", "D:\\CACHE");
  fs::path cache = root_ / "d" / "CACHE" / "TREEINFO.A";
  for (const char* kind : {"removable", "fixed"}) {
    MapDrives(std::string("A=") + mount + "," + kind + "\r\n");
    WriteHostFile(cache, CacheBytes({{"A:\\", 0}, {"GHOST", 1}}));
    Run({DumpLine(1), "quit"}, "A:");
    bool removable = std::string(kind) == "removable";
    EXPECT_EQ(Shows(1, "GHOST"), !removable) << kind;
    EXPECT_EQ(ReadHostFile(HostEntry(cache.parent_path(), "TREEINFO.A")).find("GHOST") ==
                  std::string::npos,
              removable)
        << kind;
  }
}

// Another copy rewrites or deletes the cache while this one is on the drive with its time
// remembered (since the drive change read it).
TEST_F(TreeCacheTest, ActivationRebuildsFromAChangedCacheAndLeavesForAVanishedOne) {
  MapDrives("W=" + WinDir().string() + "\r\n");
  struct Case {
    bool remove;
    const char* ghost;
    const char* path;
  } cases[] = {{false, "GHOST", "C:\\"}, {true, nullptr, "W:\\"}};
  for (const Case& c : cases) {
    fs::remove_all(DriveC());
    MakeDirs({"REAL"});
    t::OnModalDialog({24, ""}, [](const t::ModalInfo& d) { t::PressButton(d.dialog, IDOK); });
    fs::path file = RootCache(DriveC());
    t::OnModalDialog({4, ""}, [&](const t::ModalInfo& d) {
      fs::path host = HostEntry(DriveC(), "TREEINFO.NUV");
      if (c.remove) {
        fs::permissions(host, fs::perms::owner_write, fs::perm_options::add);
        fs::remove(host);
      } else {
        WriteHostFile(host, CacheBytes(kGhost));
        fs::last_write_time(host, fs::last_write_time(host) - std::chrono::hours(1));
      }
      t::PressButton(d.dialog, IDOK);
    });
    Run({"command 102", DumpLine(1), "command 103", "activate", DumpLine(2), "quit"});
    EXPECT_TRUE(Shows(1, "REAL"));
    EXPECT_EQ(treetest::PathShown(DumpText(2)), c.path);
    if (c.ghost) {
      EXPECT_TRUE(Shows(2, c.ghost));
    }
  }
}

TEST_F(TreeCacheTest, ActivationWithTheCacheUnchangedKeepsTheTree) {
  MakeDirs({"REAL"});
  t::OnModalDialog({24, ""}, [](const t::ModalInfo& d) { t::PressButton(d.dialog, IDOK); });
  Run({"command 102", "key Down", DumpLine(1), "activate", DumpLine(2), "quit"});
  // The cursor stays where it was moved: no rebuild put it back on the root.
  EXPECT_EQ(treetest::PathShown(DumpText(1)), "C:\\REAL");
  EXPECT_EQ(treetest::PathShown(DumpText(2)), "C:\\REAL");
}

// The old file stays whole until a complete new one takes its place.
class CacheWriteTest : public TreeCacheTest {
 protected:
  void SetUp() override {
    TreeCacheTest::SetUp();
    for (int i = 0; i < 100; ++i) MakeDirs({"DIR" + std::to_string(i)});
    Setting("FileGetInfo", "0");
    tree.SetDrive(2);
    tree.SetSearchLevel(1);
    ASSERT_EQ(tree.Build(), 0);
    old = CacheBytes(kGhost);
    WriteHostFile(RootCache(DriveC()), old);
    fs::permissions(RootCache(DriveC()), fs::perms::owner_write, fs::perm_options::remove);
  }
  void Write() {
    LockedBlock<TreeEntry> records = tree.Records();
    WriteCache(tree, records.get());
  }
  void ExpectOldCacheKept() {
    EXPECT_EQ(ReadHostFile(RootCache(DriveC())), old);
    EXPECT_TRUE(IsReadOnly(RootCache(DriveC())));
    EXPECT_TRUE(HostEntry(DriveC(), "TREEINFO.$C").empty() ||
                fs::is_directory(HostEntry(DriveC(), "TREEINFO.$C")));
    EXPECT_FALSE(Cache().valid);
  }
  DriveTree tree;
  std::string old;
};

TEST_F(CacheWriteTest, AFullDiskMidWriteLeavesTheOldCache) {
  struct rlimit saved {};
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = 1024;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  Write();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  ExpectOldCacheKept();
  // With room again the new tree replaces it whole.
  Write();
  EXPECT_TRUE(Cache().valid);
  std::string fresh = ReadHostFile(HostEntry(DriveC(), "TREEINFO.NUV"));
  EXPECT_EQ(fresh.size(), 101u * sizeof(TreeEntry));
  EXPECT_TRUE(IsReadOnly(HostEntry(DriveC(), "TREEINFO.NUV")));
}

TEST_F(CacheWriteTest, AWriteThatCannotStartLeavesTheOldCache) {
  fs::create_directories(DriveC() / "TREEINFO.$C");  // the new file cannot be made
  Write();
  ExpectOldCacheKept();
}

}  // namespace
