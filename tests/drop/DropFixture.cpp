#include "tests/drop/DropFixture.h"

#include <cstdio>

namespace droptest {

POINT DropTest::PlaceOf(const std::string& dump, const std::string& className,
                        const std::string& name) {
  std::istringstream in(dump);
  bool inWindow = false;
  int left = 0, top = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("window ", 0) == 0) {
      inWindow = line.find("class=\"" + className + "\"") != std::string::npos;
      size_t at = line.find(" rect=");
      if (inWindow && at != std::string::npos)
        std::sscanf(line.c_str() + at + 6, "%d,%d", &left, &top);
      continue;
    }
    if (!inWindow) continue;
    int x = 0, y = 0;
    char quoted[256] = {};
    if (std::sscanf(line.c_str(), " text %d %d \"%255[^\"]\"", &x, &y, quoted) == 3 &&
        name == quoted)
      return {left + 1 + x + 4, top + 1 + y + 4};  // inside the border, on the text
  }
  return {-1, -1};
}

}  // namespace droptest
