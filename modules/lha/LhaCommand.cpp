#include "modules/lha/LhaCommand.h"

#include <cstring>
#include <string>
#include <vector>

#include "modules/lha/ArchiveCommands.h"
#include "modules/lha/DosPathResolver.h"

namespace lha {
namespace {

// Splits at blanks; double quotes group a word that holds blanks.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string w;
    bool quoted = false;
    for (; i < line.size(); ++i) {
      char c = line[i];
      if (c == '"') {
        quoted = !quoted;
      } else if (!quoted && (c == ' ' || c == '\t')) {
        break;
      } else {
        w += c;
      }
    }
    words.push_back(std::move(w));
  }
  return words;
}

std::string Trimmed(std::string s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::string JoinFrom(const std::vector<std::string>& words, size_t from) {
  std::string s;
  for (size_t i = from; i < words.size(); ++i) s += (i > from ? " " : "") + words[i];
  return s;
}

}  // namespace

CommandResult RunCommandLine(PathResolver& paths, const std::string& line, size_t capacity) {
  std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return {Status::BadCommand, "LHA: empty command line"};
  if (words.size() >= 3 && words[0].size() == 1) {
    switch (words[0][0]) {
      case 'e':
      case 'E':
        if (words.size() < 4) break;
        return ExtractMember(paths, words[1], words[2], JoinFrom(words, 3));
      case 'd':
      case 'D':
        return DeleteMember(paths, words[1], JoinFrom(words, 2));
      case 'a':
      case 'A':
        return AddFile(paths, words[1], JoinFrom(words, 2));
      default:
        break;
    }
  }
  if (words.size() == 2 && words[0].size() == 1) {
    if (words[0][0] == 'l' || words[0][0] == 'L') return ListArchive(paths, words[1], capacity);
    if (words[0][0] == 't' || words[0][0] == 'T') return TestArchive(paths, words[1]);
  }
  // Anything else is an archive path alone; quotes aside, blanks in it are kept.
  std::string path = words.size() == 1 ? words[0] : Trimmed(line);
  return ListArchive(paths, path, capacity);
}

namespace {

DosPathResolver g_dosPaths;
PathResolver* g_modulePaths = nullptr;

}  // namespace

SHORT ResultCode(Status s) {
  return s == Status::Ok ? 0 : static_cast<SHORT>(static_cast<int>(s));
}

SHORT RunLhaCommand(PathResolver& paths, LPCSTR commandLine, LPSTR output, WORD size) {
  if (!commandLine || !output || size == 0) return ResultCode(Status::BufferTooSmall);
  // The command line may share the output buffer: take it before writing anything. It
  // ends at its zero byte, and never beyond the buffer when both are the same memory.
  size_t limit = commandLine == output ? size : 0x10000;
  std::string line(commandLine, strnlen(commandLine, limit));
  CommandResult r = RunCommandLine(paths, line, size);
  size_t n = std::min<size_t>(r.text.size(), size - 1u);
  std::memcpy(output, r.text.data(), n);
  output[n] = '\0';
  return ResultCode(r.status);
}

PathResolver& ModulePaths() {
  return g_modulePaths ? *g_modulePaths : g_dosPaths;
}
void SetModulePaths(PathResolver* paths) {
  g_modulePaths = paths;
}

}  // namespace lha

SHORT LhaCommand(LPCSTR commandLine, LPSTR output, WORD size) {
  return lha::RunLhaCommand(lha::ModulePaths(), commandLine, output, size);
}
