// The copy engine as a whole process, to be timed beside cp on the same disk:
//   copy_bench file ROOT SRC DST   TransferFile of ROOT/SRC to ROOT/DST (names below ROOT)
//   copy_bench run ROOT SRC DST    a copy run of every file of ROOT/SRC into ROOT/DST, on
//                                  the headless backend following the wall clock, so the
//                                  run's 50 ms ticks are real ones
//   copy_bench tree ROOT SRC DST   the directory copy's run of ROOT/SRC with its whole
//                                  subtree into ROOT/DST, the same way
//   copy_bench tree-headless ...   the same on the headless backend's own clock, which jumps
//                                  to the next timer: the run's work alone, no timer waits
// ROOT is drive C:; SRC and DST are DOS names below it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/ErrorBox.h"
#include "ops/CopyRun.h"
#include "ops/DirectoryCopyStep.h"
#include "ops/TCopyProgressWindow.h"
#include "ops/TProgressLine.h"
#include "ops/TransferFile.h"
#include "platform/dos/Dos.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"
#include "platform/owl/TWindow.h"
#include "platform/win/base/Wsprintf.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"

namespace {

// A drive map of one drive, C: = root, in a private Windows directory.
void MapDrive(const std::string& root) {
  std::string winDir = root + "/.win";
  std::system(("mkdir -p '" + winDir + "'").c_str());
  std::ofstream(winDir + "/SYSTEM.INI") << "[boot]\r\n[Drives]\r\nC=" << root << "\r\n";
  setenv("NUVW_WINDIR", winDir.c_str(), 1);
  dos::ReloadDrives();
}

// The headless backend on the wall clock, as a real display's program runs: a tick that
// took 30 ms of work is followed by the 20 ms the timer has left, not by a whole period.
class WallClockBackend : public host::HeadlessBackend {
 public:
  WallClockBackend() : host::HeadlessBackend(WhenIdle::kFollowRealTime) {}
  uint32_t Now() override {
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - m_start)
                                     .count());
  }
  void WaitForEvents(std::optional<uint32_t> nextTimerDue) override {
    uint32_t now = Now();
    if (nextTimerDue && *nextTimerDue > now)
      std::this_thread::sleep_for(std::chrono::milliseconds(*nextTimerDue - now));
    else if (!nextTimerDue)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

 private:
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

class Frame : public TWindow {
 public:
  Frame() : TWindow(nullptr, "copy bench"), run(this, {}) {}
  CopyRun run;

 protected:
  void WMTimer(TMessage&) { run.Tick(); }
  NUVW_DECLARE_RESPONSE_TABLE(Frame);
};

NUVW_RESPONSE_TABLE(Frame, TWindow)
ON_MESSAGE(WM_TIMER, WMTimer);
NUVW_END_RESPONSE_TABLE;

class FilesStep : public CopyStep {
 public:
  FilesStep(std::string source, std::string target, bool* ended)
      : m_source(std::move(source)), m_target(std::move(target)), m_ended(ended) {}

  bool Step(CopyRun& run, short* result) override {
    if (run.state == CopyRun::kIdle) return false;
    // A large file goes on in the ticks that follow.
    if (run.TransferPending()) {
      *result = ContinueTransfer(run);
      return true;
    }
    unsigned err = m_started ? dos::_dos_findnext(&m_find)
                             : dos::_dos_findfirst((m_source + "\\*.*").c_str(), 0x27, &m_find);
    m_started = true;
    if (err != 0) {
      run.state = CopyRun::kFinishing;
      *result = TF_DONE;
      return true;
    }
    std::string from = m_source + "\\" + m_find.name, to = m_target + "\\" + m_find.name;
    // The file line before and after, as a command's step writes it.
    char line[WSPRINTF_LIMIT];
    wsprintf(line, LoadText(66).c_str(), m_find.name);
    run.Progress()->Line(2)->SetValue(line);
    *result = TransferFile(run, from.c_str(), to.c_str(), TF_COPY);
    wsprintf(line, LoadText(67).c_str(), m_find.name);
    run.Progress()->Line(2)->SetValue(line);
    return true;
  }
  void Finished(CopyRun&) override {
    *m_ended = true;
    PostQuitMessage(0);
  }

 private:
  std::string m_source, m_target;
  bool* m_ended;
  bool m_started = false;
  dos::find_t m_find{};
};

// Ends the bench's message loop when the wrapped step's run ends.
class EndingStep : public CopyStep {
 public:
  EndingStep(std::unique_ptr<CopyStep> inner, bool* ended)
      : m_inner(std::move(inner)), m_ended(ended) {}
  bool Step(CopyRun& run, short* result) override { return m_inner->Step(run, result); }
  void Finished(CopyRun& run) override {
    m_inner->Finished(run);
    *m_ended = true;
    PostQuitMessage(0);
  }

 private:
  std::unique_ptr<CopyStep> m_inner;
  bool* m_ended;
};

// The records a scan of `dir` would give below a source entry of level 0, depth first.
void ScanInto(const std::string& dir, int level, std::vector<TreeEntry>* out) {
  dos::find_t f{};
  for (unsigned err = dos::_dos_findfirst((dir + "\\*.*").c_str(), 0x17, &f); err == 0;
       err = dos::_dos_findnext(&f)) {
    if (f.name[0] == '.' || !(f.attrib & dos::A_SUBDIR)) continue;
    TreeEntry e{};
    WriteTreeEntry(e, f.name, static_cast<uint16_t>(level));
    out->push_back(e);
    ScanInto(dir + "\\" + f.name, level + 1, out);
  }
}

int CopyFile(const std::string& source, const std::string& target) {
  CopyRun run(nullptr, {});
  short r = TransferFile(run, ("C:\\" + source).c_str(), ("C:\\" + target).c_str(), TF_COPY);
  return r == TF_DONE ? 0 : 1;
}

int CopyRunOf(const std::string& source, const std::string& target, bool tree, bool wallClock) {
  std::unique_ptr<host::HeadlessBackend> backend;
  if (wallClock)
    backend = std::make_unique<WallClockBackend>();
  else
    backend = std::make_unique<host::HeadlessBackend>();
  host::StartPlatform(backend.get());
  int status = 1;
  {
    Frame frame;
    frame.Create();
    win::test::OnModalDialog({0, "", true}, [](const win::test::ModalInfo& d) {
      win::test::PressButton(d.dialog, IDOK);
    });
    bool ended = false;
    std::unique_ptr<CopyStep> step;
    if (tree) {
      std::vector<TreeEntry> subtree(1);
      WriteTreeEntry(subtree[0], source.c_str(), 0);
      ScanInto("C:\\" + source, 1, &subtree);
      frame.run.method = 1;
      frame.run.sourceRoot = frame.run.currentSource = "C:\\" + source;
      frame.run.targetRoot = frame.run.currentTarget = "C:\\" + target;
      step = std::make_unique<EndingStep>(
          std::make_unique<DirectoryCopyStep>(frame.HWindow, std::move(subtree), false, 2), &ended);
    } else {
      step = std::make_unique<FilesStep>("C:\\" + source, "C:\\" + target, &ended);
    }
    if (frame.run.Start("", source.c_str(), target.c_str(), "", nullptr, std::move(step))) {
      MSG msg;
      while (!ended && GetMessage(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
      }
      status = frame.run.lastResult == TF_DONE ? 0 : 1;
    }
  }
  host::StopPlatform();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: copy_bench file|run|tree|tree-headless ROOT SRC DST\n");
    return 2;
  }
  std::string mode = argv[1];
  MapDrive(argv[2]);
  if (mode == "file") return CopyFile(argv[3], argv[4]);
  if (mode == "run") return CopyRunOf(argv[3], argv[4], false, true);
  if (mode == "tree") return CopyRunOf(argv[3], argv[4], true, true);
  if (mode == "tree-headless") return CopyRunOf(argv[3], argv[4], true, false);
  return 2;
}
