// What the directory caches must never change: records of "." and "..", parents renamed or
// removed under a cached path, attribute bits changed by others, aliases after re-reads.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>

#include "DosFixture.h"
#include "platform/dos/Attributes.h"
#include "platform/dos/FileOps.h"
#include "platform/dos/Files.h"
#include "platform/dos/Find.h"
#include "platform/dos/LongNames.h"
#include "platform/dos/PathResolve.h"

namespace {

namespace fs = std::filesystem;
using dostest::DosFixture;
using Names = std::vector<std::string>;

class DirCacheTest : public DosFixture {
 protected:
  static void SetTime(const fs::path& p, int year, int month, int day) {
    struct tm tm {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    time_t t = mktime(&tm);
    struct timespec times[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
  }
  static uint16_t Date(int year, int month, int day) {
    return static_cast<uint16_t>(((year - 1980) << 9) | (month << 5) | day);
  }
  // Bits read this soon after a change are not kept; let them age so the cache is used.
  static void LetChangesAge() { std::this_thread::sleep_for(std::chrono::milliseconds(60)); }
};

TEST_F(DirCacheTest, DotEntriesCarryTheTimesOfTheDirectoryAndItsParent) {
  MakeFile("sub/inner/file.txt");
  SetTime(m_c / "sub" / "inner", 2001, 2, 3);
  SetTime(m_c / "sub", 2004, 5, 6);
  dos::find_t f{};
  ASSERT_EQ(dos::_dos_findfirst("C:\\SUB\\INNER\\*.*", 0x10, &f), 0u);
  EXPECT_STREQ(f.name, ".");
  EXPECT_EQ(f.wr_date, Date(2001, 2, 3));
  ASSERT_EQ(dos::_dos_findnext(&f), 0u);
  EXPECT_STREQ(f.name, "..");
  EXPECT_EQ(f.wr_date, Date(2004, 5, 6));

  // The parent's new time shows at once, though its table was read before.
  SetTime(m_c / "sub", 2010, 7, 8);
  ASSERT_EQ(dos::_dos_findfirst("C:\\SUB\\INNER\\*.*", 0x10, &f), 0u);
  ASSERT_EQ(dos::_dos_findnext(&f), 0u);
  EXPECT_EQ(f.wr_date, Date(2010, 7, 8));
}

TEST_F(DirCacheTest, ACachedParentIsCheckedAgainAfterARenameOrRemoval) {
  MakeFile("a/b/c/x.txt");
  LetChangesAge();
  EXPECT_EQ(Find("C:\\A\\B\\C\\*.*", 0), (Names{"X.TXT"}));

  fs::rename(m_c / "a" / "b", m_c / "a" / "q");
  dos::find_t f{};
  EXPECT_EQ(dos::_dos_findfirst("C:\\A\\B\\C\\*.*", 0, &f), 3u);
  EXPECT_EQ(Find("C:\\A\\Q\\C\\*.*", 0), (Names{"X.TXT"}));

  // A new directory under the old name is read as itself.
  MakeFile("a/b/c/y.txt");
  EXPECT_EQ(Find("C:\\A\\B\\C\\*.*", 0), (Names{"Y.TXT"}));

  fs::remove_all(m_c / "a" / "q");
  EXPECT_EQ(dos::_dos_findfirst("C:\\A\\Q\\C\\*.*", 0, &f), 3u);
  EXPECT_FALSE(dos::HostPathOf("C:\\A\\Q\\C"));
}

// A path resolved once is not walked again while its directory is the same: whatever the
// host changed on the way must still show at once.
TEST_F(DirCacheTest, AResolvedPathShowsWhatTheHostChangedOnItsWay) {
  struct Case {
    const char* change;
    std::function<void(const fs::path& top)> apply;
    unsigned error;  // of the search on the old path
    Names names;     // it finds when it does not fail
  };
  const std::vector<Case> cases = {
      {"the directory made anew",
       [](const fs::path& top) {
         fs::remove_all(top / "Long Directory" / "leaf");
         fs::create_directories(top / "Long Directory" / "leaf");
         std::ofstream(top / "Long Directory" / "leaf" / "y.txt");
       },
       0,
       {"Y.TXT"}},
      {"a long-named directory on the way moved, its name made anew",
       [](const fs::path& top) {
         fs::rename(top / "Long Directory", top / "moved");
         fs::create_directories(top / "Long Directory" / "leaf");
         std::ofstream(top / "Long Directory" / "leaf" / "z.txt");
       },
       0,
       {"Z.TXT"}},
      {"a directory on the way replaced by a link to it",
       [](const fs::path& top) {
         fs::rename(top, top.parent_path() / "real");
         fs::create_directory_symlink("real", top);
       },
       3,
       {}},
      {"the directory replaced by a file",
       [](const fs::path& top) {
         fs::remove_all(top / "Long Directory" / "leaf");
         std::ofstream(top / "Long Directory" / "leaf");
       },
       3,
       {}},
  };
  for (const Case& c : cases) {
    fs::remove_all(m_c);
    fs::create_directories(m_c);
    dos::_dos_diskreset();
    MakeFile("top/Long Directory/leaf/x.txt");
    const char* path = "C:\\TOP\\LONGDI~1\\LEAF\\*.*";
    ASSERT_EQ(Find(path, 0), (Names{"X.TXT"})) << c.change;
    ASSERT_EQ(Find(path, 0), (Names{"X.TXT"})) << c.change;  // now from what was kept
    c.apply(m_c / "top");
    dos::find_t f{};
    EXPECT_EQ(dos::_dos_findfirst(path, 0, &f), c.error) << c.change;
    if (c.error == 0) {
      EXPECT_EQ(Find(path, 0), c.names) << c.change;
    }
  }
}

// Long names made one after another are patched into the table with fresh aliases: a read
// of the directory gives each the alias it was shown under.
TEST_F(DirCacheTest, LongNamesOfOursKeepTheirAliasesWhenTheDirectoryIsReadAgain) {
  MakeFile("dir/Long Name Old.txt");
  MakeFile("dir/plain.txt");
  LetChangesAge();
  ASSERT_EQ(Find("C:\\DIR\\*.*", 0), (Names{"LONGNA~1.TXT", "PLAIN.TXT"}));
  for (const char* name : {"Long Name Zed.txt", "Long Name Bee.txt", "Long Name Ant.txt"}) {
    int h = -1;
    ASSERT_EQ(dos::LongCreateNew(dos::LongPath::Utf8(std::string("C:\\DIR\\") + name), 0, &h), 0u)
        << name;
    dos::_dos_close(h);
  }
  const Names shown = Find("C:\\DIR\\*.*", 0);
  EXPECT_EQ(shown,
            (Names{"LONGNA~1.TXT", "LONGNA~2.TXT", "LONGNA~3.TXT", "LONGNA~4.TXT", "PLAIN.TXT"}));
  dos::Resolved r;
  ASSERT_EQ(dos::Resolve("C:\\DIR\\LONGNA~2.TXT", &r), 0u);
  ASSERT_NE(r.entry, nullptr);
  EXPECT_EQ(r.entry->host(), "Long Name Zed.txt") << "the first made, the first fresh number";
  dos::_dos_diskreset();
  EXPECT_EQ(Find("C:\\DIR\\*.*", 0), shown);
  ASSERT_EQ(dos::Resolve("C:\\DIR\\LONGNA~2.TXT", &r), 0u);
  ASSERT_NE(r.entry, nullptr);
  EXPECT_EQ(r.entry->host(), "Long Name Zed.txt");
}

// A change watch tells of a change that kept the directory's time (an archiver restoring it).
TEST_F(DirCacheTest, AHostChangeTheWatchReportsShowsAtOnce) {
  MakeFile("sub/Long Name One.txt");
  LetChangesAge();
  EXPECT_EQ(Find("C:\\SUB\\*.*", 0), (Names{"LONGNA~1.TXT"}));
  struct stat before {};
  ASSERT_EQ(stat((m_c / "sub").c_str(), &before), 0);
  fs::rename(m_c / "sub" / "Long Name One.txt", m_c / "sub" / "Long Name Two.txt");
  struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, (m_c / "sub").c_str(), times, 0), 0);
  EXPECT_EQ(Find("C:\\SUB\\*.*", 0), Names{}) << "untold, the new name is not read yet";

  dos::NoteHostChange((m_c / "sub").string());
  EXPECT_EQ(Find("C:\\SUB\\*.*", 0), (Names{"LONGNA~2.TXT"}));
  EXPECT_EQ(Find("C:\\SUB\\LONGNA~1.TXT", 0), Names{}) << "the alias of the name that went";
}

TEST_F(DirCacheTest, AttributeBitsChangedByOthersShowAfterADiskReset) {
  if (!dos::HasUserXattrs(m_c.string())) GTEST_SKIP() << "no user extended attributes";
  auto set = [](const fs::path& p, const char* v) {
    ASSERT_EQ(setxattr(p.c_str(), "user.DOSATTRIB", v, strlen(v), 0), 0);
  };
  set(MakeFile("h.txt"), "0x22");
  set(MakeFile("other.txt"), "0x24");
  LetChangesAge();
  EXPECT_EQ(Find("C:\\*.*", 0x06), (Names{"H.TXT", "OTHER.TXT"}));
  EXPECT_EQ(Find("C:\\*.*", 0x00), Names{});

  set(m_c / "h.txt", "0x20");  // another program's change, same inode
  dos::_dos_diskreset();
  EXPECT_EQ(Find("C:\\*.*", 0x00), (Names{"H.TXT"}));

  LetChangesAge();
  EXPECT_EQ(Find("C:\\*.*", 0x00), (Names{"H.TXT"}));
  fs::rename(m_c / "other.txt", m_c / "h.txt");  // another inode under the same name
  dos::_dos_diskreset();
  EXPECT_EQ(Find("C:\\*.*", 0x00), Names{});
  EXPECT_EQ(Find("C:\\*.*", 0x04), (Names{"H.TXT"}));
}

TEST_F(DirCacheTest, AnAliasReachesItsEntryAfterManyOtherDirectoriesAndARead) {
  MakeFile("Long Name One.txt", "one");
  EXPECT_EQ(Find("C:\\*.*", 0), (Names{"LONGNA~1.TXT"}));
  char name[16];
  for (int i = 0; i < 300; ++i) {
    std::snprintf(name, sizeof name, "d%03d/x", i);
    MakeFile(name);
    std::snprintf(name, sizeof name, "C:\\D%03d\\*.*", i);
    EXPECT_EQ(Find(name, 0), (Names{"X"}));
  }
  // A long name sorting first would now take ~1; the name shown still means its entry.
  MakeFile("Long Name Aaa.txt", "aaa");
  dos::_dos_diskreset();
  auto host = dos::HostPathOf("C:\\LONGNA~1.TXT");
  ASSERT_TRUE(host);
  EXPECT_EQ(fs::path(*host).filename(), "Long Name One.txt");
}

// An open directory keeps its file system from being unmounted (media could not be ejected).
TEST_F(DirCacheTest, NoDirectoryStaysOpenAfterASearchEndsOrADiskReset) {
  auto openDescriptors = [] {
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
      while (readdir(d)) ++n;
      closedir(d);
    }
    return n;
  };
  char name[16];
  for (int i = 0; i < 40; ++i) {
    std::snprintf(name, sizeof name, "big/f%02d", i);
    MakeFile(name);
  }
  int before = openDescriptors();
  EXPECT_EQ(Find("C:\\BIG\\*.*", 0).size(), 40u);
  EXPECT_EQ(openDescriptors(), before);
  dos::find_t f{};
  ASSERT_EQ(dos::_dos_findfirst("C:\\BIG\\*.*", 0, &f), 0u);  // left unfinished
  dos::_dos_diskreset();
  EXPECT_EQ(openDescriptors(), before);
  EXPECT_EQ(dos::_dos_findnext(&f), 0u);  // it goes on without the handle
}

TEST_F(DirCacheTest, ADiskResetSeesChangesThatKeptTheDirectoryTime) {
  MakeFile("Long Name One.txt");
  MakeFile("x");
  LetChangesAge();
  EXPECT_EQ(Find("C:\\*.*", 0x10), (Names{"LONGNA~1.TXT", "X"}));
  struct stat before {};
  ASSERT_EQ(stat(m_c.c_str(), &before), 0);

  // An archiver restoring times: the directory's time says nothing changed.
  fs::rename(m_c / "Long Name One.txt", m_c / "Long Name Two.txt");
  fs::remove(m_c / "x");
  MakeDir("x");
  struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, m_c.c_str(), times, 0), 0);
  dos::_dos_diskreset();

  dos::find_t f{};
  ASSERT_EQ(dos::_dos_findfirst("C:\\X", 0x10, &f), 0u);
  EXPECT_EQ(f.attrib & 0x10, 0x10);
  // The alias named the entry that went: it fails, and the new name has an alias of its own.
  dos::Resolved r;
  ASSERT_EQ(dos::Resolve("C:\\LONGNA~1.TXT", &r), 0u);
  EXPECT_EQ(r.entry, nullptr);
  EXPECT_EQ(Find("C:\\LONGNA~1.TXT", 0), Names{});
  EXPECT_EQ(Find("C:\\*.*", 0), (Names{"LONGNA~2.TXT"}));
  ASSERT_EQ(dos::Resolve("C:\\LONGNA~2.TXT", &r), 0u);
  ASSERT_NE(r.entry, nullptr);
  EXPECT_EQ(r.entry->host(), "Long Name Two.txt");
}

TEST_F(DirCacheTest, OurOwnChangesShowAtOnceAndOthersOnceTheirTimeHasPassed) {
  for (const char* first : {"a.txt", "Long Name One.txt"}) {  // without and with an alias
    fs::remove_all(m_c);
    fs::create_directories(m_c);
    MakeFile(first);
    MakeFile("z.txt");  // so that new names go in between and removals move others
    LetChangesAge();
    Names start = Find("C:\\*.*", 0x10);
    ASSERT_EQ(start.size(), 2u);
    int h = -1;
    ASSERT_EQ(dos::_dos_creatnew("C:\\B.TXT", 0, &h), 0u);
    dos::_dos_close(h);
    ASSERT_EQ(dos::_dos_mkdir("C:\\SUB"), 0u);
    Names want{start[0], "B.TXT", "SUB", "Z.TXT"};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(Find("C:\\*.*", 0x10), want) << first;
    ASSERT_EQ(dos::_dos_replace("C:\\B.TXT", "C:\\C.TXT"), 0u);
    want = {start[0], "C.TXT", "SUB", "Z.TXT"};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(Find("C:\\*.*", 0x10), want) << first;
    ASSERT_EQ(dos::_dos_replace("C:\\C.TXT", "C:\\SUB\\C.TXT"), 0u);
    ASSERT_EQ(dos::_dos_delete(("C:\\" + start[0]).c_str()), 0u);
    EXPECT_EQ(Find("C:\\*.*", 0x10), (Names{"SUB", "Z.TXT"})) << first;
    EXPECT_EQ(Find("C:\\SUB\\*.*", 0), (Names{"C.TXT"})) << first;
    dos::Resolved r;
    ASSERT_EQ(dos::Resolve("C:\\Z.TXT", &r), 0u);
    ASSERT_NE(r.entry, nullptr);
    EXPECT_EQ(r.entry->host(), "z.txt") << "each name still reaches its own entry";
    // Another program's file made in the same moment shows once that moment has passed.
    MakeFile("other.txt");
    LetChangesAge();
    EXPECT_EQ(Find("C:\\*.*", 0x10), (Names{"OTHER.TXT", "SUB", "Z.TXT"})) << first;
  }
}

}  // namespace
