// type_names ROOT: every class or struct name the program defines in two places, with both.
#include <iostream>

#include "tests/layering/TypeNames.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: type_names SOURCE_ROOT\n";
    return 2;
  }
  const std::vector<layering::TwiceDefined> found = layering::FindTwiceDefined(argv[1]);
  for (const layering::TwiceDefined& d : found) std::cout << layering::Describe(d) << "\n";
  if (!found.empty()) {
    std::cout << found.size() << " type name(s) defined twice\n";
    return 1;
  }
  std::cout << "each type name defined once\n";
  return 0;
}
