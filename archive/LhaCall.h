// One call of the archiver's LhaCommand (ordinal 1 of LHA.DLL), with the hourglass and the
// calling dialog disabled while it runs. `buffer` is the command line and receives the
// output; the result is 0 for success (a library that cannot be loaded is a failure).
#pragma once

#include "platform/win/Windows.h"

SHORT CallLhaCommand(HWND dialog, LPSTR buffer, WORD size);
