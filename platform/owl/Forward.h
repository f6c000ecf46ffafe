// Names of the window object classes, for headers that only hold pointers to them.
#pragma once

struct TMessage;
struct TWindowAttr;
class TApplication;
class TWindow;
class TScroller;
class TDialog;
class TInputDialog;
class TControl;
class TButton;
class TCheckBox;
class TRadioButton;
class TGroupBox;
class TStatic;
class TEdit;
class TListBox;
class TComboBox;
class TScrollBar;
