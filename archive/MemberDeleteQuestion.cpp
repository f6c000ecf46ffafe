#include "archive/MemberDeleteQuestion.h"

#include "ops/TDeleteConfirmDialog.h"

static_assert(kDeleteYes == TDeleteConfirmDialog::kYes &&
                  kDeleteAll == TDeleteConfirmDialog::kAll &&
                  kDeleteNo == TDeleteConfirmDialog::kNo,
              "the member delete keeps the file delete's answers");

bool AskMemberDelete(TWindow* parent, const std::string& name, int* answer) {
  // A member has no read-only attribute to warn of.
  return TDeleteConfirmDialog(parent, name, 0, answer).Execute() == IDOK;
}
