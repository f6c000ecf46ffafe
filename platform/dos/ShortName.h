// DOS short names of host entries: which host names are shown as themselves, and the alias
// made from any other long name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dos {

// A valid DOS name in Shift-JIS: 1-8 bytes, optionally a dot and 1-3 bytes, of letters,
// digits, the punctuation DOS allows and complete double-byte characters. Lower-case
// letters are allowed here; callers upper-case first where they must.
bool IsDosShortName(std::string_view sjis);

// The DOS name a host name (UTF-8 bytes) shows as itself, upper-cased, when it is one:
// representable in CP932 (and back to exactly the same bytes) and a valid short name.
std::optional<std::string> ShownAsItself(std::string_view hostName);

// The two parts an alias is made of: the long name without leading dots, blanks, inner dots
// and characters DOS does not allow (made '_'), upper-cased; the part after the last dot is
// the extension (at most 3 bytes).
struct AliasParts {
  std::string base;
  std::string ext;
};
AliasParts MakeAliasParts(std::string_view hostName);

// The `n`th candidate alias: the base cut so that "~n" fits in 8 bytes, then the extension.
std::string AliasCandidate(const AliasParts& parts, unsigned n);

// The host name (UTF-8) a new entry of DOS name `sjis` gets when no long name is tunnelled:
// a name whose letters are all upper-case ASCII is made lower-case, as users of this desktop
// name their files; any other is kept as written.
std::optional<std::string> DefaultHostName(std::string_view sjis);

// Host names (UTF-8) the same but for the case of their ASCII letters, as DOS compares names:
// no byte of a longer character is ever ASCII.
char FoldAsciiCase(char c);
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace dos
