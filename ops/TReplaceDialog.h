// The dialog of the question before replacing: three lines set from the file's facts and the
// four answers; Escape skips.
#pragma once

#include <string>

#include "platform/owl/TDialog.h"

class TReplaceDialog : public TDialog {
 public:
  static constexpr int kReplace = 1;
  static constexpr int kReplaceAll = 43;
  static constexpr int kSkip = 7;
  static constexpr int kAbort = 3;

  // `lines`: the question, the existing file's facts and the new file's (Shift-JIS).
  TReplaceDialog(TWindow* parent, const std::string (&lines)[3], int* answer);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;
  void Cancel(TMessage& msg) override;

 protected:
  void All(TMessage& msg);
  void Skip(TMessage& msg);
  void Abort(TMessage& msg);

 private:
  void Answered(int answer);

  std::string m_lines[3];
  int* m_answer;

  NUVW_DECLARE_RESPONSE_TABLE(TReplaceDialog);
};
