// WinHelp: the program's help files shown in a help window of the platform.
#pragma once

#include "platform/win/base/WinTypes.h"

#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003
#define HELP_CONTENTS 0x0003
#define HELP_HELPONHELP 0x0004
#define HELP_KEY 0x0101

// HELP_CONTENTS / HELP_INDEX: open `helpFile` at its contents (or bring its window forward);
// HELP_KEY: at the topic whose id is the text `data` points to; HELP_HELPONHELP: the help on
// help file; HELP_QUIT: close the file's window. FALSE when the file cannot be found.
BOOL WinHelp(HWND owner, LPCSTR helpFile, UINT command, uintptr_t data);

#include <string>
#include <vector>

namespace win {
// The help window showing `helpFile`, or null (for tests).
HWND HelpWindowOf(LPCSTR helpFile);

// Every WinHelp call, for tests: the file name as given and the command.
struct HelpRequest {
  std::string file;
  UINT command;
};
const std::vector<HelpRequest>& RecordedHelpRequests();
void ClearRecordedHelpRequests();
}  // namespace win
