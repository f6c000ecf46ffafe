// The sample's texts, written here in UTF-8 and held in Shift-JIS, as the platform wants.
#pragma once

#include <string>
#include <vector>

namespace sample {

// The caption of the main window.
const std::string& FrameTitle();
// The lines the scrolled view shows (about sixty), converted once on first use.
const std::vector<std::string>& ViewLines();

}  // namespace sample
