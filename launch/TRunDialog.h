// IDD_RUN "ファイル名を指定して実行": a file name to execute, with a browse button.
#pragma once

#include "platform/owl/TDialog.h"

class TRunDialog : public TDialog {
 public:
  static constexpr int kTextBytes = 160;  // the edit takes 159 characters

  // `buffer` holds kTextBytes bytes: the initial text, and the text at OK.
  TRunDialog(TWindow* parent, char* buffer);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

 protected:
  void Browse(TMessage& msg);

 private:
  char* m_buffer;

  NUVW_DECLARE_RESPONSE_TABLE(TRunDialog);
};
