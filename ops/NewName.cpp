#include "ops/NewName.h"

#include "platform/dos/ShortName.h"

bool IsCreatableName(const std::string& name) {
  return name.empty() || dos::IsDosShortName(name);
}

void SplitAtDot(const std::string& name, std::string* base, std::string* ext) {
  size_t dot = name.find('.');
  *base = name.substr(0, dot);
  *ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
}
