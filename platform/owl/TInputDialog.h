// The platform's one-line input dialog (template 32514): a caption, a prompt and an edit line
// holding the buffer's text, limited to the buffer's size. OK copies the text back.
#pragma once

#include "platform/owl/TDialog.h"

class TInputDialog : public TDialog {
 public:
  // `buffer` holds the initial text and receives the result; `bufferSize` counts its
  // terminating zero, so at most bufferSize - 1 bytes are typed.
  TInputDialog(TWindow* parent, LPCSTR title, LPCSTR prompt, LPSTR buffer, WORD bufferSize);

  static constexpr int kTemplateId = 32514;

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

  std::string Prompt;
  LPSTR Buffer;
  WORD BufferSize;

  NUVW_DECLARE_RESPONSE_TABLE(TInputDialog);
};
