// Names typed for host entries in the long-name view: a host name of up to 255 bytes, made
// exactly as typed. The edit gives Shift-JIS; the host name is its UTF-8 form.
#pragma once

#include <string>

#include "platform/dos/LongNames.h"
#include "platform/win/base/WinTypes.h"

class TWindow;

// The edit's room for such a name, its zero included. Shift-JIS is never longer than the
// UTF-8 form, so no name that fits the host is cut by the edit.
constexpr int kLongNameEdit = static_cast<int>(dos::kLongNameMax) + 1;

enum class LongNameVerdict { kFree, kBad, kTaken };

// What `name` would be as a new name in directory `dir` (a DOS path): bad when it is empty,
// "." or "..", holds '/', '\' or a NUL, or is longer than 255 bytes as a host name; taken
// when an entry there other than the one of host name `ownHost` has it (exactly, in another
// case, or as its alias), with that entry's DOS name in `takenDos`; else free. A directory
// that cannot be read leaves the verdict to the call that makes the name.
LongNameVerdict CheckLongName(const std::string& dir, const std::string& name,
                              const char* ownHost = nullptr, std::string* takenDos = nullptr);

// The initial text of a prompt for entry `dosName` of `dir`: its host name where Shift-JIS
// has it, else its 8.3 name. `hostName` gets the host name (UTF-8), the 8.3 name when the
// entry cannot be found.
std::string PromptNameOf(const std::string& dir, const std::string& dosName, std::string* hostName);

// "The directory cannot be made", with the DOS error `code`.
void ShowCannotMakeDirectory(HWND owner, unsigned code);

// Makes directory `name` in `dir` by its host name, and gives its DOS name and host name as
// the tree keeps them; the messages of a make-directory command, `badNameId` for a bad name.
bool MakeLongDirectory(TWindow* owner, const std::string& dir, const std::string& name,
                       unsigned badNameId, std::string* dosName, std::string* hostName);
