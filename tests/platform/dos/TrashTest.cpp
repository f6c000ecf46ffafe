// The trash through DOS paths: aliases and long names reach the right entry, the tables
// forget it at once, and what may not or cannot go stays.
#include "platform/dos/Trash.h"

#include <unistd.h>

#include "DosFixture.h"
#include "platform/dos/CurrentDir.h"
#include "platform/dos/DosError.h"
#include "platform/dos/DosTypes.h"
#include "tests/platform/hostsvc/ScratchMount.h"
#include "tests/platform/hostsvc/TrashHome.h"

namespace {

namespace fs = std::filesystem;
using dostest::DosFixture;
using trashtest::Bytes;
using trashtest::TrashHome;
using Names = std::vector<std::string>;

[[maybe_unused]] auto* const g_home = ::testing::AddGlobalTestEnvironment(new TrashHome);

// The drive lies below the temporary home, on its device, so its entries go to that trash.
class TrashTest : public DosFixture {
 protected:
  void SetUp() override {
    DosFixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_c = TrashHome::Home() / "drives" / info->name();
    fs::create_directories(m_c);
    UseDrives({"C=" + m_c.string()});
  }
  void TearDown() override {
    dos::_chdir("C:\\");
    DosFixture::TearDown();
  }
  static fs::path Trashed(const std::string& hostName) {
    return TrashHome::HomeTrash() / "files" / hostName;
  }
};

// Two long names share a stem: the alias and the long name each reach their own entry, and
// the one left keeps its alias.
TEST_F(TrashTest, AnAliasOrALongNameSendsItsOwnEntryAndTheListingForgetsIt) {
  MakeFile("Report Draft One.txt", "one");
  MakeFile("Report Draft Two.txt", "two");
  MakeFile("Keep Draft Three.txt", "three");
  MakeFile("Old Projects/2019/plan.txt", "plan");
  ASSERT_EQ(Find("C:\\*.*", dos::A_SUBDIR),
            (Names{"KEEPDR~1.TXT", "OLDPRO~1", "REPORT~1.TXT", "REPORT~2.TXT"}));

  EXPECT_EQ(dos::_dos_trash("C:\\REPORT~1.TXT"), 0u);
  EXPECT_EQ(dos::_dos_trash("C:\\Old Projects"), 0u);
  EXPECT_EQ(Find("C:\\*.*", dos::A_SUBDIR), (Names{"KEEPDR~1.TXT", "REPORT~2.TXT"}));
  EXPECT_EQ(Bytes(m_c / "Report Draft Two.txt"), "two");
  EXPECT_EQ(Bytes(Trashed("Report Draft One.txt")), "one");
  EXPECT_EQ(Bytes(Trashed("Old Projects") / "2019" / "plan.txt"), "plan");
  EXPECT_EQ(dos::_dos_trash("C:\\REPORT~1.TXT"), dos::DOSERR_FILE_NOT_FOUND);
  EXPECT_EQ(dos::_dos_trash("C:\\OLDPRO~1\\2019\\PLAN.TXT"), dos::DOSERR_PATH_NOT_FOUND);
  EXPECT_TRUE(dos::TrashMessage().empty());
}

// A link to a directory is a file to DOS: the link goes, the directory it shows stays whole.
// A read-only file goes as it is.
TEST_F(TrashTest, ALinkGoesItselfAndAReadOnlyFileGoesWhole) {
  MakeFile("real/inside.txt", "inside");
  fs::create_directory_symlink(m_c / "real", m_c / "dirlink");
  fs::path ro = MakeFile("locked.txt", "locked");
  fs::permissions(ro, fs::perms::owner_read);
  EXPECT_EQ(dos::_dos_trash("C:\\DIRLINK"), 0u);
  EXPECT_EQ(dos::_dos_trash("C:\\LOCKED.TXT"), 0u);
  EXPECT_TRUE(fs::is_symlink(Trashed("dirlink")));
  EXPECT_EQ(Bytes(m_c / "real" / "inside.txt"), "inside");
  EXPECT_EQ(fs::status(Trashed("locked.txt")).permissions() & fs::perms::all,
            fs::perms::owner_read);
  EXPECT_EQ(Find("C:\\*.*", dos::A_SUBDIR), (Names{"REAL"}));
}

// What is refused before the host is asked, and what the host refuses: each leaves the entry.
TEST_F(TrashTest, WhatCannotGoStaysWithItsOwnError) {
  MakeFile("cur/in/f.txt", "f");
  fs::path mountPoint = MakeDir("tmp");
  trashtest::ScratchMount tmpfs(trashtest::ScratchMount::Kind::Tmpfs, mountPoint);
  const bool mounted = tmpfs.Mounted();
  if (mounted) MakeFile("tmp/on tmpfs.txt", "stays");
  ASSERT_EQ(dos::_chdir("C:\\CUR\\IN"), 0);
  struct Case {
    const char* path;
    unsigned expected;
    bool hostText;  // the host's own message is kept for the user
  };
  const Case cases[] = {
      {"C:\\NONE.TXT", dos::DOSERR_FILE_NOT_FOUND, false},
      {"C:\\NONE\\F.TXT", dos::DOSERR_PATH_NOT_FOUND, false},
      {"C:\\", dos::DOSERR_CURRENT_DIRECTORY, false},
      {"C:\\CUR", dos::DOSERR_CURRENT_DIRECTORY, false},  // holds the current directory
      {"C:\\CUR\\IN", dos::DOSERR_CURRENT_DIRECTORY, false},
      {"Q:\\F.TXT", dos::DOSERR_INVALID_DRIVE, false},
      {"C:\\TMP\\ONTMPF~1.TXT", dos::DOSERR_NO_TRASH, true},
  };
  for (const Case& c : cases) {
    if (!mounted && c.expected == dos::DOSERR_NO_TRASH) continue;
    SCOPED_TRACE(c.path);
    EXPECT_EQ(dos::_dos_trash(c.path), c.expected);
    EXPECT_EQ(dos::LastError(), c.expected);
    EXPECT_EQ(dos::TrashMessage().empty(), !c.hostText) << dos::TrashMessage();
  }
  EXPECT_EQ(Bytes(m_c / "cur" / "in" / "f.txt"), "f");
  if (mounted) {
    EXPECT_EQ(Bytes(m_c / "tmp" / "on tmpfs.txt"), "stays");
    EXPECT_EQ(Find("C:\\TMP\\*.*", 0), (Names{"ONTMPF~1.TXT"}));
  } else {
    GTEST_SKIP() << "no tmpfs: " << tmpfs.Why();
  }
}

}  // namespace
