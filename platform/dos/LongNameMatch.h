// Wildcards on long host names, as the long-name find matches them: '*' any run of
// characters, '?' one character (not one byte), letters compared as DOS compares names
// (ASCII case aside); "*.*" is every name, with a dot or without, as in DOS.
#pragma once

#include <string_view>

namespace dos {

// `pattern` and `name` are UTF-8.
bool MatchLongName(std::string_view pattern, std::string_view name);

// Whether a pattern (Shift-JIS) is one DOS can hold: wildcards in an 8.3 name. Only such a
// pattern also matches the DOS names of entries.
bool IsDosPattern(std::string_view sjis);

}  // namespace dos
