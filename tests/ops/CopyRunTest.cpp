#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "app/TMainFrame.h"
#include "ops/TCopyProgressWindow.h"
#include "ops/TProgressLine.h"
#include "ops/TransferFile.h"
#include "platform/host/Automation.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/shell/Sound.h"
#include "platform/win/user/Input.h"
#include "platform/win/user/TestHooks.h"
#include "tests/ops/CopyFixture.h"

namespace opstest {
namespace {

using apptest::RectOf;

struct Job {
  std::string source;
  std::string target;
  WORD mode = TF_COPY;
};

// What a run did, kept by the test: the step object goes with the run.
struct RunLog {
  std::vector<short> results;
  std::vector<std::string> fileLines;  // the file line after each step (UTF-8)
  std::vector<WORD> busy;              // the frame's busy flag during each step
  std::vector<uint32_t> clock;         // the program's clock at each step
  bool finished = false;
};

// A run over a list of files, as a command's step would do it.
class ListStep : public CopyStep {
 public:
  ListStep(TMainFrame* frame, std::vector<Job> jobs, RunLog* log,
           std::function<void(size_t)> before = nullptr)
      : m_frame(frame), m_jobs(std::move(jobs)), m_log(log), m_before(std::move(before)) {}

  bool Step(CopyRun& run, short* result) override {
    if (run.state == CopyRun::kIdle) return false;
    if (m_next == m_jobs.size()) {
      run.state = CopyRun::kFinishing;
      *result = TF_DONE;
      return true;
    }
    const Job& job = m_jobs[m_next];
    if (m_before) m_before(m_next);
    m_log->busy.push_back(m_frame->Busy());
    m_log->clock.push_back(GetTickCount());
    *result = TransferFile(run, job.source.c_str(), job.target.c_str(), job.mode);
    run.Progress()->Line(2)->SetValue(job.target.c_str());
    m_log->results.push_back(*result);
    m_log->fileLines.push_back(win::ToUtf8(run.Progress()->Line(2)->Text()));
    ++m_next;
    return true;
  }
  void Finished(CopyRun&) override { m_log->finished = true; }

 private:
  TMainFrame* m_frame;
  std::vector<Job> m_jobs;
  RunLog* m_log;
  std::function<void(size_t)> m_before;
  size_t m_next = 0;
};

TMainFrame* FrameOf(HWND dialog) {
  HWND owner = GetWindow(dialog, GW_OWNER);
  if (!owner) owner = GetParent(dialog);
  return dynamic_cast<TMainFrame*>(TWindow::FromHandle(owner));
}

class CopyRunTest : public CopyFixture {
 protected:
  void SetUp() override {
    CopyFixture::SetUp();
    Write("C:\\SND\\START.WAV", "RIFF");
    Write("C:\\SND\\END.WAV", "RIFF");
    Write("C:\\SND\\ABORT.WAV", "RIFF");
    Write("C:\\SND\\ERROR.WAV", "RIFF");
    Setting("コピー開始時のｻｳﾝﾄﾞ", "C:\\SND\\START.WAV", "NUVW Sound");
    Setting("コピー終了時のｻｳﾝﾄﾞ", "C:\\SND\\END.WAV", "NUVW Sound");
    Setting("コピー中止時のｻｳﾝﾄﾞ", "C:\\SND\\ABORT.WAV", "NUVW Sound");
    Setting("エラー時のｻｳﾝﾄﾞ", "C:\\SND\\ERROR.WAV", "NUVW Sound");
    win::ClearRecordedSounds();
  }

  // The script line that reaches the frame: the version box (command 103) is the moment;
  // `act` runs once the box has closed, from the message loop, as a command would.
  std::string StartLine(std::function<void(TMainFrame&)> act) {
    win::test::OnModalDialog({4, ""}, [act](const win::test::ModalInfo& d) {
      TMainFrame* frame = FrameOf(d.dialog);
      ASSERT_NE(frame, nullptr);
      Pending() = [frame, act] { act(*frame); };
      SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT id, DWORD) {
        KillTimer(nullptr, id);
        std::function<void()> run = std::move(Pending());
        Pending() = nullptr;
        if (run) run();
      });
      win::test::PressButton(d.dialog, IDOK);
    });
    return "command 103";
  }
  static std::function<void()>& Pending() {
    static std::function<void()> pending;
    return pending;
  }
  // Starts a plain run over `jobs` with the captions a file copy uses.
  std::string StartRun(std::vector<Job> jobs, RunLog* log,
                       std::function<void(size_t)> before = nullptr, bool* started = nullptr) {
    return StartLine([jobs, log, before, started](TMainFrame& frame) {
      bool ok = frame.StartCopyRun(win::ToCp932("ファイルコピー中").c_str(), "C:\\S", "D:\\T",
                                   std::make_unique<ListStep>(&frame, jobs, log, before));
      if (started) *started = ok;
    });
  }
  // Answers the closing message and keeps its text.
  void OnClosingMessage(std::string* text) {
    win::test::OnModalDialog({0, win::ToCp932("コピー終了"), true},
                             [text](const win::test::ModalInfo& d) {
                               *text = win::ToUtf8(d.text);
                               EXPECT_EQ(d.type & 0x0F, static_cast<UINT>(MB_OK));
                               win::test::PressButton(d.dialog, IDOK);
                             });
  }
  // The frame's state after the run, looked at through the version box again.
  std::string AfterLine(WORD* busy, bool* active) {
    return StartLine([busy, active](TMainFrame& frame) {
      *busy = frame.Busy();
      *active = frame.Run().Active() || frame.Run().Progress() != nullptr;
    });
  }
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const auto& s : win::RecordedSounds()) out.push_back(s.dosPath.substr(7));
    return out;
  }
  std::vector<Job> FiveFiles() {
    std::vector<Job> jobs;
    for (char c = 'A'; c <= 'E'; ++c) {
      std::string name = std::string(1, c) + ".TXT";
      Write("C:\\S\\" + name, "file " + name);
      jobs.push_back({"C:\\S\\" + name, "D:\\T\\" + name});
    }
    fs::create_directories(Host("D:\\T"));
    return jobs;
  }
};

TEST_F(CopyRunTest, ARunShowsItsProgressCopiesEveryFileAndEndsWithTheNormalMessage) {
  RunLog log;
  std::string closing;
  std::string dump;
  std::string shot = (fs::path(::testing::TempDir()) / "copy-progress.png").string();
  auto look = [&](size_t n) {
    if (n != 2) return;
    dump = host::DumpText();
    host::WriteScreenshot(shot);
  };
  OnClosingMessage(&closing);
  WORD busyAfter = 9;
  bool activeAfter = true;
  Run({StartRun(FiveFiles(), &log, look), AfterLine(&busyAfter, &activeAfter), "quit"});
  EXPECT_EQ(log.results, std::vector<short>(5, TF_DONE));
  EXPECT_EQ(Entries("D:\\T"), "A.TXT B.TXT C.TXT D.TXT E.TXT");
  EXPECT_EQ(Read("D:\\T\\C.TXT"), "file C.TXT");
  EXPECT_EQ(log.fileLines.back(), "ｺﾋﾟｰﾌｧｲﾙ:D:\\T\\E.TXT");
  EXPECT_EQ(log.busy, std::vector<WORD>(5, 1));
  EXPECT_TRUE(log.finished);
  EXPECT_EQ(closing, "コピーが正常に終了しました");
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"START.WAV", "END.WAV"}));
  EXPECT_EQ(busyAfter, 0);
  EXPECT_FALSE(activeAfter) << "the progress window is gone";
  EXPECT_TRUE(RunnerMessages().empty()) << "the timer was stopped";

  // The window: 150,120 and 390 x 3(h + 6) + 100 with CharH 16, and 2(h + 10) more for the
  // two bar lines; its lines and button.
  const std::string cls = "NUV for Windows COPY";
  EXPECT_EQ(RectOf(dump, cls, "ファイルコピー中"), "150,120,540,338");
  EXPECT_NE(dump.find("ｺﾋﾟｰ元:C:\\\\S"), std::string::npos) << dump;
  EXPECT_NE(dump.find("ｺﾋﾟｰ先:D:\\\\T"), std::string::npos);
  EXPECT_NE(dump.find("ｺﾋﾟｰﾌｧｲﾙ:D:\\\\T\\\\B.TXT"), std::string::npos);
  EXPECT_NE(dump.find("コピー中止(SPACE)"), std::string::npos);
}

TEST_F(CopyRunTest, SeveralSmallFilesShareATick) {
  std::vector<Job> jobs;
  for (int i = 0; i < 60; ++i) {
    std::string name = "F" + std::to_string(i) + ".TXT";
    Write("C:\\S\\" + name, name);
    jobs.push_back({"C:\\S\\" + name, "D:\\T\\" + name});
  }
  fs::create_directories(Host("D:\\T"));
  RunLog log;
  std::string closing;
  OnClosingMessage(&closing);
  Run({StartRun(jobs, &log), "quit"});
  ASSERT_EQ(log.clock.size(), 60u);
  std::vector<uint32_t> ticks = log.clock;
  ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
  EXPECT_LT(ticks.size(), 30u) << "one file per tick would take 60 ticks";
  EXPECT_EQ(closing, "コピーが正常に終了しました");
}

TEST_F(CopyRunTest, ATickWhoseTimeRanOutIsFollowedAtOnceUnlessInputWaits) {
  struct Case {
    const char* what;
    bool keyWaiting;      // a key typed during each step
    bool followedAtOnce;  // the next step's tick without the timer's period between
  } cases[] = {{"nothing waits", false, true}, {"a key waits", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Host("D:\\T"));
    fs::create_directories(Host("D:\\T"));
    RunLog log;
    std::string closing;
    OnClosingMessage(&closing);
    // Each file takes longer than a tick's time, so each tick does one.
    auto slow = [&c](size_t) {
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
      if (!c.keyWaiting) return;
      win::input::Key(VK_SHIFT, true);
      win::input::Key(VK_SHIFT, false);
    };
    Run({StartRun(FiveFiles(), &log, slow), "quit"});
    ASSERT_EQ(log.clock.size(), 5u);
    for (size_t i = 1; i < log.clock.size(); ++i) {
      uint32_t between = log.clock[i] - log.clock[i - 1];
      if (c.followedAtOnce)
        EXPECT_LT(between, 50u) << "file " << i;
      else
        EXPECT_GE(between, 50u) << "file " << i;
    }
    EXPECT_EQ(Entries("D:\\T"), "A.TXT B.TXT C.TXT D.TXT E.TXT");
    EXPECT_EQ(closing, "コピーが正常に終了しました");
  }
}

TEST_F(CopyRunTest, SpaceOnTheProgressWindowAbortsTheRunAfterTheFileInHand) {
  RunLog log;
  std::string closing;
  // Pressed while the second file is copied: the key is handled between ticks, so the step
  // of the next tick is the last one.
  auto press = [](size_t n) {
    if (n != 1) return;
    win::input::Key(VK_SPACE, true);
    win::input::Key(VK_SPACE, false);
  };
  OnClosingMessage(&closing);
  Run({StartRun(FiveFiles(), &log, press), "quit"});
  EXPECT_EQ(log.results.size(), 3u);
  EXPECT_EQ(Entries("D:\\T"), "A.TXT B.TXT C.TXT");
  EXPECT_EQ(closing, "コピーを中止しました");
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"START.WAV", "ABORT.WAV"}));
  EXPECT_TRUE(log.finished);
}

TEST_F(CopyRunTest, AFailedFileEndsTheRunWithTheFailureMessage) {
  std::vector<Job> jobs = FiveFiles();
  jobs[1].source = "C:\\S\\GONE.TXT";
  RunLog log;
  std::string closing;
  OnClosingMessage(&closing);
  Run({StartRun(jobs, &log), "quit"});
  EXPECT_EQ(log.results, (std::vector<short>{TF_DONE, TF_FAILED}));
  EXPECT_EQ(Entries("D:\\T"), "A.TXT");
  EXPECT_EQ(closing, "コピーに失敗しました");
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"START.WAV", "ERROR.WAV"}));
}

TEST_F(CopyRunTest, AFullFixedDiskEndsTheRunAsAborted) {
  std::vector<Job> jobs = FiveFiles();
  Write("C:\\S\\BIG.DAT", std::string(200000, 'b'));
  Write("D:\\T\\BIG.DAT", "old big");
  jobs.insert(jobs.begin() + 1, Job{"C:\\S\\BIG.DAT", "D:\\T\\BIG.DAT"});
  signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto limit = [saved](size_t n) {
    rlimit r = saved;
    if (n == 1) r.rlim_cur = 100000;
    setrlimit(RLIMIT_FSIZE, &r);
  };
  std::vector<std::string> boxes;
  win::test::OnModalDialog({0, win::ToCp932("ディスクがいっぱいです"), true},
                           [&](const win::test::ModalInfo& d) {
                             boxes.push_back(win::ToUtf8(d.text));
                             win::test::PressButton(d.dialog, IDOK);
                           });
  RunLog log;
  std::string closing;
  OnClosingMessage(&closing);
  Run({StartRun(jobs, &log, limit), "quit"});
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(log.results, (std::vector<short>{TF_DONE, TF_STOP}));
  EXPECT_EQ(boxes, std::vector<std::string>{"コピーを中止します"});
  EXPECT_EQ(closing, "コピーを中止しました");
  EXPECT_EQ(Read("D:\\T\\BIG.DAT"), "old big");
  EXPECT_EQ(Entries("D:\\T"), "A.TXT BIG.DAT");
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"START.WAV", "ABORT.WAV"}));
}

TEST_F(CopyRunTest, WithoutAFreeTimerTheUserMayTryAgainOrGiveUp) {
  for (bool again : {true, false}) {
    win::ClearRecordedSounds();
    fs::remove_all(Host("D:\\T"));
    RunLog log;
    std::string closing;
    std::string asked;
    bool started = !again;
    win::test::OnModalDialog({0, win::ToCp932("エラー"), true}, [&](const win::test::ModalInfo& d) {
      asked = win::ToUtf8(d.text);
      EXPECT_EQ(d.type & 0x0F, static_cast<UINT>(MB_YESNO));
      win::test::PressButton(d.dialog, again ? IDYES : IDNO);
    });
    if (again) OnClosingMessage(&closing);
    WORD busy = 9;
    bool active = true;
    std::vector<Job> jobs = FiveFiles();
    std::string start = StartLine([&](TMainFrame& frame) {
      win::test::RefuseTimers(1);
      started =
          frame.StartCopyRun("", "C:\\S", "D:\\T", std::make_unique<ListStep>(&frame, jobs, &log));
    });
    Run({start, AfterLine(&busy, &active), "quit"});
    EXPECT_EQ(asked, "タイマを使用可能にして下さい");
    EXPECT_EQ(started, again);
    EXPECT_EQ(log.results.size(), again ? 5u : 0u);
    EXPECT_EQ(closing, again ? "コピーが正常に終了しました" : "");
    EXPECT_EQ(Sounds().empty(), !again) << "nothing at all happens when the user gives up";
    EXPECT_EQ(busy, 0);
    EXPECT_FALSE(active);
  }
}

}  // namespace
}  // namespace opstest
