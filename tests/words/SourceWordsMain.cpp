// source_words ROOT AWAITING FOLDER...: checks the program's folders below ROOT for bare step
// comments and bare text numbers, and the string table's names; names every offending line.
// AWAITING lists files (one a line, '#' comments) whose words are still being written.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/words/SourceWords.h"

namespace {

bool ReadText(const std::filesystem::path& path, std::string* text) {
  std::ifstream in(path);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  *text = s.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: source_words SOURCE_ROOT AWAITING_FILE FOLDER...\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::string awaitingText, ids, table;
  if (!ReadText(argv[2], &awaitingText) || !ReadText(root / "common/StringIds.h", &ids) ||
      !ReadText(root / "res/strings.resource", &table)) {
    std::cerr << "cannot read the awaiting list, common/StringIds.h or res/strings.resource\n";
    return 2;
  }
  std::set<std::string> awaiting;
  std::istringstream lines(awaitingText);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] != '#') awaiting.insert(line);
  std::vector<std::string> folders(argv + 3, argv + argc);

  std::vector<words::Finding> found = words::CheckSources(root, folders, awaiting);
  std::vector<words::Finding> names =
      words::CheckStringNames(ids, "common/StringIds.h", table, "res/strings.resource");
  found.insert(found.end(), names.begin(), names.end());
  for (const words::Finding& f : found) std::cout << words::Describe(f) << "\n";
  if (!found.empty()) {
    std::cout << found.size() << " place(s) to put in words\n";
    return 1;
  }
  std::cout << "steps and texts named\n";
  return 0;
}
