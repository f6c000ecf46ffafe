// The long-name calls: names of any script made, found and renamed exactly as given, with
// their aliases beside them; bad and taken names refused as the classic calls refuse them.
#include <fstream>
#include <iterator>
#include <map>

#include "DosFixture.h"
#include "platform/dos/DirTable.h"
#include "platform/dos/Dos.h"
#include "platform/dos/Files.h"
#include "platform/win/base/Cp932.h"

namespace {

namespace fs = std::filesystem;
using dos::LongPath;
using dostest::DosFixture;

struct Listed {
  std::string dos, host, longName;
  bool exact;
};

class LongNamesTest : public DosFixture {
 protected:
  void SetUp() override {
    DosFixture::SetUp();
    dos::ForgetDirTables();
  }

  std::vector<Listed> LongFind(LongPath pattern, unsigned attrib = 0x16) {
    std::vector<Listed> out;
    dos::long_find_t f{};
    for (unsigned r = dos::LongFindFirst(pattern, attrib, &f); r == 0; r = dos::LongFindNext(&f))
      out.push_back({f.name, f.hostName, f.longName, f.longNameExact});
    return out;
  }

  // Every way the system makes a name, each from a fresh start; the error it gave.
  unsigned Make(const std::string& how, const std::string& name) {
    LongPath path = LongPath::Utf8(m_pathStore = "C:\\" + name);
    if (how == "create") {
      int h = -1;
      unsigned err = dos::LongCreateNew(path, 0, &h);
      if (err == 0) dos::_dos_close(h);
      return err;
    }
    if (how == "mkdir") return dos::LongMkdir(path);
    MakeFile("source.txt", "data");
    return dos::LongRename("C:\\SOURCE.TXT", path);
  }

  std::string m_pathStore;
};

TEST_F(LongNamesTest, NamesAreMadeExactlyOrRefused) {
  const std::string k255(251, 'n');
  struct Case {
    const char* what;
    std::string name;
    unsigned error;
    bool sjisExact;  // the Shift-JIS long name is the host name itself
  };
  const Case cases[] = {
      {"spaces", "Report for the board.txt", 0, true},
      {"an accent Shift-JIS lacks", "café au lait.txt", 0, false},
      {"Hangul", "한글 문서.txt", 0, false},
      {"an emoji", "party \xF0\x9F\x8E\x89.txt", 0, false},
      {"Japanese", "報告書 第一版.txt", 0, true},
      {"255 bytes", k255 + ".txt", 0, true},
      {"256 bytes", k255 + "n.txt", dos::DOSERR_PATH_NOT_FOUND, true},
      {"a slash", "a/b.txt", dos::DOSERR_PATH_NOT_FOUND, true},
      {"a NUL", std::string("a\0b.txt", 7), dos::DOSERR_PATH_NOT_FOUND, true},
      {"dot", ".", dos::DOSERR_ACCESS_DENIED, true},
      {"dot dot", "..", dos::DOSERR_ACCESS_DENIED, true},
  };
  for (const char* how : {"create", "mkdir", "rename"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(how) + ": " + c.what);
      fs::remove_all(m_c);
      fs::create_directories(m_c);
      dos::ForgetDirTables();
      EXPECT_EQ(Make(how, c.name), c.error);
      if (c.error != 0) {
        std::error_code ec;
        EXPECT_FALSE(c.name != "." && c.name != ".." && fs::exists(m_c / c.name, ec));
        if (std::string(how) == "rename") {
          EXPECT_TRUE(fs::exists(m_c / "source.txt"));
        }
        continue;
      }
      ASSERT_TRUE(fs::exists(m_c / c.name));
      EXPECT_EQ(fs::is_directory(m_c / c.name), std::string(how) == "mkdir");
      auto listed = LongFind("C:\\*.*");
      ASSERT_EQ(listed.size(), 1u);
      EXPECT_EQ(listed[0].host, c.name);
      EXPECT_EQ(listed[0].exact, c.sjisExact);
      // The Shift-JIS long name (or the alias) names the entry again.
      EXPECT_EQ(dos::_dos_access(("C:\\" + listed[0].longName).c_str(), 0), 0u);
    }
  }
}

TEST_F(LongNamesTest, TakenNamesAreRefusedWithTheClassicError) {
  struct Case {
    const char* what;
    const char* name;
  };
  const Case cases[] = {
      {"exactly", "Quarterly Report.txt"},
      {"in another case", "QUARTERLY report.TXT"},
      {"as another entry's alias", "QUARTE~1.TXT"},
      {"a short name in another case", "notes.TXT"},
  };
  MakeFile("Quarterly Report.txt", "report");
  MakeFile("NOTES.TXT", "notes");
  MakeFile("other.txt", "other");
  ASSERT_EQ(Find("C:\\QUARTE~1.TXT", 0).size(), 1u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int h = -1;
    EXPECT_EQ(dos::LongCreateNew(LongPath::Utf8(std::string("C:\\") + c.name), 0, &h),
              dos::DOSERR_FILE_EXISTS);
    EXPECT_EQ(dos::LongMkdir(LongPath::Utf8(std::string("C:\\") + c.name)),
              dos::DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dos::LongRename("C:\\OTHER.TXT", LongPath::Utf8(std::string("C:\\") + c.name)),
              dos::DOSERR_ACCESS_DENIED);
  }
  std::ifstream in(m_c / "Quarterly Report.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "report");
  EXPECT_EQ(fs::file_size(m_c / "other.txt"), 5u);
  EXPECT_EQ(std::distance(fs::directory_iterator(m_c), fs::directory_iterator()), 3);
}

TEST_F(LongNamesTest, RenameToALongNameAndBackKeepsTheFileAndTheOthersAliases) {
  MakeFile("notes.txt", "my notes");
  MakeFile("Long Name Kept.txt", "kept");
  ASSERT_EQ(Find("C:\\*.*", 0), (std::vector<std::string>{"LONGNA~1.TXT", "NOTES.TXT"}));
  const std::string longName = "Long Name — 메모 é.txt";
  ASSERT_EQ(dos::LongRename("C:\\NOTES.TXT", LongPath::Utf8("C:\\" + longName)), 0u);
  EXPECT_FALSE(fs::exists(m_c / "notes.txt"));
  ASSERT_TRUE(fs::exists(m_c / longName));
  // The newcomer takes a number of its own; the other keeps its alias.
  auto listed = LongFind("C:\\*.*");
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].dos, "LONGNA~1.TXT");
  EXPECT_EQ(listed[0].host, "Long Name Kept.txt");
  EXPECT_EQ(listed[1].dos, "LONGNA~2.TXT");
  EXPECT_EQ(listed[1].host, longName);
  // Back, and then in another case of its own name, which is no other entry.
  ASSERT_EQ(dos::LongRename(LongPath::Utf8("C:\\" + longName), "C:\\notes.txt"), 0u);
  ASSERT_EQ(dos::LongRename("C:\\notes.txt", "C:\\Notes.txt"), 0u);
  EXPECT_TRUE(fs::exists(m_c / "Notes.txt"));
  EXPECT_FALSE(fs::exists(m_c / "notes.txt"));
  std::ifstream in(m_c / "Notes.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "my notes");
  EXPECT_EQ(Find("C:\\LONGNA~1.TXT", 0).size(), 1u);
  EXPECT_EQ(*dos::HostPathOf("C:\\LONGNA~1.TXT"), (m_c / "Long Name Kept.txt").string());
}

TEST_F(LongNamesTest, FindListsBothNamesInTheClassicOrder) {
  MakeFile("b.txt");
  MakeFile("Long name two.txt");
  MakeFile("Long name one.txt");
  MakeFile("한글.txt");
  MakeFile("報告.doc");
  MakeDir("Sub folder");
  const std::vector<std::string> classic = Find("C:\\*.*", 0x16);
  auto listed = LongFind("C:\\*.*");
  ASSERT_EQ(listed.size(), classic.size());
  std::map<std::string, std::string> hostOf;
  for (size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].dos, classic[i]);
    hostOf[listed[i].dos] = listed[i].host;
  }
  EXPECT_EQ(hostOf["B.TXT"], "b.txt");
  EXPECT_EQ(hostOf["SUBFOL~1"], "Sub folder");
  const std::string kanji = *win::Utf8ToCp932("報告.DOC", true);
  EXPECT_EQ(hostOf[kanji], "報告.doc");
  for (const Listed& l : listed) EXPECT_EQ(l.exact, l.host != "한글.txt") << l.host;

  struct Case {
    std::string pattern;
    std::vector<std::string> hosts;
  };
  const Case cases[] = {
      {"*.txt", {"b.txt", "Long name two.txt", "Long name one.txt", "한글.txt"}},
      {"long name*", {"Long name two.txt", "Long name one.txt"}},
      {"?글.TXT", {"한글.txt"}},
      {"*folder", {"Sub folder"}},
      {"Long name one.txt", {"Long name one.txt"}},
      {"*.jpeg", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    std::vector<std::string> got;
    for (const Listed& l : LongFind(LongPath::Utf8(m_pathStore = "C:\\" + c.pattern)))
      got.push_back(l.host);
    // In the classic order: by DOS name.
    std::vector<std::string> want;
    for (const Listed& l : listed)
      for (const std::string& h : c.hosts)
        if (l.host == h) want.push_back(h);
    EXPECT_EQ(got, want);
  }
  // Below a subdirectory "." and ".." come first, as in the classic find.
  MakeFile("Sub folder/inner file.txt");
  auto inner = LongFind(LongPath::Utf8("C:\\Sub folder\\*"));
  ASSERT_EQ(inner.size(), 3u);
  EXPECT_EQ(inner[0].host, ".");
  EXPECT_EQ(inner[1].host, "..");
  EXPECT_EQ(inner[2].host, "inner file.txt");
}

TEST_F(LongNamesTest, PathsNameEveryPartByItsLongNameOrItsAlias) {
  ASSERT_EQ(dos::LongMkdir("C:\\My Documents"), 0u);
  ASSERT_EQ(dos::LongMkdir(LongPath::Utf8("C:\\My Documents\\사진 2024")), 0u);
  int h = -1;
  ASSERT_EQ(
      dos::LongCreateNew(LongPath::Utf8("C:\\my documents\\사진 2024\\Trip diary.txt"), 0, &h), 0u);
  unsigned written = 0;
  ASSERT_EQ(dos::_dos_write(h, "diary", 5, &written), 0u);
  dos::_dos_close(h);
  ASSERT_TRUE(fs::exists(m_c / "My Documents" / "사진 2024" / "Trip diary.txt"));

  // The same file by long names, by aliases, and by a mix, from another directory too.
  auto alias = LongFind(LongPath::Utf8("C:\\My Documents\\사진 2024"), 0x10);
  ASSERT_EQ(alias.size(), 1u);
  const std::vector<std::string> paths = {
      "C:\\My Documents\\" + alias[0].dos + "\\Trip diary.txt",
      "C:\\MYDOCU~1\\" + alias[0].dos + "\\TRIPDI~1.TXT",
      "C:\\My Documents\\..\\My Documents\\" + alias[0].dos + "\\trip DIARY.txt",
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    ASSERT_EQ(dos::LongOpen(path.c_str(), dos::OPEN_READ, &h), 0u);
    EXPECT_EQ(ReadAll(h), "diary");
    dos::_dos_close(h);
  }
  EXPECT_EQ(dos::LongOpen(LongPath::Utf8("C:\\My Documents\\사진 2025\\Trip diary.txt"),
                          dos::OPEN_READ, &h),
            dos::DOSERR_PATH_NOT_FOUND);
  EXPECT_EQ(dos::LongOpen("C:\\My Documents\\nothing.txt", dos::OPEN_READ, &h),
            dos::DOSERR_FILE_NOT_FOUND);
  // Create over an existing file by another case of its name truncates that file.
  ASSERT_EQ(dos::LongCreate(LongPath::Utf8(paths[2]), 0, &h), 0u);
  dos::_dos_close(h);
  EXPECT_EQ(fs::file_size(m_c / "My Documents" / "사진 2024" / "Trip diary.txt"), 0u);
  EXPECT_EQ(std::distance(fs::directory_iterator(m_c / "My Documents" / "사진 2024"),
                          fs::directory_iterator()),
            1);
}

}  // namespace
