// Command 117 on the file screen: the attributes of the cursor file, through dialog 39.
#pragma once

class FrameServices;
class TFileWindow;

void ChangeAttributes(FrameServices& frame, TFileWindow* files);
