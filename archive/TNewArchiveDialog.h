// Dialog 234 "ＬＨＡファイルの新規作成": the name of a new archive, with a browse button.
#pragma once

#include "platform/owl/TDialog.h"

class TNewArchiveDialog : public TDialog {
 public:
  static constexpr int kTextBytes = 80;  // the edit takes 79 characters
  // In the long-name view: a directory's DOS path, a backslash and a host name of 255 bytes.
  static constexpr int kLongTextBytes = kTextBytes + 256;
  static constexpr int kNameId = 229;
  static constexpr int kBrowseId = 230;

  // `buffer` holds `size` bytes: the initial text, and the text at OK.
  TNewArchiveDialog(TWindow* parent, char* buffer, int size = kTextBytes);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

 protected:
  void Browse(TMessage& msg);

 private:
  char* m_buffer;
  int m_size;

  NUVW_DECLARE_RESPONSE_TABLE(TNewArchiveDialog);
};
