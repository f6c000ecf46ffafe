// The program's message queue. The order of retrieval is the whole point of this file:
//   1. posted messages and input, in the order they arrived;
//   2. WM_QUIT once PostQuitMessage was called and nothing is posted;
//   3. WM_PAINT for a shown window whose update area is not empty;
//   4. WM_TIMER for a due timer, one message however often it fell due meanwhile.
// Input is queued raw and turned into a window message when it is taken, so that it goes to
// the focus, capture and window under the mouse as they are at that moment.
#pragma once

#include "platform/win/user/WinUser.h"

namespace win {

enum class InputKind : uint8_t { Posted, Key, Char, MouseMove, MouseButton, MouseWheel };

struct QueuedMessage {
  InputKind kind = InputKind::Posted;
  bool cooked = false;   // raw input already turned into `msg`
  bool dropped = false;  // raw input that reaches no window
  uint64_t seq = 0;      // finds the entry again after the queue changed under a handler
  MSG msg{};
  // raw input
  UINT vk = 0;
  bool down = false;
  int button = 0;
  int clicks = 1;
  int wheelDelta = 0;  // WHEEL_DELTA a notch, positive away from the user
  bool sideways = false;
};

// Appends raw input (the Input.h functions use these).
void QueueRawInput(const QueuedMessage& input);
// Puts a message at the head of the queue (TranslateMessage's WM_CHAR).
void QueueAtFront(const MSG& msg);
// Drops every queued message for `hwnd` (it was destroyed).
void DropMessagesFor(HWND hwnd);
void ResetMessageQueue();

// A window gained or lost a pending paint.
void NotePaintPending(int delta);

// The message being processed: its time and mouse position.
const MSG& CurrentMessage();

}  // namespace win
