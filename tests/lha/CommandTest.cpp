// LhaCommand's command lines on host files: the listing layout the system parses, and the
// extract, delete and add commands with the names the listing shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "modules/lha/HostFiles.h"
#include "tests/lha/CommandTestUtil.h"
#include "tests/lha/HostTestUtil.h"

namespace {

using namespace lhatest;

TEST(Listing, ColumnsSitWhereTheSystemReadsThem) {
  TempDir dir;
  WriteBytes(dir / "text.txt", TextData(5350, 1));
  WriteBytes(dir / "empty.dat", {});
  std::string arc = dir / "t.lzh";
  ASSERT_EQ(RunCommand("a " + arc + " " + (dir / "text.txt")).rc, 0);
  ASSERT_EQ(RunCommand("a " + arc + " " + (dir / "empty.dat")).rc, 0);
  // A fixed time stamp so that the date and time columns are known.
  auto out = RunCommand(Fixture("lh5-l1.lzh"));
  ASSERT_EQ(out.rc, 0) << out.text;
  const std::string& t = out.text;

  size_t name = t.find("Name");
  ASSERT_EQ(name, 1u);
  size_t first = name + 151;
  EXPECT_EQ(t.substr(first - 2, 2), "\r\n");
  for (size_t line = first; line + 76 <= t.size(); line += 76)
    EXPECT_EQ(t.substr(line + 74, 2), "\r\n");

  auto l = ParseAsSystem(t);
  ASSERT_EQ(l.count, 5);  // the two directories are not listed
  ASSERT_EQ(l.records.size(), 5u);
  const auto& r = l.records[0];
  EXPECT_EQ(r.name, " TEXT.TXT     ");
  EXPECT_EQ(r.unpacked, "    5350");
  EXPECT_EQ(r.packed, "    1037");
  EXPECT_EQ(r.ratio, " 19.4%");
  EXPECT_EQ(r.date.substr(2, 1), "-");
  EXPECT_EQ(r.time.substr(2, 1), ":");
  EXPECT_EQ(l.records[1].name, " EMPTY.DAT    ");
  EXPECT_EQ(l.records[1].ratio, "******");
  EXPECT_EQ(l.records[3].name, " README.TXT   ");
  EXPECT_EQ(l.records[4].name, " DEEP.TXT     ");
  // The line after the last member is no member line.
  EXPECT_EQ(t.substr(first + 5 * 76, 1), "-");

  auto ours = ParseAsSystem(RunCommand(arc).text);
  ASSERT_EQ(ours.count, 2);
  EXPECT_EQ(ours.records[1].unpacked, "       0");
}

// The system's buffer holds 6960 bytes; what does not fit is cut from the end in whole
// lines, and the total still gives the true count.
TEST(Listing, ManyMembersKeepHeadingTotalAndWholeLines) {
  TempDir dir;
  for (int n : {100, 101}) {
    std::string arc = dir / ("m" + std::to_string(n) + ".lzh");
    std::vector<CraftedMember> members;
    for (int i = 0; i < n; ++i) members.push_back(Stored("F" + std::to_string(i) + ".TXT", {'x'}));
    WriteBytes(arc, CraftArchive(members));
    for (size_t size : {size_t{6960}, size_t{0xFFFF}}) {
      auto out = RunCommand(arc, size);
      ASSERT_EQ(out.rc, 0) << out.text;
      auto l = ParseAsSystem(out.text);
      EXPECT_EQ(l.count, n) << size;
      size_t lines = (out.text.size() - 4 * 76) / 76;
      EXPECT_EQ((out.text.size()) % 76, 0u);
      EXPECT_EQ(lines, size == 6960 ? 87u : static_cast<size_t>(n)) << size;
      // The system reads up to 100 lines; the member lines come first, whole.
      ASSERT_GE(l.records.size(), std::min<size_t>(lines, 100));
      for (size_t i = 0; i < std::min<size_t>(lines, 100); ++i) {
        std::string name = "F" + std::to_string(i) + ".TXT";
        EXPECT_EQ(l.records[i].name, " " + name + std::string(13 - name.size(), ' '));
      }
    }
  }
}

TEST(Listing, BufferTooSmallFailsInsideTheBuffer) {
  auto out = RunCommand(Fixture("lh5-l2.lzh"), 200);
  EXPECT_NE(out.rc, 0);
  EXPECT_FALSE(out.text.empty());
  EXPECT_NE(RunCommand(Fixture("lh5-l2.lzh"), 1).rc, 0);
}

TEST(Commands, AddExtractReplaceDeleteRoundTrip) {
  TempDir dir;
  std::filesystem::create_directory(dir / "out");
  auto text = TextData(30000, 2);
  auto random = RandomData(5000, 3);
  WriteBytes(dir / "notes.txt", text);
  WriteBytes(dir / "noise.bin", random);
  std::string arc = dir / "new.lzh";

  // The first add makes the archive.
  ASSERT_FALSE(Exists(arc));
  ASSERT_EQ(RunCommand("a " + arc + " " + (dir / "notes.txt"), 165).rc, 0);
  ASSERT_EQ(RunCommand("a " + arc + " " + (dir / "noise.bin"), 165).rc, 0);
  auto l = ParseAsSystem(RunCommand(arc).text);
  ASSERT_EQ(l.count, 2);
  EXPECT_EQ(l.records[0].name, " NOTES.TXT    ");
  EXPECT_EQ(l.records[1].name, " NOISE.BIN    ");
  EXPECT_EQ(l.records[1].packed, l.records[1].unpacked);  // random data is stored

  // The name comes from the listing's column, blanks and all.
  auto e = RunCommand("e " + arc + " " + (dir / "out/") + " " + l.records[0].name, 190);
  ASSERT_EQ(e.rc, 0) << e.text;
  EXPECT_TRUE(ReadBytes(dir / "out/notes.txt") == text);
  ASSERT_EQ(RunCommand("e " + arc + " " + (dir / "out/") + " noise.bin", 190).rc, 0);
  EXPECT_TRUE(ReadBytes(dir / "out/noise.bin") == random);

  // A member of the same name is replaced in place.
  auto changed = TextData(1000, 4);
  WriteBytes(dir / "notes.txt", changed);
  ASSERT_EQ(RunCommand("a " + arc + " " + (dir / "notes.txt"), 165).rc, 0);
  l = ParseAsSystem(RunCommand(arc).text);
  ASSERT_EQ(l.count, 2);
  EXPECT_EQ(l.records[0].unpacked, "    1000");
  ASSERT_EQ(RunCommand("e " + arc + " " + (dir / "out/") + " NOTES.TXT", 190).rc, 0);
  EXPECT_TRUE(ReadBytes(dir / "out/notes.txt") == changed);

  ASSERT_EQ(RunCommand("d " + arc + "  NOTES.TXT  ", 110).rc, 0);
  l = ParseAsSystem(RunCommand(arc).text);
  ASSERT_EQ(l.count, 1);
  EXPECT_EQ(l.records[0].name, " NOISE.BIN    ");
  // Deleting the last member removes the archive.
  ASSERT_EQ(RunCommand("d " + arc + " NOISE.BIN", 110).rc, 0);
  EXPECT_FALSE(Exists(arc));
}

TEST(Commands, NamesThatAreNoDosNamesAreListedShortAndAccepted) {
  TempDir dir;
  std::string arc = dir / "n.lzh";
  WriteBytes(arc, CraftArchive({Stored("A very long file name.text", {'1'}),
                                Stored("docs/readme.txt", {'2'}), Stored("other/README.TXT", {'3'}),
                                Stored("x.tar.gz", {'4'}), Stored("AVERYL~1.TEX", {'5'})}));
  auto l = ParseAsSystem(RunCommand(arc).text);
  ASSERT_EQ(l.count, 5);
  // An alias never takes a name another member shows as itself.
  EXPECT_EQ(l.records[0].name, " AVERYL~2.TEX ");
  EXPECT_EQ(l.records[1].name, " README.TXT   ");
  EXPECT_EQ(l.records[2].name, " README~1.TXT ");
  EXPECT_EQ(l.records[3].name, " XTAR~1.GZ    ");
  EXPECT_EQ(l.records[4].name, " AVERYL~1.TEX ");

  std::string out = dir / "o/";
  std::filesystem::create_directory(out);
  struct Case {
    std::string listed;
    std::string hostName;
    std::string data;
  };
  const Case cases[] = {{"AVERYL~2.TEX", "A very long file name.text", "1"},
                        {"README.TXT", "readme.txt", "2"},
                        {"README~1.TXT", "readme.txt", "3"},
                        {"XTAR~1.GZ", "x.tar.gz", "4"},
                        {"averyl~1.tex", "averyl~1.tex", "5"}};
  for (const auto& c : cases) {
    auto e = RunCommand("e " + arc + " " + out + " " + c.listed, 190);
    ASSERT_EQ(e.rc, 0) << c.listed << ": " << e.text;
    auto got = ReadBytes(out + c.hostName);
    EXPECT_EQ(std::string(got.begin(), got.end()), c.data) << c.listed;
  }
}

TEST(Commands, FailuresReturnNonZeroWithAText) {
  TempDir dir;
  WriteText(dir / "plain.txt", "this is not an archive at all, just some words\n");
  std::string arc = Fixture("lh5-l2.lzh");
  const std::string cases[] = {
      dir / "plain.txt",                                       // not an archive
      dir / "missing.lzh",                                     // no such file
      "e " + arc + " " + dir.path() + "/ NOSUCH.TXT",          // member not found
      "e " + arc + " " + (dir / "nodir/") + " TEXT.TXT",       // no target directory
      "d " + arc + " NOSUCH.TXT",                              // member not found
      "a " + (dir / "x.lzh") + " " + (dir / "missing.txt"),    // nothing to add
      "a " + (dir / "plain.txt") + " " + (dir / "plain.txt"),  // adding to a non-archive
      "",
  };
  for (const auto& c : cases) {
    auto out = RunCommand(c);
    EXPECT_NE(out.rc, 0) << c;
    EXPECT_FALSE(out.text.empty()) << c;
  }
  EXPECT_FALSE(Exists(dir / "x.lzh"));
  auto plain = ReadBytes(dir / "plain.txt");
  EXPECT_EQ(std::string(plain.begin(), plain.end()),
            "this is not an archive at all, just some words\n");
}

// A header of a level no archiver defines: the members before it are listed and the note
// names what stopped the reading; test and extract say the same of what they could not
// reach, and of a member whose method is unknown.
TEST(Commands, UnreadableMembersAreNamed) {
  TempDir dir;
  CraftedMember unknown = Stored("NEW.DAT", TextData(400, 2));
  unknown.method = "-lh9-";
  unknown.packed = RandomData(100, 3);
  auto bytes =
      CraftArchive({Stored("ONE.TXT", TextData(100, 1)), unknown, Stored("TWO.TXT", {'x'})});
  size_t third = (2 + bytes[0] + 100) + (2 + bytes[2 + bytes[0] + 100] + 100);
  bytes[third + 20] = 7;
  std::string arc = dir / "u.lzh";
  WriteBytes(arc, bytes);

  auto l = RunCommand(arc);
  EXPECT_EQ(l.rc, 0);
  EXPECT_EQ(ParseAsSystem(l.text).count, 2);
  EXPECT_NE(l.text.find(" *** header level 7 at byte " + std::to_string(third) +
                        " not supported; later members not read"),
            std::string::npos)
      << l.text;
  auto t = RunCommand("t " + arc);
  EXPECT_NE(t.rc, 0);
  EXPECT_EQ(
      t.text,
      "LHA: 1 of 2 members good; NEW.DAT: method -lh9- not supported; header level 7 at byte " +
          std::to_string(third) + " not supported; later members not read");
  auto e = RunCommand("e " + arc + " " + dir.path() + "/ NEW.DAT");
  EXPECT_NE(e.rc, 0);
  EXPECT_EQ(e.text, "LHA: NEW.DAT: method -lh9- not supported");
  EXPECT_EQ(RunCommand("e " + arc + " " + dir.path() + "/ ONE.TXT").rc, 0);
  // Bytes of the method that are no text are not passed on as they are.
  size_t second = 2 + bytes[0] + 100;
  bytes[second + 1] = static_cast<uint8_t>(bytes[second + 1] - '9' + 1);  // header checksum
  bytes[second + 5] = 1;
  WriteBytes(arc, bytes);
  EXPECT_EQ(RunCommand("e " + arc + " " + dir.path() + "/ NEW.DAT").text,
            "LHA: NEW.DAT: method -lh?- not supported");
}

// A self-extracting archive lists and extracts; changes, which would lose the program, are
// refused and leave the file as it was.
TEST(Commands, SelfExtractingArchivesAreReadNotChanged) {
  TempDir dir;
  auto bytes = RandomData(5000, 4);
  bytes[0] = 'M';
  bytes[1] = 'Z';
  auto members = CraftArchive({Stored("ONE.TXT", TextData(300, 5)), Stored("TWO.TXT", {'y'})});
  bytes.insert(bytes.end(), members.begin(), members.end());
  std::string arc = dir / "sfx.exe";
  WriteBytes(arc, bytes);
  WriteBytes(dir / "new.txt", {'n'});

  EXPECT_EQ(ParseAsSystem(RunCommand(arc).text).count, 2);
  ASSERT_EQ(RunCommand("e " + arc + " " + dir.path() + "/ ONE.TXT").rc, 0);
  EXPECT_TRUE(ReadBytes(dir / "one.txt") == TextData(300, 5));
  for (std::string line :
       {"d " + arc + " ONE.TXT", "d " + arc + " TWO.TXT", "a " + arc + " " + (dir / "new.txt")}) {
    auto r = RunCommand(line);
    EXPECT_NE(r.rc, 0) << line;
    EXPECT_EQ(r.text, "LHA: archive after 5000 bytes of a program, not changed") << line;
  }
  EXPECT_TRUE(ReadBytes(arc) == bytes);
}

}  // namespace

namespace {

// What an added file packs to is kept in memory while small and in an unnamed file beside
// the archive once large; either way it reads back whole, and a failing disk is reported.
TEST(PackedStore, SpillsToAnUnnamedFileAndReadsBackWhole) {
  using lhatest::RandomData;
  using lhatest::TempDir;
  TempDir dir;
  auto data = RandomData(5000, 31);
  for (size_t inMemory : {size_t{100000}, size_t{1000}}) {
    lha::PackedStore store(dir.path(), inMemory);
    for (size_t at = 0; at < data.size(); at += 600)
      ASSERT_TRUE(store.Write(data.data() + at, std::min<size_t>(600, data.size() - at)));
    ASSERT_EQ(store.size(), data.size());
    std::vector<uint8_t> back;
    EXPECT_EQ(store.CopyTo([&](const uint8_t* p, size_t n) {
      back.insert(back.end(), p, p + n);
      return true;
    }),
              lha::Status::Ok);
    EXPECT_TRUE(back == data) << inMemory;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing named is left behind";
  }

  lha::PackedStore nowhere(dir / "missing", 1000);
  EXPECT_TRUE(nowhere.Write(data.data(), 1000));
  EXPECT_FALSE(nowhere.Write(data.data(), 1));
  EXPECT_EQ(nowhere.status(), lha::Status::IoError);
  EXPECT_EQ(nowhere.CopyTo([](const uint8_t*, size_t) { return true; }), lha::Status::IoError);
}

}  // namespace
