/*
 * Shows three prepared lines and reports one of four answers through the caller's int, which must
 * stay valid until the dialog closes. Every handler ends in Answered, which closes with IDOK even
 * for skip and abort, so only the int tells the answers apart.
 */
#include "ops/TReplaceDialog.h"

namespace {
constexpr int kTemplate = 237;
constexpr int kFirstLine = 10;
}  // namespace

NUVW_RESPONSE_TABLE(TReplaceDialog, TDialog)
ON_CHILD_NOTIFY(TReplaceDialog::kReplaceAll, BN_CLICKED, All);
ON_CHILD_NOTIFY(TReplaceDialog::kSkip, BN_CLICKED, Skip);
ON_CHILD_NOTIFY(TReplaceDialog::kAbort, BN_CLICKED, Abort);
NUVW_END_RESPONSE_TABLE;

TReplaceDialog::TReplaceDialog(TWindow* parent, const std::string (&lines)[3], int* answer)
    : TDialog(parent, kTemplate), m_lines{lines[0], lines[1], lines[2]}, m_answer(answer) {}

void TReplaceDialog::SetupWindow() {
  TDialog::SetupWindow();
  for (int i = 0; i < 3; ++i) SetDlgItemText(HWindow, kFirstLine + i, m_lines[i].c_str());
}

void TReplaceDialog::Answered(int answer) {
  *m_answer = answer;
  CloseWindow(IDOK);
}

void TReplaceDialog::Ok(TMessage&) {
  Answered(kReplace);
}

// Escape keeps the file: nothing is lost by the key nearest to hand.
void TReplaceDialog::Cancel(TMessage&) {
  Answered(kSkip);
}

void TReplaceDialog::All(TMessage&) {
  Answered(kReplaceAll);
}

void TReplaceDialog::Skip(TMessage&) {
  Answered(kSkip);
}

void TReplaceDialog::Abort(TMessage&) {
  Answered(kAbort);
}
