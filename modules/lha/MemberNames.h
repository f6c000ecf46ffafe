// The names members are listed under. A member whose last path component is a DOS name is
// listed as that name in upper case; any other (a long Unix name, a name DOS does not
// allow, a second member of the same name) gets a short alias made from its name, unique
// within the archive. Directories and links are not listed: `e` extracts files only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modules/lha/MemberHeader.h"

namespace lha {

// True for 1-8 bytes, optionally a dot and 1-3 bytes, of the characters DOS allows in
// names (double-byte characters whole).
bool IsDosName(std::string_view sjis);
std::string UpperAscii(std::string_view sjis);

// One entry per member, in archive order; empty for members that are not listed.
std::vector<std::string> ListedNames(const std::vector<MemberHeader>& members);

// The member a command names: its listed name (blanks around it ignored, ASCII letters
// without regard to case), else its stored path or last component.
std::optional<size_t> FindMember(const std::vector<MemberHeader>& members,
                                 const std::vector<std::string>& listed, std::string_view name);

// The listed names and their members, so that a member is found among thousands at once.
using ListedIndex = std::unordered_map<std::string_view, size_t>;
ListedIndex IndexListed(const std::vector<std::string>& listed);
// FindMember with the listed names looked up in `index`, made from `listed`.
std::optional<size_t> FindMember(const std::vector<MemberHeader>& members,
                                 const std::vector<std::string>& listed, const ListedIndex& index,
                                 std::string_view name);

// The stored path of a member with '\' between components.
std::string StoredPath(const MemberHeader& m);

}  // namespace lha
