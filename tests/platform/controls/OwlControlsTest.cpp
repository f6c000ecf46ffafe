// The control objects: made by the object or bound to an existing control by id, their
// requests, and notifications reaching the parent's map by control id and code.
#include <string>
#include <vector>

#include "platform/owl/TButton.h"
#include "platform/owl/TCheckBox.h"
#include "platform/owl/TComboBox.h"
#include "platform/owl/TEdit.h"
#include "platform/owl/TListBox.h"
#include "platform/owl/TRadioButton.h"
#include "platform/owl/TScrollBar.h"
#include "platform/owl/TStatic.h"
#include "tests/platform/controls/ControlHost.h"

namespace ctltest {
namespace {

class TPanel : public TWindow {
 public:
  TPanel() : TWindow(nullptr, "panel") {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = 500;
    Attr.H = 400;
  }
  std::vector<std::string> log;

  NUVW_DECLARE_RESPONSE_TABLE(TPanel);
  void Ok(TMessage&) { log.push_back("ok clicked"); }
  void ListChanged(TMessage&) { log.push_back("list selchange"); }
  void ComboChanged(TMessage&) { log.push_back("combo selchange"); }
  void EditChanged(TMessage&) { log.push_back("edit change"); }
};

NUVW_RESPONSE_TABLE(TPanel, TWindow)
ON_CHILD_NOTIFY(1, BN_CLICKED, Ok), ON_CHILD_NOTIFY(10, LBN_SELCHANGE, ListChanged),
    ON_CHILD_NOTIFY(11, CBN_SELCHANGE, ComboChanged), ON_CHILD_NOTIFY(12, EN_CHANGE, EditChanged),
    NUVW_END_RESPONSE_TABLE

    // A list box of a class of its own, like the target picker's tree list.
    class TNamedList : public TListBox {
 public:
  using TListBox::TListBox;
  LPCSTR GetClassName() override { return "NUV for Windows LISTBOX"; }
  std::vector<UINT> drawn;
  void ODADrawEntire(DRAWITEMSTRUCT& item) override { drawn.push_back(item.itemID); }
};

using OwlControlsTest = ControlHostTest;

TEST_F(OwlControlsTest, ObjectsMakeTheirControlsAndHearBackThroughTheMap) {
  auto* panel = new TPanel();
  auto* ok = new TButton(panel, 1, "OK", 10, 10, 80, 24, TRUE);
  auto* list = new TListBox(panel, 10, 10, 40, 150, 100);
  auto* combo = new TComboBox(panel, 11, 200, 40, 150, 100, CBS_DROPDOWNLIST, 41);
  auto* edit = new TEdit(panel, 12, "", 200, 10, 150, 24, 6, FALSE);
  ASSERT_TRUE(panel->Create());
  ASSERT_NE(ok->HWindow, nullptr);
  EXPECT_EQ(SendMessage(ok->HWindow, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
  for (const char* s : {"beta", "alpha"}) list->AddString(s);
  EXPECT_EQ(list->GetString(0), "alpha");  // LBS_STANDARD sorts
  for (const char* s : {"one", "two"}) combo->AddString(s);

  ClickAt(ok->HWindow, 20, 10);
  ClickAt(list->HWindow, 10, 4);
  Focus(combo->HWindow);
  Key("Down");
  Focus(edit->HWindow);
  Type("abcdefgh");
  EXPECT_EQ(edit->GetText(), "abcde");  // TextLen 6: five bytes and the zero
  EXPECT_EQ(panel->log, (std::vector<std::string>{"ok clicked", "list selchange", "combo selchange",
                                                  "edit change", "edit change", "edit change",
                                                  "edit change", "edit change"}));
  EXPECT_EQ(list->GetSelIndex(), 0);
  EXPECT_EQ(combo->GetSelIndex(), 0);
  EXPECT_EQ(combo->GetText(), "one");
  delete panel;
}

TEST_F(OwlControlsTest, ObjectsBindToExistingControlsById) {
  auto* panel = new TPanel();
  auto* check = new TCheckBox(panel, 20, nullptr);
  auto* radio = new TRadioButton(panel, 21, nullptr);
  auto* label = new TStatic(panel, 22, 81);
  auto* edit = new TEdit(panel, 23, 0);
  auto* bar = new TScrollBar(panel, 24);
  panel->DisableAutoCreate();
  for (TWindow* child : panel->Children()) child->DisableAutoCreate();
  ASSERT_TRUE(panel->Create());
  // The controls come from elsewhere (a dialog template, in the program).
  HWND h = panel->HWindow;
  auto make = [h](const char* cls, DWORD style, int id) {
    return CreateWindow(cls, "", WS_CHILD | WS_VISIBLE | style, 10, 10 + id * 3, 120, 20, h,
                        reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
  };
  make("BUTTON", BS_AUTOCHECKBOX, 20);
  make("BUTTON", BS_AUTORADIOBUTTON, 21);
  make("STATIC", SS_LEFT, 22);
  make("EDIT", ES_MULTILINE, 23);
  make("SCROLLBAR", SBS_VERT, 24);
  for (TWindow* child : panel->Children()) ASSERT_TRUE(child->Create());
  EXPECT_EQ(check->HWindow, GetDlgItem(h, 20));
  check->Check();
  EXPECT_EQ(check->GetCheck(), BST_CHECKED);
  check->Toggle();
  EXPECT_EQ(check->GetCheck(), BST_UNCHECKED);
  radio->Check();
  EXPECT_EQ(SendMessage(radio->HWindow, BM_GETCHECK, 0, 0), BST_CHECKED);
  label->SetText("label");
  EXPECT_EQ(label->GetText(), "label");
  edit->Insert("first\r\nsecond");
  EXPECT_EQ(edit->GetNumLines(), 2);
  char line[16] = {};
  EXPECT_TRUE(edit->GetLine(line, sizeof line, 1));
  EXPECT_STREQ(line, "second");
  EXPECT_EQ(edit->GetLineLength(0), 5);
  int start = -1;
  int end = -1;
  edit->SetSelection(2, 4);
  edit->GetSelection(start, end);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 4);
  bar->SetRange(0, 20);
  bar->PageMagnitude = 5;
  bar->ScrollMessage(SB_PAGEDOWN, 0);
  bar->ScrollMessage(SB_LINEDOWN, 0);
  EXPECT_EQ(bar->GetPosition(), 6);
  bar->ScrollMessage(SB_THUMBPOSITION, 99);
  EXPECT_EQ(bar->GetPosition(), 20);
  delete panel;
}

TEST_F(OwlControlsTest, AClassOfItsOwnIsTheListBoxUnderANewName) {
  auto* panel = new TPanel();
  auto* list = new TNamedList(panel, 30, 10, 10, 150, 80);
  list->Attr.Style = WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
  ASSERT_TRUE(panel->Create());
  char cls[64] = {};
  GetClassName(list->HWindow, cls, sizeof cls);
  EXPECT_STREQ(cls, "NUV for Windows LISTBOX");
  EXPECT_EQ(list->AddString("0"), 0);
  EXPECT_EQ(list->AddString("1"), 1);
  EXPECT_EQ(list->GetCount(), 2);
  // Painting: the list asks its parent, which passes WM_DRAWITEM on to the list object.
  Idle();
  EXPECT_EQ(list->drawn, (std::vector<UINT>{0, 1}));
  list->drawn.clear();
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_LISTBOX;
  dis.itemID = 1;
  dis.itemAction = ODA_SELECT;
  dis.hwndItem = list->HWindow;
  SendMessage(list->HWindow, WM_DRAWITEM, 30, reinterpret_cast<LPARAM>(&dis));
  EXPECT_EQ(list->drawn, std::vector<UINT>{1});
  delete panel;
}

}  // namespace
}  // namespace ctltest
