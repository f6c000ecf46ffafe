// Profile calls of the Windows API over Shift-JIS profile files. A file named without a
// directory lives in the Windows directory (WindowsDirectory.h); WIN.INI is the file of the
// Get/WriteProfile* forms.
#pragma once

#include "platform/win/base/WinTypes.h"

// The leading digits of the value (optional sign), 0 when the value has none (an empty one
// too), `defaultValue` when the key is missing. Negative values come back as their two's
// complement.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);

// Copies the value (or `defaultValue`) cut to `size` - 1 bytes and returns its length. With a
// NULL key: every key name of the section, each zero-terminated, then one more zero, cut to
// the buffer (then size - 2 is returned). With a NULL section: the section names alike.
INT GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size,
                            LPCSTR fileName);

// A NULL value removes the key, a NULL key the whole section. The file is written at once.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

UINT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue);
INT GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);
