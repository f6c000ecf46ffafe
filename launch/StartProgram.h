// Starting a command line through the platform, and telling the user when it cannot start.
#pragma once

#include <string>

#include "platform/win/Windows.h"

// WinExec, shown normally. A result under 32 plays the error sound and shows kStrCannotExecute with
// the code. Returns the result.
UINT StartProgram(HWND owner, const std::string& commandLine);
// The message of a failed start without trying one (a program that is not set).
void ReportStartFailure(HWND owner, UINT code);
