#include "drop/TDropConfirmDialog.h"

#include "platform/win/base/Cp932.h"
#include "platform/win/base/Wsprintf.h"

namespace {

constexpr int kTemplate = 215;
constexpr int kAllButton = 43;
constexpr int kSkipButton = 7;
constexpr int kCopyRadio = 218;
constexpr int kMoveRadio = 219;

}  // namespace

NUVW_RESPONSE_TABLE(TDropConfirmDialog, TDialog)
ON_CHILD_NOTIFY(kAllButton, BN_CLICKED, All);
ON_CHILD_NOTIFY(kSkipButton, BN_CLICKED, Skip);
NUVW_END_RESPONSE_TABLE;

TDropConfirmDialog::TDropConfirmDialog(TWindow* parent, const std::string& droppedPath,
                                       const std::string& targetDir, bool isDirectory, int* answer,
                                       int* action)
    : TDialog(parent, kTemplate),
      m_path(droppedPath),
      m_target(targetDir),
      m_isDirectory(isDirectory),
      m_answer(answer),
      m_action(action) {}

void TDropConfirmDialog::SetupWindow() {
  TDialog::SetupWindow();
  CheckRadioButton(HWindow, kCopyRadio, kMoveRadio,
                   *m_action == drop::kActionCopy ? kCopyRadio : kMoveRadio);
}

void TDropConfirmDialog::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  const int h = HIWORD(GetDialogBaseUnits());
  const int step = h + h / 2;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  // Paths are at most 80 bytes: each line fits in the buffer.
  char line[200];
  std::string first = win::ToCp932(m_isDirectory ? "ﾃﾞｨﾚｸﾄﾘ %s を" : "ﾌｧｲﾙ %s を");
  std::string second = win::ToCp932("ﾃﾞｨﾚｸﾄﾘ %s に");
  std::string third = win::ToCp932("コピーまたは移動しますか？");
  int n = wsprintf(line, first.c_str(), m_path.c_str());
  TextOut(dc, 5, 3, line, n);
  n = wsprintf(line, second.c_str(), m_target.c_str());
  TextOut(dc, 5, 3 + step, line, n);
  TextOut(dc, 5, 3 + 2 * step, third.c_str(), static_cast<int>(third.size()));
}

int TDropConfirmDialog::ChosenAction() {
  return IsDlgButtonChecked(HWindow, kCopyRadio) == BST_CHECKED ? drop::kActionCopy
                                                                : drop::kActionMove;
}

void TDropConfirmDialog::Ok(TMessage& msg) {
  *m_answer = drop::kAnswerThis;
  *m_action = ChosenAction();
  TDialog::Ok(msg);
}

void TDropConfirmDialog::All(TMessage& msg) {
  *m_answer = drop::kAnswerAll;
  *m_action = ChosenAction();
  TDialog::Ok(msg);
}

void TDropConfirmDialog::Skip(TMessage& msg) {
  *m_answer = drop::kAnswerSkip;
  TDialog::Ok(msg);
}
