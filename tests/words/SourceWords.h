// The program reads without the string table or the algorithms beside it:
//  - a step comment names its step in words ("// 3. Refuse the root."), never a number alone;
//  - a message text is asked for by its name from common/StringIds.h, never by a bare number
//    in LoadText(, ShowError( or LoadString(;
//  - every number of res/strings.resource has exactly one name, and every name a text.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace words {

struct Finding {
  std::string file;  // relative to the root
  int line = 0;
  std::string text;  // the offending line, or what is wrong with the name
  std::string rule;
};

// The comment text after "//" is nothing but step numbers: "3.", "3.1", "4, 5.", "2.-9.".
bool IsBareStepComment(const std::string& comment);
// The `//` comment of a source line, outside string and character literals; empty when none.
std::string LineComment(const std::string& line);
// The line asks for a message text by a bare number: "LoadText(52)", "ShowError(w, 50)",
// "LoadString(nullptr, 4, ...)". Hexadecimal literals are masks, never text numbers.
bool HasBareTextNumber(const std::string& line);

// Bare step comments and bare text numbers in the source files of `folders` below `root`.
// A file of `awaiting` (relative paths) is passed over while it still has findings; once it
// has none it is a finding itself, so that the list only shrinks.
std::vector<Finding> CheckSources(const std::filesystem::path& root,
                                  const std::vector<std::string>& folders,
                                  const std::set<std::string>& awaiting);

// The names of `idsHeader` ("constexpr UINT kStr... = N;") against the numbers of
// `stringTable` ("  N \"...\"" lines); file names in the findings are `idsName`, `tableName`.
std::vector<Finding> CheckStringNames(const std::string& idsHeader, const std::string& idsName,
                                      const std::string& stringTable, const std::string& tableName);

std::string Describe(const Finding& f);

}  // namespace words
