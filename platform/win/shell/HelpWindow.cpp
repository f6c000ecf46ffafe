#include "platform/win/shell/HelpWindow.h"

#include <algorithm>
#include <vector>

#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/gdi/WinGdi.h"
#include "platform/win/shell/Help.h"
#include "platform/win/user/WinUser.h"

namespace win {
namespace {

constexpr int kMargin = 8;
constexpr int kLineH = 18;
constexpr int kBarH = 26;
constexpr int kButtonW = 88;
constexpr COLORREF kLinkColor = RGB(0, 0, 160);

enum Button { kContents, kBack, kClose, kButtonCount };

// One drawn piece of a wrapped line: text of one span.
struct Piece {
  int x;
  std::string text;
  int link;  // index into HelpState::links, or -1
};

struct Line {
  std::vector<Piece> pieces;
  bool heading = false;
};

struct Link {
  std::string target;
  std::vector<RECT> rects;  // in content coordinates (before scrolling)
};

struct HelpState {
  HelpFile file;
  std::string fileName;
  size_t topic = 0;
  std::vector<size_t> history;
  std::vector<Line> lines;
  std::vector<Link> links;
  int scroll = 0;     // first visible line
  int selected = -1;  // keyboard-selected link
  std::string buttonText[kButtonCount];
  std::string bullet;
};

HelpState* State(HWND hwnd) {
  return reinterpret_cast<HelpState*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
}

RECT ButtonRect(int i) {
  int x = kMargin + i * (kButtonW + 6);
  return RECT{x, 3, x + kButtonW, kBarH - 3};
}

int VisibleLines(HWND hwnd) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return std::max(1, static_cast<int>((rc.bottom - kBarH - kMargin) / kLineH));
}

// A character of a paragraph, laid out one by one so that lines break on character bounds.
struct Glyph {
  std::string bytes;
  int span;
  int width;
  bool breakAfter;  // a line may end after it
};

void LayOutParagraph(HDC dc, const HelpParagraph& para, int width, int indent, HelpState& st) {
  std::vector<Glyph> glyphs;
  std::vector<int> spanLink(para.spans.size(), -1);
  for (size_t s = 0; s < para.spans.size(); ++s) {
    if (!para.spans[s].target.empty()) {
      spanLink[s] = static_cast<int>(st.links.size());
      st.links.push_back({para.spans[s].target, {}});
    }
    const std::string& t = para.spans[s].text;
    for (size_t i = 0; i < t.size();) {
      size_t n = (IsDBCSLeadByte(t[i]) && i + 1 < t.size()) ? 2 : 1;
      SIZE sz{};
      GetTextExtentPoint(dc, t.data() + i, static_cast<int>(n), &sz);
      glyphs.push_back({t.substr(i, n), static_cast<int>(s), sz.cx, n == 2 || t[i] == ' '});
      i += n;
    }
  }
  size_t start = 0;
  while (start < glyphs.size()) {
    // Find how many glyphs fit, preferring to end after a break opportunity.
    int x = 0;
    size_t end = start, lastBreak = start;
    while (end < glyphs.size() && (x + glyphs[end].width <= width || end == start)) {
      x += glyphs[end].width;
      if (glyphs[end].breakAfter) lastBreak = end + 1;
      ++end;
    }
    if (end < glyphs.size() && lastBreak > start && !glyphs[end].breakAfter &&
        !IsDBCSLeadByte(glyphs[end].bytes[0]))
      end = lastBreak;
    Line line;
    int px = kMargin + indent;
    for (size_t g = start; g < end; ++g) {
      if (line.pieces.empty() || g == start || glyphs[g].span != glyphs[g - 1].span)
        line.pieces.push_back({px, "", spanLink[glyphs[g].span]});
      line.pieces.back().text += glyphs[g].bytes;
      px += glyphs[g].width;
    }
    st.lines.push_back(std::move(line));
    start = end;
    while (start < glyphs.size() && glyphs[start].bytes == " ") ++start;
  }
}

void LayOut(HWND hwnd) {
  HelpState& st = *State(hwnd);
  st.lines.clear();
  st.links.clear();
  st.selected = -1;
  RECT rc;
  GetClientRect(hwnd, &rc);
  int width = std::max(64, static_cast<int>(rc.right) - 2 * kMargin);
  HDC dc = GetDC(hwnd);
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  const HelpTopic& topic = st.file.topics[st.topic];
  Line heading;
  heading.heading = true;
  heading.pieces.push_back({kMargin, topic.heading, -1});
  st.lines.push_back(heading);
  st.lines.push_back(Line{});
  const auto& paras = topic.paragraphs;
  for (size_t i = 0; i < paras.size(); ++i) {
    int indent = 0;
    if (paras[i].item) {
      SIZE bullet{};
      GetTextExtentPoint(dc, st.bullet.c_str(), static_cast<int>(st.bullet.size()), &bullet);
      indent = bullet.cx;
      size_t first = st.lines.size();
      LayOutParagraph(dc, paras[i], width - indent, indent, st);
      if (first < st.lines.size())
        st.lines[first].pieces.insert(st.lines[first].pieces.begin(), {kMargin, st.bullet, -1});
    } else {
      LayOutParagraph(dc, paras[i], width, 0, st);
    }
    bool nextIsItem = i + 1 < paras.size() && paras[i + 1].item;
    if (!(paras[i].item && nextIsItem)) st.lines.push_back(Line{});
  }
  // Link rectangles, for the mouse and the keyboard selection.
  for (size_t i = 0; i < st.lines.size(); ++i) {
    for (const Piece& piece : st.lines[i].pieces) {
      if (piece.link < 0) continue;
      SIZE sz{};
      GetTextExtentPoint(dc, piece.text.c_str(), static_cast<int>(piece.text.size()), &sz);
      int y = static_cast<int>(i) * kLineH;
      st.links[piece.link].rects.push_back({piece.x, y, piece.x + sz.cx, y + kLineH});
    }
  }
  SelectObject(dc, oldFont);
  ReleaseDC(hwnd, dc);
  int maxScroll = std::max(0, static_cast<int>(st.lines.size()) - VisibleLines(hwnd));
  st.scroll = std::clamp(st.scroll, 0, maxScroll);
  SetScrollRange(hwnd, SB_VERT, 0, maxScroll, FALSE);
  SetScrollPos(hwnd, SB_VERT, st.scroll, TRUE);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void ScrollTo(HWND hwnd, int pos) {
  HelpState& st = *State(hwnd);
  int maxScroll = std::max(0, static_cast<int>(st.lines.size()) - VisibleLines(hwnd));
  pos = std::clamp(pos, 0, maxScroll);
  if (pos == st.scroll) return;
  st.scroll = pos;
  SetScrollPos(hwnd, SB_VERT, pos, TRUE);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void Select(HWND hwnd, int link) {
  HelpState& st = *State(hwnd);
  st.selected = link;
  if (link >= 0 && !st.links[link].rects.empty()) {
    int line = st.links[link].rects.front().top / kLineH;
    if (line < st.scroll) ScrollTo(hwnd, line);
    if (line >= st.scroll + VisibleLines(hwnd)) ScrollTo(hwnd, line - VisibleLines(hwnd) + 1);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

void DrawButton(HDC dc, const RECT& r, const std::string& text) {
  FillRect(dc, &r, reinterpret_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, GetStockObject(WHITE_PEN));
  MoveTo(dc, r.left + 1, r.bottom - 2);
  LineTo(dc, r.left + 1, r.top + 1);
  LineTo(dc, r.right - 1, r.top + 1);
  HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  SelectObject(dc, shadow);
  MoveTo(dc, r.right - 2, r.top + 1);
  LineTo(dc, r.right - 2, r.bottom - 2);
  LineTo(dc, r.left + 1, r.bottom - 2);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(shadow);
  RECT tr = r;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &tr,
           DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void Paint(HWND hwnd) {
  HelpState& st = *State(hwnd);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT rc;
  GetClientRect(hwnd, &rc);
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  RECT bar{0, 0, rc.right, kBarH};
  FillRect(dc, &bar, reinterpret_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
  for (int i = 0; i < kButtonCount; ++i) DrawButton(dc, ButtonRect(i), st.buttonText[i]);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  MoveTo(dc, 0, kBarH - 1);
  LineTo(dc, rc.right, kBarH - 1);
  SelectObject(dc, oldPen);

  SaveDC(dc);
  IntersectClipRect(dc, 0, kBarH, rc.right, rc.bottom);
  SetBkMode(dc, TRANSPARENT);
  int top = kBarH + kMargin / 2;
  int last = std::min(static_cast<int>(st.lines.size()), st.scroll + VisibleLines(hwnd) + 1);
  for (int i = st.scroll; i < last; ++i) {
    int y = top + (i - st.scroll) * kLineH;
    for (const Piece& p : st.lines[i].pieces) {
      bool link = p.link >= 0;
      SetTextColor(dc, link ? kLinkColor : GetSysColor(COLOR_WINDOWTEXT));
      TextOut(dc, p.x, y, p.text.c_str(), static_cast<int>(p.text.size()));
      SIZE sz{};
      GetTextExtentPoint(dc, p.text.c_str(), static_cast<int>(p.text.size()), &sz);
      if (link || st.lines[i].heading) {
        HPEN pen = CreatePen(p.link == st.selected && link ? PS_DOT : PS_SOLID, 1,
                             link ? kLinkColor : GetSysColor(COLOR_WINDOWTEXT));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveTo(dc, p.x, y + 16);
        LineTo(dc, p.x + sz.cx, y + 16);
        SelectObject(dc, old);
        DeleteObject(pen);
      }
    }
  }
  RestoreDC(dc, -1);
  SelectObject(dc, oldFont);
  EndPaint(hwnd, &ps);
}

void GoToTopic(HWND hwnd, size_t topic, bool remember) {
  HelpState& st = *State(hwnd);
  if (remember && topic != st.topic) st.history.push_back(st.topic);
  st.topic = topic;
  st.scroll = 0;
  LayOut(hwnd);
}

void Follow(HWND hwnd, int link) {
  HelpState& st = *State(hwnd);
  if (link < 0 || link >= static_cast<int>(st.links.size())) return;
  ShowHelpTopic(hwnd, st.links[link].target);
}

void Back(HWND hwnd) {
  HelpState& st = *State(hwnd);
  if (st.history.empty()) return;
  size_t t = st.history.back();
  st.history.pop_back();
  GoToTopic(hwnd, t, false);
}

int LinkAt(HelpState& st, POINT pt) {
  POINT content{pt.x, pt.y - (kBarH + kMargin / 2) + st.scroll * kLineH};
  if (pt.y < kBarH) return -1;
  for (size_t i = 0; i < st.links.size(); ++i)
    for (const RECT& r : st.links[i].rects)
      if (PtInRect(&r, content)) return static_cast<int>(i);
  return -1;
}

void Click(HWND hwnd, POINT pt) {
  HelpState& st = *State(hwnd);
  for (int i = 0; i < kButtonCount; ++i) {
    RECT r = ButtonRect(i);
    if (!PtInRect(&r, pt)) continue;
    if (i == kContents) GoToTopic(hwnd, 0, true);
    if (i == kBack) Back(hwnd);
    if (i == kClose) DestroyWindow(hwnd);
    return;
  }
  Follow(hwnd, LinkAt(st, pt));
}

void Key(HWND hwnd, UINT vk) {
  HelpState& st = *State(hwnd);
  int page = VisibleLines(hwnd);
  int links = static_cast<int>(st.links.size());
  switch (vk) {
    case VK_UP:
      ScrollTo(hwnd, st.scroll - 1);
      break;
    case VK_DOWN:
      ScrollTo(hwnd, st.scroll + 1);
      break;
    case VK_PRIOR:
      ScrollTo(hwnd, st.scroll - page);
      break;
    case VK_NEXT:
      ScrollTo(hwnd, st.scroll + page);
      break;
    case VK_HOME:
      ScrollTo(hwnd, 0);
      break;
    case VK_END:
      ScrollTo(hwnd, static_cast<int>(st.lines.size()));
      break;
    case VK_TAB:
      if (links > 0) {
        bool back = GetKeyState(VK_SHIFT) < 0;
        Select(hwnd, st.selected < 0 ? (back ? links - 1 : 0)
                                     : (st.selected + (back ? links - 1 : 1)) % links);
      }
      break;
    case VK_RETURN:
      Follow(hwnd, st.selected);
      break;
    case VK_BACK:
    case 'B':
      Back(hwnd);
      break;
    case 'C':
      GoToTopic(hwnd, 0, true);
      break;
    case VK_ESCAPE:
    case 'X':
      DestroyWindow(hwnd);
      break;
    default:
      break;
  }
}

void VScroll(HWND hwnd, WPARAM wParam) {
  HelpState& st = *State(hwnd);
  int page = VisibleLines(hwnd);
  switch (LOWORD(wParam)) {
    case SB_LINEUP:
      ScrollTo(hwnd, st.scroll - 1);
      break;
    case SB_LINEDOWN:
      ScrollTo(hwnd, st.scroll + 1);
      break;
    case SB_PAGEUP:
      ScrollTo(hwnd, st.scroll - page);
      break;
    case SB_PAGEDOWN:
      ScrollTo(hwnd, st.scroll + page);
      break;
    case SB_TOP:
      ScrollTo(hwnd, 0);
      break;
    case SB_BOTTOM:
      ScrollTo(hwnd, static_cast<int>(st.lines.size()));
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      ScrollTo(hwnd, static_cast<SHORT>(HIWORD(wParam)));
      break;
    default:
      break;
  }
}

LRESULT HelpProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  HelpState* st = State(hwnd);
  if (!st) return DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_SIZE:
      LayOut(hwnd);
      return 0;
    case WM_KEYDOWN:
      Key(hwnd, static_cast<UINT>(wParam));
      return 0;
    case WM_VSCROLL:
      VScroll(hwnd, wParam);
      return 0;
    case WM_LBUTTONDOWN:
      Click(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtr(hwnd, GWL_USERDATA, 0);
      delete st;
      return DefWindowProc(hwnd, msg, wParam, lParam);
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

void RegisterHelpClass() {
  WNDCLASS wc{};
  if (GetClassInfo(nullptr, kHelpWindowClass, &wc)) return;
  wc.lpfnWndProc = HelpProc;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
  wc.lpszClassName = kHelpWindowClass;
  RegisterClass(&wc);
}

}  // namespace

HWND CreateHelpWindow(HelpFile file, const std::string& fileName) {
  RegisterHelpClass();
  int w = 560, h = 440;
  int x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - w) / 2);
  int y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - h) / 2);
  std::string title = file.title.empty() ? fileName : file.title;
  HWND hwnd = CreateWindow(kHelpWindowClass, title.c_str(),
                           WS_POPUP | WS_CAPTION | WS_BORDER | WS_VSCROLL | WS_SYSMENU, x, y, w, h,
                           nullptr, nullptr, nullptr, nullptr);
  if (!hwnd) return nullptr;
  auto* st = new HelpState;
  st->file = std::move(file);
  st->fileName = fileName;
  st->buttonText[kContents] = ToCp932("目次(C)");
  st->buttonText[kBack] = ToCp932("戻る(B)");
  st->buttonText[kClose] = ToCp932("閉じる(X)");
  st->bullet = ToCp932("・");
  SetWindowLongPtr(hwnd, GWL_USERDATA, reinterpret_cast<LPARAM>(st));
  LayOut(hwnd);
  ShowWindow(hwnd, SW_SHOW);
  SetActiveWindow(hwnd);
  SetFocus(hwnd);
  return hwnd;
}

bool ShowHelpTopic(HWND help, const std::string& id) {
  HelpState* st = State(help);
  if (!st) return false;
  if (id.empty()) {
    GoToTopic(help, 0, st->topic != 0);
    return true;
  }
  size_t hash = id.find('#');
  if (hash != std::string::npos) {
    // A link into another help file opens that file's window.
    std::string other = id.substr(0, hash);
    std::string topic = id.substr(hash + 1);
    return WinHelp(nullptr, other.c_str(), HELP_KEY, reinterpret_cast<uintptr_t>(topic.c_str())) !=
           FALSE;
  }
  const HelpTopic* t = st->file.Find(id);
  if (!t) return false;
  GoToTopic(help, static_cast<size_t>(t - st->file.topics.data()), true);
  return true;
}

}  // namespace win
