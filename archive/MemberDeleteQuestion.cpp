#include "archive/MemberDeleteQuestion.h"

#include "common/ErrorBox.h"
#include "platform/owl/TWindow.h"
#include "platform/win/dlg/WinDlg.h"

bool AskMemberDelete(TWindow* parent, const std::string& name, int* answer) {
  std::string question = LoadText(40) + name + LoadText(39);
  int r = MessageBox(parent->HWindow, question.c_str(), LoadText(4).c_str(), MB_YESNOCANCEL);
  if (r == IDCANCEL) return false;
  *answer = r == IDYES ? kDeleteYes : kDeleteNo;
  return true;
}
