#include "platform/host/CommandLine.h"

#include <charconv>
#include <string_view>

namespace host {

namespace {

constexpr int kMaxScale = 8;

// "--name=value" or "--name value"; advances i past what it took.
std::optional<std::string> OptionValue(std::string_view arg, std::string_view name, int& i,
                                       int argc, const char* const* argv) {
  if (arg.size() > name.size() && arg[name.size()] == '=')
    return std::string(arg.substr(name.size() + 1));
  if (i + 1 >= argc) return std::nullopt;
  return std::string(argv[++i]);
}

bool Matches(std::string_view arg, std::string_view name) {
  return arg == name || (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                         arg[name.size()] == '=');
}

}  // namespace

const char* UsageText() {
  return "usage: nuvw [--headless] [--script FILE] [--scale N] [DRIVE-LETTER: | DIRECTORY]\n";
}

const char* VersionText() {
#ifdef NUVW_VERSION
  return "nuvw " NUVW_VERSION "\n";
#else
  return "nuvw\n";
#endif
}

ParsedOptions ParseCommandLine(int argc, const char* const* argv) {
  ParsedOptions result;
  Options opts;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      if (!opts.programCommandLine.empty()) opts.programCommandLine += ' ';
      opts.programCommandLine += arg;
      opts.arguments.emplace_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--headless") {
      opts.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      opts.showHelp = true;
    } else if (arg == "--version") {
      opts.showVersion = true;
    } else if (Matches(arg, "--script")) {
      auto value = OptionValue(arg, "--script", i, argc, argv);
      if (!value || value->empty()) {
        result.error = "--script needs a file name";
        return result;
      }
      opts.scriptPath = *value;
    } else if (Matches(arg, "--scale")) {
      auto value = OptionValue(arg, "--scale", i, argc, argv);
      int n = 0;
      if (value) {
        auto [ptr, ec] = std::from_chars(value->data(), value->data() + value->size(), n);
        if (ec != std::errc() || ptr != value->data() + value->size()) n = 0;
      }
      if (n < 1 || n > kMaxScale) {
        result.error = "--scale needs a whole number from 1 to " + std::to_string(kMaxScale);
        return result;
      }
      opts.scale = n;
    } else {
      result.error = "unknown option '" + std::string(arg) + "'";
      return result;
    }
  }
  result.options = std::move(opts);
  return result;
}

}  // namespace host
