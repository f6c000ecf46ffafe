// The settings file and its sections. Every value is read at the moment it is needed and
// written when the user confirms a dialog: there is no settings object.
#pragma once

#include <string>

#include "platform/win/Windows.h"

namespace settings {

inline constexpr const char* kFile = "VELDIX.INI";
inline constexpr const char* kMain = "NUV for Windows";
inline constexpr const char* kSound = "NUVW Sound";
inline constexpr const char* kTreeKeys = "NUVW Tree";
inline constexpr const char* kFileKeys = "NUVW File";

// An integer of the main section (GetPrivateProfileInt: the default when missing).
int Int(const char* key, int defaultValue);
// A flag: true only for the value 1.
bool Flag(const char* key, bool defaultOn);
// A string of at most `maxChars` characters.
std::string String(const char* section, const char* key, const char* defaultValue, int maxChars);

// Writes "%d" of the value / "1" or "0".
void WriteInt(const char* key, int value);
void WriteFlag(const char* key, bool on);
void WriteString(const char* section, const char* key, const char* value);

}  // namespace settings
