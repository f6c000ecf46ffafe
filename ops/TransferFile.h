// The copy engine: copies, copies if newer or moves one file, keeping its attributes and time
// stamp, and holds the dialogue with the user when the target disk is full.
#pragma once

#include "platform/win/Windows.h"

class CopyRun;

// Modes.
constexpr WORD TF_COPY = 0;        // an existing target is replaced whatever its attributes
constexpr WORD TF_COPY_NEWER = 1;  // only when there is no target or the source is newer
constexpr WORD TF_MOVE = 2;        // rename on the same drive letter, else copy and delete

// Results (2 is never returned).
constexpr short TF_DONE = 0;
constexpr short TF_UPTODATE = 1;
constexpr short TF_STOP = 3;  // the target disk was full and the copy is not to go on
constexpr short TF_READONLY = 4;
constexpr short TF_DIRECTORY = 5;
constexpr short TF_HIDDEN = 6;
constexpr short TF_SYSTEM = 7;
constexpr short TF_FAILED = -1;
// Within a run's tick: the file is copied in the ticks that follow (ContinueTransfer).
constexpr short TF_PENDING = 8;
// The user kept the existing target (the question before replacing); the run goes on.
constexpr short TF_SKIPPED = 9;

// A run's file under way between ticks; the run holds it, and dropping it removes the
// unfinished copy and leaves the old target as it was.
class PendingTransfer {
 public:
  virtual ~PendingTransfer() = default;
  virtual short Continue() = 0;
};

// `run` gives the owner of the message boxes and takes the run state (paused while a box is
// up, running again on return). Paths are full DOS paths of at most 80 bytes.
// Within a run's tick a large file takes as many ticks as it needs: TF_PENDING until the step
// that gives its result through ContinueTransfer; outside a tick (a drop) it is done at once.
// A copy or move that would replace a file asks first (the run's ReplaceQuestion): skip gives
// TF_SKIPPED, abort TF_STOP. Newer-only copies keep their own rule and never ask.
// `found`, when the caller's directory search has just given the source, holds its
// attributes, date and time, which are then not read again.
struct FoundSource {
  unsigned attrib = 0;
  unsigned date = 0;
  unsigned time = 0;
};
short TransferFile(CopyRun& run, LPCSTR source, LPCSTR target, WORD mode,
                   const FoundSource* found = nullptr);
// Goes on with the run's file under way: TF_PENDING or the file's result.
short ContinueTransfer(CopyRun& run);
