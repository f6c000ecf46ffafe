/*
 * Scans source text one line at a time for comments made of step numbers alone and for message
 * calls given a decimal number, and compares the declared string names with the numbers of the
 * string table. CheckSources walks the folders and puts each line through LineComment and
 * IsBareStepComment, then separately through HasBareTextNumber. CheckStringNames opens no file:
 * its caller passes both texts in. Both return lists of Finding, which Describe turns into
 * printable lines.
 */
#include "tests/words/SourceWords.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace words {

namespace {

bool IsSource(const fs::path& p) {
  std::string ext = p.extension().string();
  return ext == ".cpp" || ext == ".h" || ext == ".cc" || ext == ".hpp";
}

// The tail also loses a carriage return, which a line from a CRLF file can still carry after
// getline. A string of blanks returns early, because substr with npos as its start would throw.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The text between the parenthesis at `open` and its partner, or everything to the line's
// end when the call goes on below.
std::string Arguments(const std::string& line, size_t open) {
  // The count starts on the opening parenthesis itself, so it is back at 0 only at the partner:
  // "((a) ? 38 : 40) + name" gives "(a) ? 38 : 40".
  int depth = 0;
  for (size_t i = open; i < line.size(); ++i) {
    if (line[i] == '(') ++depth;
    if (line[i] == ')' && --depth == 0) return line.substr(open + 1, i - open - 1);
  }
  return line.substr(open + 1);
}

// The arguments split at the commas of their own level.
std::vector<std::string> SplitArguments(const std::string& args) {
  // There is one part from the start, so even empty arguments give a list on which front() and
  // back() are valid.
  std::vector<std::string> parts(1);
  int depth = 0;
  for (char c : args) {
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    // Only commas at depth 0 split: "w, f(1, 2)" gives "w" and " f(1, 2)".
    if (c == ',' && depth == 0) {
      parts.emplace_back();
      continue;
    }
    parts.back() += c;
  }
  return parts;
}

// A decimal literal of its own, not part of a name, not hexadecimal and not a subscript.
bool HasDecimalLiteral(const std::string& text) {
  // Above 0 while inside square brackets, so the 2 of "ids[2]" does not count as a text number.
  int subscript = 0;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '[' || c == ']') {
      subscript += c == '[' ? 1 : -1;
      ++i;
    } else if (std::isalpha(c) || c == '_') {
      // A name is consumed whole, otherwise the digits inside it would be taken for a literal.
      while (i < text.size() &&
             (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
        ++i;
    } else if (std::isdigit(c)) {
      // In "(attrib & 0x01) ? 38 : 40" the mask is stepped over here and the 3 of 38 then gives
      // the answer.
      if (c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
        continue;
      }
      if (subscript == 0) return true;
      ++i;
    } else {
      ++i;
    }
  }
  return false;
}

// Where the line's `//` comment starts, outside string and character literals.
size_t CommentStart(const std::string& line) {
  char quote = 0;
  // Stopping one short of the end keeps line[i + 1] in range; written as i + 1 < size, the test
  // also holds for an empty line.
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    char c = line[i];
    if (quote) {
      // The escaped character is skipped, so \" does not end the literal.
      if (c == '\\')
        ++i;
      else if (c == quote)
        quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '/' && line[i + 1] == '/') {
      return i;
    }
  }
  return std::string::npos;
}

}  // namespace

bool IsBareStepComment(const std::string& comment) {
  // Numbers joined by a comma, a dash, "and" or "to", with nothing else up to the end. "2.-9."
  // matches as 2, dot, dash, 9, dot; "3. Refuse the root." fails at the R, which is no joiner.
  static const std::regex kBare(
      R"(^\d+[a-z]?(\.\d+[a-z]?)*\.?(\s*(,|-|and|to)\s*\d+[a-z]?(\.\d+[a-z]?)*\.?)*$)");
  const std::string text = Trim(comment);
  return !text.empty() && std::regex_match(text, kBare);
}

std::string LineComment(const std::string& line) {
  // The + 2 steps past the two slashes. A third slash would stay in the result, so "/// 3." is not
  // a bare step.
  size_t start = CommentStart(line);
  return start == std::string::npos ? "" : line.substr(start + 2);
}

bool HasBareTextNumber(const std::string& line) {
  // The leading \b keeps longer names such as MyLoadText from matching.
  static const std::regex kCall(R"(\b(LoadText|ShowError|LoadString)\s*\()");
  // Without a comment CommentStart gives npos, and substr then takes the whole line.
  const std::string code = line.substr(0, CommentStart(line));
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kCall);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    // The match ends with the parenthesis, so its last character is where Arguments has to start.
    const size_t open = static_cast<size_t>(it->position(0) + it->length(0)) - 1;
    std::vector<std::string> args = SplitArguments(Arguments(code, open));
    // The text's number: LoadText's only argument, ShowError's last, LoadString's second.
    std::string id;
    // Stays empty when ShowError or LoadString has fewer than two arguments on this line; an empty
    // id holds no literal, so the call is not reported.
    if (name == "LoadText")
      id = args.front();
    else if (name == "ShowError" && args.size() >= 2)
      id = args.back();
    else if (name == "LoadString" && args.size() >= 2)
      id = args[1];
    if (HasDecimalLiteral(id)) return true;
  }
  return false;
}

std::vector<Finding> CheckSources(const fs::path& root, const std::vector<std::string>& folders,
                                  const std::set<std::string>& awaiting) {
  std::vector<Finding> found;
  std::vector<fs::path> files;
  for (const std::string& folder : folders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
      if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting makes the findings come out the same on
  // every run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    // The generic form uses forward slashes, so it can be compared with the entries of `awaiting`.
    const std::string rel = fs::relative(file, root).generic_string();
    std::vector<Finding> own;
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      ++n;
      // The two checks are independent: one line can give two findings.
      if (IsBareStepComment(LineComment(line)))
        own.push_back({rel, n, Trim(line), "a step comment names its step in words"});
      if (HasBareTextNumber(line))
        own.push_back({rel, n, Trim(line), "a message text by its name from common/StringIds.h"});
    }
    if (!awaiting.count(rel)) {
      found.insert(found.end(), own.begin(), own.end());
    } else if (own.empty()) {
      found.push_back({rel, 0, "no bare step number or text number left",
                       "take it off the list of files awaiting their words"});
    }
  }
  for (const std::string& rel : awaiting)
    if (!fs::exists(root / rel))
      found.push_back(
          {rel, 0, "no such file", "take it off the list of files awaiting their words"});
  return found;
}

std::vector<Finding> CheckStringNames(const std::string& idsHeader, const std::string& idsName,
                                      const std::string& stringTable,
                                      const std::string& tableName) {
  std::vector<Finding> found;
  std::map<int, std::vector<std::string>> names;
  // The header is searched as one text and \s also matches line breaks, so a declaration wrapped
  // before its number is still found.
  static const std::regex kName(R"(constexpr\s+UINT\s+(kStr\w+)\s*=\s*(\d+)\s*;)");
  for (auto it = std::sregex_iterator(idsHeader.begin(), idsHeader.end(), kName);
       it != std::sregex_iterator(); ++it)
    names[std::stoi((*it)[2])].push_back((*it)[1]);

  std::map<int, int> numbers;  // number -> line of the table
  static const std::regex kText(R"(^\s*(\d+)\s+")");
  std::istringstream table(stringTable);
  int n = 0;
  for (std::string line; std::getline(table, line);) {
    ++n;
    std::smatch m;
    // emplace keeps the first entry, so a number that appears twice in the table is reported at
    // its first line.
    if (std::regex_search(line, m, kText)) numbers.emplace(std::stoi(m[1]), n);
  }
  for (const auto& [number, line] : numbers) {
    auto it = names.find(number);
    if (it == names.end()) {
      found.push_back({tableName, line, "string " + std::to_string(number) + " has no name",
                       "every text of the table has one name in " + idsName});
    } else if (it->second.size() > 1) {
      std::string all;
      for (const std::string& name : it->second) all += (all.empty() ? "" : ", ") + name;
      found.push_back({tableName, line,
                       "string " + std::to_string(number) + " has the names " + all,
                       "every text of the table has one name in " + idsName});
    }
  }
  for (const auto& [number, list] : names)
    if (!numbers.count(number))
      for (const std::string& name : list)
        found.push_back({idsName, 0, name + " = " + std::to_string(number),
                         "a name points at a text of " + tableName});
  return found;
}

std::string Describe(const Finding& f) {
  std::string where = f.file;
  if (f.line > 0) where += ":" + std::to_string(f.line);
  return where + ": " + f.text + "  [" + f.rule + "]";
}

}  // namespace words
