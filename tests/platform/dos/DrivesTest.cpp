#include "platform/dos/Drives.h"

#include <stdlib.h>

#include <fstream>

#include "DosFixture.h"
#include "platform/dos/CurrentDir.h"
#include "platform/win/profile/Profile.h"

namespace dos {
bool operator==(const DriveInfo& a, const DriveInfo& b) {
  return a.root == b.root && a.kind == b.kind;
}
}  // namespace dos

namespace {

using dostest::DosFixture;

TEST(Drives, ValuesOfTheDrivesSection) {
  struct Case {
    const char* value;
    const char* root;  // nullptr: rejected
    dos::DriveKind kind;
  } cases[] = {
      {"/home/me", "/home/me", dos::DriveKind::Fixed},
      {" /media/floppy , removable ", "/media/floppy", dos::DriveKind::Removable},
      {"/srv/share,NETWORK", "/srv/share", dos::DriveKind::Network},
      {"/data/,fixed", "/data", dos::DriveKind::Fixed},
      {"~/work", "/home/u/work", dos::DriveKind::Fixed},
      {"/a,b", "/a,b", dos::DriveKind::Fixed},  // a comma inside the path
      {"relative/dir", nullptr, dos::DriveKind::Fixed},
      {"", nullptr, dos::DriveKind::Fixed},
  };
  for (const auto& c : cases) {
    auto info = dos::ParseDriveValue(c.value, "/home/u");
    if (!c.root) {
      EXPECT_FALSE(info) << c.value;
      continue;
    }
    ASSERT_TRUE(info) << c.value;
    EXPECT_EQ(info->root, c.root);
    EXPECT_EQ(info->kind, c.kind) << c.value;
  }
}

TEST(Drives, MountsBecomeDrivesInAStableOrder) {
  std::vector<dos::MountEntry> mounts = {
      {"/", "ext4"},
      {"/run/media/me/USB STICK", "vfat"},
      {"/proc", "proc"},
      {"/mnt/nas", "nfs4"},
      {"/media/me/CDROM", "iso9660"},
      {"/media/other/DISK", "vfat"},  // another user's media
      {"/home/me/remote", "fuse.sshfs"},
  };
  auto drives = dos::DiscoveredDrives(mounts, "me");
  ASSERT_EQ(drives.size(), 4u);
  EXPECT_EQ(drives[0],
            (std::pair<int, dos::DriveInfo>{3, {"/home/me/remote", dos::DriveKind::Network}}));
  EXPECT_EQ(drives[1].second.root, "/media/me/CDROM");
  EXPECT_EQ(drives[1].second.kind, dos::DriveKind::Removable);
  EXPECT_EQ(drives[2].second.root, "/mnt/nas");
  EXPECT_EQ(drives[3], (std::pair<int, dos::DriveInfo>{
                           6, {"/run/media/me/USB STICK", dos::DriveKind::Removable}}));
  std::reverse(mounts.begin(), mounts.end());
  EXPECT_EQ(dos::DiscoveredDrives(mounts, "me"), drives);
}

using DriveMapTest = DosFixture;

TEST_F(DriveMapTest, AnEmptySectionGivesHomeAsCAndRootAsZ) {
  UseDrives({});
  const char* home = getenv("HOME");
  ASSERT_NE(dos::GetDriveInfo(2), nullptr);
  EXPECT_EQ(dos::GetDriveInfo(2)->root, home && *home ? std::string(home) : "/");
  ASSERT_NE(dos::GetDriveInfo(25), nullptr);
  EXPECT_EQ(dos::GetDriveInfo(25)->root, "/");
  EXPECT_EQ(GetDriveType(25), DRIVE_FIXED);
  EXPECT_EQ(GetDriveType(26), DRIVE_UNKNOWN);
}

TEST_F(DriveMapTest, ProfileFilesMayBeNamedByDosPath) {
  ASSERT_TRUE(WritePrivateProfileString("s", "k", "v", "C:\\TREE.INI"));
  EXPECT_TRUE(std::filesystem::exists(m_c / "tree.ini"));
  EXPECT_EQ(GetPrivateProfileInt("s", "k", 7, "C:\\TREE.INI"), 0u);  // "v" has no digits
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", "Q:\\X.INI"));
}

}  // namespace
