// Profile files as parsed text, cached per host path and read again when the file changed on
// disk (time or size), so settings are read as they are at the moment of use.
#pragma once

#include <functional>
#include <string>

#include "platform/win/profile/IniText.h"

namespace win {

// Runs `use` on the current text of the file (empty when it does not exist).
void ReadProfile(const std::string& hostPath, const std::function<void(const IniText&)>& use);

// Applies `edit` to the current text and writes the result atomically (a new file, then a
// rename), so other sections survive and a crash never leaves half a file. False when the
// file could not be written, or is read-only (its owner may not write it).
bool EditProfile(const std::string& hostPath, const std::function<void(IniText&)>& edit);

}  // namespace win
