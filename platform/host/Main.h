// The program's start: options, backend, platform, then the program's own entry.
#pragma once

#include <string>

#include "platform/win/base/WinTypes.h"

namespace host {

using WinMainFn = int (*)(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int cmdShow);

// What a program tells its start about itself.
struct ProgramDescription {
  // What --help prints; the platform's usage line when there is none.
  const char* helpText = nullptr;
  // A single argument that is a host path is the directory to start in (see
  // StartDirectory.h) rather than part of the command line.
  bool opensDirectory = false;
  // The text of a first WIN.INI (see win::SetDefaultWinIni).
  std::string (*defaultWinIni)() = nullptr;
};

// Parses `nuvw [--headless] [--script FILE] [--scale N] [args]`, starts the chosen backend and
// the platform, runs `winMain` with the remaining arguments as its command line and
// SW_SHOWNORMAL, shuts everything down and returns winMain's exit code (2 for bad options).
int RunProgram(int argc, char** argv, WinMainFn winMain, const ProgramDescription& program = {});

}  // namespace host
