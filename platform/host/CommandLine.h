// The program's own options; everything else is the command line the program receives.
//   nuvw [--headless] [--script FILE] [--scale N] [DRIVE-LETTER: | DIRECTORY]
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
  bool headless = false;
  std::optional<std::string> scriptPath;
  std::optional<int> scale;  // forced scale factor of the SDL2 window
  bool showHelp = false;
  bool showVersion = false;
  std::vector<std::string> arguments;  // what is not an option, one by one
  std::string programCommandLine;      // the same, joined by blanks
};

struct ParsedOptions {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

ParsedOptions ParseCommandLine(int argc, const char* const* argv);

// The usage line printed after an error.
const char* UsageText();
// The program's version, as --version prints it.
const char* VersionText();

}  // namespace host
