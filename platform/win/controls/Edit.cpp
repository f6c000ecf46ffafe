// "EDIT": single- and multi-line edits over Shift-JIS text. The caret, the selection,
// deletion and the text limit move by whole characters (a double-byte character, a CR LF);
// typed double-byte characters arrive as two WM_CHAR, lead byte first.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/win/controls/ClipboardText.h"
#include "platform/win/controls/ControlProcs.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/EditText.h"
#include "platform/win/controls/PaintSession.h"
#include "platform/win/controls/TabbedText.h"
#include "platform/win/user/Composition.h"
#include "platform/win/user/MouseWheel.h"

namespace win::ctl {

namespace {

// The 16-bit edit's buffer lives in one 64 KB segment.
constexpr size_t kMaxTextLimit = 65535;
constexpr size_t kDefaultTextLimit = 30000;

struct EditState {
  explicit EditState(bool multiline) : text(multiline) {}
  EditText text;
  size_t anchor = 0;
  size_t caret = 0;
  size_t limit = kDefaultTextLimit;
  HFONT font = nullptr;
  HDC measure = nullptr;  // a memory DC holding the font, for measuring outside paints
  CharWidths widths;
  TabStops tabs;
  std::vector<int> lineWidths;
  int maxWidth = 0;
  int topLine = 0;
  int xOffset = 0;  // pixels scrolled to the left
  int preferredX = -1;
  bool focused = false;
  bool modified = false;
  bool mouseSelecting = false;
  bool windowTextStale = true;
  bool created = false;  // no notifications before WM_CREATE
  DWORD bars = 0;        // WS_VSCROLL / WS_HSCROLL as created
  unsigned char pendingLead = 0;
  // One step of undo: [undoPos, undoPos + undoLength) replaced `undoRemoved`.
  bool canUndo = false;
  size_t undoPos = 0;
  size_t undoLength = 0;
  std::string undoRemoved;
  bool undoTyping = false;
  int shownVRange = -1, shownVPos = -1, shownHRange = -1, shownHPos = -1;
};

bool IsMultiline(HWND hwnd) {
  return (StyleOf(hwnd) & ES_MULTILINE) != 0;
}
bool IsReadOnly(HWND hwnd) {
  return (StyleOf(hwnd) & ES_READONLY) != 0;
}

size_t SelStart(const EditState& s) {
  return std::min(s.anchor, s.caret);
}
size_t SelEnd(const EditState& s) {
  return std::max(s.anchor, s.caret);
}

RECT FormatRect(HWND hwnd, const EditState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  RECT r{client.left + 2, client.top + 1, client.right - 2, client.bottom};
  if (!s.text.Multiline()) {
    int lh = s.widths.LineHeight();
    int top = (client.bottom - client.top - lh) / 2;
    r.top = std::max<LONG>(client.top, top);
    r.bottom = r.top + lh;
  }
  if (r.right < r.left) r.right = r.left;
  return r;
}

int VisibleLines(HWND hwnd, const EditState& s) {
  RECT r = FormatRect(hwnd, s);
  int lh = std::max(1, s.widths.LineHeight());
  return std::max(1, static_cast<int>(r.bottom - r.top) / lh);
}

int MeasureLine(EditState& s, int line) {
  return TabbedWidth(s.widths, s.tabs, s.text.LineText(line));
}

void RecomputeMaxWidth(EditState& s) {
  s.maxWidth =
      s.lineWidths.empty() ? 0 : *std::max_element(s.lineWidths.begin(), s.lineWidths.end());
}

// Only the lines the change touched are measured again.
void ApplyLineChange(EditState& s, const EditText::LineChange& change) {
  auto first = s.lineWidths.begin() + std::min<size_t>(change.first, s.lineWidths.size());
  auto last = first + std::min<ptrdiff_t>(change.removed, s.lineWidths.end() - first);
  first = s.lineWidths.erase(first, last);
  std::vector<int> added;
  added.reserve(static_cast<size_t>(change.added));
  for (int i = 0; i < change.added; ++i) added.push_back(MeasureLine(s, change.first + i));
  s.lineWidths.insert(first, added.begin(), added.end());
  RecomputeMaxWidth(s);
}

void RemeasureAll(EditState& s) {
  s.lineWidths.clear();
  for (int i = 0; i < s.text.LineCount(); ++i) s.lineWidths.push_back(MeasureLine(s, i));
  RecomputeMaxWidth(s);
}

void SelectFont(HWND hwnd, EditState& s, HFONT font) {
  s.font = font;
  if (!s.measure) s.measure = CreateCompatibleDC(nullptr);
  if (s.measure) SelectObject(s.measure, reinterpret_cast<HGDIOBJ>(FontOrSystem(font)));
  s.widths.Reset(s.measure);
  s.tabs.SetAveCharWidth(s.widths.AveCharWidth());
  RemeasureAll(s);
  (void)hwnd;
}

int CaretX(EditState& s, size_t pos) {
  int line = s.text.LineOf(pos);
  return TabbedXOf(s.widths, s.tabs, s.text.LineText(line), pos - s.text.LineStart(line));
}

void UpdateScrollBars(HWND hwnd, EditState& s) {
  DWORD style = s.bars;
  if (style & WS_VSCROLL) {
    // Windows' edits keep their bars: the range never collapses to nothing.
    int range = std::max(1, s.text.LineCount() - 1);
    if (range != s.shownVRange) {
      SetScrollRange(hwnd, SB_VERT, 0, range, FALSE);
      s.shownVRange = range;
      s.shownVPos = -1;
    }
    if (s.topLine != s.shownVPos) {
      SetScrollPos(hwnd, SB_VERT, s.topLine, TRUE);
      s.shownVPos = s.topLine;
    }
  }
  if (style & WS_HSCROLL) {
    int ave = std::max(1, s.widths.AveCharWidth());
    int range = std::max(1, (s.maxWidth + ave - 1) / ave);
    int pos = s.xOffset / ave;
    if (range != s.shownHRange) {
      SetScrollRange(hwnd, SB_HORZ, 0, range, FALSE);
      s.shownHRange = range;
      s.shownHPos = -1;
    }
    if (pos != s.shownHPos) {
      SetScrollPos(hwnd, SB_HORZ, pos, TRUE);
      s.shownHPos = pos;
    }
  }
}

void Redraw(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
}

bool ScrollsHorizontally(HWND hwnd) {
  DWORD style = StyleOf(hwnd);
  return (style & (ES_AUTOHSCROLL | WS_HSCROLL)) != 0 || (style & ES_MULTILINE) != 0;
}

void ScrollCaretIntoView(HWND hwnd, EditState& s) {
  int line = s.text.LineOf(s.caret);
  int visible = VisibleLines(hwnd, s);
  if (s.text.Multiline()) {
    if (line < s.topLine) s.topLine = line;
    if (line >= s.topLine + visible) s.topLine = line - visible + 1;
  }
  if (ScrollsHorizontally(hwnd)) {
    RECT r = FormatRect(hwnd, s);
    int width = std::max(1, static_cast<int>(r.right - r.left));
    int ave = std::max(1, s.widths.AveCharWidth());
    int x = CaretX(s, s.caret);
    // Jump by a third of the width, in whole characters, as typing runs off an edge.
    int jump = std::max(ave, (width / 3) / ave * ave);
    if (x < s.xOffset) s.xOffset = std::max(0, (x - jump) / ave * ave);
    if (x >= s.xOffset + width) s.xOffset = (x - width + jump) / ave * ave;
  }
  UpdateScrollBars(hwnd, s);
}

void SetSelection(HWND hwnd, EditState& s, size_t anchor, size_t caret, bool scroll = true) {
  s.anchor = s.text.Snap(anchor);
  s.caret = s.text.Snap(caret);
  if (scroll) ScrollCaretIntoView(hwnd, s);
  Redraw(hwnd);
}

void NotifyChanged(HWND hwnd) {
  EditState* s = StateOf<EditState>(hwnd);
  if (!s || !s->created) return;
  NotifyParent(hwnd, EN_UPDATE);
  NotifyParent(hwnd, EN_CHANGE);
}

void RememberUndo(EditState& s, size_t from, size_t to, size_t inserted, bool typing) {
  if (typing && s.undoTyping && s.canUndo && from == to && from == s.undoPos + s.undoLength) {
    s.undoLength += inserted;  // typed characters in a row undo together
    return;
  }
  s.canUndo = true;
  s.undoTyping = typing;
  s.undoPos = from;
  s.undoLength = inserted;
  s.undoRemoved = s.text.Text().substr(from, to - from);
}

// Replaces [from, to) with `insert` as given; everything that follows a change.
void ReplaceRange(HWND hwnd, EditState& s, size_t from, size_t to, std::string_view insert,
                  bool typing = false) {
  RememberUndo(s, from, to, insert.size(), typing);
  EditText::LineChange change = s.text.Replace(from, to, insert);
  ApplyLineChange(s, change);
  s.modified = true;
  s.windowTextStale = true;
  s.preferredX = -1;
  size_t caret = from + insert.size();
  s.anchor = s.caret = caret;
  int maxTop = std::max(0, s.text.LineCount() - 1);
  if (s.topLine > maxTop) s.topLine = maxTop;
  ScrollCaretIntoView(hwnd, s);
  Redraw(hwnd);
}

std::string ConvertCase(HWND hwnd, std::string_view in) {
  std::string out(in);
  DWORD style = StyleOf(hwnd);
  if (style & ES_UPPERCASE) {
    AnsiUpperBuff(out.data(), static_cast<UINT>(out.size()));
  } else if (style & ES_LOWERCASE) {
    out.push_back('\0');
    AnsiLower(out.data());
    out.pop_back();
  }
  return out;
}

// Fits text to be inserted: a single-line edit takes the first line only; the limit cuts
// on a character boundary and never between CR and LF.
std::string FitInsertion(HWND hwnd, EditState& s, std::string_view in, bool* cut) {
  std::string text = ConvertCase(hwnd, in);
  if (!s.text.Multiline()) {
    size_t eol = text.find_first_of("\r\n");
    if (eol != std::string::npos) text.resize(eol);
  }
  size_t kept = s.text.Size() - (SelEnd(s) - SelStart(s));
  size_t room = s.limit > kept ? s.limit - kept : 0;
  *cut = false;
  if (text.size() > room) {
    *cut = true;
    size_t n = CutToCharBoundary(text, room);
    if (n > 0 && text[n - 1] == '\r' && n < text.size() && text[n] == '\n') --n;
    text.resize(n);
  }
  return text;
}

bool FitsWidth(HWND hwnd, EditState& s, std::string_view inserted) {
  if (s.text.Multiline() || ScrollsHorizontally(hwnd)) return true;
  std::string line = s.text.Text();
  line.replace(SelStart(s), SelEnd(s) - SelStart(s), inserted);
  RECT r = FormatRect(hwnd, s);
  return TabbedWidth(s.widths, s.tabs, line) <= r.right - r.left;
}

// Inserts at the selection. `byUser`: typed or pasted (a single-line edit without
// ES_AUTOHSCROLL then refuses what would not fit its width).
bool InsertText(HWND hwnd, EditState& s, std::string_view in, bool byUser, bool typing) {
  bool cut = false;
  std::string text = FitInsertion(hwnd, s, in, &cut);
  if (cut && s.created) NotifyParent(hwnd, EN_MAXTEXT);
  if (text.empty() && !in.empty()) {
    // Only the user hears it: a program filling a full edit line by line stays quiet.
    if (byUser) MessageBeep(0);
    return false;
  }
  if (byUser && !FitsWidth(hwnd, s, text)) {
    MessageBeep(0);
    return false;
  }
  ReplaceRange(hwnd, s, SelStart(s), SelEnd(s), text, typing);
  return true;
}

bool DeleteSelection(HWND hwnd, EditState& s) {
  if (SelStart(s) == SelEnd(s)) return false;
  ReplaceRange(hwnd, s, SelStart(s), SelEnd(s), {});
  return true;
}

void CopySelection(const EditState& s) {
  if (SelStart(s) == SelEnd(s)) return;
  PutClipboardText(std::string_view(s.text.Text()).substr(SelStart(s), SelEnd(s) - SelStart(s)));
}

void Cut(HWND hwnd, EditState& s) {
  if (IsReadOnly(hwnd) || SelStart(s) == SelEnd(s)) return;
  CopySelection(s);
  DeleteSelection(hwnd, s);
  NotifyChanged(hwnd);
}

void Paste(HWND hwnd, EditState& s) {
  if (IsReadOnly(hwnd)) return;
  std::string clip = GetClipboardText();
  if (clip.empty()) return;
  if (InsertText(hwnd, s, clip, true, false)) NotifyChanged(hwnd);
}

void Clear(HWND hwnd, EditState& s) {
  if (IsReadOnly(hwnd)) return;
  if (DeleteSelection(hwnd, s)) NotifyChanged(hwnd);
}

void Undo(HWND hwnd, EditState& s) {
  if (!s.canUndo || IsReadOnly(hwnd)) return;
  size_t from = s.undoPos;
  size_t to = std::min(s.text.Size(), from + s.undoLength);
  std::string restore = s.undoRemoved;
  ReplaceRange(hwnd, s, from, to, restore);  // remembers the inverse: undo undoes itself
  SetSelection(hwnd, s, from, from + restore.size());
  NotifyChanged(hwnd);
}

void SetAllText(HWND hwnd, EditState& s, std::string_view in) {
  std::string text = ConvertCase(hwnd, in);
  text.resize(CutToCharBoundary(text, kMaxTextLimit));
  s.text.SetText(text);
  RemeasureAll(s);
  s.anchor = s.caret = 0;
  s.topLine = 0;
  s.xOffset = 0;
  s.modified = false;
  s.canUndo = false;
  s.windowTextStale = true;
  s.preferredX = -1;
  UpdateScrollBars(hwnd, s);
  Redraw(hwnd);
}

size_t PositionAt(HWND hwnd, EditState& s, int x, int y) {
  RECT r = FormatRect(hwnd, s);
  int line = 0;
  if (s.text.Multiline()) {
    int lh = std::max(1, s.widths.LineHeight());
    int dy = y - static_cast<int>(r.top);
    line = s.topLine + (dy < 0 ? (dy - lh + 1) / lh : dy / lh);
    line = std::clamp(line, 0, s.text.LineCount() - 1);
  }
  int rel = x - static_cast<int>(r.left) + s.xOffset;
  size_t offset = TabbedOffsetAt(s.widths, s.tabs, s.text.LineText(line), rel);
  return s.text.Snap(s.text.LineStart(line) + offset);
}

size_t PositionOnLine(EditState& s, int line, int x) {
  line = std::clamp(line, 0, s.text.LineCount() - 1);
  size_t offset = TabbedOffsetAt(s.widths, s.tabs, s.text.LineText(line), x);
  return s.text.Snap(s.text.LineStart(line) + offset);
}

void MoveCaret(HWND hwnd, EditState& s, size_t to, bool extend, bool keepPreferredX = false) {
  if (!keepPreferredX) s.preferredX = -1;
  SetSelection(hwnd, s, extend ? s.anchor : to, to);
}

void ScrollLines(HWND hwnd, EditState& s, int lines) {
  int maxTop = std::max(0, s.text.LineCount() - 1);
  int top = std::clamp(s.topLine + lines, 0, maxTop);
  if (top == s.topLine) return;
  s.topLine = top;
  UpdateScrollBars(hwnd, s);
  Redraw(hwnd);
}

void ScrollColumns(HWND hwnd, EditState& s, int pixels) {
  int ave = std::max(1, s.widths.AveCharWidth());
  int x = std::clamp(s.xOffset + pixels, 0, std::max(0, s.maxWidth));
  x = x / ave * ave;
  if (x == s.xOffset) return;
  s.xOffset = x;
  UpdateScrollBars(hwnd, s);
  Redraw(hwnd);
}

bool KeyDown(HWND hwnd, EditState& s, WPARAM vk) {
  bool shift = GetKeyState(VK_SHIFT) < 0;
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  bool multi = s.text.Multiline();
  int line = s.text.LineOf(s.caret);
  switch (vk) {
    case VK_LEFT:
      MoveCaret(hwnd, s, ctrl ? s.text.WordStart(s.caret) : s.text.Prev(s.caret), shift);
      return true;
    case VK_RIGHT:
      MoveCaret(hwnd, s, ctrl ? s.text.WordEnd(s.caret) : s.text.Next(s.caret), shift);
      return true;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
      if (!multi) {
        // A single-line edit takes Up and Down as Left and Right.
        bool back = vk == VK_UP || vk == VK_PRIOR;
        MoveCaret(hwnd, s, back ? s.text.Prev(s.caret) : s.text.Next(s.caret), shift);
        return true;
      }
      if (s.preferredX < 0) s.preferredX = CaretX(s, s.caret);
      int step = (vk == VK_UP || vk == VK_DOWN) ? 1 : VisibleLines(hwnd, s);
      int target = line + ((vk == VK_UP || vk == VK_PRIOR) ? -step : step);
      if (vk == VK_PRIOR || vk == VK_NEXT) {
        s.topLine = std::clamp(s.topLine + (vk == VK_PRIOR ? -step : step), 0,
                               std::max(0, s.text.LineCount() - step));
      }
      MoveCaret(hwnd, s, PositionOnLine(s, target, s.preferredX), shift, true);
      return true;
    }
    case VK_HOME:
      MoveCaret(hwnd, s, ctrl ? 0 : s.text.LineStart(line), shift);
      return true;
    case VK_END:
      MoveCaret(hwnd, s, ctrl ? s.text.Size() : s.text.LineEnd(line), shift);
      return true;
    case VK_DELETE:
      if (shift) {
        Cut(hwnd, s);
      } else if (!IsReadOnly(hwnd)) {
        if (!DeleteSelection(hwnd, s)) {
          if (s.caret >= s.text.Size()) return true;
          ReplaceRange(hwnd, s, s.caret, s.text.Next(s.caret), {});
        }
        NotifyChanged(hwnd);
      }
      return true;
    case VK_INSERT:
      if (ctrl) CopySelection(s);
      if (shift) Paste(hwnd, s);
      return true;
    case 'C':
      // Copying changes nothing, so it is taken at the key: a read-only subclass that
      // swallows WM_CHAR still copies with Ctrl+C.
      if (ctrl) {
        CopySelection(s);
        return true;
      }
      return false;
    default:
      return false;
  }
}

void TypedChar(HWND hwnd, EditState& s, unsigned char c) {
  bool multi = s.text.Multiline();
  bool trail = (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
  if (s.pendingLead && !trail) s.pendingLead = 0;  // a lone lead byte is dropped
  if (s.pendingLead) {
    char pair[2] = {static_cast<char>(s.pendingLead), static_cast<char>(c)};
    s.pendingLead = 0;
    if (IsReadOnly(hwnd)) return;
    if (InsertText(hwnd, s, std::string_view(pair, 2), true, true)) NotifyChanged(hwnd);
    return;
  }
  switch (c) {
    case 0x03:  // Ctrl+C: done at the key
    case 0x1B:
      return;
    case 0x16:
      Paste(hwnd, s);
      return;
    case 0x18:
      Cut(hwnd, s);
      return;
    case 0x1A:
      Undo(hwnd, s);
      return;
    case 0x08:
      if (IsReadOnly(hwnd)) return;
      if (!DeleteSelection(hwnd, s)) {
        if (s.caret == 0) return;
        ReplaceRange(hwnd, s, s.text.Prev(s.caret), s.caret, {});
      }
      NotifyChanged(hwnd);
      return;
    case '\r':
    case '\n':
      if (!multi || IsReadOnly(hwnd)) return;
      if (InsertText(hwnd, s, "\r\n", true, true)) NotifyChanged(hwnd);
      return;
    case '\t':
      if (!multi || IsReadOnly(hwnd)) return;
      break;
    default:
      if (c < 0x20) return;
      break;
  }
  if (IsDBCSLeadByte(c)) {
    s.pendingLead = c;
    return;
  }
  if (IsReadOnly(hwnd)) return;
  char one = static_cast<char>(c);
  if (InsertText(hwnd, s, std::string_view(&one, 1), true, true)) NotifyChanged(hwnd);
}

void SyncWindowText(HWND hwnd, EditState& s) {
  if (!s.windowTextStale) return;
  s.windowTextStale = false;
  // The window system's copy is what the screen dump shows as the caption.
  DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.text.Text().c_str()));
}

void PaintLine(HDC dc, EditState& s, int line, int x0, int y, size_t selStart, size_t selEnd,
               bool showSelection) {
  std::string_view text = s.text.LineText(line);
  size_t lineStart = s.text.LineStart(line);
  size_t a = std::clamp(selStart, lineStart, lineStart + text.size()) - lineStart;
  size_t b = std::clamp(selEnd, lineStart, lineStart + text.size()) - lineStart;
  if (!showSelection || a >= b) {
    DrawTabbed(dc, x0, y, text, s.widths, s.tabs);
    return;
  }
  DrawTabbed(dc, x0, y, text, s.widths, s.tabs, 0, a);
  int xa = TabbedXOf(s.widths, s.tabs, text, a);
  int xb = TabbedXOf(s.widths, s.tabs, text, b);
  RECT band{x0 + xa, y, x0 + xb, y + s.widths.LineHeight()};
  HBRUSH highlight = GetSysColorBrush(COLOR_HIGHLIGHT);
  FillRect(dc, &band, highlight);
  COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  DrawTabbed(dc, x0, y, text, s.widths, s.tabs, a, b);
  SetTextColor(dc, oldText);
  DrawTabbed(dc, x0, y, text, s.widths, s.tabs, b);
}

// The input method's text being composed, drawn at the caret over what follows it: on the
// window colour, underlined, the caret at the composition's own cursor (returned).
RECT PaintComposition(HDC dc, EditState& s, int x, int y) {
  const std::string& text = win::CompositionText();
  int lh = std::max(1, s.widths.LineHeight());
  int width = TabbedXOf(s.widths, s.tabs, text, text.size());
  RECT back{x, y, x + width, y + lh};
  FillRect(dc, &back, GetSysColorBrush(COLOR_WINDOW));
  COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  DrawTabbed(dc, x, y, text, s.widths, s.tabs);
  SetTextColor(dc, oldText);
  RECT underline{x, y + lh - 1, x + width, y + lh};
  FillRect(dc, &underline, GetSysColorBrush(COLOR_WINDOWTEXT));
  int cx = x + TabbedXOf(s.widths, s.tabs, text, win::CompositionCursor());
  return RECT{cx, y, cx + 1, y + lh};
}

void Paint(HWND hwnd, EditState& s) {
  SyncWindowText(hwnd, s);
  PaintSession paint(hwnd, s.font);
  if (!paint) return;
  HDC dc = paint.Dc();
  paint.FillBackground(WM_CTLCOLOREDIT);
  RECT r = FormatRect(hwnd, s);
  SaveDC(dc);
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  bool showSelection = s.focused || (StyleOf(hwnd) & ES_NOHIDESEL);
  int lh = std::max(1, s.widths.LineHeight());
  int x0 = static_cast<int>(r.left) - s.xOffset;
  int lastLine = std::min(s.text.LineCount() - 1, s.topLine + VisibleLines(hwnd, s));
  for (int line = s.topLine; line <= lastLine; ++line) {
    int y = static_cast<int>(r.top) + (line - s.topLine) * lh;
    PaintLine(dc, s, line, x0, y, SelStart(s), SelEnd(s), showSelection);
  }
  if (s.focused) {
    int line = s.text.LineOf(s.caret);
    if (line >= s.topLine && line <= lastLine) {
      int x = x0 + CaretX(s, s.caret);
      int y = static_cast<int>(r.top) + (line - s.topLine) * lh;
      RECT caret{x, y, x + 1, y + lh};
      if (!win::CompositionText().empty()) caret = PaintComposition(dc, s, x, y);
      InvertRect(dc, &caret);
      win::NoteCaret(hwnd, caret);
    }
  }
  RestoreDC(dc, -1);
}

void OnScroll(HWND hwnd, EditState& s, bool vertical, int code, int pos) {
  if (vertical) {
    int page = VisibleLines(hwnd, s);
    switch (code) {
      case SB_LINEUP:
        ScrollLines(hwnd, s, -1);
        break;
      case SB_LINEDOWN:
        ScrollLines(hwnd, s, 1);
        break;
      case SB_PAGEUP:
        ScrollLines(hwnd, s, -page);
        break;
      case SB_PAGEDOWN:
        ScrollLines(hwnd, s, page);
        break;
      case SB_TOP:
        ScrollLines(hwnd, s, -s.topLine);
        break;
      case SB_BOTTOM:
        ScrollLines(hwnd, s, s.text.LineCount());
        break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION:
        ScrollLines(hwnd, s, pos - s.topLine);
        break;
      default:
        return;
    }
    NotifyParent(hwnd, EN_VSCROLL);
    return;
  }
  int ave = std::max(1, s.widths.AveCharWidth());
  RECT r = FormatRect(hwnd, s);
  int page = std::max(ave, static_cast<int>(r.right - r.left) / ave * ave);
  switch (code) {
    case SB_LINELEFT:
      ScrollColumns(hwnd, s, -ave);
      break;
    case SB_LINERIGHT:
      ScrollColumns(hwnd, s, ave);
      break;
    case SB_PAGELEFT:
      ScrollColumns(hwnd, s, -page);
      break;
    case SB_PAGERIGHT:
      ScrollColumns(hwnd, s, page);
      break;
    case SB_LEFT:
      ScrollColumns(hwnd, s, -s.xOffset);
      break;
    case SB_RIGHT:
      ScrollColumns(hwnd, s, s.maxWidth);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      ScrollColumns(hwnd, s, pos * ave - s.xOffset);
      break;
    default:
      return;
  }
  NotifyParent(hwnd, EN_HSCROLL);
}

LRESULT DialogCode(HWND hwnd, LPARAM lParam) {
  LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN &&
      (StyleOf(hwnd) & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN)) {
    code |= DLGC_WANTALLKEYS;
  }
  return code;
}

LRESULT GetLine(EditState& s, WPARAM line, LPARAM buffer) {
  char* out = reinterpret_cast<char*>(buffer);
  if (!out || static_cast<int>(line) < 0 || static_cast<int>(line) >= s.text.LineCount()) return 0;
  WORD size = 0;
  memcpy(&size, out, sizeof size);
  std::string_view text = s.text.LineText(static_cast<int>(line));
  size_t n = std::min<size_t>(size, text.size());
  memcpy(out, text.data(), n);
  return static_cast<LRESULT>(n);
}

LRESULT LineLength(EditState& s, WPARAM wParam) {
  if (static_cast<int>(wParam) < 0) {
    // The unselected bytes of the lines the selection touches.
    int first = s.text.LineOf(SelStart(s));
    int last = s.text.LineOf(SelEnd(s));
    return static_cast<LRESULT>((SelStart(s) - s.text.LineStart(first)) +
                                (s.text.LineEnd(last) - SelEnd(s)));
  }
  int line = s.text.LineOf(std::min<size_t>(wParam, s.text.Size()));
  return static_cast<LRESULT>(s.text.LineText(line).size());
}

}  // namespace

LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* s = new EditState(IsMultiline(hwnd));
    SetProp(hwnd, kStateProp, s);
    s->bars = StyleOf(hwnd) & (WS_VSCROLL | WS_HSCROLL);
    SelectFont(hwnd, *s, nullptr);
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) SetAllText(hwnd, *s, cs->lpszName);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  EditState* s = StateOf<EditState>(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCDESTROY:
      if (s->measure) DeleteDC(s->measure);
      DetachState<EditState>(hwnd);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_CREATE:
      s->created = true;
      return 0;
    case WM_GETDLGCODE:
      return DialogCode(hwnd, lParam);
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      ScrollCaretIntoView(hwnd, *s);
      Redraw(hwnd);
      return 0;
    case WM_SETTEXT:
      SetAllText(hwnd, *s, lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
      SyncWindowText(hwnd, *s);
      // Windows leaves multi-line edits silent here.
      if (!s->text.Multiline()) NotifyChanged(hwnd);
      return TRUE;
    case WM_GETTEXT: {
      char* out = reinterpret_cast<char*>(lParam);
      if (!out || wParam == 0) return 0;
      size_t n = CutToCharBoundary(s->text.Text(), static_cast<size_t>(wParam) - 1);
      memcpy(out, s->text.Text().data(), n);
      out[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(s->text.Size());
    case WM_SETFONT:
      SelectFont(hwnd, *s, reinterpret_cast<HFONT>(wParam));
      ScrollCaretIntoView(hwnd, *s);
      if (LOWORD(lParam)) Redraw(hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->font);
    case WM_ENABLE:
      Redraw(hwnd);
      return 0;
    case WM_SETFOCUS:
      s->focused = true;
      Redraw(hwnd);
      NotifyParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focused = false;
      win::ForgetCaret(hwnd);
      s->pendingLead = 0;
      Redraw(hwnd);
      NotifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_KEYDOWN:
      if (KeyDown(hwnd, *s, wParam)) return 0;
      break;
    case WM_CHAR:
      TypedChar(hwnd, *s, static_cast<unsigned char>(wParam));
      return 0;
    case WM_LBUTTONDOWN: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      size_t pos = PositionAt(hwnd, *s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      bool extend = (wParam & MK_SHIFT) != 0;
      s->preferredX = -1;
      SetSelection(hwnd, *s, extend ? s->anchor : pos, pos);
      s->mouseSelecting = true;
      SetCapture(hwnd);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (s->mouseSelecting) {
        size_t pos = PositionAt(hwnd, *s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        if (pos != s->caret) SetSelection(hwnd, *s, s->anchor, pos);
      }
      return 0;
    case WM_LBUTTONUP:
      if (s->mouseSelecting) {
        s->mouseSelecting = false;
        if (GetCapture() == hwnd) ReleaseCapture();
      }
      return 0;
    case WM_LBUTTONDBLCLK: {
      size_t pos = PositionAt(hwnd, *s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      size_t start = s->text.WordStart(s->text.Next(pos));
      if (start > pos) start = pos;
      size_t end = start;
      const std::string& t = s->text.Text();
      while (end < t.size() && t[end] != ' ' && t[end] != '\t' && t[end] != '\r') {
        end = s->text.Next(end);
      }
      SetSelection(hwnd, *s, start, end);
      return 0;
    }
    case WM_CANCELMODE:
      if (s->mouseSelecting) {
        s->mouseSelecting = false;
        if (GetCapture() == hwnd) ReleaseCapture();
      }
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
      OnScroll(hwnd, *s, msg == WM_VSCROLL, LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam)));
      return 0;
    case WM_MOUSEWHEEL:
      if (!IsMultiline(hwnd)) break;  // a one-line edit leaves the wheel to its dialog
      if (WheelSideways(wParam) && (StyleOf(hwnd) & WS_HSCROLL)) {
        ScrollColumns(hwnd, *s, WheelLines(wParam) * std::max(1, s->widths.AveCharWidth()));
        NotifyParent(hwnd, EN_HSCROLL);
      } else {
        ScrollLines(hwnd, *s, WheelLines(wParam));
        NotifyParent(hwnd, EN_VSCROLL);
      }
      return 0;
    case WM_CUT:
      Cut(hwnd, *s);
      return 0;
    case WM_COPY:
      CopySelection(*s);
      return 0;
    case WM_PASTE:
      Paste(hwnd, *s);
      return 0;
    case WM_CLEAR:
      Clear(hwnd, *s);
      return 0;
    case WM_UNDO:
    case EM_UNDO:
      if (!s->canUndo) return FALSE;
      Undo(hwnd, *s);
      return TRUE;
    case EM_CANUNDO:
      return s->canUndo ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
      s->canUndo = false;
      return 0;
    case EM_GETSEL: {
      auto start = static_cast<DWORD>(SelStart(*s));
      auto end = static_cast<DWORD>(SelEnd(*s));
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = start;
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = end;
      return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
    }
    case EM_SETSEL: {
      auto start = static_cast<intptr_t>(static_cast<int>(wParam));
      auto end = static_cast<intptr_t>(static_cast<int>(lParam));
      size_t size = s->text.Size();
      if (start < 0) {
        SetSelection(hwnd, *s, s->caret, s->caret);
        return 0;
      }
      size_t a = std::min(static_cast<size_t>(start), size);
      size_t b = end < 0 ? size : std::min(static_cast<size_t>(end), size);
      s->preferredX = -1;
      SetSelection(hwnd, *s, a, b);
      return 0;
    }
    case EM_REPLACESEL: {
      const char* text = reinterpret_cast<LPCSTR>(lParam);
      if (InsertText(hwnd, *s, text ? text : "", false, false)) NotifyChanged(hwnd);
      if (!wParam) s->canUndo = false;
      return 0;
    }
    case EM_LIMITTEXT: {
      size_t limit = static_cast<size_t>(wParam);
      s->limit = (limit == 0 || limit > kMaxTextLimit) ? kMaxTextLimit : limit;
      return 0;
    }
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(s->limit);
    case EM_GETLINECOUNT:
      return s->text.LineCount();
    case EM_LINEINDEX: {
      int line = static_cast<int>(wParam);
      if (line < 0) line = s->text.LineOf(s->caret);
      if (line >= s->text.LineCount()) return -1;
      return static_cast<LRESULT>(s->text.LineStart(line));
    }
    case EM_LINELENGTH:
      return LineLength(*s, wParam);
    case EM_LINEFROMCHAR: {
      int pos = static_cast<int>(wParam);
      return s->text.LineOf(pos < 0 ? SelStart(*s) : static_cast<size_t>(pos));
    }
    case EM_GETLINE:
      return GetLine(*s, wParam, lParam);
    case EM_GETFIRSTVISIBLELINE:
      return s->text.Multiline() ? s->topLine : 0;
    case EM_LINESCROLL:
      ScrollLines(hwnd, *s, static_cast<int>(lParam));
      ScrollColumns(hwnd, *s, static_cast<int>(wParam) * s->widths.AveCharWidth());
      return TRUE;
    case EM_SCROLL:
      OnScroll(hwnd, *s, true, static_cast<int>(wParam), 0);
      return TRUE;
    case EM_SCROLLCARET:
      ScrollCaretIntoView(hwnd, *s);
      Redraw(hwnd);
      return TRUE;
    case EM_GETMODIFY:
      return s->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      s->modified = wParam != 0;
      return 0;
    case EM_SETTABSTOPS:
      if (!s->text.Multiline()) return FALSE;
      s->tabs.Set(reinterpret_cast<const int*>(lParam), static_cast<int>(wParam),
                  s->widths.AveCharWidth());
      RemeasureAll(*s);
      UpdateScrollBars(hwnd, *s);
      Redraw(hwnd);
      return TRUE;
    case EM_SETREADONLY: {
      LONG style = GetWindowLong(hwnd, GWL_STYLE);
      style = wParam ? (style | ES_READONLY) : (style & ~ES_READONLY);
      SetWindowLong(hwnd, GWL_STYLE, style);
      return TRUE;
    }
    case EM_GETRECT:
      if (lParam) *reinterpret_cast<RECT*>(lParam) = FormatRect(hwnd, *s);
      return 0;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace win::ctl
