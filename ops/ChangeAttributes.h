// CM_ATTRIBUTES on the file screen: the attributes of the cursor file, through TAttribDialog.
#pragma once

class FrameServices;
class TFileWindow;

void ChangeAttributes(FrameServices& frame, TFileWindow* files);
