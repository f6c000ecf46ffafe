// IDD_ASSOCIATIONEDIT: one association's program, extension and command-line pattern, for adding
// (caption kStrAddAssociationCaption) or editing (kStrEditAssociationCaption). OK copies the three
// texts back.
#pragma once

#include "platform/owl/TDialog.h"

class TAssociationEditDialog : public TDialog {
 public:
  // The buffers hold 81, 4 and 81 bytes.
  TAssociationEditDialog(TWindow* parent, UINT captionString, char* program, char* ext,
                         char* pattern);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

 protected:
  void Browse(TMessage& msg);

 private:
  UINT m_caption;
  char* m_program;
  char* m_ext;
  char* m_pattern;

  NUVW_DECLARE_RESPONSE_TABLE(TAssociationEditDialog);
};
