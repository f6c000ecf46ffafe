// Extraction and archive changes against hostile or damaged archives: nothing is written
// outside the target, links are never made, and a failure leaves every file as it was.
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
