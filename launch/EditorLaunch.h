// The file under the cursor opened in the configured editor (CM_EDIT) or viewer (CM_VIEWER),
// and the dialogs that set them (CM_EDITORSETTING, CM_VIEWERSETTING). One implementation serves
// both: while the viewer flag is 1 every step uses the key "Viewer" and IDD_VIEWER instead of
// "Editor" and IDD_EDITOR.
#pragma once

#include "platform/win/Windows.h"

class TWindow;
class TFileWindow;

extern WORD ViewerFlag;

// The settings key of the program: "Editor", or "Viewer" while the flag is set.
const char* EditorKey();

// Starts the program with the full path of the cursor file; does nothing while busy, off the
// file screen, on an empty list or on a directory. A start that fails is reported.
void LaunchEditor(TWindow* owner, TFileWindow* files, bool busy, bool fileScreen);
// TEditorDialog (IDD_EDITOR, IDD_VIEWER) for the program; OK writes the key.
void EditEditorSetting(TWindow* parent, bool busy, bool fileScreen);
