#include "tests/platform/owl/DumpRuns.h"

#include <cstdio>
#include <sstream>

#include "tests/support/DumpText.h"

namespace owltest {
namespace {

bool ParseRun(const std::string& line, TextRun& run) {
  int consumed = 0;
  if (std::sscanf(line.c_str(), " text %d %d %n", &run.x, &run.y, &consumed) < 2) return false;
  std::string_view rest = std::string_view(line).substr(static_cast<size_t>(consumed));
  if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return false;
  run.text = testkit::UnquoteDumpText(rest);
  return true;
}

}  // namespace

std::vector<TextRun> RunsOfClass(const std::string& dump, std::string_view className) {
  const std::string marker = "class=\"" + std::string(className) + "\"";
  std::vector<TextRun> runs;
  std::istringstream in(dump);
  std::string line;
  bool inClass = false;
  while (std::getline(in, line)) {
    if (line.rfind("window ", 0) == 0) {
      inClass = line.find(marker) != std::string::npos;
      continue;
    }
    TextRun run;
    if (inClass && ParseRun(line, run)) runs.push_back(run);
  }
  return runs;
}

std::optional<TextRun> FindRun(const std::vector<TextRun>& runs, std::string_view text) {
  for (const TextRun& run : runs) {
    if (run.text == text) return run;
  }
  return std::nullopt;
}

}  // namespace owltest
