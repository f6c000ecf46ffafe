#include "ops/CopyRun.h"

#include <chrono>

#include "common/ErrorBox.h"
#include "common/SoundEvents.h"
#include "ops/TCopyProgressWindow.h"
#include "ops/TransferFile.h"
#include "platform/dos/Dos.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/resource/WinResource.h"

namespace {

constexpr UINT kTickMs = 50;
// The timer's shortest period: when a tick's time is up with nothing else to answer, the
// next one comes as soon as the paints waiting and due timers are served, not 20 ms later.
constexpr UINT kAtOnceMs = 1;
// A tick goes on with further steps while this much of it is left: the frame still paints
// and the abort button still works between ticks, but small files do not wait for a tick
// each.
constexpr auto kTickBudget = std::chrono::milliseconds(30);
// A large file going on from the tick before takes more of the tick: the paints and keys of
// the rest are few, and the copy should not lose half its speed to the timer.
constexpr auto kLargeFileBudget = std::chrono::milliseconds(40);

// Keys and clicks waiting end a tick's steps early, so they are answered at once.
bool InputWaiting() {
  MSG msg;
  return PeekMessage(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) ||
         PeekMessage(&msg, nullptr, WM_LBUTTONDOWN, WM_MOUSELAST, PM_NOREMOVE);
}

}  // namespace

WORD& CopyAbortRequested() {
  static WORD abort = 0;
  return abort;
}

CopyRun::CopyRun(TWindow* frame, std::function<void(WORD)> setBusy)
    : m_frame(frame), m_setBusy(std::move(setBusy)) {}

// The progress window is the frame's child: the frame deletes it if it closes during a run.
CopyRun::~CopyRun() = default;

bool CopyRun::StartTimer() {
  while (true) {
    timerId = SetTimer(MainWindow(), 0, kTickMs, nullptr);
    if (timerId != 0) return true;
    char caption[10] = {};
    LoadString(nullptr, kStrErrorCaption, caption, sizeof caption);
    if (MessageBox(MainWindow(), LoadText(kStrTimerNeeded).c_str(), caption, MB_YESNO) != IDYES)
      return false;
  }
}

bool CopyRun::Start(LPCSTR caption, LPCSTR sourceLine, LPCSTR targetLine, LPCSTR fileLine,
                    HFONT font, std::unique_ptr<CopyStep> step,
                    std::optional<uint64_t> totalBytes) {
  if (Active() || !step) return false;
  // 1. The timer; without one the command is abandoned.
  if (!StartTimer()) return false;
  // 3. The start sound. (Step 2, the remembered directory, is the command's.)
  PlaySoundEvent(sound::kCopyStart);
  // 4. The progress window with the roots.
  m_progress = new TCopyProgressWindow(m_frame, caption ? caption : "");
  m_progress->Create();
  m_progress->Show(SW_SHOWNORMAL);
  m_progress->SetLineFonts(font);
  m_progress->SetLines(sourceLine, targetLine, fileLine);
  bytes.StartRun(totalBytes);
  m_progress->ShowBytes(bytes);
  // 5. Running, no abort, busy; the question before replacing begins afresh.
  m_step = std::move(step);
  replace.Begin();
  state = kRunning;
  CopyAbortRequested() = 0;
  if (m_setBusy) m_setBusy(1);
  return true;
}

void CopyRun::Tick() {
  if (!m_step) return;
  // A message box of the run's is up: its ticks wait their whole period.
  if (state == kIdle) {
    Hurry(false);
    return;
  }
  // The abort button stops a large file at once: the old target stays as it was.
  if (m_transfer && CopyAbortRequested() == 1) {
    End();
    return;
  }
  // The tick's end for the steps and a large file's pieces, put back as it was on return.
  struct TickTime {
    TickTime(std::optional<std::chrono::steady_clock::time_point>& end,
             std::chrono::milliseconds budget)
        : m_end(end), m_saved(end) {
      m_end = std::chrono::steady_clock::now() + budget;
    }
    ~TickTime() { m_end = m_saved; }
    std::optional<std::chrono::steady_clock::time_point>& m_end;
    std::optional<std::chrono::steady_clock::time_point> m_saved;
  } time(m_tickEnd, m_transfer ? kLargeFileBudget : kTickBudget);
  bool paused = false;
  do {
    short result = 0;
    paused = state == kIdle || !m_step->Step(*this, &result);
    if (paused) break;
    lastResult = result;
    if (CheckEnd(result)) return;
  } while (!TickOver());
  if (m_progress) m_progress->ShowBytes(bytes);
  // The abort key and clicks go first, then the next tick after its period; a paused run
  // waits for its period too.
  Hurry(!paused && !InputWaiting());
}

void CopyRun::Hurry(bool atOnce) {
  if (atOnce == m_hurried || timerId == 0) return;
  if (SetTimer(MainWindow(), timerId, atOnce ? kAtOnceMs : kTickMs, nullptr) != 0)
    m_hurried = atOnce;
}

bool CopyRun::TickOver() const {
  if (!m_tickEnd) return false;
  return std::chrono::steady_clock::now() >= *m_tickEnd || InputWaiting();
}

void CopyRun::HoldTransfer(std::unique_ptr<PendingTransfer> transfer) {
  m_transfer = std::move(transfer);
}

std::unique_ptr<PendingTransfer> CopyRun::TakeTransfer() {
  return std::move(m_transfer);
}

bool CopyRun::CheckEnd(short result) {
  // 1. A failed step finishes the run; a stopped one aborts it.
  if (result == TF_FAILED) state = kFinishing;
  if (result == TF_STOP) {
    state = kFinishing;
    CopyAbortRequested() = 1;
  }
  // 2. Finishing or aborted: end the run.
  if (state != kFinishing && CopyAbortRequested() != 1) return false;
  End();
  return true;
}

void CopyRun::End() {
  // 1. A file still under way is dropped whole.
  m_transfer.reset();
  KillTimer(MainWindow(), timerId);
  timerId = 0;
  m_hurried = false;
  dos::_dos_diskreset();
  state = kIdle;
  // 2. The closing message and its sound.
  UINT text = kStrCopySucceeded;
  int sound = sound::kCopyEnd;
  if (CopyAbortRequested() == 1) {
    text = kStrCopyAborted;
    sound = sound::kCopyAbort;
  } else if (lastResult == TF_FAILED) {
    text = kStrCopyFailed;
    sound = sound::kError;
  }
  PlaySoundEvent(sound);
  MessageBox(MainWindow(), LoadText(text).c_str(), LoadText(kStrCopyEndCaption).c_str(), MB_OK);
  // 3. Destroy the progress window.
  if (m_progress) m_progress->ShutDownWindow();
  m_progress = nullptr;
  // 4. Not busy; the command's own clean-up.
  if (m_setBusy) m_setBusy(0);
  std::unique_ptr<CopyStep> step = std::move(m_step);
  step->Finished(*this);
}
