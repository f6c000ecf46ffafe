// Program start (WinExec): a DOS command line becomes a host program started without a shell.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/base/WinTypes.h"

// Starts the program of a DOS command line ("NOTEPAD.EXE C:\DOCS\README.TXT"). Returns 32 or
// more on success, else a Windows error code: 2 file not found, 3 path not found, 8 out of
// memory, 11 bad format (not a program this machine can run).
UINT WinExec(LPCSTR commandLine, UINT showCmd);

namespace win {

// The [Programs] section of SYSTEM.INI maps DOS program names to host commands
// ("NOTEPAD.EXE=gedit"). Writes the defaults found on this host when the section is missing.
void EnsureProgramDefaults();

// The host command a DOS command line resolves to: argv and the working directory. `error`
// is set (2, 3, 11) when it cannot be started. Open to tests; WinExec uses it.
struct HostCommand {
  std::vector<std::string> argv;  // UTF-8 host strings
  std::string workingDir;
  UINT error = 0;
};
HostCommand ResolveCommandLine(const std::string& dosCommandLine);

// The executable file `name` (no directory part) on the host PATH, or nothing.
std::optional<std::filesystem::path> FindOnHostPath(const std::string& name);

// Splits a command line at blanks; double quotes group blanks into one argument.
std::vector<std::string> SplitCommandLine(const std::string& line);

}  // namespace win
