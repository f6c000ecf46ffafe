#include "platform/dos/Files.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "DosFixture.h"
#include "platform/dos/Attributes.h"
#include "platform/dos/CurrentDir.h"
#include "platform/dos/DosError.h"
#include "platform/dos/Drives.h"
#include "platform/dos/FileOps.h"
#include "platform/dos/Find.h"
#include "platform/dos/PathResolve.h"
#include "platform/dos/Tunnel.h"
#include "platform/win/base/Cp932.h"

namespace {

namespace fs = std::filesystem;
using dostest::DosFixture;
using Names = std::vector<std::string>;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> HostNames(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class FilesTest : public DosFixture {
 protected:
  // Copies a file as the copy engine does: open, create, read and write, then the time.
  unsigned Copy(const char* from, const char* to) {
    int in = -1, out = -1;
    if (unsigned e = dos::_dos_open(from, dos::OPEN_READ | dos::SH_DENYWR, &in)) return e;
    if (unsigned e = dos::_dos_createshared(to, 0, dos::OPEN_READWRITE | dos::SH_DENYNO, &out)) {
      dos::_dos_close(in);
      return e;
    }
    char buf[4096];
    unsigned n = 0, w = 0;
    while (dos::_dos_read(in, buf, sizeof buf, &n) == 0 && n > 0) dos::_dos_write(out, buf, n, &w);
    unsigned date = 0, time = 0;
    dos::_dos_getftime(in, &date, &time);
    dos::_dos_setftime(out, date, time);
    dos::_dos_close(out);
    dos::_dos_close(in);
    return 0;
  }
};

TEST_F(FilesTest, CreateWriteReadSeekAndClose) {
  int h = -1;
  ASSERT_EQ(dos::_dos_creat("C:\\NEW.TXT", 0, &h), 0u);
  unsigned n = 0;
  ASSERT_EQ(dos::_dos_write(h, "hello world", 11, &n), 0u);
  EXPECT_EQ(n, 11u);
  long pos = 0;
  ASSERT_EQ(dos::_dos_seek(h, 5, dos::SEEK_FROM_START, &pos), 0u);
  ASSERT_EQ(dos::_dos_write(h, "", 0, &n), 0u);  // a zero count cuts the file here
  ASSERT_EQ(dos::_dos_seek(h, 0, dos::SEEK_FROM_START, &pos), 0u);
  char buf[32] = {};
  ASSERT_EQ(dos::_dos_read(h, buf, sizeof buf, &n), 0u);
  EXPECT_EQ(std::string(buf, n), "hello");
  EXPECT_EQ(dos::_dos_close(h), 0u);
  EXPECT_EQ(dos::_dos_close(h), dos::DOSERR_INVALID_HANDLE);
  // An all-upper-case DOS name becomes a lower-case host name.
  EXPECT_EQ(HostNames(m_c), (Names{"new.txt"}));
  EXPECT_EQ(dos::_dos_open("C:\\MISSING.TXT", dos::OPEN_READ, &h), dos::DOSERR_FILE_NOT_FOUND);
  EXPECT_EQ(dos::LastError(), dos::DOSERR_FILE_NOT_FOUND);
  EXPECT_EQ(dos::_dos_open("C:\\NODIR\\X.TXT", dos::OPEN_READ, &h), dos::DOSERR_PATH_NOT_FOUND);
  EXPECT_EQ(dos::_dos_creatnew("C:\\NEW.TXT", 0, &h), dos::DOSERR_FILE_EXISTS);
}

TEST_F(FilesTest, LongNamesGivenWholeAreCreatedAsTheyAre) {
  // The archiver and drops name files by their long names.
  std::string name = win::ToCp932("長い名前のファイル.txt");
  int h = -1;
  ASSERT_EQ(dos::_dos_creat(("C:\\" + name).c_str(), 0, &h), 0u);
  dos::_dos_close(h);
  EXPECT_EQ(HostNames(m_c), (Names{"長い名前のファイル.txt"}));
  EXPECT_EQ(dos::HostPathOf(("C:\\" + name).c_str()), (m_c / "長い名前のファイル.txt").string());
  EXPECT_EQ(dos::HostPathOf("C:\\My New File.txt"), (m_c / "My New File.txt").string());
  EXPECT_EQ(dos::_dos_creat("C:\\*.TXT", 0, &h), dos::DOSERR_PATH_NOT_FOUND);
  EXPECT_EQ(dos::_dos_creat("C:\\A?.TXT", 0, &h), dos::DOSERR_PATH_NOT_FOUND);
}

TEST_F(FilesTest, TunnellingKeepsLongNamesThroughACopy) {
  MakeFile("src/My Report 2026.txt", "report");
  MakeFile("src/notes.txt", "notes");
  MakeDir("dst");
  dos::ForgetTunnelledNames();
  EXPECT_EQ(Find("C:\\SRC\\*.*", 0), (Names{"MYREPO~1.TXT", "NOTES.TXT"}));
  ASSERT_EQ(Copy("C:\\SRC\\MYREPO~1.TXT", "C:\\DST\\MYREPO~1.TXT"), 0u);
  ASSERT_EQ(Copy("C:\\SRC\\NOTES.TXT", "C:\\DST\\NOTES.TXT"), 0u);
  EXPECT_EQ(HostNames(m_c / "dst"), (Names{"My Report 2026.txt", "notes.txt"}));
  EXPECT_EQ(Slurp(m_c / "dst" / "My Report 2026.txt"), "report");
  // A rename to the alias of a name seen moments ago keeps that name too.
  ASSERT_EQ(dos::_dos_rename("C:\\DST\\MYREPO~1.TXT", "C:\\DST\\TEMP.TXT"), 0u);
  EXPECT_EQ(HostNames(m_c / "dst"), (Names{"notes.txt", "temp.txt"}));
  ASSERT_EQ(dos::_dos_rename("C:\\DST\\TEMP.TXT", "C:\\MYREPO~1.TXT"), 0u);
  EXPECT_TRUE(fs::exists(m_c / "My Report 2026.txt"));
  // Times are carried in two-second units.
  struct stat a {
  }, b{};
  stat((m_c / "src" / "notes.txt").c_str(), &a);
  stat((m_c / "dst" / "notes.txt").c_str(), &b);
  EXPECT_EQ(b.st_mtime, a.st_mtime - a.st_mtime % 2);
}

// Reads a whole file through the DOS layer, or "error N".
std::string ReadDos(const char* path) {
  int h = -1;
  if (unsigned e = dos::_dos_open(path, dos::OPEN_READ, &h)) return "error " + std::to_string(e);
  char buf[256];
  unsigned n = 0;
  dos::_dos_read(h, buf, sizeof buf, &n);
  dos::_dos_close(h);
  return std::string(buf, n);
}

TEST_F(FilesTest, AnAliasThatShiftedStillMeansWhatTheSystemSaw) {
  MakeFile("My Reporting.txt", "seen");
  EXPECT_EQ(Find("C:\\*.*", 0), (Names{"MYREPO~1.TXT"}));
  // Another program; it sorts first, but ~1 is taken and it gets a number of its own.
  MakeFile("My Report.txt", "newcomer");
  EXPECT_EQ(ReadDos("C:\\MYREPO~1.TXT"), "seen");
  ASSERT_EQ(dos::_dos_delete("C:\\MYREPO~1.TXT"), 0u);
  EXPECT_EQ(HostNames(m_c), (Names{"My Report.txt"}));
  // Once gone, the old name fails rather than reaching the newcomer, listed or not.
  EXPECT_EQ(ReadDos("C:\\MYREPO~1.TXT"), "error 2");
  EXPECT_EQ(Find("C:\\*.*", 0), (Names{"MYREPO~2.TXT"}));
  EXPECT_EQ(ReadDos("C:\\MYREPO~1.TXT"), "error 2");
  EXPECT_EQ(ReadDos("C:\\MYREPO~2.TXT"), "newcomer");
}

TEST_F(FilesTest, ANameTheSystemMadeKeepsMeaningWhatItMade) {
  MakeFile("My Reporting.txt", "other");
  EXPECT_EQ(Find("C:\\*.*", 0), (Names{"MYREPO~1.TXT"}));
  dos::NoteLongName("MYREPO~2.TXT", "My Report.txt");  // seen in another directory
  int h = -1;
  ASSERT_EQ(dos::_dos_creat("C:\\MYREPO~2.TXT", 0, &h), 0u);
  dos::_dos_close(h);
  // "My Report.txt" now sorts first; the name the system made still reaches it.
  ASSERT_EQ(dos::_dos_open("C:\\MYREPO~2.TXT", dos::OPEN_WRITE, &h), 0u);
  unsigned n = 0;
  dos::_dos_write(h, "made", 4, &n);
  dos::_dos_close(h);
  EXPECT_EQ(Slurp(m_c / "My Report.txt"), "made");
  EXPECT_EQ(Slurp(m_c / "My Reporting.txt"), "other");
  EXPECT_EQ(Find("C:\\*.*", 0), (Names{"MYREPO~1.TXT", "MYREPO~2.TXT"}));
  EXPECT_EQ(ReadDos("C:\\MYREPO~2.TXT"), "made");  // the alias it was made under is its own
}

TEST_F(FilesTest, ReadOnlyAndHiddenRoundTrip) {
  MakeFile("a.txt", "x");
  unsigned attrib = 0;
  ASSERT_EQ(dos::_dos_setfileattr("C:\\A.TXT", dos::A_RDONLY | dos::A_ARCH), 0u);
  EXPECT_FALSE(fs::status(m_c / "a.txt").permissions() == fs::perms::none);
  EXPECT_EQ(fs::status(m_c / "a.txt").permissions() & fs::perms::owner_write, fs::perms::none);
  ASSERT_EQ(dos::_dos_getfileattr("C:\\A.TXT", &attrib), 0u);
  EXPECT_EQ(attrib, dos::A_RDONLY | dos::A_ARCH);
  int h = -1;
  EXPECT_EQ(dos::_dos_open("C:\\A.TXT", dos::OPEN_WRITE, &h), dos::DOSERR_ACCESS_DENIED);
  EXPECT_EQ(dos::_dos_creat("C:\\A.TXT", 0, &h), dos::DOSERR_ACCESS_DENIED);
  EXPECT_EQ(dos::_dos_delete("C:\\A.TXT"), dos::DOSERR_ACCESS_DENIED);
  ASSERT_EQ(dos::_dos_setfileattr("C:\\A.TXT", dos::A_ARCH), 0u);
  EXPECT_NE(fs::status(m_c / "a.txt").permissions() & fs::perms::owner_write, fs::perms::none);

  if (!dos::HasUserXattrs(m_c.string())) GTEST_SKIP() << "no user extended attributes here";
  ASSERT_EQ(dos::_dos_setfileattr("C:\\A.TXT", dos::A_HIDDEN | dos::A_SYSTEM), 0u);
  ASSERT_EQ(dos::_dos_getfileattr("C:\\A.TXT", &attrib), 0u);
  EXPECT_EQ(attrib, dos::A_HIDDEN | dos::A_SYSTEM);
  EXPECT_EQ(Find("C:\\*.*", 0), Names{});
  // Writing sets the archive bit again.
  ASSERT_EQ(dos::_dos_open("C:\\A.TXT", dos::OPEN_WRITE, &h), 0u);
  unsigned n = 0;
  dos::_dos_write(h, "y", 1, &n);
  dos::_dos_close(h);
  ASSERT_EQ(dos::_dos_getfileattr("C:\\A.TXT", &attrib), 0u);
  EXPECT_EQ(attrib, dos::A_HIDDEN | dos::A_SYSTEM | dos::A_ARCH);
}

TEST_F(FilesTest, ShareModesHoldBetweenHandlesAndProcesses) {
  MakeFile("shared.txt", "data");
  int reader = -1, other = -1;
  ASSERT_EQ(dos::_dos_open("C:\\SHARED.TXT", dos::OPEN_READ | dos::SH_DENYWR, &reader), 0u);
  EXPECT_EQ(dos::_dos_open("C:\\SHARED.TXT", dos::OPEN_WRITE | dos::SH_DENYNO, &other),
            dos::DOSERR_SHARING_VIOLATION);
  ASSERT_EQ(dos::_dos_open("C:\\SHARED.TXT", dos::OPEN_READ | dos::SH_DENYNO, &other), 0u);
  dos::_dos_close(other);

  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child inherits nothing that counts: it opens the file for itself.
    int h = -1;
    char c =
        dos::_dos_open("C:\\SHARED.TXT", dos::OPEN_READWRITE | dos::SH_DENYRW, &h) == 0 ? 'y' : 'n';
    (void)!write(ready[1], &c, 1);
    (void)!read(done[0], &c, 1);
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'n');  // our reader already holds the file against deny-all
  c = 'x';
  (void)!write(done[1], &c, 1);
  waitpid(child, nullptr, 0);
  dos::_dos_close(reader);

  ASSERT_EQ(pipe(ready), 0);
  child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int h = -1;
    char r = dos::_dos_open("C:\\SHARED.TXT", dos::OPEN_READ | dos::SH_DENYWR, &h) == 0 ? 'y' : 'n';
    (void)!write(ready[1], &r, 1);
    (void)!read(done[0], &r, 1);
    _exit(0);
  }
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  EXPECT_EQ(dos::_dos_open("C:\\SHARED.TXT", dos::OPEN_WRITE | dos::SH_DENYNO, &other),
            dos::DOSERR_SHARING_VIOLATION);  // denied by the other process
  (void)!write(done[1], &c, 1);
  waitpid(child, nullptr, 0);
  ASSERT_EQ(dos::_dos_open("C:\\SHARED.TXT", dos::OPEN_WRITE | dos::SH_DENYNO, &other), 0u);
  dos::_dos_close(other);
}

TEST_F(FilesTest, SpecialFilesAndLinksAreNeverOpenedOrWalked) {
  ASSERT_EQ(mkfifo((m_c / "pipe").c_str(), 0600), 0);
  MakeFile("real/keep.txt", "keep");
  fs::create_directory_symlink(m_c / "real", m_c / "dirlink");
  fs::create_symlink("loop", m_c / "loop");
  int h = -1;
  // A FIFO with no writer would block an ordinary open for reading.
  EXPECT_EQ(dos::_dos_open("C:\\PIPE", dos::OPEN_READ, &h), dos::DOSERR_ACCESS_DENIED);
  EXPECT_EQ(dos::_dos_open("C:\\PIPE", dos::OPEN_WRITE, &h), dos::DOSERR_ACCESS_DENIED);
  EXPECT_EQ(dos::_dos_open("C:\\DIRLINK", dos::OPEN_READ, &h), dos::DOSERR_ACCESS_DENIED);
  EXPECT_NE(dos::_dos_open("C:\\LOOP", dos::OPEN_READ, &h), 0u);
  EXPECT_EQ(dos::_dos_rmdir("C:\\DIRLINK"), dos::DOSERR_PATH_NOT_FOUND);
  // Deleting the link removes the link, never what it points to.
  EXPECT_EQ(dos::_dos_delete("C:\\DIRLINK"), 0u);
  EXPECT_EQ(dos::_dos_delete("C:\\LOOP"), 0u);
  EXPECT_EQ(Slurp(m_c / "real" / "keep.txt"), "keep");
  EXPECT_EQ(HostNames(m_c), (Names{"pipe", "real"}));
}

TEST_F(FilesTest, DirectoriesRenameDeleteAndTheCurrentDirectory) {
  MakeFile("docs/a.txt");
  ASSERT_EQ(dos::_dos_mkdir("C:\\NEWDIR"), 0u);
  EXPECT_EQ(dos::_dos_mkdir("C:\\NEWDIR"), dos::DOSERR_ACCESS_DENIED);
  EXPECT_TRUE(fs::is_directory(m_c / "newdir"));
  EXPECT_EQ(dos::_dos_access("C:\\NEWDIR", 0), 0u);
  EXPECT_EQ(dos::_dos_access("C:\\NONE", 0), dos::DOSERR_FILE_NOT_FOUND);
  EXPECT_EQ(dos::_dos_rmdir("C:\\DOCS"), dos::DOSERR_ACCESS_DENIED);  // not empty

  ASSERT_EQ(dos::_chdir("C:\\DOCS"), 0);
  char cwd[80];
  EXPECT_STREQ(dos::_getdcwd(3, cwd, sizeof cwd), "C:\\DOCS");
  EXPECT_EQ(dos::_dos_delete("A.TXT"), 0u);  // relative to the current directory
  EXPECT_EQ(dos::_dos_rmdir("C:\\DOCS"), dos::DOSERR_CURRENT_DIRECTORY);

  // The FCB rename the directory rename uses: in the parent, names in block form.
  ASSERT_EQ(dos::_chdir("C:\\DOCS\\.."), 0);
  EXPECT_STREQ(dos::_getcwd(cwd, sizeof cwd), "C:\\");
  dos::ExtendedFcb fcb{};
  fcb.flag = 0xFF;
  fcb.attrib = dos::A_SUBDIR;
  fcb.drive = 3;
  std::memcpy(fcb.oldName, "DOCS       ", 11);
  std::memcpy(fcb.newName, "PAPERS     ", 11);
  fcb.attrib2 = dos::A_SUBDIR;
  EXPECT_EQ(dos::_dos_fcbrename(&fcb), 0);
  EXPECT_EQ(HostNames(m_c), (Names{"newdir", "papers"}));
  std::memcpy(fcb.oldName, "PAPERS     ", 11);
  std::memcpy(fcb.newName, "NEWDIR     ", 11);
  EXPECT_EQ(dos::_dos_fcbrename(&fcb), 0xFF);  // onto an existing name
  ASSERT_EQ(dos::_dos_rmdir("C:\\NEWDIR"), 0u);
  EXPECT_EQ(dos::_dos_rename("C:\\PAPERS", "C:\\X"), 0u);
  EXPECT_EQ(HostNames(m_c), (Names{"x"}));
}

TEST_F(FilesTest, FcbRenameTakesWildcardsAndKeepsBytesUnderQuestionMarks) {
  MakeFile("a.txt");
  MakeFile("b.txt");
  MakeFile("c.doc");
  MakeDir("d.txt");
  dos::ExtendedFcb fcb{};
  fcb.flag = 0xFF;
  fcb.drive = 0;  // the current drive, in its current directory (the root here)
  std::memcpy(fcb.oldName, "????????TXT", 11);
  std::memcpy(fcb.newName, "????????BAK", 11);
  EXPECT_EQ(dos::_dos_fcbrename(&fcb), 0);  // files only: the block does not ask for 0x10
  EXPECT_EQ(HostNames(m_c), (Names{"a.bak", "b.bak", "c.doc", "d.txt"}));
  std::memcpy(fcb.oldName, "NONE    TXT", 11);
  EXPECT_EQ(dos::_dos_fcbrename(&fcb), 0xFF);
}

TEST_F(FilesTest, DrivesAndRemovableMediaThatAreNotReady) {
  MakeDir("floppy");
  UseDrives({"C=" + m_c.string(), "A=" + (m_c / "floppy").string() + ",removable",
             "B=" + (m_c / "gone").string() + ",removable", "N=/,network", "Z=/"});
  EXPECT_EQ(GetDriveType(0), DRIVE_REMOVABLE);
  EXPECT_EQ(GetDriveType(2), DRIVE_FIXED);
  EXPECT_EQ(GetDriveType(13), DRIVE_REMOTE);
  EXPECT_EQ(GetDriveType(3), DRIVE_NO_ROOT_DIR);  // no D: when the section names drives
  EXPECT_FALSE(dos::IsDriveReady(0));             // a directory, but nothing mounted there
  EXPECT_FALSE(dos::IsDriveReady(1));
  EXPECT_TRUE(dos::IsDriveReady(25));
  dos::find_t f{};
  EXPECT_EQ(dos::_dos_findfirst("A:\\*.*", 0x17, &f), dos::DOSERR_NOT_READY);
  unsigned fixed = 9;
  EXPECT_EQ(dos::_dos_ioctl_removable(1, &fixed), 0u);
  EXPECT_EQ(fixed, 0u);
  EXPECT_EQ(dos::_dos_ioctl_removable(3, &fixed), 0u);
  EXPECT_EQ(fixed, 1u);
  EXPECT_EQ(dos::_dos_ioctl_removable(14, &fixed), dos::DOSERR_INVALID_FUNCTION);
  EXPECT_EQ(dos::_dos_ioctl_removable(4, &fixed), dos::DOSERR_INVALID_DRIVE);
  dos::diskfree_t df{};
  ASSERT_EQ(dos::_dos_getdiskfree(3, &df), 0u);
  EXPECT_EQ(df.bytes_per_sector, 512u);
  EXPECT_LE(df.avail_clusters, 65535u);
  EXPECT_LE(df.total_clusters, 65535u);
  EXPECT_LE(double(df.avail_clusters) * df.sectors_per_cluster * df.bytes_per_sector, 2147483647.0);
  EXPECT_EQ(dos::_dos_getdiskfree(1, &df), dos::DOSERR_NOT_READY);
  EXPECT_TRUE(dos::AddNetworkDrive(6, m_c.string()));
  EXPECT_EQ(GetDriveType(6), DRIVE_REMOTE);
  EXPECT_TRUE(dos::AddNetworkDrive(6, "/"));
  EXPECT_FALSE(dos::AddNetworkDrive(2, "/"));
  EXPECT_EQ(dos::GetDriveInfo(2)->root, m_c.string());
}

TEST_F(FilesTest, StartsInTheDriveAndDirectoryOfTheHostWorkingDirectory) {
  MakeDir("Work Dir/sub");
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir((m_c / "Work Dir" / "sub").c_str()), 0);
  UseDrives({"C=" + m_c.string(), "Z=/"});  // C: is the longer match
  char cwd[80];
  EXPECT_STREQ(dos::_getcwd(cwd, sizeof cwd), "C:\\WORKDI~1\\SUB");
  EXPECT_EQ(dos::_getdrive(), 3u);
  EXPECT_EQ(dos::_chdrive(26), 0);
  EXPECT_EQ(dos::_chdrive(5), -1);
  ASSERT_EQ(chdir(old), 0);
}

TEST_F(FilesTest, ReplaceTakesTheTargetsPlaceUnderItsHostName) {
  MakeFile("Long Name.txt", "old");
  dos::_dos_setfileattr("C:\\LONGNA~1.TXT", dos::A_RDONLY | dos::A_ARCH);
  MakeFile("new.tmp", "new");
  MakeDir("dir");
  EXPECT_EQ(Find("C:\\*.*", 0), (Names{"LONGNA~1.TXT", "NEW.TMP"}));
  ASSERT_EQ(dos::_dos_replace("C:\\NEW.TMP", "C:\\LONGNA~1.TXT"), 0u);
  EXPECT_EQ(HostNames(m_c), (Names{"Long Name.txt", "dir"}));
  EXPECT_EQ(Slurp(m_c / "Long Name.txt"), "new");
  // No target: a plain rename; a directory on either side is refused.
  ASSERT_EQ(dos::_dos_replace("C:\\LONGNA~1.TXT", "C:\\DIR\\MOVED.TXT"), 0u);
  EXPECT_EQ(Slurp(m_c / "dir" / "moved.txt"), "new");
  MakeFile("a.txt", "a");
  EXPECT_EQ(dos::_dos_replace("C:\\A.TXT", "C:\\DIR"), dos::DOSERR_ACCESS_DENIED);
  EXPECT_EQ(dos::_dos_replace("C:\\DIR", "C:\\B.TXT"), dos::DOSERR_ACCESS_DENIED);
  EXPECT_EQ(dos::_dos_replace("C:\\NONE.TXT", "C:\\B.TXT"), dos::DOSERR_FILE_NOT_FOUND);
  EXPECT_EQ(Find("C:\\*.*", 0x10), (Names{"A.TXT", "DIR"}));
}

TEST_F(FilesTest, SameFileKnowsEveryNameOfOneHostFile) {
  MakeFile("one.txt", "1");
  MakeFile("Long Name.txt", "2");
  fs::create_hard_link(m_c / "one.txt", m_c / "link.txt");
  UseDrives({"C=" + m_c.string(), "D=" + m_c.string()});
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"C:\\ONE.TXT", "D:\\ONE.TXT", true},       {"C:\\ONE.TXT", "c:\\one.txt", true},
      {"C:\\ONE.TXT", "C:\\LINK.TXT", true},      {"C:\\LONGNA~1.TXT", "C:\\Long Name.txt", true},
      {"C:\\ONE.TXT", "C:\\LONGNA~1.TXT", false}, {"C:\\ONE.TXT", "C:\\NONE.TXT", false},
      {"C:\\NONE.TXT", "C:\\NONE.TXT", false},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::_dos_samefile(c.a, c.b), c.same) << c.a << " " << c.b;
}

// A file system mounted at C:\MNT: a small tmpfs (a full disk, a rename across a mount
// point), or a ramfs, which keeps no user extended attributes.
class MountTest : public FilesTest {
 protected:
  virtual const char* FileSystem() const { return "tmpfs"; }
  void SetUp() override {
    FilesTest::SetUp();
    MakeDir("mnt");
    m_mounted = mount(FileSystem(), (m_c / "mnt").c_str(), FileSystem(), 0, "size=64k") == 0;
    if (!m_mounted) GTEST_SKIP() << "cannot mount a " << FileSystem() << " here (needs privileges)";
  }
  void TearDown() override {
    if (m_mounted) umount2((m_c / "mnt").c_str(), MNT_DETACH);
    FilesTest::TearDown();
  }
  bool m_mounted = false;
};

class RamfsTest : public MountTest {
 protected:
  const char* FileSystem() const override { return "ramfs"; }
};

TEST_F(MountTest, AFullDiskGivesAShortWrite) {
  int h = -1;
  ASSERT_EQ(dos::_dos_creat("C:\\MNT\\BIG.DAT", 0, &h), 0u);
  std::string block(61440, 'x');
  unsigned total = 0, n = 0;
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(dos::_dos_write(h, block.data(), static_cast<unsigned>(block.size()), &n), 0u);
    total += n;
    if (n < block.size()) break;
  }
  EXPECT_LT(n, block.size());
  EXPECT_LE(total, 64u * 1024);
  dos::_dos_close(h);
}

TEST_F(MountTest, CopyingHandleDataStopsShortOnAFullDisk) {
  std::string data(200000, 'd');
  MakeFile("big.dat", data);
  MakeFile("small.dat", std::string(1000, 's'));
  char buffer[10240];
  for (const char* name : {"BIG.DAT", "SMALL.DAT"}) {
    int in = -1, out = -1;
    ASSERT_EQ(dos::_dos_open((std::string("C:\\") + name).c_str(), dos::OPEN_READ, &in), 0u);
    ASSERT_EQ(dos::_dos_creat((std::string("C:\\MNT\\") + name).c_str(), 0, &out), 0u);
    unsigned long long copied = 0;
    bool full = false;
    EXPECT_EQ(dos::CopyHandleData(in, out, buffer, sizeof buffer, &copied, &full), 0u);
    bool big = name[0] == 'B';
    EXPECT_EQ(full, big) << name;
    if (big) {
      EXPECT_LE(copied, 64u * 1024);
    } else {
      EXPECT_EQ(copied, 1000u);
    }
    dos::_dos_close(out);
    dos::_dos_close(in);
    dos::_dos_delete((std::string("C:\\MNT\\") + name).c_str());
  }
}

TEST_F(MountTest, ReplaceAcrossTheMountIsRefusedAsAnotherDevice) {
  MakeFile("a.txt", "a");
  EXPECT_EQ(dos::_dos_replace("C:\\A.TXT", "C:\\MNT\\A.TXT"), dos::DOSERR_NOT_SAME_DEVICE);
  EXPECT_EQ(Slurp(m_c / "a.txt"), "a");
}

TEST_F(MountTest, ARenameAcrossTheMountMovesTheData) {
  MakeFile("Long Name.txt", "payload");
  EXPECT_EQ(Find("C:\\*.*", 0), (Names{"LONGNA~1.TXT"}));
  ASSERT_EQ(dos::_dos_rename("C:\\LONGNA~1.TXT", "C:\\MNT\\LONGNA~1.TXT"), 0u);
  EXPECT_FALSE(fs::exists(m_c / "Long Name.txt"));
  EXPECT_EQ(Slurp(m_c / "mnt" / "Long Name.txt"), "payload");
}

TEST_F(RamfsTest, WithoutExtendedAttributesDotNamesAreHiddenAndFilesArchived) {
  MakeFile("mnt/.profile");
  MakeFile("mnt/plain.txt");
  MakeDir("mnt/sub");
  unsigned attrib = 0;
  EXPECT_EQ(dos::_dos_getfileattr("C:\\MNT\\PLAIN.TXT", &attrib), 0u);
  EXPECT_EQ(attrib, dos::A_ARCH);
  EXPECT_EQ(Find("C:\\MNT\\*.*", 0x10), (Names{".", "..", "PLAIN.TXT", "SUB"}));
  EXPECT_EQ(Find("C:\\MNT\\*.*", 0x12), (Names{".", "..", "PLAIN.TXT", "PROFIL~1", "SUB"}));
  // What the fallback shows can be set; what it cannot keep is refused, not lost silently.
  EXPECT_EQ(dos::_dos_setfileattr("C:\\MNT\\PLAIN.TXT", dos::A_ARCH), 0u);
  EXPECT_EQ(dos::_dos_setfileattr("C:\\MNT\\PLAIN.TXT", dos::A_HIDDEN | dos::A_ARCH),
            dos::DOSERR_ACCESS_DENIED);
  EXPECT_EQ(dos::_dos_setfileattr("C:\\MNT\\PLAIN.TXT", dos::A_RDONLY | dos::A_ARCH), 0u);
  EXPECT_EQ(dos::_dos_getfileattr("C:\\MNT\\PLAIN.TXT", &attrib), 0u);
  EXPECT_EQ(attrib, dos::A_RDONLY | dos::A_ARCH);
}

}  // namespace
