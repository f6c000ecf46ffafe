#include "modules/lha/Method.h"

namespace lha {
namespace {
struct MethodInfo {
  Method method;
  const char* id;
  size_t dictionary;
};
constexpr MethodInfo kMethods[] = {
    {Method::Lh0, "-lh0-", 0},      {Method::Lh1, "-lh1-", 4096},  {Method::Lh4, "-lh4-", 4096},
    {Method::Lh5, "-lh5-", 8192},   {Method::Lh6, "-lh6-", 32768}, {Method::Lh7, "-lh7-", 65536},
    {Method::Lhx, "-lhx-", 524288}, {Method::Lhd, "-lhd-", 0},     {Method::Lzs, "-lzs-", 2048},
    {Method::Lz5, "-lz5-", 4096},   {Method::Lz4, "-lz4-", 0},     {Method::Pm0, "-pm0-", 0},
};
}  // namespace

std::optional<Method> ParseMethod(std::string_view id) {
  for (const auto& m : kMethods)
    if (id == m.id) return m.method;
  return std::nullopt;
}

const char* MethodId(Method m) {
  for (const auto& i : kMethods)
    if (i.method == m) return i.id;
  return "-\?\?\?-";
}

size_t DictionarySize(Method m) {
  for (const auto& i : kMethods)
    if (i.method == m) return i.dictionary;
  return 0;
}

}  // namespace lha
