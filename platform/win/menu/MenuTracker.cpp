#include "platform/win/menu/MenuTracker.h"

#include <map>

#include "platform/win/controls/MnemonicText.h"
#include "platform/win/menu/MenuStore.h"
#include "platform/win/user/MenuBarHooks.h"

namespace win::menu {
namespace {

constexpr const char* kPopupClass = "#32768";

LRESULT PopupMenuProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* view = reinterpret_cast<PopupView*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (view) PaintPopup(dc, view->menu, view->layout, view->selected);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEACTIVATE:
      return 3;  // MA_NOACTIVATE: the owner keeps the activation
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

std::map<HWND, RECT>& BarRects() {
  static std::map<HWND, RECT> rects;
  return rects;
}

bool IsKeyMessage(UINT m) {
  return m >= WM_KEYFIRST && m <= WM_KEYLAST;
}
bool IsMouseMessage(UINT m) {
  return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= 0x00A9);
}

void SetBarHilite(HMENU bar, int index) {
  MenuData* data = FindMenuData(bar);
  if (data == nullptr) return;
  for (size_t i = 0; i < data->items.size(); ++i) {
    if (static_cast<int>(i) == index)
      data->items[i].flags |= MF_HILITE;
    else
      data->items[i].flags &= ~MF_HILITE;
  }
}

}  // namespace

void RegisterPopupMenuClass() {
  WNDCLASS wc{};
  if (GetClassInfo(nullptr, kPopupClass, &wc)) return;
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = PopupMenuProc;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kPopupClass;
  RegisterClass(&wc);
}

RECT LastBarRect(HWND hwnd) {
  auto it = BarRects().find(hwnd);
  return it == BarRects().end() ? RECT{0, 0, 0, 0} : it->second;
}

void RememberBarRect(HWND hwnd, const RECT& bar) {
  BarRects()[hwnd] = bar;
}

int MenuTracker::BarItemForLetter(HMENU bar, unsigned letter) {
  MenuData* data = FindMenuData(bar);
  if (data == nullptr) return -1;
  for (size_t i = 0; i < data->items.size(); ++i)
    if (MatchesMnemonic(data->items[i].text, letter)) return static_cast<int>(i);
  return -1;
}

MenuTracker MenuTracker::ForBar(HWND owner, HMENU bar, int barItem, bool openPopup) {
  MenuTracker t;
  t.m_owner = owner;
  t.m_bar = bar;
  t.m_barItem = barItem < 0 ? 0 : barItem;
  t.m_openInitially = openPopup;
  return t;
}

MenuTracker MenuTracker::ForPopup(HWND owner, HMENU popup, POINT at, UINT flags) {
  MenuTracker t;
  t.m_owner = owner;
  t.m_rootPopup = popup;
  t.m_rootAt = at;
  t.m_flags = flags;
  return t;
}

RECT MenuTracker::BarItemOnScreen(int index) {
  RECT bar = LastBarRect(m_owner);
  RECT window{0, 0, 0, 0};
  GetWindowRect(m_owner, &window);
  HDC dc = CreateMenuMeasureDC();
  BarLayout layout = LayoutBar(dc, m_bar, bar.right - bar.left);
  DeleteDC(dc);
  if (index < 0 || static_cast<size_t>(index) >= layout.items.size()) return {0, 0, 0, 0};
  RECT r = layout.items[static_cast<size_t>(index)];
  OffsetRect(&r, window.left + bar.left, window.top + bar.top);
  return r;
}

POINT MenuTracker::BarItemBottomLeft(int index) {
  RECT r = BarItemOnScreen(index);
  return {r.left, r.bottom};
}

void MenuTracker::Start() {
  RegisterPopupMenuClass();
  if (InBar()) {
    SendMessage(m_owner, WM_INITMENU, reinterpret_cast<WPARAM>(m_bar), 0);
    SelectBarItem(m_barItem, m_openInitially);
  } else {
    SendMessage(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_rootPopup), 0);
    OpenPopup(m_rootPopup, m_rootAt, -1);
  }
}

void MenuTracker::SelectBarItem(int index, bool openPopup) {
  MenuData* data = FindMenuData(m_bar);
  if (data == nullptr || data->items.empty()) {
    Dismiss();
    return;
  }
  int count = static_cast<int>(data->items.size());
  m_barItem = ((index % count) + count) % count;
  ClosePopupsAbove(0);
  SetBarHilite(m_bar, m_barItem);
  RedrawNonClient(m_owner);
  const MenuItem& item = data->items[static_cast<size_t>(m_barItem)];
  if (openPopup && item.IsPopup()) {
    SendMessage(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.popup),
                MAKELPARAM(static_cast<WORD>(m_barItem), 0));
    OpenPopup(item.popup, BarItemBottomLeft(m_barItem), -1);
    if (PopupView* v = Deepest()) MoveInPopup(*v, 1);
  }
}

void MenuTracker::OpenPopup(HMENU menu, POINT at, int /*parentItem*/) {
  auto view = std::make_unique<PopupView>();
  view->menu = menu;
  HDC dc = CreateMenuMeasureDC();
  view->layout = LayoutPopup(dc, menu);
  DeleteDC(dc);
  int w = view->layout.size.cx;
  int h = view->layout.size.cy;
  // Keep the popup on the screen.
  int sw = GetSystemMetrics(SM_CXSCREEN);
  int sh = GetSystemMetrics(SM_CYSCREEN);
  int x = at.x;
  int y = at.y;
  if (!InBar() && m_popups.empty()) {
    if (m_flags & TPM_RIGHTALIGN) x -= w;
    if (m_flags & TPM_CENTERALIGN) x -= w / 2;
  }
  if (sw > 0 && x + w > sw) x = sw - w;
  if (sh > 0 && y + h > sh) y = sh - h;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  view->window = CreateWindowEx(WS_EX_TOPMOST, kPopupClass, "", WS_POPUP, x, y, w, h, m_owner,
                                nullptr, nullptr, nullptr);
  if (view->window == nullptr) return;
  SetWindowLongPtr(view->window, GWL_USERDATA, reinterpret_cast<LPARAM>(view.get()));
  ShowWindow(view->window, SW_SHOWNA);
  UpdateWindow(view->window);
  m_popups.push_back(std::move(view));
}

void MenuTracker::ClosePopupsAbove(size_t keep) {
  while (m_popups.size() > keep) {
    if (IsWindow(m_popups.back()->window)) DestroyWindow(m_popups.back()->window);
    m_popups.pop_back();
  }
}

void MenuTracker::SelectPopupItem(PopupView& view, int index) {
  if (view.selected == index) return;
  view.selected = index;
  InvalidateRect(view.window, nullptr, FALSE);
  UpdateWindow(view.window);
}

void MenuTracker::MoveInPopup(PopupView& view, int step) {
  MenuData* data = FindMenuData(view.menu);
  if (data == nullptr || data->items.empty()) return;
  int count = static_cast<int>(data->items.size());
  int i = view.selected;
  for (int tries = 0; tries < count; ++tries) {
    i = i < 0 ? (step > 0 ? 0 : count - 1) : ((i + step) % count + count) % count;
    if (!data->items[static_cast<size_t>(i)].IsSeparator()) {
      SelectPopupItem(view, i);
      return;
    }
  }
}

void MenuTracker::Activate(PopupView& view) {
  MenuData* data = FindMenuData(view.menu);
  if (data == nullptr || view.selected < 0 ||
      static_cast<size_t>(view.selected) >= data->items.size())
    return;
  const MenuItem& item = data->items[static_cast<size_t>(view.selected)];
  if (item.IsPopup()) {
    // Submenus open beside their item.
    if (Deepest() != &view) {
      size_t keep = 0;
      for (size_t i = 0; i < m_popups.size(); ++i)
        if (m_popups[i].get() == &view) keep = i + 1;
      ClosePopupsAbove(keep);
    }
    RECT wr{0, 0, 0, 0};
    GetWindowRect(view.window, &wr);
    const RECT& r = view.layout.items[static_cast<size_t>(view.selected)];
    SendMessage(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.popup),
                MAKELPARAM(static_cast<WORD>(view.selected), 0));
    OpenPopup(item.popup, {wr.right - 2, wr.top + r.top - 1}, view.selected);
    if (PopupView* v = Deepest()) MoveInPopup(*v, 1);
    return;
  }
  if (item.IsEnabled() && !item.IsSeparator()) Choose(item.id);
}

void MenuTracker::Choose(UINT id) {
  m_chosen = id;
  m_done = true;
}

void MenuTracker::Dismiss() {
  m_done = true;
}

void MenuTracker::MoveBar(int step) {
  bool wasOpen = !m_popups.empty();
  SelectBarItem(m_barItem + step, wasOpen);
}

void MenuTracker::HandleLetter(unsigned letter) {
  PopupView* view = Deepest();
  if (view == nullptr) {
    int item = BarItemForLetter(m_bar, letter);
    if (item < 0) {
      MessageBeep(0);
      return;
    }
    SelectBarItem(item, true);
    MenuData* data = FindMenuData(m_bar);
    const MenuItem& it = data->items[static_cast<size_t>(item)];
    if (!it.IsPopup() && it.IsEnabled()) Choose(it.id);
    return;
  }
  MenuData* data = FindMenuData(view->menu);
  for (size_t i = 0; data && i < data->items.size(); ++i) {
    if (MatchesMnemonic(data->items[i].text, letter)) {
      SelectPopupItem(*view, static_cast<int>(i));
      Activate(*view);
      return;
    }
  }
  MessageBeep(0);
}

void MenuTracker::HandleKey(const MSG& msg) {
  bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
  bool isChar = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
  if (isChar) {
    unsigned ch = static_cast<unsigned>(msg.wParam);
    unsigned upper = (ch >= 'a' && ch <= 'z') ? ch - 32 : ch;
    if (upper == m_lastKeyLetter) {
      m_lastKeyLetter = 0;
      return;
    }
    if (ch > ' ' && ch < 0x80) HandleLetter(ch);
    return;
  }
  if (!down) return;
  UINT vk = static_cast<UINT>(msg.wParam);
  m_lastKeyLetter = 0;
  PopupView* view = Deepest();
  size_t firstPopupLevel = 1;  // popups deeper than the first are submenus
  switch (vk) {
    case VK_ESCAPE:
      if (view == nullptr || (!InBar() && m_popups.size() == 1)) {
        Dismiss();
      } else {
        ClosePopupsAbove(m_popups.size() - 1);
      }
      return;
    case VK_MENU:
    case VK_F10:
      Dismiss();
      return;
    case VK_LEFT:
      if (m_popups.size() > firstPopupLevel) {
        ClosePopupsAbove(m_popups.size() - 1);
      } else if (InBar()) {
        MoveBar(-1);
      }
      return;
    case VK_RIGHT: {
      if (view) {
        MenuData* data = FindMenuData(view->menu);
        if (data && view->selected >= 0 &&
            data->items[static_cast<size_t>(view->selected)].IsPopup()) {
          Activate(*view);
          return;
        }
      }
      if (InBar()) MoveBar(1);
      return;
    }
    case VK_UP:
    case VK_DOWN:
      if (view == nullptr) {
        SelectBarItem(m_barItem, true);
      } else {
        MoveInPopup(*view, vk == VK_DOWN ? 1 : -1);
      }
      return;
    case VK_RETURN:
      if (view == nullptr) {
        MenuData* data = FindMenuData(m_bar);
        if (data == nullptr || m_barItem < 0) return;
        const MenuItem& it = data->items[static_cast<size_t>(m_barItem)];
        if (it.IsPopup())
          SelectBarItem(m_barItem, true);
        else if (it.IsEnabled())
          Choose(it.id);
      } else {
        Activate(*view);
      }
      return;
    default:
      if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
        HandleLetter(vk);
        m_lastKeyLetter = vk;
      }
      return;
  }
}

POINT MenuTracker::ScreenPoint(const MSG& msg) const {
  POINT pt{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ClientToScreen(msg.hwnd, &pt);
  return pt;
}

void MenuTracker::HandleMouse(const MSG& msg) {
  POINT pt = ScreenPoint(msg);
  UINT m = msg.message;
  bool press = m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_NCLBUTTONDOWN ||
               m == WM_LBUTTONDBLCLK || m == WM_NCLBUTTONDBLCLK || m == 0x00A4 /*NCRBUTTONDOWN*/;
  bool release = m == WM_LBUTTONUP || m == WM_NCLBUTTONUP ||
                 ((m_flags & TPM_RIGHTBUTTON) && m == WM_RBUTTONUP);
  // The deepest popup under the point takes it.
  for (size_t level = m_popups.size(); level-- > 0;) {
    PopupView& view = *m_popups[level];
    RECT wr{0, 0, 0, 0};
    GetWindowRect(view.window, &wr);
    if (!PtInRect(&wr, pt)) continue;
    int item = PopupItemAt(view.layout, {pt.x - wr.left, pt.y - wr.top});
    MenuData* data = FindMenuData(view.menu);
    if (item < 0 || data == nullptr || data->items[static_cast<size_t>(item)].IsSeparator()) {
      return;
    }
    if (m == WM_MOUSEMOVE || press) {
      if (level + 1 < m_popups.size() && view.selected != item) ClosePopupsAbove(level + 1);
      SelectPopupItem(view, item);
      if (press && data->items[static_cast<size_t>(item)].IsPopup() && level + 1 == m_popups.size())
        Activate(view);
    } else if (release) {
      SelectPopupItem(view, item);
      if (!data->items[static_cast<size_t>(item)].IsPopup()) Activate(view);
    }
    return;
  }
  if (InBar()) {
    MenuData* data = FindMenuData(m_bar);
    int count = data ? static_cast<int>(data->items.size()) : 0;
    for (int i = 0; i < count; ++i) {
      RECT r = BarItemOnScreen(i);
      if (!PtInRect(&r, pt)) continue;
      const MenuItem& it = data->items[static_cast<size_t>(i)];
      if (press) {
        if (i == m_barItem && !m_popups.empty())
          Dismiss();
        else
          SelectBarItem(i, true);
      } else if (m == WM_MOUSEMOVE && i != m_barItem && !m_popups.empty()) {
        SelectBarItem(i, true);
      } else if (release && !it.IsPopup() && it.IsEnabled() && i == m_barItem) {
        Choose(it.id);
      }
      return;
    }
  }
  if (press) Dismiss();
}

UINT MenuTracker::Run() {
  Start();
  MSG msg;
  while (!m_done) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (IsKeyMessage(msg.message)) {
      HandleKey(msg);
    } else if (IsMouseMessage(msg.message)) {
      HandleMouse(msg);
    } else {
      DispatchMessage(&msg);
    }
    if (!IsWindow(m_owner)) break;
  }
  ClosePopupsAbove(0);
  if (InBar()) {
    SetBarHilite(m_bar, -1);
    if (IsWindow(m_owner)) RedrawNonClient(m_owner);
  }
  if (m_chosen && IsWindow(m_owner)) PostMessage(m_owner, WM_COMMAND, m_chosen, 0);
  return m_chosen;
}

}  // namespace win::menu
