// Reads the text runs of one window class out of a screen text dump.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace owltest {

struct TextRun {
  int x = 0;
  int y = 0;
  std::string text;  // UTF-8, unescaped
};

// The runs of every window of `className` (exact match), in dump order.
std::vector<TextRun> RunsOfClass(const std::string& dump, std::string_view className);
// The first run whose text equals `text`.
std::optional<TextRun> FindRun(const std::vector<TextRun>& runs, std::string_view text);

}  // namespace owltest
