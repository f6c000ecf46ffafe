/*
 * Decides whether an incoming file may replace an existing one, asking the user when the setting
 * calls for it. Begin comes first: until then m_ask is false and Ask replaces silently. The
 * dialog's answer is kept in flags that later calls in the run see. An abort is only recorded and
 * Asks() ignores it, so the caller has to check and stop.
 */
#include "ops/ReplaceQuestion.h"

#include "common/ErrorBox.h"
#include "common/Settings.h"
#include "files/GroupDigits.h"
#include "ops/ReplaceTrashTexts.h"
#include "ops/TReplaceDialog.h"
#include "platform/dos/Dos.h"
#include "platform/win/base/Wsprintf.h"

namespace {

constexpr unsigned kFileSearch = dos::A_RDONLY | dos::A_HIDDEN | dos::A_SYSTEM | dos::A_ARCH;

// "1,234 バイト  26-12-20  9:41" under its label.
std::string FactsLine(UINT labelId, const FileFacts& f) {
  char when[32];
  // The date word's top seven bits count years from 1980: for 2026 they hold 46, and (46 + 80) %
  // 100 gives 26.
  wsprintf(when, "%02d-%02d-%02d %2d:%02d", static_cast<int>(((f.date >> 9) + 80) % 100),
           static_cast<int>((f.date >> 5) & 0x0F), static_cast<int>(f.date & 0x1F),
           static_cast<int>(f.time >> 11), static_cast<int>((f.time >> 5) & 0x3F));
  char text[WSPRINTF_LIMIT];
  wsprintf(text, LoadText(labelId).c_str(), GroupDigits(f.size, 1).c_str(), when);
  return text;
}

}  // namespace

FileFacts FactsOfFile(LPCSTR path) {
  dos::find_t found{};
  if (dos::_dos_findfirst(path, kFileSearch, &found) != 0) return {};
  return {true, found.fullSize, found.wr_date, found.wr_time};
}

void ReplaceQuestion::Begin() {
  m_ask = settings::Flag("Uwagaki", true);
  m_all = false;
  m_aborted = false;
}

ReplaceQuestion::Answer ReplaceQuestion::Ask(HWND owner, const std::string& name,
                                             const FileFacts& incoming, const FileFacts& existing) {
  if (!Asks() || !existing.found) return kReplace;
  char question[WSPRINTF_LIMIT];
  wsprintf(question, LoadText(kStrReplaceQuestion).c_str(), name.c_str());
  const std::string lines[3] = {question, FactsLine(kStrReplaceExisting, existing),
                                FactsLine(kStrReplaceIncoming, incoming)};
  // Preset to skip, so the existing file is kept if the dialog stores no answer.
  int answer = TReplaceDialog::kSkip;
  TReplaceDialog(TWindow::FromHandle(owner), lines, &answer).Execute();
  switch (answer) {
    case TReplaceDialog::kReplaceAll:
      m_all = true;
      return kReplace;
    case TReplaceDialog::kReplace:
      return kReplace;
    case TReplaceDialog::kAbort:
      m_aborted = true;
      return kAbort;
    default:
      return kSkip;
  }
}
