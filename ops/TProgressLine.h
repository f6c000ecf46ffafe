// One line of the copy progress window: a label and the current value, drawn at once when
// the value changes, since the run works inside timer messages. A value that changes for
// every one of many small files is drawn a few times a quarter second at most, the latest
// one by a timer at the quarter's end.
#pragma once

#include "platform/owl/TWindow.h"

class TProgressLine : public TWindow {
 public:
  TProgressLine(TWindow* parent, LPCSTR label, int x, int y, int w, int h);

  void GetWindowClass(WNDCLASS& wc) override;
  LPCSTR GetClassName() override { return "NUV for Windows COPYLINE"; }
  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

  void SetFont(HFONT font) { m_font = font; }
  // Text = label followed by `value`; repainted without erasing and drawn at once, or at
  // the quarter second's end when it was drawn often enough in it.
  void SetValue(LPCSTR value);
  LPCSTR Text() const { return m_text; }

 protected:
  // Marks the line for repainting without erasing and draws it at once.
  void Redraw();
  void WMTimer(TMessage& msg);
  // What a kind of line draws after its text, with the font and colours of the text.
  virtual void DrawAfterText(HDC dc, const RECT& client) {
    (void)dc;
    (void)client;
  }

 private:
  void Draw(HDC dc);
  void DrawSoon();

  char m_label[20] = {};
  char m_text[200] = {};
  HFONT m_font = nullptr;
  DWORD m_quarterStart = 0;  // when the quarter second of the last draws began
  int m_drawsInQuarter = 0;
  bool m_drawDue = false;  // a value waits for the timer

  NUVW_DECLARE_RESPONSE_TABLE(TProgressLine);
};
