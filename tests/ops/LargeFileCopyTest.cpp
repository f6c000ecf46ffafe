// A file much larger than a tick can copy, through the file screen's copy: it is copied in
// the ticks of the run, so the program keeps dispatching (paints, keys, timers) while it
// goes, and the progress window's Space stops it at once with the old target whole.
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <regex>
#include <sstream>

#include "app/TMainFrame.h"
#include "ops/TCopyProgressWindow.h"
#include "platform/host/Automation.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/user/Input.h"
#include "platform/win/user/WinUser.h"
#include "tests/ops/CopyCommandFixture.h"
#include "tests/support/DumpText.h"

namespace opstest {
namespace {

constexpr off_t kHugeSize = 384ll << 20;
constexpr off_t kMarks[] = {0, kHugeSize / 2, kHugeSize - 16};

class LargeFileCopyTest : public CopyCommandTest {
 protected:
  void SetUp() override {
    CopyCommandTest::SetUp();
    Setting("Subdir", "0");
    MakeHugeFile();
    Write("C:\\T\\HUGE.BIN", "the old target");
  }
  // Real bytes at both ends and in the middle, holes between: quick to make, and every byte
  // of it is read and written by the copy.
  void MakeHugeFile(off_t size = kHugeSize) {
    fs::create_directories(Host("C:\\S"));
    int fd = open(Host("C:\\S\\HUGE.BIN").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    for (off_t at : kMarks) ASSERT_EQ(pwrite(fd, "0123456789ABCDEF", 16, at), 16);
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
  }
  void ExpectHugeFile(const std::string& dosPath) {
    ASSERT_TRUE(fs::exists(Host(dosPath))) << dosPath;
    EXPECT_EQ(fs::file_size(Host(dosPath)), static_cast<uintmax_t>(kHugeSize));
    int fd = open(Host(dosPath).c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    for (off_t at : kMarks) {
      char bytes[17] = {};
      ASSERT_EQ(pread(fd, bytes, 16, at), 16);
      EXPECT_STREQ(bytes, "0123456789ABCDEF") << "at " << at;
    }
    char zero = 1;
    ASSERT_EQ(pread(fd, &zero, 1, kHugeSize / 4), 1);
    EXPECT_EQ(zero, 0);
    close(fd);
  }
  // The drive and target dialogs' answers. The watch starts as the copy does: its timer
  // would keep the script from getting idle before. It comes due as often as the run's own
  // ticks, which follow each other at once while there is work.
  void Choose(char drive, const std::string& below, std::function<void(HWND)> extra = nullptr) {
    ChooseDrive(drive);
    ChooseTarget(below, [this, extra](HWND d) {
      if (extra) extra(d);
      m_seenRun = false;
      m_timer = SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT, DWORD) {
        if (Watcher()) Watcher()();
      });
    });
  }
  void TearDown() override {
    KillTimer(nullptr, m_timer);
    Watcher() = nullptr;
    CopyCommandTest::TearDown();
  }

  // Called every millisecond of the program's clock from its message loop, as input and
  // paints are, while the copy runs, and stopped when it has ended.
  void Watch(std::function<void()> look) {
    Watcher() = [this, look = std::move(look)] {
      bool running = !WindowsByClass("NUV for Windows COPY").empty();
      if (running) {
        m_seenRun = true;
        look();
      } else if (m_seenRun) {
        KillTimer(nullptr, m_timer);
      }
    };
  }
  static std::function<void()>& Watcher() {
    static std::function<void()> watcher;
    return watcher;
  }
  // The size of the copy's temporary file in `dosDir`, -1 when there is none.
  off_t TemporarySize(const std::string& dosDir = "C:\\T") const {
    for (const auto& e : fs::directory_iterator(Host(dosDir)))
      if (e.path().filename().string().rfind(".nuvw-copy-", 0) == 0)
        return static_cast<off_t>(e.file_size());
    return -1;
  }
  // The file screen of C:\S with HUGE.BIN marked, then Insert; the run ends before the quit.
  std::vector<std::string> CopyHugeFile() {
    return {Jump('S'), "key Enter", "key Down", "key Enter", "key Insert", "quit"};
  }

  UINT m_timer = 0;
  bool m_seenRun = false;
};

TEST_F(LargeFileCopyTest, TheRunDispatchesWhileALargeFileIsCopiedAndSpaceStopsItAtOnce) {
  Choose('C', "T");
  struct Seen {
    int looks = 0;  // the watcher's calls while part of the file was copied
    off_t firstSize = -1;
    std::string dump;
    uint32_t pressedAt = 0;
  } seen;
  std::string shot = ShotPath("large-file-copy-progress.png");
  Watch([this, &seen, shot] {
    off_t size = TemporarySize();
    if (size <= 0 || seen.pressedAt != 0) return;
    if (++seen.looks == 1) {
      seen.firstSize = size;
      return;
    }
    // A later look: the copy has gone on in between, and the window was painted.
    if (size == seen.firstSize) return;
    seen.dump = host::DumpText();
    host::WriteScreenshot(shot);
    seen.pressedAt = GetTickCount();
    win::input::Key(VK_SPACE, true);
    win::input::Key(VK_SPACE, false);
  });
  std::string closing;
  uint32_t closedAt = 0;
  win::test::OnModalDialog({0, win::ToCp932("コピー終了"), true},
                           [&closing, &closedAt](const win::test::ModalInfo& d) {
                             closing = win::ToUtf8(d.text);
                             closedAt = GetTickCount();
                             win::test::PressButton(d.dialog, IDOK);
                           });
  Run(CopyHugeFile());
  ASSERT_GE(seen.looks, 2) << "the program did nothing else while the file was copied";
  EXPECT_NE(seen.dump.find("caption=\"ファイルコピー中 (1/1)\""), std::string::npos) << seen.dump;
  EXPECT_NE(seen.dump.find("ｺﾋﾟｰﾌｧｲﾙ:HUGE.BIN をコピーします"), std::string::npos) << seen.dump;
  EXPECT_EQ(closing, "コピーを中止しました");
  EXPECT_LE(closedAt - seen.pressedAt, 100u) << "the rest of the file was copied first";
  EXPECT_EQ(Read("C:\\T\\HUGE.BIN"), "the old target");
  EXPECT_EQ(Entries("C:\\T"), "HUGE.BIN") << "the temporary file is gone";
}

// The figures runs of the dump's bar lines, in window order: the file's, then the run's.
std::vector<std::string> BarFigures(const std::string& dump) {
  std::vector<std::string> figures;
  std::istringstream lines(dump);
  bool inBar = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("window ", 0) == 0) {
      inBar = line.find("class=\"NUV for Windows COPYBAR\"") != std::string::npos;
      if (inBar) figures.emplace_back();
    } else if (inBar && line.find("  text ") == 0) {
      figures.back() = testkit::UnquoteDumpText(line, line.find('"'));  // the last run
    }
  }
  return figures;
}

// "12.5" of "12.5MB/1.0GB ...", in MB; -1 when the figures do not start with MB.
double MegabytesDone(const std::string& figures) {
  std::smatch m;
  if (!std::regex_search(figures, m, std::regex("^([0-9]+\\.[0-9])MB"))) return -1;
  return std::stod(m[1]);
}

TEST_F(LargeFileCopyTest, TheBarsShowTheBytesOfTheFileAndOfTheRunAsTheyGo) {
  struct Route {
    const char* what;
    std::vector<std::string> keys;
    off_t size;
    const char* shot;        // a picture of the window while the file goes
    std::string fileTotal;   // a pattern
    std::string runFigures;  // after the bytes done, a pattern
  };
  const std::string speedAndLeft = "  [0-9.]+(B|KB|MB|GB)/s  残り ([0-9:]+|--:--)$";
  const std::vector<Route> routes = {
      // The file copy knows its marked files' bytes before it starts.
      {"a file copy of 1 GB", CopyHugeFile(), 1ll << 30, "copy-progress-bars.png", "1\\.0GB",
       "/1\\.0GB" + speedAndLeft},
      // The directory copy counts as it walks: no total to show.
      {"a directory copy",
       {Jump('S'), "command 109", "quit"},
       kHugeSize,
       nullptr,
       "384\\.0MB",
       "  [0-9.]+(B|KB|MB|GB)/s  \\(総量未定\\)$"}};
  for (const Route& route : routes) {
    SCOPED_TRACE(route.what);
    fs::remove_all(Host("C:\\S"));
    MakeHugeFile(route.size);
    // Older than the source: the directory copy copies newer files only.
    Write("C:\\T\\HUGE.BIN", "the old target", -1, {DosDate(2001, 1, 1), DosTime(9, 0, 0)});
    struct Look {
      off_t copied = -1;
      std::vector<std::string> bars;
    };
    std::vector<Look> looks;
    bool pressed = false;
    std::string shot = route.shot ? ShotPath(route.shot) : "";
    Watch([&] {
      off_t size = TemporarySize();
      if (size <= 0 || pressed || (!looks.empty() && looks.back().copied == size)) return;
      looks.push_back({size, BarFigures(host::DumpText())});
      if (looks.size() < 3) return;
      if (!shot.empty()) host::WriteScreenshot(shot);
      pressed = true;
      win::input::Key(VK_SPACE, true);
      win::input::Key(VK_SPACE, false);
    });
    Choose('C', "T");
    std::string closing;
    OnClosing(&closing);
    Run(route.keys);
    ASSERT_EQ(looks.size(), 3u) << "the copy was not seen going on";
    for (const Look& look : looks) {
      ASSERT_EQ(look.bars.size(), 2u);
      const std::string& file = look.bars[0];
      const std::string& run = look.bars[1];
      SCOPED_TRACE(file + " | " + run);
      // The figures are those of the bytes written so far, of the file's own size.
      double copied = static_cast<double>(look.copied) / (1 << 20);
      EXPECT_NEAR(MegabytesDone(file), copied, 0.051);
      EXPECT_TRUE(
          std::regex_search(file, std::regex("^[0-9.]+MB/" + route.fileTotal + speedAndLeft)));
      // One file in the run: the run's bytes are the file's.
      EXPECT_NEAR(MegabytesDone(run), copied, 0.051);
      EXPECT_TRUE(std::regex_search(run, std::regex("^[0-9.]+MB" + route.runFigures)));
    }
    EXPECT_LT(MegabytesDone(looks[0].bars[0]), MegabytesDone(looks[2].bars[0])) << "no move";
    EXPECT_EQ(closing, "コピーを中止しました");
    EXPECT_EQ(Read("C:\\T\\HUGE.BIN"), "the old target");
  }
}

TEST_F(LargeFileCopyTest, ALargeFileLeftToRunIsCopiedWholeByEachKindOfRun) {
  struct Route {
    const char* what;
    char drive;
    const char* below;
    bool move;
    std::vector<std::string> keys;
    const char* copy;     // where the file goes
    const char* entries;  // of the target directory after the run
  };
  const std::vector<Route> routes = {
      {"a file copy over the old target", 'C', "T", false, CopyHugeFile(), "C:\\T\\HUGE.BIN",
       "HUGE.BIN"},
      {"a directory copy, its other files after",
       'C',
       "T",
       false,
       {Jump('S'), "command 109", "quit"},
       "C:\\T\\HUGE.BIN",
       "HUGE.BIN X.TXT Z.TXT"},
      {"a move to another drive", 'D', "", true, CopyHugeFile(), "D:\\HUGE.BIN", "HUGE.BIN"},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.what);
    fs::remove_all(Host("C:\\S"));
    MakeHugeFile();
    Write("C:\\S\\X.TXT", "x");
    Write("C:\\S\\Z.TXT", "z");
    // Older than the source: the directory copy copies newer files only.
    Write("C:\\T\\HUGE.BIN", "the old target", -1, {DosDate(2001, 1, 1), DosTime(9, 0, 0)});
    std::string targetDir = std::string(1, route.drive) + ":\\" + route.below;
    int looks = 0;
    Watch([this, &looks, targetDir] {
      if (TemporarySize(targetDir) > 0) ++looks;
    });
    Choose(route.drive, route.below, [&route](HWND d) {
      if (!route.move) return;
      win::test::SetItemChecked(d, 48, false);
      win::test::SetItemChecked(d, 49, true);
    });
    std::string closing;
    OnClosing(&closing);
    Run(route.keys);
    EXPECT_GE(looks, 2) << "the file was copied in one piece";
    EXPECT_EQ(closing, "コピーが正常に終了しました");
    ExpectHugeFile(route.copy);
    EXPECT_EQ(Entries(targetDir), route.entries) << "no temporary file is left";
    EXPECT_EQ(fs::exists(Host("C:\\S\\HUGE.BIN")), !route.move);
    fs::remove(Host(route.copy));
  }
}

}  // namespace
}  // namespace opstest
