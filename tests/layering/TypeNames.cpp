/*
 * Finds class and struct names that the program defines more than once, working on tokens and not
 * on a full parse. FindTwiceDefined collects the sources of the program's folders, passes each
 * text to FindTypeDefinitions and compares the qualified names across files. Tokenize first drops
 * whatever could look like code without being code, and keeps line numbers for the report. A stack
 * of open braces then tells whether a definition stands at namespace scope. Includes are not
 * followed, so a header counts once however many files include it.
 */
#include "tests/layering/TypeNames.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace layering {

namespace {

// Only these folders are searched; a type below platform/, modules/ or tests/ is never compared. A
// new folder of the program has to be added here to be covered.
constexpr const char* kProgramFolders[] = {"app",    "tree",    "files", "ops",
                                           "launch", "archive", "drop",  "common"};

struct Token {
  std::string text;
  int line;
};

bool IsIdentStart(char c) {
  // The cast matters for bytes above 127: where char is signed they are negative, and std::isalpha
  // is undefined for such values.
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Identifiers and punctuation; comments, literals and preprocessor lines are dropped.
std::vector<Token> Tokenize(const std::string& s) {
  std::vector<Token> tokens;
  int line = 1;
  // Stays true over leading blanks, so an indented '#' still starts a directive, while a '#' after
  // other text on the line does not.
  bool lineStart = true;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '\n') {
      ++line;
      lineStart = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (lineStart && c == '#') {  // a directive, with its continuation lines
      while (i < s.size() && s[i] != '\n') {
        // Steps over the backslash and its newline together, so the directive goes on and the line
        // is still counted. The newline that ends the directive is left for the main loop to
        // count.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') {
          ++line;
          ++i;
        }
        ++i;
      }
      continue;
    }
    lineStart = false;
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      i += 2;
      while (i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/')) {
        if (s[i] == '\n') ++line;
        ++i;
      }
      i += 2;
      continue;
    }
    if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"') {  // a raw string literal
      const size_t open = s.find('(', i);
      if (open != std::string::npos) {
        // The delimiter lies between the quote and the parenthesis. For R"x(a)x" at i = 0, open is
        // 3, the delimiter is the one character at 2, and the text searched for is )x". Quotes and
        // braces inside the literal therefore do not end it.
        const std::string end = ")" + s.substr(i + 2, open - i - 2) + "\"";
        const size_t close = s.find(end, open);
        const size_t stop = close == std::string::npos ? s.size() : close + end.size();
        // Newlines inside the literal are skipped in one jump, so they are added here to keep
        // later line numbers right.
        line += static_cast<int>(std::count(s.begin() + i, s.begin() + stop, '\n'));
        i = stop;
        continue;
      }
    }
    if (c == '"' || c == '\'') {
      ++i;
      while (i < s.size() && s[i] != c && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
      ++i;
      continue;
    }
    if (IsIdentStart(c)) {
      size_t j = i;
      while (j < s.size() && IsIdentChar(s[j])) ++j;
      tokens.push_back({s.substr(i, j - i), line});
      i = j;
      continue;
    }
    // "::" becomes one token, so that a single ':' after a type name can only mean a list of base
    // classes.
    if (c == ':' && i + 1 < s.size() && s[i + 1] == ':') {
      tokens.push_back({"::", line});
      i += 2;
      continue;
    }
    tokens.push_back({std::string(1, c), line});
    ++i;
  }
  return tokens;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::vector<TypeDefinition> FindTypeDefinitions(const std::string& text, const std::string& file) {
  const std::vector<Token> t = Tokenize(text);
  // Each open brace: the namespace it opens ("" for an unnamed one), or null for any other.
  std::vector<const std::string*> scopes;
  // scopes points into this container. A deque leaves its elements in place on push_back, where a
  // vector could move them and leave the pointers dangling.
  std::deque<std::string> names;  // storage for the named scopes
  // Both are markers recognised by their address, not by their contents.
  static const std::string kUnnamed, kLinkage = "\x01";
  std::vector<TypeDefinition> found;
  auto atNamespaceScope = [&] {
    return std::all_of(scopes.begin(), scopes.end(), [](const std::string* s) { return s; });
  };
  for (size_t i = 0; i < t.size(); ++i) {
    const std::string& w = t[i].text;
    if (w == "namespace") {
      std::string name;
      size_t j = i + 1;
      while (j < t.size() && (IsIdentStart(t[j].text[0]) || t[j].text == "::")) name += t[j++].text;
      // Without a brace this is an alias or a using directive, such as "namespace fs = ...", and
      // opens no scope. "namespace a::b {" opens one scope named "a::b", which matches its single
      // closing brace.
      if (j < t.size() && t[j].text == "{") {
        names.push_back(name);
        scopes.push_back(name.empty() ? &kUnnamed : &names.back());
        i = j;
      }
      continue;
    }
    // The tokenizer has already dropped the "C" literal, so the brace follows extern directly. The
    // scope is kept as non-null because types inside it are still at namespace scope.
    if (w == "extern" && i + 1 < t.size() && t[i + 1].text == "{") {  // extern "C" { ... }
      scopes.push_back(&kLinkage);
      ++i;
      continue;
    }
    if (w == "{") {
      scopes.push_back(nullptr);
      continue;
    }
    if (w == "}") {
      if (!scopes.empty()) scopes.pop_back();
      continue;
    }
    if ((w != "class" && w != "struct") || !atNamespaceScope()) continue;
    if (i > 0 && t[i - 1].text == "enum") continue;
    if (i + 1 >= t.size() || !IsIdentStart(t[i + 1].text[0])) continue;
    size_t j = i + 1;
    const std::string name = t[j].text;
    const int line = t[j].line;
    ++j;
    if (j < t.size() && t[j].text == "final") ++j;
    // Only a body or a base list makes a definition. This turns away "class T," in a template
    // parameter list, "struct stat st;", "struct hash<Key>" and "struct Outer::Inner".
    if (j >= t.size() || (t[j].text != "{" && t[j].text != ":")) continue;
    bool unnamed = false;
    std::string qualified;
    for (const std::string* s : scopes) {
      // One unnamed namespace anywhere around the type is enough to make it local to its file.
      if (s == &kUnnamed) unnamed = true;
      if (s != &kUnnamed && s != &kLinkage) qualified += *s + "::";
    }
    if (!unnamed) found.push_back({qualified + name, file, line});
    // The body is entered at its brace, base classes skipped.
    while (j < t.size() && t[j].text != "{" && t[j].text != ";") ++j;
    // The loop's own increment then lands on the brace, which is pushed as a null scope, so
    // members are not taken for namespace-scope types. For "class A : public B {" the brace is
    // token 5 and i becomes 4.
    i = j - 1;
  }
  return found;
}

std::vector<TwiceDefined> FindTwiceDefined(const fs::path& root) {
  std::vector<fs::path> files;
  for (const char* folder : kProgramFolders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = e.path().extension().string();
      if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
    }
  }
  // Directory iteration has no fixed order; sorting makes the reported "first" place the same on
  // each run.
  std::sort(files.begin(), files.end());
  std::map<std::string, TypeDefinition> first;
  std::vector<TwiceDefined> twice;
  for (const fs::path& path : files) {
    const std::string rel = path.lexically_relative(root).generic_string();
    for (const TypeDefinition& d : FindTypeDefinitions(ReadFile(path), rel)) {
      // emplace leaves an existing entry alone, so a third definition is paired with the first one
      // again, not with the second.
      auto [it, fresh] = first.emplace(d.name, d);
      if (!fresh) twice.push_back({it->second, d});
    }
  }
  return twice;
}

std::string Describe(const TwiceDefined& d) {
  return d.first.name + " is defined twice: " + d.first.file + ":" + std::to_string(d.first.line) +
         " and " + d.second.file + ":" + std::to_string(d.second.line);
}

}  // namespace layering
