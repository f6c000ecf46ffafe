// The file under the cursor opened in the configured editor (command 129) or viewer (132),
// and the dialogs that set them (130, 133). One implementation serves both: while the viewer
// flag is 1 every step uses the key "Viewer" and dialog 220 instead of "Editor" and 200.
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
// Dialog 200 (220) for the program; OK writes the key.
void EditEditorSetting(TWindow* parent, bool busy, bool fileScreen);
