// IDD_TEXTVIEWER: a file shown as text, read line by line up to "Filetype" lines, with tab stops
// every "TabSize" characters. Nothing is written.
#pragma once

#include <string>

#include "platform/owl/TDialog.h"

class TFileWindow;
class TViewerEdit;

class TViewerDialog : public TDialog {
 public:
  TViewerDialog(TWindow* parent, const std::string& path);
  void SetupWindow() override;

 private:
  // Appends the file's lines to the edit control.
  void ReadLines(int lineLimit, unsigned textLimit);

  std::string m_path;
  TViewerEdit* m_edit;
};

// CM_VIEWTEXT on the file screen: the cursor file (never a directory) in the viewer.
void ViewFile(TWindow* parent, TFileWindow& files);
