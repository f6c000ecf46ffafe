// Name tunnelling: the long host names behind short aliases the system saw recently. When
// the system creates or renames to such an alias (copying MYDOCU~1.TXT elsewhere, say), the
// new host entry gets the long name again, so users' names survive copies and moves. The
// most recently seen 8,192 aliases are remembered (seen: found, or named in a path).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dos {

void NoteLongName(std::string_view dosName, std::string_view hostName);
std::optional<std::string> TunnelledName(std::string_view dosName);
void ForgetTunnelledNames();

}  // namespace dos
