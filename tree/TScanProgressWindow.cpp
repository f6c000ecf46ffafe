#include "tree/TScanProgressWindow.h"

TScanProgressWindow::TScanProgressWindow(TWindow* frame) : TPane(frame, WS_POPUP | WS_DLGFRAME) {}
