// The help window: a topic's heading and wrapped paragraphs with links, a line of buttons
// (contents, back, close), scrolling with the keys and the scroll bar.
#pragma once

#include <string>

#include "platform/win/base/WinTypes.h"
#include "platform/win/shell/HelpFile.h"

namespace win {

inline constexpr const char* kHelpWindowClass = "NuvwHelp";

// Creates the window (registering its class once) for `file`, showing its first topic.
HWND CreateHelpWindow(HelpFile file, const std::string& fileName);
// Shows the topic `id` (a topic of this file, or "FILE.HLP#ID" of another): false if unknown.
bool ShowHelpTopic(HWND help, const std::string& id);

}  // namespace win
