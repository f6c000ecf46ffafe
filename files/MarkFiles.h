// Commands 41, 128 and 121 of the file screen: marking by a DOS pattern, marking all, and the
// display mask with which the listing finds its files.
#pragma once

class FrameServices;
class TFileWindow;

// Command 41. Consumes the mark-all request: with it the pattern is the mask, no dialog.
void MarkByPattern(FrameServices& frame, TFileWindow* files);
// Command 128: sets the request and runs command 41.
void MarkAll(FrameServices& frame);
// Command 121.
void SetDisplayMask(FrameServices& frame, TFileWindow* files);

// Marks every listed file (never a directory, never one already marked) whose name the
// DOS search for `pattern` in the listed directory finds; returns how many were marked.
int MarkMatching(TFileWindow& files, const char* pattern);
