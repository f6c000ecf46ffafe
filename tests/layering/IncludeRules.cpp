#include "tests/layering/IncludeRules.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layering {
namespace {

// The headers of the C++ standard library, C compatibility headers included.
const std::set<std::string>& StandardHeaders() {
  static const std::set<std::string> kHeaders = {"algorithm",
                                                 "any",
                                                 "array",
                                                 "atomic",
                                                 "barrier",
                                                 "bit",
                                                 "bitset",
                                                 "cassert",
                                                 "cctype",
                                                 "cerrno",
                                                 "cfenv",
                                                 "cfloat",
                                                 "charconv",
                                                 "chrono",
                                                 "cinttypes",
                                                 "climits",
                                                 "clocale",
                                                 "cmath",
                                                 "codecvt",
                                                 "compare",
                                                 "complex",
                                                 "concepts",
                                                 "condition_variable",
                                                 "coroutine",
                                                 "csetjmp",
                                                 "csignal",
                                                 "cstdarg",
                                                 "cstddef",
                                                 "cstdint",
                                                 "cstdio",
                                                 "cstdlib",
                                                 "cstring",
                                                 "ctime",
                                                 "cuchar",
                                                 "cwchar",
                                                 "cwctype",
                                                 "deque",
                                                 "exception",
                                                 "execution",
                                                 "expected",
                                                 "filesystem",
                                                 "format",
                                                 "forward_list",
                                                 "fstream",
                                                 "functional",
                                                 "future",
                                                 "initializer_list",
                                                 "iomanip",
                                                 "ios",
                                                 "iosfwd",
                                                 "iostream",
                                                 "istream",
                                                 "iterator",
                                                 "latch",
                                                 "limits",
                                                 "list",
                                                 "locale",
                                                 "map",
                                                 "memory",
                                                 "memory_resource",
                                                 "mutex",
                                                 "new",
                                                 "numbers",
                                                 "numeric",
                                                 "optional",
                                                 "ostream",
                                                 "queue",
                                                 "random",
                                                 "ranges",
                                                 "ratio",
                                                 "regex",
                                                 "scoped_allocator",
                                                 "semaphore",
                                                 "set",
                                                 "shared_mutex",
                                                 "source_location",
                                                 "span",
                                                 "sstream",
                                                 "stack",
                                                 "stdexcept",
                                                 "stop_token",
                                                 "streambuf",
                                                 "string",
                                                 "string_view",
                                                 "syncstream",
                                                 "system_error",
                                                 "thread",
                                                 "tuple",
                                                 "type_traits",
                                                 "typeindex",
                                                 "typeinfo",
                                                 "unordered_map",
                                                 "unordered_set",
                                                 "utility",
                                                 "valarray",
                                                 "variant",
                                                 "vector",
                                                 "version"};
  return kHeaders;
}

// What platform/win may use of the host: text conversion, character properties, glyphs and
// image files.
bool WinHostLibrary(const std::string& header) {
  return header == "iconv.h" || header == "ft2build.h" || header == "png.h" || header == "zlib.h" ||
         header.rfind("fontconfig/", 0) == 0 || header == "glib.h";
}

std::string TopFolder(const std::string& path) {
  size_t slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::set<std::string> Closure(const Rules& rules, const std::string& folder) {
  std::set<std::string> seen{folder};
  std::vector<std::string> work{folder};
  while (!work.empty()) {
    std::string f = work.back();
    work.pop_back();
    auto it = rules.uses.find(f);
    if (it == rules.uses.end()) continue;
    for (const std::string& u : it->second)
      if (seen.insert(u).second) work.push_back(u);
  }
  return seen;
}

bool IsPlatformFolder(const std::string& folder) {
  return folder.rfind("platform/", 0) == 0;
}

// The platform library a path lies in: the deepest platform folder holding it, or "".
std::string PlatformFolderOf(const std::set<std::string>& folders, const std::string& path) {
  std::string best;
  for (const std::string& f : folders)
    if (path.size() > f.size() && path.compare(0, f.size(), f) == 0 && path[f.size()] == '/' &&
        f.size() > best.size())
      best = f;
  return best;
}

bool IsSource(const fs::path& p) {
  std::string ext = p.extension().string();
  return ext == ".cpp" || ext == ".h" || ext == ".cc" || ext == ".hpp";
}

}  // namespace

Rules ParseRules(const std::string& text) {
  Rules rules;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind, first;
    if (!(words >> kind >> first)) continue;
    if (kind == "uses") {
      std::set<std::string>& used = rules.uses[first];
      for (std::string u; words >> u;) used.insert(u);
    } else if (kind == "except") {
      std::string header;
      if (words >> header) rules.exceptions.insert(first + "=" + header);
    }
  }
  return rules;
}

std::vector<Violation> CheckTree(const fs::path& root, const Rules& rules) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::set<std::string> program, platformFolders;
  for (const auto& [folder, used] : rules.uses) {
    if (IsPlatformFolder(folder))
      platformFolders.insert(folder);
    else if (folder != "platform")
      program.insert(folder);
  }

  std::vector<Violation> found;
  auto checkFile = [&](const fs::path& file) {
    const std::string rel = fs::relative(file, root).generic_string();
    const std::string top = TopFolder(rel);
    const bool inProgram = program.count(top) > 0;
    const bool inPlatform = top == "platform";
    const bool inModules = top == "modules";
    const std::string sub = inPlatform ? TopFolder(rel.substr(top.size() + 1)) : "";
    const std::string layer = inPlatform ? PlatformFolderOf(platformFolders, rel) : "";
    const std::set<std::string> allowed = inProgram        ? Closure(rules, top)
                                          : !layer.empty() ? Closure(rules, layer)
                                                           : std::set<std::string>{};
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      ++n;
      std::smatch m;
      if (!std::regex_search(line, m, kInclude)) continue;
      const bool angle = m[1] == "<";
      const std::string header = m[2];
      if (rules.exceptions.count(rel + "=" + header)) continue;
      const std::string headerTop = TopFolder(header);
      std::string rule;
      if (inProgram) {
        if (angle) {
          if (!StandardHeaders().count(header)) rule = "no host header in the program";
        } else if (headerTop == "modules") {
          rule = "the program never includes a module's headers";
        } else if (headerTop == "platform" && TopFolder(header.substr(9)) == "host") {
          rule = "the program includes only platform/owl, platform/win and platform/dos";
        } else if (!allowed.count(headerTop)) {
          rule = top + "/ may include only its own folder and what its library uses";
        }
      } else if (inPlatform) {
        if (!angle && headerTop != "platform") {
          rule = program.count(headerTop) ? "the platform never includes the program"
                                          : "the platform includes only the platform";
        } else if (angle && !StandardHeaders().count(header) && sub != "host" && sub != "dos" &&
                   sub != "hostsvc" && !(sub == "win" && WinHostLibrary(header))) {
          rule = "only platform/host, platform/dos and platform/hostsvc touch the host";
        } else if (!angle && !layer.empty() &&
                   !allowed.count(PlatformFolderOf(platformFolders, header))) {
          rule = layer + "/ may include only its own folder and what its library uses";
        }
      } else if (inModules) {
        if (!angle && headerTop != "platform" && headerTop != "modules")
          rule = "a module includes only the platform and modules";
      }
      if (!rule.empty()) found.push_back({rel, n, line, rule});
    }
  };
  for (const std::string& folder : [&] {
         std::set<std::string> all = program;
         all.insert("platform");
         all.insert("modules");
         return all;
       }()) {
    fs::path dir = root / folder;
    if (!fs::is_directory(dir)) continue;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.is_regular_file() && IsSource(e.path())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) checkFile(f);
  }
  return found;
}

std::string Describe(const Violation& v) {
  return v.file + ":" + std::to_string(v.line) + ": " + v.text + "  [" + v.rule + "]";
}

}  // namespace layering
