// IDD_EDITOR "起動するエディタ設定" and IDD_VIEWER "起動するビュアー設定": the program's file
// name, with a browse button.
#pragma once

#include "platform/owl/TDialog.h"

class TEditorDialog : public TDialog {
 public:
  static constexpr int kTextBytes = 80;

  // `buffer` holds kTextBytes bytes: the current value, and the text at OK.
  TEditorDialog(TWindow* parent, int templateId, char* buffer);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

 protected:
  void Browse(TMessage& msg);

 private:
  char* m_buffer;

  NUVW_DECLARE_RESPONSE_TABLE(TEditorDialog);
};
