// LhaCommand: one command line in, its text output back in the caller's buffer (which may
// be the same memory as the command line), 0 for success.
//   ARCHIVE                     the listing
//   e ARCHIVE TARGETDIR\ NAME   extract one member into TARGETDIR, without its directories
//   d ARCHIVE NAME              delete one member
//   t ARCHIVE                   decode every member and check its CRC
//   a ARCHIVE FILE              add FILE under its name, replacing a member of that name;
//                               the archive is made when it does not exist
// Words are separated by blanks; a word may be put in double quotes.
#pragma once

#include <cstdint>

#include <string>

#include "modules/lha/ArchiveCommands.h"
#include "modules/lha/LhaStatus.h"
#include "modules/lha/PathResolver.h"
#include "platform/win/base/WinTypes.h"

namespace lha {

// Result codes: 0 success; otherwise one per failure kind.
SHORT ResultCode(Status s);

// The status and the whole text of a command line; a listing holds the member lines that
// fit in `capacity` bytes (a caller without a 16-bit buffer passes SIZE_MAX for all).
CommandResult RunCommandLine(PathResolver& paths, const std::string& line, size_t capacity);

// Runs a command line with the given path resolution; never writes more than `size` bytes.
SHORT RunLhaCommand(PathResolver& paths, LPCSTR commandLine, LPSTR output, WORD size);

// The resolver the module's LhaCommand uses (DOS paths); replaceable for tests.
PathResolver& ModulePaths();
void SetModulePaths(PathResolver* paths);  // null restores the default

}  // namespace lha

// Ordinal 1 of LHA.DLL.
SHORT LhaCommand(LPCSTR commandLine, LPSTR output, WORD size);
