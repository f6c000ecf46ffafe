// The base of the control objects: a control made by the object (class, id, text, place) or
// bound to a control of a dialog by its id, and owner drawing split by what changed.
#pragma once

#include "platform/owl/TWindow.h"

class TControl : public TWindow {
 public:
  TControl(TWindow* parent, int id, LPCSTR title, int x, int y, int w, int h);
  // Bound to the dialog control `resourceId` when the parent's window exists.
  TControl(TWindow* parent, int resourceId);

  BOOL Create() override;
  bool IsFromResource() const { return fromResource_; }

  // WM_DRAWITEM reflected to the control object by its parent: ODA_DRAWENTIRE goes to
  // ODADrawEntire, ODA_FOCUS to ODAFocus, ODA_SELECT to ODASelect.
  virtual void DrawItem(DRAWITEMSTRUCT& item);
  virtual void ODADrawEntire(DRAWITEMSTRUCT& item);
  virtual void ODAFocus(DRAWITEMSTRUCT& item);   // default: ODADrawEntire
  virtual void ODASelect(DRAWITEMSTRUCT& item);  // default: ODADrawEntire

  // A class of its own (a GetClassName override) is the standard class under a new name.
  void GetWindowClass(WNDCLASS& wc) override;
  // The standard class the control is made of ("BUTTON", "LISTBOX", ...).
  virtual LPCSTR BaseClassName() = 0;
  LPCSTR GetClassName() override { return BaseClassName(); }

  NUVW_DECLARE_RESPONSE_TABLE(TControl);
  void WMDrawItem(TMessage& msg);

 private:
  bool fromResource_ = false;
};
