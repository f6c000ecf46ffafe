#include "launch/StartProgram.h"

#include "common/ErrorBox.h"
#include "platform/win/base/Wsprintf.h"
#include "platform/win/shell/ProgramStart.h"

namespace {
constexpr UINT kCannotStart = 43;
}

void ReportStartFailure(HWND owner, UINT code) {
  char text[WSPRINTF_LIMIT];
  wsprintf(text, LoadText(kCannotStart).c_str(), static_cast<int>(code));
  ShowErrorText(owner, text);
}

UINT StartProgram(HWND owner, const std::string& commandLine) {
  UINT result = WinExec(commandLine.c_str(), SW_SHOWNORMAL);
  if (result < 32) ReportStartFailure(owner, result);
  return result;
}
