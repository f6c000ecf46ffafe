// Deletes to the trash ("Gomibako", 1 by default): whether they do, the words of their
// questions, and the question for an entry whose file system has no trash.
#pragma once

#include <string>

#include "platform/win/Windows.h"

// Read when a delete command starts.
bool DeletesToTrash();

// A delete's text (Shift-JIS) with "ごみ箱へ移動" where it says delete; other texts as they are.
std::string TrashWording(const std::string& text);
// The same for a dialog's caption and each of its controls.
void WordDialogForTrash(HWND dialog);

// `name` cannot go to the trash: true when the user has it deleted for good, false to keep it.
bool AskDeleteForGood(HWND owner, const std::string& name);
