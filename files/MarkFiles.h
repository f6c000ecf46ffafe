// CM_MARK, CM_MARKALL and CM_DISPLAYMASK of the file screen: marking by a DOS pattern, marking all,
// and the display mask with which the listing finds its files.
#pragma once

class FrameServices;
class TFileWindow;

// CM_MARK. Consumes the mark-all request: with it the pattern is the mask, no dialog.
void MarkByPattern(FrameServices& frame, TFileWindow* files);
// CM_MARKALL: sets the request and runs CM_MARK.
void MarkAll(FrameServices& frame);
// CM_DISPLAYMASK.
void SetDisplayMask(FrameServices& frame, TFileWindow* files);

// Marks every listed file (never a directory, never one already marked) whose name the
// DOS search for `pattern` in the listed directory finds; returns how many were marked, or
// -1 (nothing marked) when the search path does not fit in kMaxPath bytes.
int MarkMatching(TFileWindow& files, const char* pattern);
