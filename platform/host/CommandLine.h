// The program's own options; everything else is the command line the program receives.
//   nuvw [--headless] [--script FILE] [--scale N] [DRIVE-LETTER:]
#pragma once

#include <optional>
#include <string>

namespace host {

struct Options {
  bool headless = false;
  std::optional<std::string> scriptPath;
  std::optional<int> scale;  // forced scale factor of the SDL2 window
  bool showHelp = false;
  std::string programCommandLine;  // the remaining arguments, joined by blanks
};

struct ParsedOptions {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

ParsedOptions ParseCommandLine(int argc, const char* const* argv);

// The usage text printed for --help and after an error.
const char* UsageText();

}  // namespace host
