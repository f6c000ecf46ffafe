#include "ops/CopyFileLine.h"

#include "common/ErrorBox.h"
#include "ops/CopyRun.h"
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
      return moved ? 79 : 67;  // "%s を移動しました", "%s をコピーしました"
    case TF_UPTODATE:
      return 68;
    case TF_READONLY:
      return 69;
    case TF_DIRECTORY:
      return 70;
    case TF_HIDDEN:
      return 71;
    case TF_SYSTEM:
      return 72;
    case TF_FAILED:
      return 73;  // "%s をコピーできませんでした"
    default:
      return kLineCopying;
  }
}

void ShowFileResult(CopyRun& run, short result, bool moved, LPCSTR name) {
  if (result == TF_STOP || result == TF_PENDING) return;
  SetFileLine(run, FileLineOfResult(result, moved), name);
}
