#include "platform/win/user/MessageQueue.h"

#include <deque>

#include "platform/win/user/Backend.h"
#include "platform/win/user/InputRouting.h"
#include "platform/win/user/Painting.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/Timers.h"
#include "platform/win/user/Window.h"

namespace win {
namespace {

std::deque<QueuedMessage> g_queue;
bool g_quitPending = false;
int g_quitCode = 0;
int g_paintPending = 0;
MSG g_current{};

bool InRange(UINT msg, UINT filterMin, UINT filterMax) {
  if (filterMin == 0 && filterMax == 0) return true;
  return msg >= filterMin && msg <= filterMax;
}

// Cooking sends messages (WM_NCHITTEST, WM_SETCURSOR, activation) whose handlers may post,
// peek or take messages; the entry is cooked as a copy and put back where it now is.
// Returns the entry's index afterwards, or npos when a nested loop already took it.
size_t CookAt(size_t index) {
  QueuedMessage copy = g_queue[index];
  copy.cooked = true;
  copy.dropped = !CookInput(copy);
  for (size_t i = 0; i < g_queue.size(); ++i) {
    if (g_queue[i].seq == copy.seq) {
      g_queue[i] = copy;
      return i;
    }
  }
  return static_cast<size_t>(-1);
}

// Step 1: posted messages and input, oldest first.
bool TakePosted(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
  for (size_t i = 0; i < g_queue.size(); ++i) {
    if (g_queue[i].kind != InputKind::Posted && !g_queue[i].cooked) {
      size_t at = CookAt(i);
      if (at == static_cast<size_t>(-1)) {
        i = static_cast<size_t>(-1);  // the queue changed a lot: look again from the start
        continue;
      }
      i = at;
    }
    QueuedMessage& q = g_queue[i];
    if (q.dropped) {
      // Raw input that reaches nobody still changes the key state as it passes.
      QueuedMessage taken = q;
      g_queue.erase(g_queue.begin() + static_cast<ptrdiff_t>(i));
      CommitInput(taken);
      --i;
      continue;
    }
    if ((filter && q.msg.hwnd != filter) || !InRange(q.msg.message, filterMin, filterMax)) {
      continue;
    }
    *out = q.msg;
    if (remove) {
      QueuedMessage taken = q;
      g_queue.erase(g_queue.begin() + static_cast<ptrdiff_t>(i));
      if (taken.kind != InputKind::Posted) CommitInput(taken);
      g_current = taken.msg;
    }
    return true;
  }
  return false;
}

// Step 2: the quit request, once nothing is posted any more.
bool TakeQuit(MSG* out, bool remove) {
  if (!g_quitPending) return false;
  *out = MSG{};
  out->message = WM_QUIT;
  out->wParam = static_cast<WPARAM>(g_quitCode);
  out->time = NowMs();
  if (remove) g_quitPending = false;
  return true;
}

// Step 3: a window waiting to be painted.
bool TakePaint(MSG* out, HWND filter, UINT filterMin, UINT filterMax) {
  if (g_paintPending <= 0 || !InRange(WM_PAINT, filterMin, filterMax)) return false;
  HWND hwnd = FindWindowNeedingPaint(filter);
  if (!hwnd) return false;
  *out = MSG{};
  out->hwnd = hwnd;
  out->message = WM_PAINT;
  out->time = NowMs();
  return true;
}

bool TakeMessage(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
  // The window system's own timers run first and are never handed out.
  while (RunDueSystemTimers()) {
  }
  if (TakePosted(out, filter, filterMin, filterMax, remove)) return true;
  if (!filter && TakeQuit(out, remove)) return true;
  if (TakePaint(out, filter, filterMin, filterMax)) return true;
  // Step 4: a due timer.
  if (TakeDueTimer(filter, filterMin, filterMax, remove, out)) {
    if (remove) g_current = *out;
    return true;
  }
  return false;
}

uint64_t NextSeq() {
  static uint64_t seq = 0;
  return ++seq;
}

void Append(QueuedMessage q) {
  q.seq = NextSeq();
  g_queue.push_back(q);
}

}  // namespace

void QueueRawInput(const QueuedMessage& input) {
  // Mouse moves not yet taken merge, as the hardware queue does.
  if (input.kind == InputKind::MouseMove && !g_queue.empty()) {
    QueuedMessage& last = g_queue.back();
    if (last.kind == InputKind::MouseMove && !last.cooked) {
      last.msg.pt = input.msg.pt;
      last.msg.time = input.msg.time;
      return;
    }
  }
  Append(input);
}

void QueueAtFront(const MSG& msg) {
  QueuedMessage q;
  q.msg = msg;
  q.seq = NextSeq();
  g_queue.push_front(q);
}

void DropMessagesFor(HWND hwnd) {
  std::erase_if(g_queue, [&](const QueuedMessage& q) {
    return q.cooked || q.kind == InputKind::Posted ? q.msg.hwnd == hwnd : false;
  });
}

void ResetMessageQueue() {
  g_queue.clear();
  g_quitPending = false;
  g_quitCode = 0;
  g_paintPending = 0;
  g_current = MSG{};
}

void NotePaintPending(int delta) {
  g_paintPending += delta;
}

const MSG& CurrentMessage() {
  return g_current;
}

}  // namespace win

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg) return FALSE;
  for (;;) {
    if (win::TakeMessage(msg, hwnd, filterMin, filterMax, true)) {
      return msg->message != WM_QUIT;
    }
    win::FlushScreen();
    if (win::Backend* b = win::GetBackend()) {
      b->WaitForEvents(win::NextTimerDue());
    } else {
      // Without a backend nothing can ever arrive: end the loop rather than spin.
      *msg = MSG{};
      msg->message = WM_QUIT;
      return FALSE;
    }
  }
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
  if (!msg) return FALSE;
  if (win::Backend* b = win::GetBackend()) b->PollEvents();
  if (win::TakeMessage(msg, hwnd, filterMin, filterMax, (remove & PM_REMOVE) != 0)) return TRUE;
  win::FlushScreen();
  return FALSE;
}

BOOL WaitMessage() {
  MSG msg;
  while (!win::TakeMessage(&msg, nullptr, 0, 0, false)) {
    win::FlushScreen();
    win::Backend* b = win::GetBackend();
    if (!b) return FALSE;
    b->WaitForEvents(win::NextTimerDue());
  }
  return TRUE;
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !IsWindow(hwnd)) return FALSE;
  win::QueuedMessage q;
  q.msg.hwnd = hwnd;
  q.msg.message = msg;
  q.msg.wParam = wParam;
  q.msg.lParam = lParam;
  q.msg.time = win::NowMs();
  GetCursorPos(&q.msg.pt);
  win::Append(q);
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  win::g_quitPending = true;
  win::g_quitCode = exitCode;
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  win::Window* w = win::FindWindowData(hwnd);
  if (!w || !w->proc) return 0;
  return w->proc(hwnd, msg, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  return proc(hwnd, msg, wParam, lParam);
}

// Text arrives as host text input; only the keys whose characters the host never types
// (Enter, Escape, Backspace, Tab and Ctrl+letter) give WM_CHAR here.
BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  if (msg->message == WM_SYSKEYDOWN) return FALSE;
  int ch = 0;
  switch (msg->wParam) {
    case VK_RETURN:
      ch = 0x0D;
      break;
    case VK_ESCAPE:
      ch = 0x1B;
      break;
    case VK_BACK:
      ch = 0x08;
      break;
    case VK_TAB:
      ch = 0x09;
      break;
    default:
      if (msg->wParam >= 'A' && msg->wParam <= 'Z' && (GetKeyState(VK_CONTROL) & 0x8000)) {
        ch = static_cast<int>(msg->wParam - 'A' + 1);
      }
      break;
  }
  if (!ch) return FALSE;
  MSG out = *msg;
  out.message = WM_CHAR;
  out.wParam = static_cast<WPARAM>(ch);
  win::QueueAtFront(out);
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    proc(msg->hwnd, WM_TIMER, static_cast<UINT>(msg->wParam), msg->time);
    return 0;
  }
  if (!msg->hwnd) return 0;
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL InSendMessage() {
  return FALSE;
}

DWORD GetMessageTime() {
  return win::g_current.time;
}

DWORD GetMessagePos() {
  return MAKELONG(static_cast<WORD>(win::g_current.pt.x), static_cast<WORD>(win::g_current.pt.y));
}
