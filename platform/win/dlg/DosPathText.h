// Shift-JIS DOS path texts as the open-file dialog handles them: "C:\DIR\NAME.EXT", with
// backslashes found only outside double-byte characters.
#pragma once

#include <string>
#include <string_view>

namespace win::dlg {

// "C:\" + name, or dir + "\" + name.
std::string JoinDosPath(std::string_view dir, std::string_view name);
// The directory part (without the last backslash, but "C:\" for a root) and the name.
void SplitDosPath(std::string_view path, std::string* dir, std::string* name);
// `typed` ("NAME", "..\X", "\TOP\Y", "D:Z", "D:\W") read against `current` ("C:\A\B"):
// an absolute upper-case path, "." and ".." taken away (never above the root). Empty when
// `typed` names no drive letter that could exist.
std::string ResolveDosPath(std::string_view current, std::string_view typed);
bool HasWildcards(std::string_view name);
// The part after the last dot of a name, or npos when it has none.
size_t ExtensionStart(std::string_view name);

}  // namespace win::dlg
