// An edit control, single or multi line. TextLen (from TStatic) limits the text to
// TextLen - 1 bytes when it is not zero. Positions are byte offsets into Shift-JIS text.
#pragma once

#include <string>

#include "platform/owl/TStatic.h"

class TEdit : public TStatic {
 public:
  TEdit(TWindow* parent, int id, LPCSTR text, int x, int y, int w, int h, WORD textLen,
        BOOL multiline);
  TEdit(TWindow* parent, int resourceId, WORD textLen);
  LPCSTR BaseClassName() override { return "EDIT"; }
  void SetupWindow() override;

  void Undo() { Send(WM_UNDO); }
  BOOL CanUndo() { return static_cast<BOOL>(Send(EM_CANUNDO)); }
  void Cut() { Send(WM_CUT); }
  void Copy() { Send(WM_COPY); }
  void Paste() { Send(WM_PASTE); }
  void DeleteSelection() { Send(WM_CLEAR); }

  int GetNumLines() { return static_cast<int>(Send(EM_GETLINECOUNT)); }
  int GetLineLength(int lineNumber);  // -1: the caret's line
  BOOL GetLine(LPSTR buffer, int size, int lineNumber);
  int GetLineIndex(int lineNumber) { return static_cast<int>(Send(EM_LINEINDEX, lineNumber)); }
  int GetLineFromPos(int pos) { return static_cast<int>(Send(EM_LINEFROMCHAR, pos)); }

  void GetSelection(int& start, int& end);
  void SetSelection(int start, int end) { Send(EM_SETSEL, start, end); }
  void Insert(LPCSTR text) { Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text)); }
  void SetTabStops(int count, const int* dialogUnits) {
    Send(EM_SETTABSTOPS, count, reinterpret_cast<LPARAM>(dialogUnits));
  }
  void LimitText(int bytes) { Send(EM_LIMITTEXT, bytes); }

  BOOL IsModified() { return static_cast<BOOL>(Send(EM_GETMODIFY)); }
  void ClearModify() { Send(EM_SETMODIFY, FALSE); }
  void Scroll(int columns, int lines) { Send(EM_LINESCROLL, columns, lines); }

 private:
  LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
};
