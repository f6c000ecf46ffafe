// Interchange with other archivers: archives made by jlha list and extract byte for byte,
// and archives made here pass the tests of lhasa and 7-Zip and extract identically with
// both. The peers are run as programs; a missing one skips its test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "modules/lha/Crc16.h"
#include "tests/lha/CommandTestUtil.h"
#include "tests/lha/HostTestUtil.h"
#include "tests/lha/TestEncoders.h"

namespace {

using namespace lhatest;
namespace fs = std::filesystem;

bool HaveTool(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

int RunPeer(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str());
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The file of `dir` (searched below it) whose name is `name` without regard to case.
std::string FindFile(const std::string& dir, const std::string& name) {
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && Lower(e.path().filename().string()) == Lower(name))
      return e.path().string();
  return {};
}

TEST(Interop, JlhaArchivesExtractByteForByte) {
  struct Member {
    const char* listed;
    const char* source;
  };
  const Member full[] = {{"TEXT.TXT", "text.txt"},
                         {"EMPTY.DAT", "empty.dat"},
                         {"BINARY.BIN", "binary.bin"},
                         {"README.TXT", "docs/readme.txt"},
                         {"DEEP.TXT", "docs/sub/deep.txt"}};
  const char* archives[] = {"lh0-l0.lzh", "lh5-l1.lzh", "lh5-l2.lzh", "lh6-l2.lzh", "lh7-l0.lzh"};
  for (const char* name : archives) {
    TempDir out;
    std::string arc = Fixture(name);
    auto l = ParseAsSystem(RunCommand(arc).text);
    ASSERT_EQ(l.count, 5) << name;
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(l.records[i].name.substr(1, strlen(full[i].listed)), full[i].listed) << name;
      auto e = RunCommand("e " + arc + " " + out.path() + "/ " + full[i].listed, 190);
      ASSERT_EQ(e.rc, 0) << name << " " << full[i].listed << ": " << e.text;
      std::string host = fs::path(full[i].source).filename().string();
      EXPECT_TRUE(ReadBytes(out / host) == ReadBytes(Fixture("src/") + full[i].source))
          << name << " " << full[i].listed;
    }
  }
}

TEST(Interop, JlhaDeletedMemberLongAndShiftJisNames) {
  TempDir out;
  auto l = ParseAsSystem(RunCommand(Fixture("deleted.lzh")).text);
  ASSERT_EQ(l.count, 2);
  EXPECT_EQ(l.records[1].name, " BINARY.BIN   ");
  ASSERT_EQ(RunCommand("e " + Fixture("deleted.lzh") + " " + out.path() + "/ BINARY.BIN").rc, 0);
  EXPECT_TRUE(ReadBytes(out / "binary.bin") == ReadBytes(Fixture("src/binary.bin")));

  l = ParseAsSystem(RunCommand(Fixture("longname.lzh")).text);
  ASSERT_EQ(l.count, 2);
  ASSERT_EQ(
      RunCommand("e " + Fixture("longname.lzh") + " " + out.path() + "/" + l.records[0].name).rc,
      0);
  EXPECT_TRUE(ReadBytes(out / "A very long file name.text") ==
              ReadBytes(Fixture("src/A very long file name.text")));

  const std::string sjis = "\x93\xfa\x96\x7b\x8c\xea.TXT";  // 日本語.TXT
  for (const char* f : {"sjis-l1.lzh", "sjis-l2.lzh"}) {
    l = ParseAsSystem(RunCommand(Fixture(f)).text);
    ASSERT_EQ(l.count, 1);
    EXPECT_EQ(l.records[0].name.substr(1, sjis.size()), sjis);
    ASSERT_EQ(RunCommand("e " + Fixture(f) + " " + out.path() + "/ " + sjis).rc, 0) << f;
    EXPECT_TRUE(ReadBytes(out / "日本語.TXT") == ReadBytes(Fixture("src/XXXXXX.TXT"))) << f;
  }
}

TEST(Interop, OurArchivesPassLhasaAnd7Zip) {
  if (!HaveTool("lhasa") || !HaveTool("7z")) GTEST_SKIP() << "lhasa or 7z not installed";
  TempDir dir;
  fs::create_directory(dir / "in");
  struct File {
    std::string name;
    std::vector<uint8_t> data;
  };
  std::vector<uint8_t> mixed = TextData(300000, 5);  // several blocks of different codes
  auto noise = RandomData(50000, 6);
  mixed.insert(mixed.begin() + 100000, noise.begin(), noise.end());
  const std::vector<File> files = {{"text.txt", TextData(50000, 1)},
                                   {"noise.bin", RandomData(20000, 2)},
                                   {"empty.dat", {}},
                                   {"one.txt", {'x'}},
                                   {"mixed.dat", mixed},
                                   {"日本語.txt", TextData(3000, 3)}};
  std::string arc = dir / "ours.lzh";
  for (const auto& f : files) {
    WriteBytes(dir / ("in/" + f.name), f.data);
    ASSERT_EQ(RunCommand("a " + arc + " " + (dir / ("in/" + f.name))).rc, 0) << f.name;
  }
  EXPECT_EQ(RunPeer("lhasa t " + arc), 0);
  EXPECT_EQ(RunPeer("7z t " + arc), 0);

  fs::create_directory(dir / "lhasa");
  fs::create_directory(dir / "7z");
  ASSERT_EQ(RunPeer("lhasa xfqw=" + (dir / "lhasa") + " " + arc), 0);
  ASSERT_EQ(RunPeer("7z x -y -o" + (dir / "7z") + " " + arc), 0);
  for (const auto& f : files) {
    if (f.name == "日本語.txt") continue;  // the peers spell the name their own way
    for (const char* peer : {"lhasa", "7z"}) {
      std::string got = FindFile(dir / peer, f.name);
      ASSERT_FALSE(got.empty()) << peer << " " << f.name;
      EXPECT_TRUE(ReadBytes(got) == f.data) << peer << " " << f.name;
    }
  }
  // After a replace and a delete the archive still passes.
  WriteBytes(dir / "in/text.txt", TextData(5000, 9));
  ASSERT_EQ(RunCommand("a " + arc + " " + (dir / "in/text.txt")).rc, 0);
  ASSERT_EQ(RunCommand("d " + arc + " NOISE.BIN").rc, 0);
  EXPECT_EQ(RunPeer("lhasa t " + arc), 0);
  EXPECT_EQ(RunPeer("7z t " + arc), 0);
  EXPECT_EQ(ParseAsSystem(RunCommand(arc).text).count, 5);
}

// Members no installed archiver writes, made by the test-side writers: both LArc methods,
// the 512 KB block method, a stored PMarc member, level 2 headers of the OS-9/68k archiver
// and a MacBinary-wrapped member of the classic Mac OS archiver. lhasa and we must extract
// each to the same bytes; a member of a method neither knows is named, and the rest are
// extracted all the same.
TEST(Interop, RarerMethodsAndHeadersExtractAsLhasaDoes) {
  if (!HaveTool("lhasa")) GTEST_SKIP() << "lhasa not installed";
  struct Member {
    CraftedMember crafted;
    std::vector<uint8_t> expected;
    std::string name;  // as extracted
  };
  std::vector<Member> members;
  auto add = [&](std::string name, std::string method, std::vector<uint8_t> data,
                 std::vector<uint8_t> packed, int level = 1) {
    CraftedMember m = Stored(std::move(name), data, level);
    m.method = std::move(method);
    m.packed = std::move(packed);
    members.push_back({m, data, m.path});
    return &members.back();
  };
  auto text = TextData(70000, 51);
  auto far = RandomData(120000, 52);
  std::vector<uint8_t> farRepeat = far;
  auto middle = TextData(250000, 53);
  farRepeat.insert(farRepeat.end(), middle.begin(), middle.end());
  farRepeat.insert(farRepeat.end(), far.begin(), far.end());
  add("lzs.txt", "-lzs-", text, EncodeLzsForTest(text));
  add("lz5.txt", "-lz5-", text, EncodeLz5ForTest(text), 2);
  auto noise = RandomData(9000, 54);
  add("lz5.bin", "-lz5-", noise, EncodeLz5ForTest(noise), 0);
  add("lhx.bin", "-lhx-", farRepeat, EncodeBlocksForTest(farRepeat, 19), 2);
  add("lh4.txt", "-lh4-", text, EncodeBlocksForTest(text, 12));
  add("pm0.dat", "-pm0-", noise, {});
  int n = 0;
  for (const auto& h : LarcHandStreams())
    add("hand" + std::to_string(++n) + ".dat", h.method, h.expected, h.packed);
  for (const char* name : {"os9a.txt", "os9b.txt"}) {
    auto data = TextData(3000, static_cast<uint32_t>(n++));
    Member* m = add(name, "-lz5-", data, EncodeLz5ForTest(data), 2);
    m->crafted.osId = 'K';
    m->crafted.sizeLeavesOutItself = true;
  }
  // The Mac archiver's wrapper: the header of MacBinary's first version with the member's
  // name and time, then the data fork padded to 128 bytes; at level 2 (a Unix time) and
  // level 1 (a DOS time, local as the Mac's).
  auto fork = TextData(1000, 55);
  struct Mac {
    const char* name;
    int level;
    int64_t stamp;
  };
  for (const Mac& m : {Mac{"mac.txt", 2, 1700000000},
                       Mac{"mac1.txt", 1, lha::DosDateTimeToUnix(kCraftedDosTime)}}) {
    auto wrapped = MacBinaryHeader(m.name, static_cast<uint32_t>(fork.size()), m.stamp);
    wrapped.insert(wrapped.end(), fork.begin(), fork.end());
    wrapped.resize(128 + 1024, 0);
    Member* mac = add(m.name, "-lz5-", wrapped, EncodeLz5ForTest(wrapped), m.level);
    mac->crafted.osId = 'm';
    mac->crafted.unixTime = m.stamp;
    mac->expected = fork;
  }
  // The Amiga archivers' comment after the name, at levels 0 and 1.
  for (int level : {0, 1}) {
    std::string name = "amiga" + std::to_string(level) + ".txt";
    Member* m =
        add(name + std::string(1, '\0') + "A comment on the file", "-lh0-", noise, {}, level);
    m->crafted.osId = 'A';
    m->name = name;
  }
  add("lh9.dat", "-lh9-", text, RandomData(500, 56));

  TempDir dir;
  std::vector<CraftedMember> crafted;
  for (const auto& m : members) crafted.push_back(m.crafted);
  // As it is, and after 20,000 bytes of a program, as a self-extracting archive.
  auto bytes = CraftArchive(crafted);
  auto program = RandomData(20000, 57);
  program[0] = 'M';
  program[1] = 'Z';
  program.insert(program.end(), bytes.begin(), bytes.end());
  std::string arc = dir / "rare.lzh";
  WriteBytes(arc, bytes);
  WriteBytes(dir / "rare.exe", program);
  for (std::string file : {arc, dir / "rare.exe"}) {
    std::string lhasaDir = file + ".lhasa", oursDir = file + ".ours";
    fs::create_directory(lhasaDir);
    fs::create_directory(oursDir);
    RunPeer("lhasa xfqw=" + lhasaDir + " " + file);  // fails for lh9.dat

    auto listing = ParseAsSystem(RunCommand(file, 60000).text);
    ASSERT_EQ(listing.count, static_cast<long>(members.size())) << file;
    for (size_t i = 0; i < members.size(); ++i) {
      const std::string& name = members[i].name;
      auto e = RunCommand("e " + file + " " + oursDir + "/ " + name, 190);
      std::string peer = FindFile(lhasaDir, name);
      if (name == "lh9.dat") {
        EXPECT_NE(e.rc, 0);
        EXPECT_EQ(e.text, "LHA: LH9.DAT: method -lh9- not supported");
        EXPECT_TRUE(peer.empty());
        continue;
      }
      ASSERT_EQ(e.rc, 0) << file << " " << name << ": " << e.text;
      ASSERT_FALSE(peer.empty()) << file << " " << name << " not extracted by lhasa";
      auto ours = ReadBytes(oursDir + "/" + name);
      EXPECT_TRUE(ours == ReadBytes(peer)) << file << " " << name << ": " << ours.size()
                                           << " bytes against " << ReadBytes(peer).size();
      EXPECT_TRUE(ours == members[i].expected) << file << " " << name;
    }
  }
  // The test goes through every member and names the one it cannot decode.
  auto t = RunCommand("t " + arc, 190);
  EXPECT_NE(t.rc, 0);
  EXPECT_EQ(t.text, "LHA: " + std::to_string(members.size() - 1) + " of " +
                        std::to_string(members.size()) +
                        " members good; LH9.DAT: method -lh9- not supported");
}

// One level 0 or 1 member written byte by byte, as the Amiga's archiver writes it:
//   0      header size, counted from byte 2 to the end of the header
//   1      sum of those bytes, modulo 256
//   2-6    method "-lh0-"
//   7-10   packed size, 11-14 original size (a level 1 packed size counts its extensions)
//   15-18  DOS time and date
//   19     attribute (0x10 directory, 0x20 archive), 20 level
//   21     length n of the path, 22 the path, 22+n CRC-16 of the data
//   level 1 only: 24+n OS id ('A' the Amiga), 25+n size of the first extension (0: none)
// then the data. `original` stands in for the original size where it differs from the data.
std::vector<uint8_t> AmigaMember(int level, const std::string& path, uint8_t attribute,
                                 const std::string& data, uint32_t original) {
  std::vector<uint8_t> body = {'-', 'l', 'h', '0', '-'};
  auto le = [&body](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) body.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  le(static_cast<uint32_t>(data.size()), 4);
  le(original, 4);
  le(kCraftedDosTime, 4);
  body.push_back(attribute);
  body.push_back(static_cast<uint8_t>(level));
  body.push_back(static_cast<uint8_t>(path.size()));
  body.insert(body.end(), path.begin(), path.end());
  le(lha::Crc16(reinterpret_cast<const uint8_t*>(data.data()), data.size()), 2);
  if (level == 1) {
    body.push_back('A');
    le(0, 2);
  }
  uint8_t sum = 0;
  for (uint8_t b : body) sum = static_cast<uint8_t>(sum + b);
  std::vector<uint8_t> out = {static_cast<uint8_t>(body.size()), sum};
  out.insert(out.end(), body.begin(), body.end());
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// The Amiga's archiver stores directories as stored members of its own: with no data and a
// path ending in a separator (the original size may say anything), or empty, without a
// separator, with the directory attribute. Five members, two of them files: the listing
// shows the two, and they extract as lhasa extracts them.
TEST(Interop, TheAmigaArchiversDirectoryMembersAreNoFiles) {
  struct Member {
    int level;
    std::string path;
    uint8_t attribute;
    std::string data;
    uint32_t original;
  };
  struct Case {
    const char* what;
    std::vector<Member> members;
    bool lhasaAgrees;  // lhasa knows directories only by their separator
  } cases[] = {
      {"a separator ends the path",
       {{0, "Work/", 0x10, "", 0},
        {1, "Work/Docs/", 0x10, "", 1024},
        {1, "Work/Docs/read.me", 0x20, "Read me first.\n", 15},
        {0, "Tools\\", 0x00, "", 512},
        {1, "Tools/run", 0x00, "run it\n", 7}},
       true},
      {"the directory attribute, no separator",
       {{1, "Work", 0x10, "", 0},
        {1, "Work/Docs", 0x10, "", 0},
        {1, "Work/Docs/read.me", 0x20, "Read me first.\n", 15},
        {0, "Tools", 0x10, "", 0},
        {1, "Tools/run", 0x00, "run it\n", 7}},
       false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::vector<uint8_t> bytes;
    for (const Member& m : c.members) {
      auto one = AmigaMember(m.level, m.path, m.attribute, m.data, m.original);
      bytes.insert(bytes.end(), one.begin(), one.end());
    }
    bytes.push_back(0);
    std::string arc = dir / "amiga.lha";
    WriteBytes(arc, bytes);

    auto listing = ParseAsSystem(RunCommand(arc).text);
    ASSERT_EQ(listing.count, 2) << c.what;
    EXPECT_EQ(listing.records[0].name, " READ.ME      ") << c.what;
    EXPECT_EQ(listing.records[1].name, " RUN          ") << c.what;
    fs::create_directory(dir / "ours");
    for (const char* name : {"READ.ME", "RUN"})
      ASSERT_EQ(RunCommand("e " + arc + " " + (dir / "ours") + "/ " + name).rc, 0) << name;
    const std::string& readMe = c.members[2].data;
    EXPECT_EQ(ReadBytes(dir / "ours/read.me"), std::vector<uint8_t>(readMe.begin(), readMe.end()))
        << c.what;

    if (!c.lhasaAgrees || !HaveTool("lhasa")) continue;
    fs::create_directory(dir / "lhasa");
    RunPeer("lhasa xqw=" + (dir / "lhasa") + " " + arc);
    std::vector<std::string> files, dirs;
    for (const auto& e : fs::recursive_directory_iterator(dir / "lhasa")) {
      std::string rel = fs::relative(e.path(), dir / "lhasa").string();
      (e.is_directory() ? dirs : files).push_back(rel);
    }
    std::sort(files.begin(), files.end());
    std::sort(dirs.begin(), dirs.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Tools/run", "Work/Docs/read.me"})) << c.what;
    EXPECT_EQ(dirs, (std::vector<std::string>{"Tools", "Work", "Work/Docs"})) << c.what;
    EXPECT_EQ(ReadBytes(dir / "lhasa/Work/Docs/read.me"), ReadBytes(dir / "ours/read.me"));
    EXPECT_EQ(ReadBytes(dir / "lhasa/Tools/run"), ReadBytes(dir / "ours/run"));
  }
}

}  // namespace
