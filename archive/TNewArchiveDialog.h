// Dialog 234 "ＬＨＡファイルの新規作成": the name of a new archive, with a browse button.
#pragma once

#include "platform/owl/TDialog.h"

class TNewArchiveDialog : public TDialog {
 public:
  static constexpr int kTextBytes = 80;  // the edit takes 79 characters
  static constexpr int kNameId = 229;
  static constexpr int kBrowseId = 230;

  // `buffer` holds kTextBytes bytes: the initial text, and the text at OK.
  TNewArchiveDialog(TWindow* parent, char* buffer);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

 protected:
  void Browse(TMessage& msg);

 private:
  char* m_buffer;

  NUVW_DECLARE_RESPONSE_TABLE(TNewArchiveDialog);
};
