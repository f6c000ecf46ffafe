// The commands that start a named program: the run dialog (CM_RUN), a floppy's setup program
// (CM_FLOPPYSETUP) and the control panel (CM_CONTROLPANEL). The first two hand a path to the
// execute command.
#pragma once

#include <string>

class TWindow;

// Runs the run dialog; on OK the text becomes the pending command line and true is returned
// (the caller then runs the execute command, which takes an empty text as the cursor entry).
bool RunDialog(TWindow* parent, std::string* pending);
// "X:\SETUP.EXE" of the first removable drive into the pending command line; false (nothing
// set) without a removable drive.
bool FloppySetup(std::string* pending);
// CONTROL.EXE; a failed start is reported.
void StartControlPanel(TWindow* owner);
