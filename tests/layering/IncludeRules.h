// The include rules of the architecture, checked on the source tree:
//  - the program (common/, the subsystems, app/) includes only standard C++ headers, the
//    platform's headers and the folders its library uses (the link lines of the build);
//  - the program never includes a module's headers;
//  - the platform never includes the program or a module, and each platform library includes
//    only its own folder and the folders of the libraries it links;
//  - only platform/host, platform/dos and platform/hostsvc touch the host (platform/win has
//    its text, glyph and image libraries); modules reach the platform and their own folder
//    only.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layering {

struct Rules {
  // Folder of a library -> folders its library uses directly: a folder of the program
  // ("platform" for the platform as the program sees it) or of the platform ("platform/dos").
  std::map<std::string, std::set<std::string>> uses;
  // "file=header": an include allowed in spite of the rules, with its reason in the build.
  std::set<std::string> exceptions;
};

// Lines "uses FOLDER USED..." and "except FILE HEADER", as the build writes them.
Rules ParseRules(const std::string& text);

struct Violation {
  std::string file;  // relative to the root
  int line = 0;
  std::string text;  // the include line
  std::string rule;
};

std::vector<Violation> CheckTree(const std::filesystem::path& root, const Rules& rules);
std::string Describe(const Violation& v);

}  // namespace layering
