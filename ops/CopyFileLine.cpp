#include "ops/CopyFileLine.h"

#include "common/ErrorBox.h"
#include "ops/CopyRun.h"
#include "ops/ReplaceTrashTexts.h"
#include "ops/TCopyProgressWindow.h"
#include "ops/TProgressLine.h"
#include "ops/TransferFile.h"
#include "platform/win/base/Wsprintf.h"

void SetFileLine(CopyRun& run, UINT stringId, LPCSTR name) {
  if (!run.Progress()) return;
  char text[WSPRINTF_LIMIT];
  wsprintf(text, LoadText(stringId).c_str(), name);
  run.Progress()->Line(2)->SetValue(text);
}

UINT FileLineOfResult(short result, bool moved) {
  switch (result) {
    case TF_DONE:
      return moved ? kStrLineMoved : kStrLineCopied;
    case TF_UPTODATE:
      return kStrLineNewest;
    case TF_READONLY:
      return kStrLineReadOnly;
    case TF_DIRECTORY:
      return kStrLineSubdirectory;
    case TF_HIDDEN:
      return kStrLineHidden;
    case TF_SYSTEM:
      return kStrLineSystem;
    case TF_FAILED:
      return kStrLineCannotCopy;
    case TF_SKIPPED:
      return kStrLineSkipped;
    default:
      return kStrLineCopying;
  }
}

void ShowFileResult(CopyRun& run, short result, bool moved, LPCSTR name) {
  if (result == TF_STOP || result == TF_PENDING) return;
  SetFileLine(run, FileLineOfResult(result, moved), name);
}
