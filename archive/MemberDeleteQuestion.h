// The delete question of one member: the file delete confirmation (dialog 42) for a file
// without the read-only attribute. False after Cancel; otherwise `answer` holds Yes (6),
// All (43) or No (7).
#pragma once

#include <string>

class TWindow;

constexpr int kDeleteYes = 6;
constexpr int kDeleteAll = 43;
constexpr int kDeleteNo = 7;

bool AskMemberDelete(TWindow* parent, const std::string& name, int* answer);
