// The question for one dropped item (template 215): its path and the target directory are
// painted on the dialog's face; the radio buttons choose copy or move for it and the items
// after it.
#pragma once

#include <string>

#include "platform/owl/TDialog.h"

namespace drop {

// Answers: this item, this and every following item, skip this item (Cancel ends the drop).
constexpr int kAnswerThis = 1;
constexpr int kAnswerAll = 43;
constexpr int kAnswerSkip = 7;
// Actions.
constexpr int kActionCopy = 1;
constexpr int kActionMove = 2;

}  // namespace drop

class TDropConfirmDialog : public TDialog {
 public:
  TDropConfirmDialog(TWindow* parent, const std::string& droppedPath, const std::string& targetDir,
                     bool isDirectory, int* answer, int* action);

  void SetupWindow() override;
  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;
  void Ok(TMessage& msg) override;

 private:
  void All(TMessage& msg);
  void Skip(TMessage& msg);
  int ChosenAction();

  std::string m_path;
  std::string m_target;
  bool m_isDirectory;
  int* m_answer;
  int* m_action;

  NUVW_DECLARE_RESPONSE_TABLE(TDropConfirmDialog);
};
