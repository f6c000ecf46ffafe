// The eleven sound events: each has a wave file path in the settings, read anew at every
// call; an empty path is silence.
#pragma once

namespace sound {

enum Event {
  kStart = 0,
  kExit = 1,
  kError = 2,
  kCopyStart = 3,
  kCopyEnd = 4,
  kCopyAbort = 5,
  kDelete = 6,
  kMakeDirectory = 7,
  kRename = 8,
  kVersion = 9,
  kDiskFull = 10,
};
inline constexpr int kEventCount = 11;

// The event's name: its settings key and the text the sound dialog shows (Shift-JIS).
const char* EventName(int event);

}  // namespace sound

// Plays event n's sound, if any, and returns at once.
void PlaySoundEvent(int event);
