#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "ops/TransferFile.h"
#include "platform/dos/Attributes.h"
#include "platform/dos/Dos.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/shell/Sound.h"
#include "platform/win/user/TestHooks.h"
#include "tests/ops/CopyFixture.h"

namespace opstest {
namespace {

using dos::A_ARCH;
using dos::A_HIDDEN;
using dos::A_RDONLY;
using dos::A_SYSTEM;

class TransferFileTest : public CopyFixture {};

constexpr Stamp kOld{DosDate(2001, 2, 3), DosTime(4, 5, 6)};
constexpr Stamp kNew{DosDate(2010, 7, 8), DosTime(9, 10, 12)};

std::string Pattern(size_t size) {
  std::string s(size, '\0');
  for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return s;
}

// Writes past this many bytes stop short, as on a full disk; lifted at scope end.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_saved);
    Set(bytes);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
  void Lift() { setrlimit(RLIMIT_FSIZE, &m_saved); }
  void Set(rlim_t bytes) {
    rlimit r = m_saved;
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
  }

 private:
  rlimit m_saved{};
};

TEST_F(TransferFileTest, APlainCopyReplacesAnyTargetAndGivesItTheSourcesAttributesAndStamp) {
  for (unsigned targetAttrib : {0u, A_RDONLY, A_HIDDEN, A_SYSTEM, A_RDONLY | A_HIDDEN}) {
    Write("C:\\S\\A.TXT", "new", A_ARCH | A_HIDDEN, kNew);
    Write("C:\\T\\A.TXT", "old old", static_cast<int>(targetAttrib), kOld);
    EXPECT_EQ(TransferFile(run_, "C:\\S\\A.TXT", "C:\\T\\A.TXT", TF_COPY), TF_DONE) << targetAttrib;
    EXPECT_EQ(Read("C:\\T\\A.TXT"), "new") << targetAttrib;
    EXPECT_EQ(Attrib("C:\\T\\A.TXT"), A_ARCH | A_HIDDEN) << targetAttrib;
    EXPECT_EQ(StampOf("C:\\T\\A.TXT"), kNew) << targetAttrib;
    EXPECT_EQ(Entries("C:\\T"), "A.TXT") << "no temporary file stays";
    dos::_dos_setfileattr("C:\\T\\A.TXT", A_ARCH);
  }
  EXPECT_EQ(run_.state, CopyRun::kRunning);  // every transfer sets the run going again
}

TEST_F(TransferFileTest, SizesAroundTheBufferAndEmptyFilesCopyExactly) {
  for (size_t size : {size_t{0}, size_t{1}, size_t{61439}, size_t{61440}, size_t{61441},
                      size_t{3 * 61440}, size_t{1000003}}) {
    fs::create_directories(Host("D:\\T"));
    std::string data = Pattern(size);
    Write("C:\\S\\B.DAT", data, A_ARCH | A_SYSTEM, kOld);
    ASSERT_EQ(TransferFile(run_, "C:\\S\\B.DAT", "D:\\T\\B.DAT", TF_COPY), TF_DONE) << size;
    EXPECT_TRUE(Read("D:\\T\\B.DAT") == data) << size;
    EXPECT_EQ(Attrib("D:\\T\\B.DAT"), A_ARCH | A_SYSTEM) << size;
    EXPECT_EQ(StampOf("D:\\T\\B.DAT"), kOld) << size;
    dos::_dos_setfileattr("D:\\T\\B.DAT", A_ARCH);
  }
}

TEST_F(TransferFileTest, AReadOnlySourceGivesAReadOnlyTargetWithItsDateAndTime) {
  Write("C:\\S\\R.TXT", "read only", A_ARCH | A_RDONLY, kOld);
  EXPECT_EQ(TransferFile(run_, "C:\\S\\R.TXT", "C:\\T\\R.TXT", TF_COPY), TF_FAILED)
      << "no target directory";
  fs::create_directories(Host("C:\\T"));
  EXPECT_EQ(TransferFile(run_, "C:\\S\\R.TXT", "C:\\T\\R.TXT", TF_COPY), TF_DONE);
  EXPECT_EQ(Attrib("C:\\T\\R.TXT"), A_ARCH | A_RDONLY);
  EXPECT_EQ(StampOf("C:\\T\\R.TXT"), kOld);
  EXPECT_EQ(Read("C:\\T\\R.TXT"), "read only");
  // And copying it again replaces the read-only copy.
  Write("C:\\S\\R.TXT", "changed", A_ARCH | A_RDONLY, kNew);
  EXPECT_EQ(TransferFile(run_, "C:\\S\\R.TXT", "C:\\T\\R.TXT", TF_COPY), TF_DONE);
  EXPECT_EQ(Read("C:\\T\\R.TXT"), "changed");
}

// A copy's attributes cost an extended attribute only where they are not what a new file
// shows anyway (the archive bit alone).
TEST_F(TransferFileTest, TheCopyKeepsAnAttributeRecordOnlyWhereItsBitsDifferFromTheDefault) {
  if (!dos::HasUserXattrs(Host("C:\\").string())) GTEST_SKIP() << "no user extended attributes";
  struct Case {
    const char* sourceRecord;  // nullptr: the source has none
    unsigned attrib;           // what both show
    const char* targetRecord;  // nullptr: the copy has none
  };
  for (const Case& c :
       {Case{nullptr, A_ARCH, nullptr}, Case{"0x20", A_ARCH, nullptr}, Case{"0x0", 0u, "0x0"},
        Case{"0x22", A_ARCH | A_HIDDEN, "0x22"}, Case{"0x24", A_ARCH | A_SYSTEM, "0x24"}}) {
    const std::string label = c.sourceRecord ? c.sourceRecord : "none";
    fs::create_directories(Host("D:\\T"));
    Write("C:\\S\\P.TXT", "plain");
    const fs::path source = Host("C:\\S\\P.TXT");
    removexattr(source.c_str(), "user.DOSATTRIB");
    if (c.sourceRecord) {
      ASSERT_EQ(setxattr(source.c_str(), "user.DOSATTRIB", c.sourceRecord,
                         std::strlen(c.sourceRecord), 0),
                0);
    }
    dos::_dos_diskreset();
    ASSERT_EQ(TransferFile(run_, "C:\\S\\P.TXT", "D:\\T\\P.TXT", TF_COPY), TF_DONE) << label;
    EXPECT_EQ(Attrib("D:\\T\\P.TXT"), c.attrib) << label;
    char record[64] = {};
    ssize_t n = getxattr(Host("D:\\T\\P.TXT").c_str(), "user.DOSATTRIB", record, sizeof record - 1);
    if (c.targetRecord) {
      EXPECT_EQ(std::string(record, n > 0 ? static_cast<size_t>(n) : 0), c.targetRecord) << label;
    } else {
      EXPECT_LT(n, 0) << label;
    }
  }
}

TEST_F(TransferFileTest, NewerOnlyCopiesOnlyOverOlderPlainTargets) {
  struct Case {
    const char* label;
    int targetAttrib;  // -1: no target; 0x10: a directory of that name
    Stamp source;
    Stamp target;
    short result;
  } cases[] = {
      {"no target", -1, kOld, {}, TF_DONE},
      {"same date and time", 0x20, kOld, kOld, TF_UPTODATE},
      {"target one unit older", 0x20, kOld, {kOld.date, kOld.time - 1}, TF_DONE},
      {"target a day older", 0x20, kOld, {kOld.date - 1, DosTime(23, 59, 58)}, TF_DONE},
      {"target newer", 0x20, kOld, kNew, TF_UPTODATE},
      {"source of 2044", 0x20, {DosDate(2044, 1, 1), 0}, {DosDate(2043, 12, 31), 0}, TF_DONE},
      {"source of 2050 over 2010", 0x20, {DosDate(2050, 6, 1), 0}, kNew, TF_DONE},
      {"target of 2044", 0x20, kNew, {DosDate(2044, 1, 1), 0}, TF_UPTODATE},
      {"read-only target, source newer", 0x21, kNew, kOld, TF_READONLY},
      {"hidden target", 0x22, kNew, kOld, TF_HIDDEN},
      {"system target", 0x24, kNew, kOld, TF_SYSTEM},
      {"read-only before hidden", 0x23, kNew, kOld, TF_READONLY},
      {"a directory of that name", 0x10, kNew, kOld, TF_DIRECTORY},
  };
  for (const Case& c : cases) {
    fs::remove_all(Host("C:\\T"));
    Write("C:\\S\\N.TXT", "source", A_ARCH, c.source);
    if (c.targetAttrib == 0x10) {
      fs::create_directories(Host("C:\\T\\N.TXT"));
    } else if (c.targetAttrib >= 0) {
      Write("C:\\T\\N.TXT", "target", c.targetAttrib, c.target);
    } else {
      fs::create_directories(Host("C:\\T"));
    }
    EXPECT_EQ(TransferFile(run_, "C:\\S\\N.TXT", "C:\\T\\N.TXT", TF_COPY_NEWER), c.result)
        << c.label;
    if (c.result == TF_DONE) {
      EXPECT_EQ(Read("C:\\T\\N.TXT"), "source") << c.label;
    } else if (c.targetAttrib != 0x10) {
      EXPECT_EQ(Read("C:\\T\\N.TXT"), "target") << c.label;
    }
    dos::_dos_setfileattr("C:\\T\\N.TXT", A_ARCH);
  }
}

TEST_F(TransferFileTest, APlainCopyOntoADirectoryOfTheTargetsNameFails) {
  Write("C:\\S\\D.TXT", "file");
  fs::create_directories(Host("C:\\T\\D.TXT\\INNER"));
  EXPECT_EQ(TransferFile(run_, "C:\\S\\D.TXT", "C:\\T\\D.TXT", TF_COPY), TF_FAILED);
  EXPECT_TRUE(fs::is_directory(Host("C:\\T\\D.TXT\\INNER")));
  EXPECT_EQ(Entries("C:\\T"), "D.TXT");
  EXPECT_EQ(TransferFile(run_, "C:\\S\\D.TXT", "C:\\T\\D.TXT", TF_MOVE), TF_FAILED);
  EXPECT_EQ(Read("C:\\S\\D.TXT"), "file");
}

TEST_F(TransferFileTest, AMissingSourceFailsAndLeavesTheTargetAlone) {
  Write("C:\\T\\M.TXT", "old", A_ARCH | A_RDONLY);
  for (WORD mode : {TF_COPY, TF_COPY_NEWER, TF_MOVE}) {
    short want = mode == TF_COPY_NEWER ? TF_READONLY : TF_FAILED;
    EXPECT_EQ(TransferFile(run_, "C:\\S\\NONE.TXT", "C:\\T\\M.TXT", mode), want) << mode;
    EXPECT_EQ(Read("C:\\T\\M.TXT"), "old") << mode;
    EXPECT_EQ(Attrib("C:\\T\\M.TXT"), A_ARCH | A_RDONLY) << mode;
  }
}

TEST_F(TransferFileTest, TheBufferShrinksWhenMemoryIsShortAndWithoutTenKilobytesTheCopyFails) {
  std::string data = Pattern(200000);
  Write("C:\\S\\L.DAT", data);
  Write("C:\\T\\L.DAT", "old");
  int blocks = win::test::LiveGlobalBlocks();
  struct Case {
    int succeeding;  // allocations that succeed before every further one fails
    DWORD failFirstOfAtLeast;
    short result;
  } cases[] = {
      {-1, 61440, TF_DONE},  // 60 KB refused once: 50 KB does it
      {0, 0, TF_FAILED},     // nothing at all
  };
  for (const Case& c : cases) {
    if (c.failFirstOfAtLeast) win::test::FailNextAllocationOfAtLeast(c.failFirstOfAtLeast);
    if (c.succeeding >= 0) win::test::FailAllocationsAfter(c.succeeding);
    EXPECT_EQ(TransferFile(run_, "C:\\S\\L.DAT", "C:\\T\\L.DAT", TF_COPY), c.result);
    win::test::ResetAllocationFailures();
    EXPECT_EQ(win::test::LiveGlobalBlocks(), blocks) << "the buffer is freed on every path";
  }
  EXPECT_EQ(Read("C:\\T\\L.DAT"), data);  // the first copy; the failed one left it alone
}

TEST_F(TransferFileTest, ADiskFullOnAFixedDiskStopsAndTheOldTargetSurvives) {
  Write("C:\\S\\BIG.DAT", Pattern(300000));
  Write("C:\\T\\BIG.DAT", "the old target", A_ARCH | A_RDONLY, kOld);
  std::string text, caption;
  win::test::OnModalDialog({0, "", true}, [&](const win::test::ModalInfo& d) {
    text = win::ToUtf8(d.text);
    caption = win::ToUtf8(d.caption);
    EXPECT_EQ(run_.state, CopyRun::kIdle) << "ticks return at once while the box is up";
    EXPECT_EQ(d.type & 0x0F, static_cast<UINT>(MB_OK));
    win::test::PressButton(d.dialog, IDOK);
  });
  win::ClearRecordedSounds();
  short result;
  {
    FileSizeLimit limit(100000);
    result = TransferFile(run_, "C:\\S\\BIG.DAT", "C:\\T\\BIG.DAT", TF_COPY);
  }
  EXPECT_EQ(result, TF_STOP);
  EXPECT_EQ(text, "コピーを中止します");
  EXPECT_EQ(caption, "ディスクがいっぱいです");
  EXPECT_EQ(run_.state, CopyRun::kRunning);
  EXPECT_EQ(Read("C:\\T\\BIG.DAT"), "the old target");
  EXPECT_EQ(Attrib("C:\\T\\BIG.DAT"), A_ARCH | A_RDONLY);
  EXPECT_EQ(StampOf("C:\\T\\BIG.DAT"), kOld);
  EXPECT_EQ(Entries("C:\\T"), "BIG.DAT") << "no temporary file stays";
}

TEST_F(TransferFileTest, ADiskFullOnAnotherRemovableDriveAsksForANewDisk) {
  std::ofstream(WinDir() / "SYSTEM.INI")
      << "[boot]\r\n[Drives]\r\nC=" << DriveC().string() << "\r\nA=/dev/shm,removable\r\n";
  dos::ReloadDrives();
  if (!dos::IsDriveReady(0)) GTEST_SKIP() << "/dev/shm is not a mount point here";
  std::string dosDir = "A:\\" + shm_.filename().string() + "\\SUB";
  std::string target = dosDir + "\\BIG.DAT";
  std::string data = Pattern(300000);
  Write("C:\\S\\BIG.DAT", data, A_ARCH, kOld);
  Write("C:\\SND\\FULL.WAV", "RIFF");
  Setting("ディスクフル時のｻｳﾝﾄﾞ", "C:\\SND\\FULL.WAV", "NUVW Sound");
  for (bool yes : {false, true}) {
    fs::create_directories(shm_ / "sub");
    FileSizeLimit limit(100000);
    std::string text;
    win::test::OnModalDialog({0, "", true}, [&](const win::test::ModalInfo& d) {
      text = win::ToUtf8(d.text);
      EXPECT_EQ(win::ToUtf8(d.caption), "ディスクがいっぱいです");
      EXPECT_EQ(d.type & 0x0F, static_cast<UINT>(MB_YESNO));
      if (yes) {
        // A fresh disk: room enough, and none of the target's directories.
        limit.Lift();
        fs::remove_all(shm_);
      }
      win::test::PressButton(d.dialog, yes ? IDYES : IDNO);
    });
    win::ClearRecordedSounds();
    short result = TransferFile(run_, "C:\\S\\BIG.DAT", target.c_str(), TF_COPY);
    EXPECT_EQ(text, "コピーを続けますか？");
    ASSERT_EQ(win::RecordedSounds().size(), 1u);
    EXPECT_EQ(win::RecordedSounds()[0].dosPath, "C:\\SND\\FULL.WAV");
    if (yes) {
      EXPECT_EQ(result, TF_DONE);
      EXPECT_TRUE(Read("C:\\S\\BIG.DAT") == data);
      std::ifstream in(shm_ / "sub" / "BIG.DAT", std::ios::binary);
      std::string copied((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_TRUE(copied == data) << "copied again from the start into a new directory path";
    } else {
      EXPECT_EQ(result, TF_STOP);
      EXPECT_TRUE(fs::is_empty(shm_ / "sub")) << "the partial target is deleted";
    }
  }
}

TEST_F(TransferFileTest, TheSameHostFileUnderAnotherNameIsNeverCutShort) {
  Write("C:\\X\\A.TXT", "precious");
  fs::create_hard_link(Host("C:\\X\\A.TXT"), Host("C:\\X\\LINK.TXT"));
  Write("C:\\X\\Long name.txt", "long");
  struct Case {
    const char* source;
    const char* target;
    WORD mode;
  } cases[] = {
      {"C:\\X\\A.TXT", "E:\\X\\A.TXT", TF_COPY},     // two drive letters
      {"C:\\X\\A.TXT", "E:\\X\\A.TXT", TF_MOVE},     // copy and delete across letters
      {"C:\\X\\A.TXT", "C:\\X\\LINK.TXT", TF_COPY},  // a hard link
      {"C:\\X\\A.TXT", "C:\\X\\LINK.TXT", TF_MOVE},
      {"C:\\X\\A.TXT", "c:\\x\\a.txt", TF_COPY},  // a case variant
      {"C:\\X\\A.TXT", "C:\\X\\a.txt", TF_MOVE},
      {"C:\\X\\LONGNA~1.TXT", "C:\\X\\Long name.txt", TF_COPY},  // an alias and its long name
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TransferFile(run_, c.source, c.target, c.mode), TF_FAILED)
        << c.source << " -> " << c.target << " mode " << c.mode;
    EXPECT_EQ(Read("C:\\X\\A.TXT"), "precious") << c.target;
    EXPECT_EQ(Read("C:\\X\\LINK.TXT"), "precious") << c.target;
    EXPECT_EQ(Read("C:\\X\\Long name.txt"), "long") << c.target;
  }
  EXPECT_EQ(Entries("C:\\X"), "A.TXT LINK.TXT Long name.txt");
}

TEST_F(TransferFileTest, AMoveOnOneDriveLetterIsARenameThatReplacesTheTarget) {
  Write("C:\\S\\MV.TXT", "moving", A_ARCH | A_HIDDEN, kNew);
  Write("C:\\T\\MV.TXT", "old", A_ARCH | A_RDONLY, kOld);
  struct stat before {};
  stat(Host("C:\\S\\MV.TXT").c_str(), &before);
  EXPECT_EQ(TransferFile(run_, "C:\\S\\MV.TXT", "C:\\T\\MV.TXT", TF_MOVE), TF_DONE);
  EXPECT_FALSE(fs::exists(Host("C:\\S\\MV.TXT")));
  struct stat after {};
  stat(Host("C:\\T\\MV.TXT").c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino) << "renamed, not copied";
  EXPECT_EQ(Read("C:\\T\\MV.TXT"), "moving");
  EXPECT_EQ(Attrib("C:\\T\\MV.TXT"), A_ARCH | A_HIDDEN);
  EXPECT_EQ(Entries("C:\\T"), "MV.TXT");
}

TEST_F(TransferFileTest, AMoveAcrossDrivesCopiesThenDeletesTheSource) {
  Write("C:\\S\\X.TXT", "across", A_ARCH | A_RDONLY, kOld);
  Write("D:\\T\\X.TXT", "old");
  EXPECT_EQ(TransferFile(run_, "C:\\S\\X.TXT", "D:\\T\\X.TXT", TF_MOVE), TF_DONE);
  EXPECT_FALSE(fs::exists(Host("C:\\S\\X.TXT")));
  EXPECT_EQ(Read("D:\\T\\X.TXT"), "across");
  EXPECT_EQ(Attrib("D:\\T\\X.TXT"), A_ARCH | A_RDONLY);
  EXPECT_EQ(StampOf("D:\\T\\X.TXT"), kOld);
}

TEST_F(TransferFileTest, AMoveOnOneDriveLetterAcrossHostFileSystemsCopiesAndDeletes) {
  fs::path tmpDir = fs::path("/tmp") / ("m" + std::to_string(getpid() % 10000000));
  fs::remove_all(tmpDir);
  fs::create_directories(tmpDir);
  fs::create_directories(shm_);
  struct stat a {
  }, b{};
  stat(tmpDir.c_str(), &a);
  stat(shm_.c_str(), &b);
  if (a.st_dev == b.st_dev) {
    fs::remove_all(tmpDir);
    GTEST_SKIP() << "/tmp and /dev/shm are one file system here";
  }
  std::ofstream(shm_ / "mv.txt") << "crossing";
  std::ofstream(tmpDir / "mv.txt") << "old";
  std::string source = "Z:\\DEV\\SHM\\" + shm_.filename().string() + "\\MV.TXT";
  std::string target = "Z:\\TMP\\" + tmpDir.filename().string() + "\\MV.TXT";
  dos::_dos_setfileattr(source.c_str(), A_ARCH | A_HIDDEN);
  SetStamp(source, kOld);
  EXPECT_EQ(TransferFile(run_, source.c_str(), target.c_str(), TF_MOVE), TF_DONE);
  EXPECT_FALSE(fs::exists(shm_ / "mv.txt"));
  std::ifstream in(tmpDir / "mv.txt");
  std::string moved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(moved, "crossing");
  EXPECT_EQ(Attrib(target), A_ARCH | A_HIDDEN);
  EXPECT_EQ(StampOf(target), kOld);
  size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(tmpDir)) ++files;
  EXPECT_EQ(files, 1u) << "no temporary file stays";
  fs::remove_all(tmpDir);
}

// A small file system mounted at C:\MNT: a full fixed disk, and a move on one drive letter
// across two file systems.
class MountedTransferTest : public TransferFileTest {
 protected:
  void SetUp() override {
    TransferFileTest::SetUp();
    fs::create_directories(DriveC() / "MNT");
    m_mounted = mount("tmpfs", (DriveC() / "MNT").c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!m_mounted) GTEST_SKIP() << "cannot mount a tmpfs here (needs privileges)";
  }
  void TearDown() override {
    if (m_mounted) umount2((DriveC() / "MNT").c_str(), MNT_DETACH);
    TransferFileTest::TearDown();
  }
  bool m_mounted = false;
};

TEST_F(MountedTransferTest, AFullSmallFileSystemStopsTheCopyAndKeepsTheOldTarget) {
  Write("C:\\S\\BIG.DAT", Pattern(200000));
  Write("C:\\MNT\\BIG.DAT", "old", A_ARCH, kOld);
  std::vector<std::string> texts;
  for (int i = 0; i < 2; ++i) {
    win::test::OnModalDialog({0, "", true}, [&](const win::test::ModalInfo& d) {
      texts.push_back(win::ToUtf8(d.text));
      win::test::PressButton(d.dialog, IDOK);
    });
  }
  EXPECT_EQ(TransferFile(run_, "C:\\S\\BIG.DAT", "C:\\MNT\\BIG.DAT", TF_COPY), TF_STOP);
  EXPECT_EQ(Read("C:\\MNT\\BIG.DAT"), "old");
  EXPECT_EQ(Entries("C:\\MNT"), "BIG.DAT");
  // A move that does not fit leaves the source where it was.
  EXPECT_EQ(TransferFile(run_, "C:\\S\\BIG.DAT", "C:\\MNT\\BIG.DAT", TF_MOVE), TF_STOP);
  EXPECT_TRUE(fs::exists(Host("C:\\S\\BIG.DAT")));
  EXPECT_EQ(Entries("C:\\MNT"), "BIG.DAT");
  EXPECT_EQ(texts, (std::vector<std::string>{"コピーを中止します", "コピーを中止します"}));
}

TEST_F(MountedTransferTest, AMoveIntoTheMountedFileSystemCopiesAndDeletes) {
  Write("C:\\S\\MV.TXT", "moved", A_ARCH | A_RDONLY, kOld);
  Write("C:\\MNT\\MV.TXT", "old");
  EXPECT_EQ(TransferFile(run_, "C:\\S\\MV.TXT", "C:\\MNT\\MV.TXT", TF_MOVE), TF_DONE);
  EXPECT_FALSE(fs::exists(Host("C:\\S\\MV.TXT")));
  EXPECT_EQ(Read("C:\\MNT\\MV.TXT"), "moved");
  EXPECT_EQ(Attrib("C:\\MNT\\MV.TXT"), A_ARCH | A_RDONLY);
  EXPECT_EQ(StampOf("C:\\MNT\\MV.TXT"), kOld);
}

}  // namespace
}  // namespace opstest
