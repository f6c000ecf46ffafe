/*
 * Checks a name typed in Shift-JIS against a directory's entries and makes directories under such
 * names. CheckLongName gives the verdict without creating anything, and MakeLongDirectory acts on
 * it: it makes the directory only on a free verdict, then looks the new entry up for its names. No
 * state is kept between calls, so a free verdict holds only for the moment of the check.
 */
#include "ops/LongNewName.h"

#include <optional>
#include <string_view>

#include "common/ErrorBox.h"
#include "common/LongEntry.h"
#include "common/Paths.h"
#include "common/StringIds.h"
#include "platform/dos/DirTable.h"
#include "platform/dos/DosError.h"
#include "platform/dos/LongResolve.h"
#include "platform/owl/TWindow.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/base/Wsprintf.h"

namespace {

// '\' parts the long-name calls' paths, so a name holding one would name another entry.
bool HoldsSeparator(std::string_view sjis) {
  // A trail byte can equal '\': the pair 0x95 0x5C is one character, so the byte after a lead byte
  // is skipped. A lead byte at the very end has no partner and is compared by itself.
  for (size_t i = 0; i < sjis.size(); ++i) {
    if (IsDBCSLeadByte(sjis[i]) && i + 1 < sjis.size())
      ++i;
    else if (sjis[i] == '\\')
      return true;
  }
  return false;
}

}  // namespace

LongNameVerdict CheckLongName(const std::string& dir, const std::string& name, const char* ownHost,
                              std::string* takenDos) {
  if (HoldsSeparator(name)) return LongNameVerdict::kBad;
  dos::LongResolved r;
  if (dos::ResolveLong(dos::LongPath::Sjis(JoinLongPath(dir, name)), &r) != 0)
    return LongNameVerdict::kFree;
  if (dos::CheckNewLongName(r) != 0) return LongNameVerdict::kBad;
  // Without `ownHost` this stays empty and no entry is exempt from the clash test.
  std::optional<std::string_view> except;
  if (ownHost) except = ownHost;
  const dos::DirEntry* taken = dos::TakenBy(r, except);
  if (!taken) return LongNameVerdict::kFree;
  // Written for a taken name only; on the other verdicts the caller's string keeps its value.
  if (takenDos) *takenDos = std::string(taken->dos());
  return LongNameVerdict::kTaken;
}

std::string PromptNameOf(const std::string& dir, const std::string& dosName,
                         std::string* hostName) {
  std::optional<dos::long_find_t> found = LongEntryByDosName(dir, dosName);
  if (!found) {
    *hostName = dosName;
    return dosName;
  }
  *hostName = found->hostName;
  return found->longName;
}

void ShowCannotMakeDirectory(HWND owner, unsigned code) {
  char number[12], text[WSPRINTF_LIMIT];
  // The code is passed on as text, so the loaded message needs a %s. Ten digits and the zero fit
  // in 12 bytes.
  wsprintf(number, "%u", code);
  wsprintf(text, LoadText(kStrCannotMakeDirectory).c_str(), number);
  ShowErrorText(owner, text);
}

bool MakeLongDirectory(TWindow* owner, const std::string& dir, const std::string& name,
                       unsigned badNameId, std::string* dosName, std::string* hostName) {
  HWND hwnd = owner->HWindow;
  // The tree names the directory by its DOS path: its alias, of up to 12 bytes, must fit.
  if (dir.empty() || !JoinPath(dir, std::string(12, 'X'))) {
    ShowError(hwnd, kStrDirNameTooLong);
    return false;
  }
  // A taken name before a bad one, in the classic command's order.
  switch (CheckLongName(dir, name)) {
    case LongNameVerdict::kTaken:
      ShowError(hwnd, kStrNameExists);
      return false;
    case LongNameVerdict::kBad:
      ShowError(hwnd, badNameId);
      return false;
    case LongNameVerdict::kFree:
      break;
  }
  if (unsigned err = dos::LongMkdir(dos::LongPath::Sjis(JoinLongPath(dir, name))); err != 0) {
    ShowCannotMakeDirectory(hwnd, err);
    return false;
  }
  // The alias can be read only once the entry exists. If the lookup fails, the result is false
  // with both names empty, although the directory has been made.
  std::optional<dos::long_find_t> made = LongEntryByHostName(dir, name);
  *dosName = made ? made->name : "";
  *hostName = made ? made->hostName : "";
  return made.has_value();
}
