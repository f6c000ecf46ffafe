// Extraction and archive changes against hostile or damaged archives: nothing is written
// outside the target, links are never made, and a failure leaves every file as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>

#include "modules/lha/Archive.h"
#include "modules/lha/Lh5Encoder.h"
#include "tests/lha/CommandTestUtil.h"
#include "tests/lha/HostTestUtil.h"

namespace {

using namespace lhatest;
namespace fs = std::filesystem;

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Safety, StoredPathsNeverLeaveTheTargetDirectory) {
  TempDir root;
  fs::create_directories(root / "a/b/target");
  std::string target = root / "a/b/target/";
  std::string arc = root / "hostile.lzh";
  WriteBytes(
      arc, CraftArchive({Stored("../evil1.txt", {'1'}), Stored("/tmp/evil2.txt", {'2'}),
                         Stored("C:\\evil3.txt", {'3'}), Stored("x\\..\\..\\..\\evil4.txt", {'4'}),
                         Stored("d\xFF..\xFF..\xFF"
                                "evil5.txt",
                                {'5'}, 2),
                         Stored("..", {'6'}), Stored("../..", {'7'})}));
  auto l = ParseAsSystem(RunCommand(arc).text);
  ASSERT_EQ(l.count, 7);
  int extracted = 0;
  for (const auto& r : l.records) {
    if (RunCommand("e " + arc + " " + target + " " + r.name, 190).rc == 0) ++extracted;
  }
  EXPECT_EQ(extracted, 5);  // ".." and "../.." have no name to give a file
  EXPECT_EQ(Entries(target), (std::vector<std::string>{"evil1.txt", "evil2.txt", "evil3.txt",
                                                       "evil4.txt", "evil5.txt"}));
  EXPECT_EQ(Entries(root / "a/b"), std::vector<std::string>{"target"});
  EXPECT_EQ(Entries(root / "a"), std::vector<std::string>{"b"});
  EXPECT_EQ(Entries(root.path()), (std::vector<std::string>{"a", "hostile.lzh"}));
  EXPECT_FALSE(Exists("/tmp/evil2.txt") &&
               ReadBytes("/tmp/evil2.txt") == std::vector<uint8_t>{'2'});
}

TEST(Safety, LinkMembersAreNeitherListedNorMade) {
  TempDir root;
  std::string arc = root / "links.lzh";
  CraftedMember unixLink = Stored("passwd|/etc/passwd", {}, 2);
  unixLink.method = "-lhd-";
  unixLink.unixMode = 0120777;
  CraftedMember modeOnly = Stored("shadow", {'x'}, 2);
  modeOnly.unixMode = 0120777;
  WriteBytes(arc, CraftArchive({unixLink, modeOnly, Stored("real.txt", {'r'})}));
  auto l = ParseAsSystem(RunCommand(arc).text);
  ASSERT_EQ(l.count, 1);
  EXPECT_EQ(l.records[0].name, " REAL.TXT     ");
  for (const char* name : {"PASSWD", "passwd|/etc/passwd", "SHADOW"})
    EXPECT_NE(RunCommand("e " + arc + " " + root.path() + "/ " + name, 190).rc, 0) << name;
  EXPECT_EQ(Entries(root.path()), std::vector<std::string>{"links.lzh"});
}

TEST(Safety, ExistingFileIsReplacedOnlyByACheckedMember) {
  TempDir root;
  WriteText(root / "a.txt", "old contents");
  std::string arc = root / "bad.lzh";
  CraftedMember bad = Stored("A.TXT", {'n', 'e', 'w'});
  bad.crcOverride = 0x1234;
  WriteBytes(arc, CraftArchive({bad}));
  auto out = RunCommand("e " + arc + " " + root.path() + "/ A.TXT", 190);
  EXPECT_NE(out.rc, 0);
  EXPECT_NE(out.text.find("CRC"), std::string::npos) << out.text;
  auto kept = ReadBytes(root / "a.txt");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "old contents");
  EXPECT_EQ(Entries(root.path()), (std::vector<std::string>{"a.txt", "bad.lzh"}));
}

TEST(Safety, FailedChangesLeaveTheArchiveAsItWas) {
  TempDir root;
  std::string arc = root / "keep.lzh";
  auto good = CraftArchive({Stored("ONE.TXT", {'1'}), Stored("TWO.TXT", {'2', '2'})});
  // The second member's data runs past the end of the file.
  auto damaged = std::vector<uint8_t>(good.begin(), good.end() - 2);
  struct Case {
    const char* name;
    const std::vector<uint8_t>* bytes;
    std::string command;
  };
  const Case cases[] = {
      {"add of a missing file", &good, "a " + arc + " " + (root / "missing.txt")},
      {"add of a directory", &good, "a " + arc + " " + root.path()},
      {"delete in a damaged archive", &damaged, "d " + arc + " ONE.TXT"},
      {"add to a damaged archive", &damaged, "a " + arc + " " + (root / "new.txt")},
  };
  WriteText(root / "new.txt", "new");
  for (const auto& c : cases) {
    WriteBytes(arc, *c.bytes);
    EXPECT_NE(RunCommand(c.command, 165).rc, 0) << c.name;
    EXPECT_TRUE(ReadBytes(arc) == *c.bytes) << c.name;
    EXPECT_EQ(Entries(root.path()), (std::vector<std::string>{"keep.lzh", "new.txt"})) << c.name;
  }
}

TEST(Safety, HugeDeclaredSizesFailQuickly) {
  TempDir root;
  std::string arc = root / "bomb.lzh";
  // A tiny stream that claims to unpack to nearly 4 GB: refused for the disk's sake or
  // stopped when the stream runs out, never written out in full.
  auto seed = std::vector<uint8_t>(4096, 0);
  CraftedMember m = Stored("BOMB.BIN", {});
  m.method = "-lh5-";
  m.packed = lha::EncodeLh5(seed.data(), seed.size());
  m.data.clear();
  auto bytes = CraftArchive({m});
  // Declared original size: 0xFFFFFFF0.
  size_t at = 11;
  bytes[at] = 0xF0;
  bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0xFF;
  uint8_t sum = 0;
  for (size_t i = 2; i < static_cast<size_t>(bytes[0]) + 2; ++i)
    sum = static_cast<uint8_t>(sum + bytes[i]);
  bytes[1] = sum;
  WriteBytes(arc, bytes);
  auto l = ParseAsSystem(RunCommand(arc).text);
  ASSERT_EQ(l.count, 1);
  EXPECT_NE(RunCommand("e " + arc + " " + root.path() + "/ BOMB.BIN", 190).rc, 0);
  EXPECT_EQ(Entries(root.path()), std::vector<std::string>{"bomb.lzh"});
}

// An archive cut short (a download that stopped) lists and gives out the members before the
// cut, says where it is damaged, and is not rewritten, which would drop the rest for good.
TEST(Safety, ACutArchiveGivesItsWholeMembersAndSaysWhereItIsDamaged) {
  TempDir root;
  auto whole = CraftArchive({Stored("ONE.TXT", {'1'}), Stored("TWO.TXT", {'2', '2'}),
                             Stored("THREE.TXT", std::vector<uint8_t>(100, '3')),
                             Stored("FOUR.TXT", {'4'})});
  lha::Archive parsed;
  parsed.bytes = whole;
  ASSERT_EQ(lha::ReadMembers(parsed), lha::Status::Ok);
  ASSERT_EQ(parsed.members.size(), 4u);
  EXPECT_FALSE(parsed.damage.has_value());
  const size_t third = parsed.members[2].headerOffset;
  const size_t data = parsed.members[2].dataOffset;
  std::string arc = root / "cut.lzh";
  std::string out = root / "out/";
  fs::create_directory(out);

  WriteBytes(arc, whole);
  EXPECT_EQ(RunCommand(arc).text.find("***"), std::string::npos);

  struct Case {
    const char* name;
    size_t cut;
  } cases[] = {{"in the method", third + 5},
               {"in the fixed header", third + 15},
               {"in the name", data - 8},
               {"in the data", data + 50}};
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes(whole.begin(), whole.begin() + static_cast<long>(c.cut));
    WriteBytes(arc, bytes);
    auto listing = RunCommand(arc);
    ASSERT_EQ(listing.rc, 0) << c.name << ": " << listing.text;
    auto l = ParseAsSystem(listing.text);
    ASSERT_EQ(l.count, 2) << c.name;
    EXPECT_EQ(l.records[0].name, " ONE.TXT      ") << c.name;
    EXPECT_EQ(l.records[1].name, " TWO.TXT      ") << c.name;
    // The note follows the member lines, which the count covers.
    size_t note = listing.text.find("Name") + 151 + 2 * 76;
    std::string expected =
        " *** archive damaged at byte " + std::to_string(third) + ": bad member header";
    EXPECT_EQ(listing.text.substr(note, 76),
              expected + std::string(74 - expected.size(), ' ') + "\r\n")
        << c.name;

    auto e = RunCommand("e " + arc + " " + out + " TWO.TXT", 190);
    EXPECT_EQ(e.rc, 0) << c.name << ": " << e.text;
    EXPECT_TRUE(ReadBytes(out + "two.txt") == (std::vector<uint8_t>{'2', '2'})) << c.name;
    fs::remove(out + "two.txt");

    auto t = RunCommand("t " + arc);
    EXPECT_NE(t.rc, 0) << c.name;
    EXPECT_NE(t.text.find("damaged"), std::string::npos) << t.text;
    auto d = RunCommand("d " + arc + " ONE.TXT", 110);
    EXPECT_NE(d.rc, 0) << c.name;
    EXPECT_NE(d.text.find("not changed"), std::string::npos) << d.text;
    EXPECT_TRUE(ReadBytes(arc) == bytes) << c.name;
  }
  EXPECT_EQ(Entries(root.path()), (std::vector<std::string>{"cut.lzh", "out"}));
}

std::string DosAttrib(const std::string& path) {
  char buf[32];
  ssize_t n = getxattr(path.c_str(), "user.DOSATTRIB", buf, sizeof buf);
  return n < 0 ? std::string() : std::string(buf, static_cast<size_t>(n));
}

// An archive reached through a link is changed where it lives; the link stays, and so do the
// file's permissions, owner and DOS attributes (the archive bit set: it changed).
TEST(Safety, ALinkedArchiveIsChangedAtItsTargetWithItsAttributesKept) {
  TempDir root;
  fs::create_directories(root / "store");
  std::string real = root / "store/real.lzh";
  WriteBytes(real, CraftArchive({Stored("ONE.TXT", {'1'}), Stored("TWO.TXT", {'2'})}));
  fs::create_symlink("store/real.lzh", root / "link.lzh");
  ASSERT_EQ(chmod(real.c_str(), 0604), 0);
  bool haveXattr = setxattr(real.c_str(), "user.DOSATTRIB", "0x2", 3, 0) == 0;
  bool root_user = geteuid() == 0;
  if (root_user) {
    ASSERT_EQ(chown(real.c_str(), 4321, 4322), 0);
  }

  auto d = RunCommand("d " + (root / "link.lzh") + " ONE.TXT", 110);
  ASSERT_EQ(d.rc, 0) << d.text;
  EXPECT_TRUE(fs::is_symlink(root / "link.lzh"));
  EXPECT_EQ(fs::read_symlink(root / "link.lzh"), "store/real.lzh");
  auto l = ParseAsSystem(RunCommand(real).text);
  ASSERT_EQ(l.count, 1);
  EXPECT_EQ(l.records[0].name, " TWO.TXT      ");
  struct stat st {};
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  if (root_user) {
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
  }
  if (haveXattr) {
    EXPECT_EQ(DosAttrib(real), "0x22");
  }
  EXPECT_EQ(Entries(root / "store"), std::vector<std::string>{"real.lzh"});

  // With its last member the archive goes, not the link to it.
  d = RunCommand("d " + (root / "link.lzh") + " TWO.TXT", 110);
  ASSERT_EQ(d.rc, 0) << d.text;
  EXPECT_TRUE(fs::is_symlink(root / "link.lzh"));
  EXPECT_FALSE(Exists(real));
}

// A member's name in the target directory is a new file: a link planted there is replaced,
// and what it points to is never written.
TEST(Safety, AnExtractedMemberReplacesALinkNotItsTarget) {
  TempDir root;
  fs::create_directories(root / "target");
  WriteText(root / "outside.txt", "outside");
  fs::create_symlink("../outside.txt", root / "target/a.txt");
  std::string arc = root / "a.lzh";
  WriteBytes(arc, CraftArchive({Stored("a.txt", {'n', 'e', 'w'})}));
  auto e = RunCommand("e " + arc + " " + (root / "target/") + " A.TXT", 190);
  ASSERT_EQ(e.rc, 0) << e.text;
  EXPECT_FALSE(fs::is_symlink(root / "target/a.txt"));
  EXPECT_TRUE(ReadBytes(root / "target/a.txt") == (std::vector<uint8_t>{'n', 'e', 'w'}));
  auto kept = ReadBytes(root / "outside.txt");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "outside");
}

}  // namespace
