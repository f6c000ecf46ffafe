#include "launch/StartProgram.h"

#include "common/ErrorBox.h"
#include "common/StringIds.h"
#include "platform/win/base/Wsprintf.h"
#include "platform/win/shell/ProgramStart.h"

void ReportStartFailure(HWND owner, UINT code) {
  char text[WSPRINTF_LIMIT];
  wsprintf(text, LoadText(kStrCannotExecute).c_str(), static_cast<int>(code));
  ShowErrorText(owner, text);
}

UINT StartProgram(HWND owner, const std::string& commandLine) {
  UINT result = WinExec(commandLine.c_str(), SW_SHOWNORMAL);
  if (result < 32) ReportStartFailure(owner, result);
  return result;
}
