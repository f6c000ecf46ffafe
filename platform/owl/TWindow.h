// The window object: one C++ object per window, attached to its HWND, with the window's
// messages dispatched through the class's message map (ResponseTable.h).
//
// Ownership: a window constructed with a parent joins the parent's child list and is deleted
// by the parent's destructor, so such children are made with `new`. ShutDownWindow deletes
// the object itself. The destructor destroys the HWND (and with it the child HWNDs).
//
// Creation: Create registers the class from GetClassName/GetWindowClass when it is not yet
// registered, creates the window and attaches the object; SetupWindow runs while the window
// handles WM_CREATE (for a window of a foreign class, such as a control, right after it is
// created and subclassed) and creates the windows of the auto-create children. A window with
// a parent is auto-created by default; classes that are run separately (dialogs) call
// DisableAutoCreate in their constructor.
#pragma once

#include <string>
#include <vector>

#include "platform/owl/ResponseTable.h"
#include "platform/owl/TMessage.h"
#include "platform/win/Windows.h"

class TApplication;
class TScroller;

// The platform's exit command: the main window closes after CanClose agrees.
constexpr UINT CM_EXIT = 24340;

struct TWindowAttr {
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;
  int Menu = 0;  // menu resource id of a top-level window, 0 for none
  int Id = 0;    // child window id
  void* Param = nullptr;
};

class TWindow {
 public:
  // A window without a parent is an overlapped window at the default place; one with a
  // parent is a visible child.
  TWindow(TWindow* parent, LPCSTR title);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  HWND HWindow = nullptr;
  TWindow* Parent = nullptr;
  std::string Title;
  TWindowAttr Attr;
  TScroller* Scroller = nullptr;  // owned; deleted with the window object
  int Status = 0;                 // non-zero after a failed construction or creation

  // ---- Creation
  virtual BOOL Create();
  virtual BOOL Register();
  virtual void GetWindowClass(WNDCLASS& wc);
  // Hides the window system's GetClassName(HWND, ...) inside window classes: call that one
  // as ::GetClassName.
  virtual LPCSTR GetClassName();
  virtual void SetupWindow();
  BOOL CreateChildren();
  void EnableAutoCreate() { autoCreate_ = true; }
  void DisableAutoCreate() { autoCreate_ = false; }
  bool IsAutoCreate() const { return autoCreate_; }
  // The menu resource of a top-level window; replaces the menu of an existing window.
  BOOL AssignMenu(int menuId);

  // Attaches this object to an existing window (a control of a dialog, say) by subclassing
  // it: its messages reach the object's map, and DefWndProc calls its previous procedure.
  BOOL AttachHandle(HWND hwnd);

  // ---- Closing
  virtual BOOL CanClose();  // true when every child can close
  virtual void CloseWindow();
  virtual void ShutDownWindow();  // destroys the window and deletes the object
  virtual void Destroy();         // destroys the window, keeps the object

  // ---- Painting, showing, moving
  virtual void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps);
  void Show(int showCmd);
  BOOL MoveWindow(int x, int y, int w, int h, BOOL repaint = TRUE);
  void SetCaption(LPCSTR title);

  // ---- Children
  const std::vector<TWindow*>& Children() const { return children_; }
  TWindow* ChildWithId(int id) const;
  bool IsMainWindow() const;
  TApplication* GetApplication() const;

  // ---- Dispatch
  // The one window procedure of every object's window.
  static LRESULT StdWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static TWindow* FromHandle(HWND hwnd);
  // Runs one message through the map and the defaults; returns its result.
  LRESULT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam);
  // WM_COMMAND from a menu or accelerator: the map's command entry, else DefCommandProc.
  void DispatchCommand(TMessage& msg);

  // What unhandled messages get: the class's procedure (or the subclassed one).
  virtual void DefWndProc(TMessage& msg);
  // Unhandled commands: a child passes them on to its parent, a top-level window to
  // DefWndProc.
  virtual void DefCommandProc(TMessage& msg);
  // Unhandled child notifications.
  virtual void DefChildProc(TMessage& msg);

  static const owl::TResponseTable& ResponseTable();
  virtual const owl::TResponseTable* GetResponseTable() const;

 protected:
  // Default responses, in TWindow's own table; override them or map the message again and
  // call these from the new handler.
  virtual void WMCreate(TMessage& msg);
  virtual void WMPaint(TMessage& msg);
  virtual void WMSize(TMessage& msg);
  virtual void WMVScroll(TMessage& msg);
  virtual void WMHScroll(TMessage& msg);
  virtual void WMMouseMove(TMessage& msg);
  // The wheel scrolls a window with a scroller; others pass it to their parent.
  virtual void WMMouseWheel(TMessage& msg);
  virtual void WMCommand(TMessage& msg);  // splits commands from child notifications
  virtual void WMClose(TMessage& msg);
  virtual void WMDestroy(TMessage& msg);
  virtual void WMNCDestroy(TMessage& msg);
  virtual void CMExit(TMessage& msg);
  // WM_DRAWITEM goes on to the object of the control that is to be drawn (a TControl draws
  // its own items).
  void ReflectDrawItem(TMessage& msg);

  WNDPROC DefaultProc = nullptr;  // the procedure DefWndProc calls; null means DefWindowProc

 private:
  void DispatchNotification(TMessage& msg, UINT id, UINT code);
  HWND CreateAttached(HWND parentWnd, HMENU menuOrId, HINSTANCE instance);
  void Attach(HWND hwnd);
  void Detach();
  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);
  HMENU LoadAssignedMenu() const;

  std::vector<TWindow*> children_;
  bool autoCreate_ = false;
  bool subclassed_ = false;
  int m_dispatchDepth = 0;       // handlers of this object now running
  bool m_deletePending = false;  // ShutDownWindow came while one was
};
using PTWindow = TWindow*;
