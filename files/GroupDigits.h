// Thousands separators for the numbers of the file screen.
#pragma once

#include <cstdint>
#include <string>

// A formatted number ("%12lu", "%d") as a text of `width` characters, right-aligned, with a
// comma between groups of three digits. A number too wide for the field is shown whole, so
// the text is then longer than `width`: digits are never cut.
std::string GroupDigits(const char* formatted, int width);
// A byte count in full, as "%12lu" would format it were it wide enough, grouped the same way.
std::string GroupDigits(uint64_t value, int width);
