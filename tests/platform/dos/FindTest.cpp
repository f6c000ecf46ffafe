#include "platform/dos/Find.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "DosFixture.h"
#include "platform/dos/Attributes.h"
#include "platform/dos/FileOps.h"
#include "platform/dos/PathResolve.h"
#include "platform/win/base/Cp932.h"

namespace {

using dostest::DosFixture;
using Names = std::vector<std::string>;

class FindTest : public DosFixture {
 protected:
  void SetUp() override {
    DosFixture::SetUp();
    m_xattrs = dos::HasUserXattrs(m_c.string());
  }
  void SetDosAttrib(const std::filesystem::path& p, const char* value) {
    ASSERT_EQ(setxattr(p.c_str(), "user.DOSATTRIB", value, strlen(value), 0), 0);
  }
  bool m_xattrs = false;
};

TEST_F(FindTest, AttributeMasksFollowTheDosRules) {
  if (!m_xattrs) GTEST_SKIP() << "no user extended attributes on " << m_c;
  MakeFile("plain.txt");
  SetDosAttrib(MakeFile("hidden.txt"), "0x22");
  SetDosAttrib(MakeFile("system.sys"), "0x24");
  MakeDir("sub");
  MakeFile(".dotfile");  // hidden only for want of an attribute: it has one now
  SetDosAttrib(m_c / ".dotfile", "0x20");
  struct Case {
    unsigned mask;
    Names names;
  } cases[] = {
      {0x00, {"DOTFIL~1", "PLAIN.TXT"}},
      {0x02, {"DOTFIL~1", "HIDDEN.TXT", "PLAIN.TXT"}},
      {0x10, {"DOTFIL~1", "PLAIN.TXT", "SUB"}},
      {0x17, {"DOTFIL~1", "HIDDEN.TXT", "PLAIN.TXT", "SUB", "SYSTEM.SYS"}},
      {0x27, {"DOTFIL~1", "HIDDEN.TXT", "PLAIN.TXT", "SYSTEM.SYS"}},
      {0x08, {}},  // the volume label alone
      {0x0A, {"DOTFIL~1", "HIDDEN.TXT", "PLAIN.TXT"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Find("C:\\*.*", c.mask), c.names) << c.mask;
}

TEST_F(FindTest, DotEntriesComeFirstInSubdirectoriesOnly) {
  MakeFile("sub/b.txt");
  MakeFile("sub/a.txt");
  MakeDir("sub/inner");
  EXPECT_EQ(Find("C:\\SUB\\*.*", 0x10), (Names{".", "..", "A.TXT", "B.TXT", "INNER"}));
  EXPECT_EQ(Find("C:\\SUB\\*.*", 0x00), (Names{"A.TXT", "B.TXT"}));
  EXPECT_EQ(Find("C:\\*.*", 0x10), (Names{"SUB"}));
  dos::find_t f{};
  ASSERT_EQ(dos::_dos_findfirst("C:\\SUB\\*.*", 0x10, &f), 0u);
  EXPECT_EQ(f.attrib, dos::A_SUBDIR);
  EXPECT_EQ(f.size, 0u);
}

TEST_F(FindTest, PatternsAndErrors) {
  MakeFile("abc.txt");
  MakeFile("axc.doc");
  MakeFile("readme");
  MakeFile("x.t");
  EXPECT_EQ(Find("C:\\A?C.*", 0), (Names{"ABC.TXT", "AXC.DOC"}));
  EXPECT_EQ(Find("C:\\*", 0), (Names{"README"}));
  EXPECT_EQ(Find("C:\\*.T?", 0), (Names{"X.T"}));
  EXPECT_EQ(Find("c:\\abc.txt", 0), (Names{"ABC.TXT"}));
  dos::find_t f{};
  EXPECT_EQ(dos::_dos_findfirst("C:\\", 0, &f), dos::DOSERR_NO_MORE_FILES);
  EXPECT_EQ(dos::_dos_findfirst("C:\\NONE.*", 0, &f), dos::DOSERR_NO_MORE_FILES);
  EXPECT_EQ(dos::_dos_findfirst("C:\\NODIR\\*.*", 0, &f), dos::DOSERR_PATH_NOT_FOUND);
  EXPECT_EQ(dos::_dos_findfirst("Q:\\*.*", 0, &f), dos::DOSERR_INVALID_DRIVE);
  EXPECT_EQ(dos::_dos_findfirst("C:\\..\\*.*", 0, &f), dos::DOSERR_PATH_NOT_FOUND);
  EXPECT_EQ(dos::_dos_findnext(&f), dos::DOSERR_NO_MORE_FILES);
}

TEST_F(FindTest, RecordCarriesSizeAndTimeInTwoSecondUnits) {
  auto p = MakeFile("data.bin", std::string(1234, 'x'));
  struct tm tm {};
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 20;
  tm.tm_hour = 9;
  tm.tm_min = 41;
  tm.tm_sec = 37;
  tm.tm_isdst = -1;
  time_t t = mktime(&tm);
  struct timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
  dos::find_t f{};
  ASSERT_EQ(dos::_dos_findfirst("C:\\DATA.BIN", 0x27, &f), 0u);
  EXPECT_EQ(f.size, 1234u);
  EXPECT_EQ(f.wr_date, ((2026 - 1980) << 9) | (12 << 5) | 20);
  EXPECT_EQ(f.wr_time, (9 << 11) | (41 << 5) | 18);  // 37 s is unit 18
  EXPECT_EQ(f.attrib & dos::A_ARCH, dos::A_ARCH);
}

// The size field stops at 4 GB - 1 as DOS's does; the full size is there beside it.
TEST_F(FindTest, RecordsCarryTheFullSizeBesideTheDosField) {
  struct Case {
    uint64_t size;
    uint32_t dosField;
  } cases[] = {{0, 0},
               {4294967295ull, 4294967295u},
               {4294967296ull, 4294967295u},
               {5368709120ull, 4294967295u}};
  for (const Case& c : cases) {
    auto p = MakeFile("sparse.bin");
    ASSERT_EQ(truncate(p.c_str(), static_cast<off_t>(c.size)), 0);
    dos::find_t f{};
    ASSERT_EQ(dos::_dos_findfirst("C:\\SPARSE.BIN", 0x27, &f), 0u);
    EXPECT_EQ(f.size, c.dosField) << c.size;
    EXPECT_EQ(f.fullSize, c.size);
  }
  uint64_t bytes = 0;
  dos::diskfree_t df{};
  ASSERT_EQ(dos::GetDiskFreeBytes(3, &bytes), 0u);
  ASSERT_EQ(dos::_dos_getdiskfree(3, &df), 0u);
  EXPECT_GE(bytes, uint64_t{df.avail_clusters} * df.sectors_per_cluster * df.bytes_per_sector);
  EXPECT_EQ(dos::GetDiskFreeBytes(27, &bytes), dos::DOSERR_INVALID_DRIVE);
}

// The directory-only finds give exactly the directories the plain find gives, for every mask:
// FindFirstDirectory the same records, FindSubdirectories the same names without "." and "..".
TEST_F(FindTest, DirectoryOnlyFindsGiveThePlainFindsDirectories) {
  if (!m_xattrs) GTEST_SKIP() << "no user extended attributes on " << m_c;
  MakeFile("sub/file.txt");
  MakeDir("sub/Long inner name");
  MakeDir("sub/plain");
  SetDosAttrib(MakeDir("sub/hid"), "0x2");
  SetDosAttrib(MakeDir("sub/sys"), "0x4");
  MakeFile("sub/dir.txt");
  symlink((m_c / "sub" / "plain").c_str(), (m_c / "sub" / "link").c_str());
  for (unsigned mask : {0x00u, 0x10u, 0x12u, 0x14u, 0x16u, 0x17u, 0x37u}) {
    for (const char* pattern : {"C:\\SUB\\*.*", "C:\\SUB\\?I*.*", "C:\\SUB\\PLAIN"}) {
      // Name, attribute and date of each record.
      auto describe = [](const dos::find_t& f) {
        return std::string(f.name) + " " + std::to_string(f.attrib) + " " +
               std::to_string(f.wr_date);
      };
      Names plain, records, names;
      dos::find_t f{};
      for (unsigned r = dos::_dos_findfirst(pattern, mask, &f); r == 0; r = dos::_dos_findnext(&f))
        if (f.attrib & dos::A_SUBDIR) plain.push_back(describe(f));
      for (unsigned r = dos::FindFirstDirectory(pattern, mask, &f); r == 0;
           r = dos::_dos_findnext(&f))
        records.push_back(describe(f));
      std::vector<dos::FoundDirectory> found;
      unsigned rc = dos::FindSubdirectories(pattern, mask, &found);
      for (const auto& d : found) names.push_back(d.name);
      EXPECT_EQ(records, plain) << pattern << " " << mask;
      Names withoutDots;
      for (const auto& n : plain)
        if (n[0] != '.') withoutDots.push_back(n.substr(0, n.find(' ')));
      EXPECT_EQ(names, withoutDots) << pattern << " " << mask;
      EXPECT_EQ(rc, withoutDots.empty() ? dos::DOSERR_NO_MORE_FILES : 0u);
    }
  }
  // Below a directory found before, as below its DOS path.
  std::vector<dos::FoundDirectory> top, inner;
  ASSERT_EQ(dos::FindSubdirectories("C:\\*.*", 0x16, &top), 0u);
  ASSERT_EQ(top.size(), 1u);
  ASSERT_EQ(dos::FindSubdirectories(top[0], "*.*", 0x16, &inner), 0u);
  Names innerNames;
  for (const auto& d : inner) innerNames.push_back(d.name);
  EXPECT_EQ(innerNames, (Names{"HID", "LONGIN~1", "PLAIN", "SYS"}));
  EXPECT_EQ(dos::FindSubdirectories("C:\\NOWHERE\\*.*", 0x16, &inner), dos::DOSERR_PATH_NOT_FOUND);
}

TEST_F(FindTest, AliasesResolveToTheirOwnEntryOnly) {
  MakeFile("Long Name One.txt", "one");
  MakeFile("Long Name Two.txt", "two");
  MakeFile("readme.txt", "lower");
  MakeFile("日本語文書.txt", "jp");
  EXPECT_EQ(Find("C:\\*.*", 0),
            (Names{"LONGNA~1.TXT", "LONGNA~2.TXT", "README.TXT", win::ToCp932("日本語~1.TXT")}));
  struct Case {
    std::string dos;
    const char* host;
  } cases[] = {{"C:\\LONGNA~1.TXT", "Long Name One.txt"},
               {"C:\\longna~2.txt", "Long Name Two.txt"},
               {"C:\\README.TXT", "readme.txt"},
               {"C:\\" + win::ToCp932("日本語~1.TXT"), "日本語文書.txt"},
               {"C:\\" + win::ToCp932("Long Name One.txt"), "Long Name One.txt"}};
  for (const auto& c : cases) {
    dos::Resolved r;
    ASSERT_EQ(dos::Resolve(c.dos.c_str(), &r), 0u);
    ASSERT_NE(r.entry, nullptr) << c.dos;
    EXPECT_EQ(r.entry->host(), c.host);
  }
  dos::Resolved r;
  ASSERT_EQ(dos::Resolve("C:\\LONGNA~3.TXT", &r), 0u);
  EXPECT_EQ(r.entry, nullptr);
  EXPECT_EQ(dos::DosPathOf((m_c / "Long Name Two.txt").string()), "C:\\LONGNA~2.TXT");
}

// A long name given whole finds its own entry, as a path names it, and never the 8.3 name
// it would be cut to.
TEST_F(FindTest, ALongNameGivenWholeFindsThatEntryAlone) {
  MakeFile("LONGFILE.TXT");
  MakeFile("LongFileNameA.txt");
  const struct {
    const char* pattern;
    Names found;
  } cases[] = {
      {"C:\\LongFileNameA.txt", {"LONGFI~1.TXT"}},
      {"C:\\LongFileNameZ.txt", {}},
      {"C:\\LONGFILE.TXT", {"LONGFILE.TXT"}},
      {"C:\\LONGFILE*.*", {"LONGFILE.TXT"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Find(c.pattern, 0), c.found) << c.pattern;
}

TEST_F(FindTest, SpecialFilesAndLinksAreListedButNeverWalked) {
  ASSERT_EQ(mkfifo((m_c / "pipe").c_str(), 0600), 0);
  MakeDir("real/deep");
  std::filesystem::create_directory_symlink(m_c / "real", m_c / "dirlink");
  std::filesystem::create_symlink("loop", m_c / "loop");
  std::filesystem::create_directory_symlink("/", m_c / "escape");
  EXPECT_EQ(Find("C:\\*.*", 0x10), (Names{"DIRLINK", "ESCAPE", "LOOP", "PIPE", "REAL"}));
  dos::find_t f{};
  ASSERT_EQ(dos::_dos_findfirst("C:\\DIRLINK", 0x17, &f), 0u);
  EXPECT_EQ(f.attrib & dos::A_SUBDIR, 0u);  // a plain file to DOS
  EXPECT_EQ(dos::_dos_findfirst("C:\\DIRLINK\\*.*", 0x17, &f), dos::DOSERR_PATH_NOT_FOUND);
  EXPECT_EQ(dos::_dos_findfirst("C:\\ESCAPE\\*.*", 0x17, &f), dos::DOSERR_PATH_NOT_FOUND);
  EXPECT_EQ(dos::_dos_findfirst("C:\\REAL\\*.*", 0x10, &f), 0u);
}

TEST_F(FindTest, RepeatedScansSeeChangesToTheDirectory) {
  MakeFile("a.txt");
  EXPECT_EQ(Find("C:\\*.*", 0), (Names{"A.TXT"}));
  MakeFile("b.txt");
  EXPECT_EQ(Find("C:\\*.*", 0), (Names{"A.TXT", "B.TXT"}));
  std::filesystem::remove(m_c / "a.txt");
  EXPECT_EQ(Find("C:\\*.*", 0), (Names{"B.TXT"}));
  // A search that began before a change goes on over what it saw, skipping vanished ones.
  MakeFile("c.txt");
  dos::find_t f{};
  ASSERT_EQ(dos::_dos_findfirst("C:\\*.*", 0, &f), 0u);
  EXPECT_STREQ(f.name, "B.TXT");
  std::filesystem::remove(m_c / "c.txt");
  EXPECT_EQ(dos::_dos_findnext(&f), dos::DOSERR_NO_MORE_FILES);
}

}  // namespace

TEST_F(FindTest, AWaitingSearchOutlivesAWalkOfThousandsOfOthers) {
  MakeFile("a.txt");
  MakeFile("b.txt");
  MakeFile("sub/c.txt");
  dos::find_t outer{};
  ASSERT_EQ(dos::_dos_findfirst("C:\\*.TXT", 0, &outer), 0u);
  EXPECT_STREQ(outer.name, "A.TXT");
  // A depth-first walk runs each inner search to its end, and existence checks abandon
  // theirs after one answer: neither may cost the waiting search its place.
  for (int i = 0; i < 10000; ++i) {
    dos::find_t inner{};
    if (i % 2) {
      ASSERT_EQ(dos::_dos_findfirst("C:\\SUB\\*.*", 0, &inner), 0u);
      while (dos::_dos_findnext(&inner) == 0) {
      }
    } else {
      ASSERT_EQ(dos::_dos_findfirst("C:\\SUB\\C.TXT", 0, &inner), 0u);
    }
  }
  ASSERT_EQ(dos::_dos_findnext(&outer), 0u);
  EXPECT_STREQ(outer.name, "B.TXT");
  EXPECT_EQ(dos::_dos_findnext(&outer), 18u);
  EXPECT_EQ(dos::_dos_findnext(&outer), 18u);  // and stays finished
}
