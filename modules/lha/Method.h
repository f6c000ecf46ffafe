// Compression methods named by the five bytes of a member header ("-lh5-").
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace lha {

enum class Method { Lh0, Lh1, Lh4, Lh5, Lh6, Lh7, Lhx, Lhd, Lzs, Lz5, Lz4, Pm0 };

std::optional<Method> ParseMethod(std::string_view id);
const char* MethodId(Method m);
// Window size in bytes of the LZ methods (0 for stored members and directories).
size_t DictionarySize(Method m);

}  // namespace lha
