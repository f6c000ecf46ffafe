// How profile files are replaced on disk: through a link, keeping permissions, owner and
// extended attributes, never half written past a file-size limit, and without leaving
// temporary files behind, also those of a process that was killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/win/profile/Profile.h"
#include "platform/win/profile/WindowsDirectory.h"

namespace {

namespace fs = std::filesystem;

class ProfileWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = fs::temp_directory_path() /
             ("nuvw-profile-write-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_root);
    m_dir = m_root / "windows";
    fs::create_directories(m_dir);
    setenv("NUVW_WINDIR", m_dir.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("NUVW_WINDIR");
    fs::remove_all(m_root);
  }
  static void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }
  static std::string Xattr(const fs::path& path) {
    char buf[32];
    ssize_t n = getxattr(path.c_str(), "user.DOSATTRIB", buf, sizeof buf);
    return n < 0 ? std::string() : std::string(buf, static_cast<size_t>(n));
  }
  fs::path m_root;
  fs::path m_dir;
};

// A pid that belonged to a process which has ended.
pid_t EndedPid() {
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

TEST_F(ProfileWriteTest, ALinkedFileIsRewrittenAtItsTargetWithItsPermissionsOwnerAndAttributes) {
  fs::create_directories(m_root / "elsewhere");
  fs::path real = m_root / "elsewhere" / "real.ini";
  WriteFile(real, "[NUV for Windows]\r\nLevel=1\r\n");
  fs::create_symlink("../elsewhere/real.ini", m_dir / "VELDIX.INI");
  chmod(real.c_str(), 0640);
  bool haveXattr = setxattr(real.c_str(), "user.DOSATTRIB", "0x22", 4, 0) == 0;
  bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(real.c_str(), 4321, 4322), 0);
  }

  ASSERT_TRUE(WritePrivateProfileString("NUV for Windows", "Level", "2", "VELDIX.INI"));
  EXPECT_TRUE(fs::is_symlink(m_dir / "VELDIX.INI"));
  EXPECT_EQ(fs::read_symlink(m_dir / "VELDIX.INI"), "../elsewhere/real.ini");
  EXPECT_EQ(ReadFile(real), "[NUV for Windows]\r\nLevel=2\r\n");
  struct stat st {};
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
  }
  if (haveXattr) {
    EXPECT_EQ(Xattr(real), "0x22");
  }
  EXPECT_EQ(Names(m_root / "elsewhere"), std::set<std::string>{"real.ini"});
  EXPECT_EQ(GetPrivateProfileInt("NUV for Windows", "Level", 0, "VELDIX.INI"), 2u);
}

// Read-only is the owner's write bit, whoever writes: root too, who could rename over it.
TEST_F(ProfileWriteTest, AReadOnlyFileIsNeverWrittenAndKeepsItsMode) {
  const std::string old = "[NUV for Windows]\r\nLevel=1\r\n";
  fs::create_directories(m_root / "elsewhere");
  fs::path real = m_root / "elsewhere" / "real.ini";
  WriteFile(m_dir / "VELDIX.INI", old);
  WriteFile(real, old);
  fs::create_symlink("../elsewhere/real.ini", m_dir / "LINKED.INI");
  struct Case {
    const char* file;
    fs::path onDisk;
    unsigned mode;
    bool written;
  } cases[] = {
      {"VELDIX.INI", m_dir / "VELDIX.INI", 0444, false},
      {"VELDIX.INI", m_dir / "VELDIX.INI", 0466, false},  // others may write; the owner not
      {"LINKED.INI", real, 0444, false},                  // the file behind a link decides
      {"VELDIX.INI", m_dir / "VELDIX.INI", 0644, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " mode " + std::to_string(c.mode));
    WriteFile(c.onDisk, old);
    ASSERT_EQ(chmod(c.onDisk.c_str(), c.mode), 0);
    EXPECT_EQ(WritePrivateProfileString("NUV for Windows", "Level", "2", c.file) != FALSE,
              c.written);
    EXPECT_EQ(ReadFile(c.onDisk), c.written ? "[NUV for Windows]\r\nLevel=2\r\n" : old);
    EXPECT_EQ(GetPrivateProfileInt("NUV for Windows", "Level", 0, c.file), c.written ? 2u : 1u);
    struct stat st {};
    ASSERT_EQ(stat(c.onDisk.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
  }
  EXPECT_TRUE(fs::is_symlink(m_dir / "LINKED.INI"));
  EXPECT_EQ(Names(m_root / "elsewhere"), std::set<std::string>{"real.ini"});
}

TEST_F(ProfileWriteTest, AWritePastTheFileSizeLimitKeepsTheOldFileAndLeavesNoTemporaryFile) {
  std::string old = "[NUV for Windows]\r\n; " + std::string(3000, 'x') + "\r\nLevel=1\r\n";
  WriteFile(m_dir / "VELDIX.INI", old);
  win::WindowsDirectoryHostPath();  // the default files made before the limit
  auto before = Names(m_dir);
  // In a child that ignores SIGXFSZ as the program does, with a limit below the file's size.
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    bool ok = WritePrivateProfileString("NUV for Windows", "Level", "2", "VELDIX.INI");
    _exit(ok ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported success";
  EXPECT_EQ(ReadFile(m_dir / "VELDIX.INI"), old);
  EXPECT_EQ(Names(m_dir), before);
}

// The text the program hands over for a first WIN.INI.
std::string ProgramWinIni() {
  return "[windows]\r\n\r\n[Extensions]\r\ntxt=notepad.exe ^.txt\r\n";
}

TEST_F(ProfileWriteTest, DefaultFilesAreWrittenWholeOrMadeAgainAtTheNextStart) {
  win::SetDefaultWinIni(&ProgramWinIni);
  // First start on a disk with no room: nothing is left, not even an empty file.
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {0, 0};
    setrlimit(RLIMIT_FSIZE, &limit);
    win::WindowsDirectoryHostPath();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(Names(m_dir), std::set<std::string>{});
  // An empty WIN.INI, as a full disk left it before: made again.
  WriteFile(m_dir / "WIN.INI", "");
  win::WindowsDirectoryHostPath();
  EXPECT_EQ(ReadFile(m_dir / "WIN.INI").rfind("[windows]\r\n\r\n[Extensions]\r\ntxt=", 0), 0u);
  EXPECT_NE(ReadFile(m_dir / "SYSTEM.INI").find("[Drives]"), std::string::npos);
  EXPECT_EQ(Names(m_dir), (std::set<std::string>{"SYSTEM.INI", "WIN.INI"}));
  win::SetDefaultWinIni(nullptr);
}

TEST_F(ProfileWriteTest, TemporaryFilesOfEndedProcessesGoAtTheNextWrite) {
  win::WindowsDirectoryHostPath();
  std::string ended = std::to_string(EndedPid());
  std::string alive = std::to_string(getpid());
  const std::string leftovers[] = {".nuvw-ini-" + ended + "-a1B2c3",
                                   ".nuvw-lha-" + ended + "-zzzzzz"};
  const std::string kept[] = {
      ".nuvw-ini-" + alive + "-a1B2c3",    // a write of a running process
      ".nuvw-ini-" + ended + "-locked",    // locked: a writer the pid does not show
      ".nuvw-ini-" + ended + "-toolong1",  // not our name
      "VELDIX.INI.new123456",              // not our name
      "notes.txt",
  };
  for (const auto& n : leftovers) WriteFile(m_dir / n, "half");
  for (const auto& n : kept) WriteFile(m_dir / n, "other");
  int locked = open((m_dir / kept[1]).c_str(), O_RDONLY);
  ASSERT_GE(locked, 0);
  ASSERT_EQ(flock(locked, LOCK_EX), 0);
  fs::create_symlink("/etc/hostname", m_dir / (".nuvw-ini-" + ended + "-link00"));

  ASSERT_TRUE(WritePrivateProfileString("NUV for Windows", "Level", "2", "VELDIX.INI"));
  close(locked);
  std::set<std::string> expected{"WIN.INI", "SYSTEM.INI", "VELDIX.INI",
                                 ".nuvw-ini-" + ended + "-link00"};
  for (const auto& n : kept) expected.insert(n);
  EXPECT_EQ(Names(m_dir), expected);
}

}  // namespace
