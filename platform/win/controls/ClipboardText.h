// Text on the host clipboard, which the backend holds (CP932 here, UTF-8 on the host).
#pragma once

#include <string>
#include <string_view>

namespace win::ctl {

void PutClipboardText(std::string_view sjis);
std::string GetClipboardText();

}  // namespace win::ctl
