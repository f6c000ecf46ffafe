// What keeps a recursive delete inside the tree it was given: the mount check and the
// removal of one name of a hard-linked file.
#include <sys/stat.h>

#include <fstream>
#include <vector>

#include "DosFixture.h"
#include "platform/dos/DosError.h"
#include "platform/dos/DosTypes.h"
#include "platform/dos/Find.h"
#include "platform/dos/HardLinks.h"
#include "platform/dos/Mounts.h"
#include "tests/support/BindMount.h"

namespace {

namespace fs = std::filesystem;
using dostest::DosFixture;

class WalkGuardsTest : public DosFixture {};

// C:\BIND shows C:\OTHER again, on the same device: only the mount tells them apart.
TEST_F(WalkGuardsTest, ADirectoryIsOnTheStartsMountOnlyWhenNoMountPointOrLinkLiesBetween) {
  MakeDir("A/B");
  MakeDir("OTHER/IN");
  MakeDir("BIND");
  fs::create_directory_symlink(m_c / "OTHER", m_c / "LINK");
  testkit::ScopedBindMount bind(m_c / "OTHER", m_c / "BIND");
  if (!bind.Mounted()) GTEST_SKIP() << bind.Why();
  struct Case {
    const char* start;
    const char* dir;
    unsigned expected;
  };
  const Case cases[] = {
      {"C:\\", "C:\\A", 0},
      {"C:\\A", "C:\\A\\B", 0},
      {"C:\\", "C:\\BIND", dos::DOSERR_ACCESS_DENIED},      // the mount point itself
      {"C:\\", "C:\\BIND\\IN", dos::DOSERR_ACCESS_DENIED},  // below it
      {"C:\\BIND", "C:\\BIND\\IN", 0},                      // a walk begun on the mount
      {"C:\\", "C:\\LINK", dos::DOSERR_ACCESS_DENIED},      // a link to a directory
      {"C:\\", "C:\\NONE", dos::DOSERR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.dir);
    EXPECT_EQ(dos::CheckSameMount(c.start, c.dir), c.expected);
    if (c.expected) {
      EXPECT_EQ(dos::LastError(), c.expected);
    }
    // The same against the start's mount taken once.
    dos::DirMount start;
    ASSERT_EQ(dos::MountOfPath(c.start, &start), 0u);
    EXPECT_EQ(dos::CheckSameMount(start, c.dir), c.expected);
  }
}

// A listing kept to the start's mount reads a directory on it and refuses one across a
// mount point (or one gone), with nothing listed; the same directory is read without it.
TEST_F(WalkGuardsTest, ASubdirectoryListingKeptToAMountRefusesADirectoryAcrossAMountPoint) {
  MakeDir("A/B");
  MakeDir("OTHER/IN");
  MakeDir("BIND");
  testkit::ScopedBindMount bind(m_c / "OTHER", m_c / "BIND");
  if (!bind.Mounted()) GTEST_SKIP() << bind.Why();
  dos::FoundDirectory root;
  ASSERT_TRUE(dos::RootFound(2, &root));
  dos::DirMount rootMount;
  ASSERT_EQ(dos::MountOfFound(root, &rootMount), 0u);
  struct Case {
    const char* host;  // below the drive root
    unsigned expected;
    const char* firstFound;  // without the mount kept
  };
  const Case cases[] = {
      {"A", 0, "B"},
      {"BIND", dos::DOSERR_ACCESS_DENIED, "IN"},
      {"NONE", dos::DOSERR_PATH_NOT_FOUND, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    dos::FoundDirectory dir;
    dir.hostDir = (m_c / c.host).string();
    std::vector<dos::FoundDirectory> found;
    EXPECT_EQ(dos::FindSubdirectories(dir, "*.*", 0x17, &found, &rootMount), c.expected);
    if (c.expected) {
      EXPECT_TRUE(found.empty());
      EXPECT_EQ(dos::LastError(), c.expected);
    }
    dos::FindSubdirectories(dir, "*.*", 0x17, &found);
    if (c.firstFound) {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_STREQ(found[0].name, c.firstFound);
    }
  }
}

// Only a name of a file with other names is removed this way, whatever its read-only bit;
// the file itself, under its other name, keeps its mode.
TEST_F(WalkGuardsTest, OnlyANameOfAHardLinkedFileIsRemovedAndTheFileStaysAsItWas) {
  fs::path ro = MakeFile("KEEP/RO.TXT", "kept");
  fs::permissions(ro, fs::perms::owner_read);
  fs::create_hard_link(ro, m_c / "HARD.TXT");
  fs::path single = MakeFile("ONE.TXT", "one");
  fs::permissions(single, fs::perms::owner_read);
  MakeDir("DIR");
  EXPECT_TRUE(dos::HasOtherLinks("C:\\HARD.TXT"));
  EXPECT_FALSE(dos::HasOtherLinks("C:\\ONE.TXT"));
  EXPECT_FALSE(dos::HasOtherLinks("C:\\DIR"));
  EXPECT_EQ(dos::DeleteLinkName("C:\\ONE.TXT"), dos::DOSERR_ACCESS_DENIED);
  EXPECT_EQ(dos::DeleteLinkName("C:\\DIR"), dos::DOSERR_ACCESS_DENIED);
  EXPECT_TRUE(fs::exists(single));
  EXPECT_TRUE(fs::exists(m_c / "DIR"));
  EXPECT_EQ(dos::DeleteLinkName("C:\\HARD.TXT"), 0u);
  EXPECT_FALSE(fs::exists(m_c / "HARD.TXT"));
  EXPECT_EQ(dos::DeleteLinkName("C:\\HARD.TXT"), dos::DOSERR_FILE_NOT_FOUND);
  struct stat st {};
  ASSERT_EQ(stat(ro.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0400u);
  EXPECT_EQ(st.st_nlink, 1u);
}

}  // namespace
