// The copy run: the frame's state for a copy that proceeds in steps between timer ticks, so
// that the frame keeps painting and the user can stop it. One run at most at any time. The
// step itself (which file comes next, what the file line says) belongs to the command that
// started the run; the run owns the timer, the progress window, the run state and the end.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ops/ByteProgress.h"
#include "ops/ReplaceQuestion.h"
#include "platform/owl/TWindow.h"

class CopyRun;
class PendingTransfer;
class TCopyProgressWindow;

// The kind of run: the tree walk of the directory copy or the marked files of the file copy.
class CopyStep {
 public:
  virtual ~CopyStep() = default;
  // One step. False when it returned at once (paused, re-entered): no result, no end check.
  virtual bool Step(CopyRun& run, short* result) = 0;
  // The kind's clean-up, after the closing message, the progress window and the busy flag.
  virtual void Finished(CopyRun& run) { (void)run; }
};

// Set by the progress window's abort button; one for the whole program, cleared when a run
// starts and looked at only by the end check.
WORD& CopyAbortRequested();

class CopyRun {
 public:
  // Run states.
  static constexpr WORD kRunning = 0;
  static constexpr WORD kFinishing = 1;  // the next end check ends the run
  static constexpr WORD kIdle = 2;       // idle or paused: ticks return at once

  // `frame` owns the timer, the progress window and the message boxes; `setBusy` sets the
  // frame's busy flag.
  CopyRun(TWindow* frame, std::function<void(WORD)> setBusy);
  ~CopyRun();
  CopyRun(const CopyRun&) = delete;
  CopyRun& operator=(const CopyRun&) = delete;

  // Starts a run with `step`: the timer, the start sound, the progress window with its
  // caption and the three lines' values in `font`, then the reset. `totalBytes` is the run's
  // bytes where it knows its files before it starts. False when the user gave up for want of
  // a timer; nothing has changed then.
  bool Start(LPCSTR caption, LPCSTR sourceLine, LPCSTR targetLine, LPCSTR fileLine, HFONT font,
             std::unique_ptr<CopyStep> step, std::optional<uint64_t> totalBytes = std::nullopt);
  // The frame's WM_TIMER: steps until the run ends, about 30 ms have passed, or input waits;
  // then the byte lines. A tick whose time ran out with no input waiting has the next one
  // follow at once.
  void Tick();
  // The end check after a step's result; ends the run when it is over. True when it ended.
  bool CheckEnd(short result);

  bool Active() const { return m_step != nullptr; }
  // Inside a tick: its time is up or input waits, so its steps should return. Outside a
  // tick never.
  bool TickOver() const;
  // The file under way between ticks (TransferFile's TF_PENDING); ending the run drops it.
  bool TransferPending() const { return m_transfer != nullptr; }
  void HoldTransfer(std::unique_ptr<PendingTransfer> transfer);
  std::unique_ptr<PendingTransfer> TakeTransfer();
  HWND MainWindow() const { return m_frame ? m_frame->HWindow : nullptr; }
  TCopyProgressWindow* Progress() const { return m_progress; }

  UINT timerId = 0;
  WORD state = kIdle;
  short lastResult = 0;
  WORD method = 0;  // the choice made in the command's dialog
  std::string sourceRoot;
  std::string currentSource;
  std::string targetRoot;
  std::string currentTarget;
  ReplaceQuestion replace;  // begun with each run and each drop
  // The bytes of the file under way and of the run: the steps start and end each file, the
  // engine counts the pieces.
  ByteProgress bytes;

 private:
  bool StartTimer();
  void End();
  // The timer's period: the shortest while the run has work and nothing else waits.
  void Hurry(bool atOnce);

  TWindow* m_frame;
  std::function<void(WORD)> m_setBusy;
  TCopyProgressWindow* m_progress = nullptr;
  std::unique_ptr<CopyStep> m_step;
  std::unique_ptr<PendingTransfer> m_transfer;
  std::optional<std::chrono::steady_clock::time_point> m_tickEnd;
  bool m_hurried = false;
};
