// The Windows directory: where profile files named without a directory live. It is
// $NUVW_WINDIR, else $XDG_CONFIG_HOME/nuvw, else ~/.config/nuvw, made with a default WIN.INI
// and SYSTEM.INI the first time it is used.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win {

// Host path (UTF-8), without a trailing slash; the directory and its default files exist
// afterwards as far as the host allowed.
std::string WindowsDirectoryHostPath();

// The text of the WIN.INI made at a first start: the program hands its own (the associations
// it starts with), made only when the file is; without one the file holds [windows] alone.
using DefaultFileText = std::string (*)();
void SetDefaultWinIni(DefaultFileText make);

// Maps a profile file name with a DOS drive or directory ("C:\NUVW\X.INI") to a host path.
// The DOS layer installs one; without it such names cannot be opened.
using ProfilePathResolver = std::optional<std::string> (*)(std::string_view dosPath);
void SetProfilePathResolver(ProfilePathResolver resolver);

// Host path of a profile file given as the system names it (Shift-JIS): a bare name lives in
// the Windows directory (an existing file of that name in any letter case is taken), a name
// with '/' is a host path, anything else goes through the resolver.
std::optional<std::string> ProfileHostPath(std::string_view fileName);

}  // namespace win
