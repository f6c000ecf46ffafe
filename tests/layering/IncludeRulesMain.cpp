// include_rules ROOT RULES: checks the source tree ROOT against the layering written by the
// build to RULES; names every offending line.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/layering/IncludeRules.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: include_rules SOURCE_ROOT RULES_FILE\n";
    return 2;
  }
  std::ifstream in(argv[2]);
  if (!in) {
    std::cerr << "cannot read " << argv[2] << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  layering::Rules rules = layering::ParseRules(text.str());
  std::vector<layering::Violation> found = layering::CheckTree(argv[1], rules);
  for (const layering::Violation& v : found) std::cout << layering::Describe(v) << "\n";
  if (!found.empty()) {
    std::cout << found.size() << " include(s) break the layering\n";
    return 1;
  }
  std::cout << "include rules kept\n";
  return 0;
}
