#include "platform/hostsvc/Trash.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/platform/hostsvc/ScratchMount.h"
#include "tests/platform/hostsvc/TrashHome.h"
#include "tests/support/BindMount.h"

namespace {

namespace fs = std::filesystem;
using hostsvc::MoveToTrash;
using hostsvc::TrashOutcome;
using trashtest::Bytes;
using trashtest::TrashHome;

[[maybe_unused]] auto* const g_home = ::testing::AddGlobalTestEnvironment(new TrashHome);

void Write(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// Each test works in a folder of its own below the temporary home, on the home's device.
fs::path WorkDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = TrashHome::Home() / "work" / info->name();
  fs::create_directories(dir);
  return dir;
}

// A file and a directory tree go to the home trash, each with a .trashinfo giving its
// absolute original path percent-encoded and the time it went; moving the entry back from
// Trash/files restores it as it was.
TEST(Trash, FilesAndTreesGoToTheHomeTrashAndComeBackByAMove) {
  const fs::path work = WorkDir();
  struct Case {
    std::string name;
    std::string inner;  // the file checked inside (empty: the entry is that file)
  };
  // A space, a percent sign and a Japanese name need the Path value's escapes.
  const Case cases[] = {
      {"plain.txt", ""},
      {"\xE5\x90\x8D\xE5\x89\x8D 100%.txt", ""},  // 名前 100%.txt
      {"a tree", "sub/deeper/leaf.bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path original = work / c.name;
    const fs::path inside = c.inner.empty() ? original : original / c.inner;
    const std::string bytes = "bytes of " + c.name + std::string(1, '\0') + "\xFF";
    Write(inside, bytes);

    hostsvc::TrashResult r = MoveToTrash(original.string());
    ASSERT_EQ(r.outcome, TrashOutcome::Moved) << r.message;
    EXPECT_TRUE(r.message.empty());
    EXPECT_FALSE(fs::exists(fs::symlink_status(original)));

    const fs::path trashed = TrashHome::HomeTrash() / "files" / c.name;
    const fs::path info = TrashHome::HomeTrash() / "info" / (c.name + ".trashinfo");
    const fs::path trashedInside = c.inner.empty() ? trashed : trashed / c.inner;
    EXPECT_EQ(Bytes(trashedInside), bytes);
    trashtest::TrashInfo ti = trashtest::ReadTrashInfo(info);
    ASSERT_TRUE(ti.valid);
    EXPECT_EQ(trashtest::PercentDecoded(ti.path), original.string());
    EXPECT_TRUE(std::all_of(ti.path.begin(), ti.path.end(),
                            [](unsigned char ch) { return ch > 0x20 && ch < 0x7F; }))
        << "unescaped: " << ti.path;
    EXPECT_TRUE(trashtest::IsDeletionDateNow(ti.date)) << ti.date;

    // Restore: what any file manager does with the entry and its info.
    fs::rename(trashed, original);
    fs::remove(info);
    EXPECT_EQ(Bytes(inside), bytes);
  }
}

// A link goes to the trash itself; what it points to stays where it is.
TEST(Trash, ALinkGoesItselfAndItsTargetStays) {
  const fs::path work = WorkDir();
  Write(work / "target dir" / "kept.txt", "kept");
  Write(work / "target.txt", "target");
  fs::create_directory_symlink(work / "target dir", work / "dirlink");
  fs::create_symlink(work / "target.txt", work / "filelink");
  fs::create_symlink(work / "nowhere", work / "dangling");
  for (const char* name : {"dirlink", "filelink", "dangling"}) {
    SCOPED_TRACE(name);
    hostsvc::TrashResult r = MoveToTrash((work / name).string());
    ASSERT_EQ(r.outcome, TrashOutcome::Moved) << r.message;
    EXPECT_TRUE(fs::is_symlink(TrashHome::HomeTrash() / "files" / name));
  }
  EXPECT_EQ(Bytes(work / "target dir" / "kept.txt"), "kept");
  EXPECT_EQ(Bytes(work / "target.txt"), "target");
}

TEST(Trash, AMissingFileIsNotFoundAndSaysSo) {
  const fs::path work = WorkDir();
  for (const std::string& path :
       {(work / "none.txt").string(), (work / "no/dir.txt").string(), std::string()}) {
    SCOPED_TRACE(path);
    hostsvc::TrashResult r = MoveToTrash(path);
    EXPECT_EQ(r.outcome, TrashOutcome::NotFound);
    EXPECT_FALSE(r.message.empty());
  }
}

// A tmpfs is a system mount: no trash there, and the file stays.
TEST(Trash, AFileOnATmpfsHasNoTrashAndStays) {
  const fs::path mountPoint = WorkDir() / "tmpfs";
  fs::create_directories(mountPoint);
  trashtest::ScratchMount tmpfs(trashtest::ScratchMount::Kind::Tmpfs, mountPoint);
  if (!tmpfs.Mounted()) GTEST_SKIP() << tmpfs.Why();
  Write(mountPoint / "f.txt", "stays");
  hostsvc::TrashResult r = MoveToTrash((mountPoint / "f.txt").string());
  EXPECT_EQ(r.outcome, TrashOutcome::NoTrash);
  EXPECT_FALSE(r.message.empty());
  EXPECT_EQ(Bytes(mountPoint / "f.txt"), "stays");
  EXPECT_FALSE(fs::exists(mountPoint / (".Trash-" + std::to_string(geteuid()))));
}

// A bind mount inside the home shows the home's device, but a rename cannot leave it: the
// entry has no trash either, rather than being copied, and nothing is left in the trash.
TEST(Trash, AFileBehindAMountInsideTheHomeHasNoTrashAndStays) {
  const fs::path work = WorkDir();
  Write(work / "elsewhere" / "f.txt", "stays");
  fs::create_directories(work / "bound");
  testkit::ScopedBindMount bind(work / "elsewhere", work / "bound");
  if (!bind.Mounted()) GTEST_SKIP() << bind.Why();
  hostsvc::TrashResult r = MoveToTrash((work / "bound" / "f.txt").string());
  EXPECT_EQ(r.outcome, TrashOutcome::NoTrash) << r.message;
  EXPECT_FALSE(r.message.empty());
  EXPECT_EQ(Bytes(work / "elsewhere" / "f.txt"), "stays");
  EXPECT_FALSE(fs::exists(TrashHome::HomeTrash() / "info" / "f.txt.trashinfo"));
}

// On a file system of its own the trash is $topdir/.Trash-$uid, made private to the user, and
// the .trashinfo's path is relative to the top.
TEST(Trash, AnotherFileSystemKeepsItsOwnTrashAtItsTop) {
  const fs::path top = WorkDir() / "volume";
  fs::create_directories(top);
  trashtest::ScratchMount volume(trashtest::ScratchMount::Kind::Ext2Image, top);
  if (!volume.Mounted()) GTEST_SKIP() << volume.Why();
  Write(top / "docs" / "a file.txt", "on the volume");
  Write(top / "tree" / "in" / "b.txt", "b");
  const fs::path trash = top / (".Trash-" + std::to_string(geteuid()));
  struct Case {
    const char* rel;
    const char* name;
    const char* inner;
    const char* bytes;
  };
  const Case cases[] = {{"docs/a file.txt", "a file.txt", "", "on the volume"},
                        {"tree", "tree", "in/b.txt", "b"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rel);
    hostsvc::TrashResult r = MoveToTrash((top / c.rel).string());
    ASSERT_EQ(r.outcome, TrashOutcome::Moved) << r.message;
    EXPECT_FALSE(fs::exists(top / c.rel));
    const fs::path trashed = trash / "files" / c.name;
    EXPECT_EQ(Bytes(*c.inner ? trashed / c.inner : trashed), c.bytes);
    trashtest::TrashInfo ti =
        trashtest::ReadTrashInfo(trash / "info" / (std::string(c.name) + ".trashinfo"));
    ASSERT_TRUE(ti.valid);
    EXPECT_EQ(trashtest::PercentDecoded(ti.path), c.rel);
    EXPECT_TRUE(trashtest::IsDeletionDateNow(ti.date)) << ti.date;
  }
  EXPECT_EQ(fs::status(trash).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(TrashHome::HomeTrash() / "files" / "tree"));
}

}  // namespace
