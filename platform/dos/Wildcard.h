// DOS wildcard matching on the 11-byte block form of names: 8 bytes of name and 3 of
// extension, blank-padded, upper case, no dot. Double-byte characters are never split.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace dos {

using BlockName = std::array<char, 11>;

// A name ("README.TXT", ".", "..") in block form; the parts are cut to 8 and 3 bytes.
BlockName ToBlockForm(std::string_view name);

// A search pattern in block form: '*' fills the rest of its part with '?'. Nothing for an
// empty pattern, which matches no name.
std::optional<BlockName> PatternToBlockForm(std::string_view pattern);

// '?' matches any byte, the blank padding included.
bool MatchBlock(const BlockName& pattern, const BlockName& name);

// Convenience: does `name` match `pattern` as find-first would see it.
bool MatchesPattern(std::string_view pattern, std::string_view name);

// The name a block form stands for: the parts without padding, joined by a dot when the
// extension is not empty.
std::string_view::size_type BlockToName(const BlockName& block, char* out13);

}  // namespace dos
