#include "platform/win/profile/Profile.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/win/base/Sjis.h"
#include "platform/win/profile/ProfileStore.h"
#include "platform/win/profile/WindowsDirectory.h"

namespace {

constexpr const char kWinIni[] = "WIN.INI";

// Copies a list of names as zero-terminated strings followed by one more zero. When it does
// not fit, the last name is cut and the buffer still ends in two zeros.
INT CopyNameList(const std::vector<std::string>& names, LPSTR buffer, INT size) {
  if (size <= 0) return 0;
  if (size == 1) {
    buffer[0] = '\0';
    return 0;
  }
  std::string list;
  for (const auto& n : names) {
    list += n;
    list += '\0';
  }
  size_t room = static_cast<size_t>(size);
  if (list.size() + 1 <= room) {
    std::memcpy(buffer, list.data(), list.size());
    buffer[list.size()] = '\0';
    return static_cast<INT>(list.size());
  }
  size_t keep = win::CutToCharBoundary(list, room - 2);
  std::memcpy(buffer, list.data(), keep);
  buffer[keep] = '\0';
  buffer[keep + 1] = '\0';
  return size - 2;
}

INT CopyValue(const std::string& value, LPSTR buffer, INT size) {
  if (size <= 0) return 0;
  size_t keep = win::CutToCharBoundary(value, static_cast<size_t>(size) - 1);
  std::memcpy(buffer, value.data(), keep);
  buffer[keep] = '\0';
  return static_cast<INT>(keep);
}

// Windows' reading of an integer: optional blanks and sign, then the leading digits; text
// without them (an empty value too) reads as 0.
INT ParseLeadingInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  uint32_t v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    v = v * 10u + static_cast<uint32_t>(text[i] - '0');
  return static_cast<INT>(negative ? 0u - v : v);
}

}  // namespace

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
  if (!section || !key || !fileName) return static_cast<UINT>(defaultValue);
  auto path = win::ProfileHostPath(fileName);
  if (!path) return static_cast<UINT>(defaultValue);
  INT result = defaultValue;
  win::ReadProfile(*path, [&](const win::IniText& ini) {
    auto value = ini.Value(section, key);
    if (value) result = ParseLeadingInt(*value);
  });
  return static_cast<UINT>(result);
}

INT GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size,
                            LPCSTR fileName) {
  if (!buffer || size <= 0) return 0;
  std::string fallback = defaultValue ? defaultValue : "";
  auto path = fileName ? win::ProfileHostPath(fileName) : std::nullopt;
  if (!path) {
    if (!section || !key) return CopyNameList({}, buffer, size);
    return CopyValue(fallback, buffer, size);
  }
  INT result = 0;
  win::ReadProfile(*path, [&](const win::IniText& ini) {
    if (!section) {
      result = CopyNameList(ini.SectionNames(), buffer, size);
    } else if (!key) {
      result = CopyNameList(ini.KeyNames(section), buffer, size);
    } else {
      auto value = ini.Value(section, key);
      result = CopyValue(value ? *value : fallback, buffer, size);
    }
  });
  return result;
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  if (!fileName) return FALSE;
  if (!section) return TRUE;  // only a request to flush, and nothing is ever held back
  auto path = win::ProfileHostPath(fileName);
  if (!path) return FALSE;
  bool ok = win::EditProfile(*path, [&](win::IniText& ini) {
    if (!key)
      ini.RemoveSection(section);
    else if (!value)
      ini.RemoveKey(section, key);
    else
      ini.SetValue(section, key, value);
  });
  return ok ? TRUE : FALSE;
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue) {
  return GetPrivateProfileInt(section, key, defaultValue, kWinIni);
}

INT GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size) {
  return GetPrivateProfileString(section, key, defaultValue, buffer, size, kWinIni);
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
  return WritePrivateProfileString(section, key, value, kWinIni);
}
