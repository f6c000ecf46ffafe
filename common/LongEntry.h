// One host entry through the long-name find: its host name beside its 8.3 name, for the
// commands of the long-name view that show, ask for or keep host names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/LongNames.h"

// The entry of directory `dir` (a DOS path) whose 8.3 name is `dosName`.
std::optional<dos::long_find_t> LongEntryByDosName(std::string_view dir, std::string_view dosName);
// The entry of `dir` whose host name is exactly `sjisName`, as the user typed it.
std::optional<dos::long_find_t> LongEntryByHostName(std::string_view dir,
                                                    std::string_view sjisName);
