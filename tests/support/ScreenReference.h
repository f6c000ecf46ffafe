// Screenshot checks that can fail: a picture, or a part of it, against a stored reference,
// the picture of that part in tests/references/NAME.png, pixel for pixel. A failure writes
// the new picture (STEM.new.png) and a difference picture (STEM.diff.png, differing pixels in
// red) beside the test's picture and names them. After a deliberate change of what the
// screen shows, `make renew-references` writes the references anew (look at the pictures
// first).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

// Where a test writes picture `name`: $NUVW_SHOT_DIR/NAME when set (to look at them), else
// the test temporary folder.
std::string ShotPath(const std::string& name);
// The same for a picture compared with its reference: outside $NUVW_SHOT_DIR a name of this
// process's own, which a test run elsewhere on the machine cannot overwrite.
std::string CheckedShotPath(const std::string& name);

// An RGB picture, 3 bytes a pixel, row by row.
struct RgbPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};
bool ReadRgbPng(const std::string& path, RgbPicture* out);
bool WriteRgbPng(const std::string& path, const RgbPicture& picture);

struct PictureArea {
  int x = 0, y = 0, width = -1, height = -1;  // -1: to the picture's edge
};

// Compares the PNG at `pngPath` (the part `area` of it) with reference `name`. With
// NUVW_RENEW_REFERENCES=1 in the environment the reference is written and the check passes.
// A picture that matches is removed unless it went to $NUVW_SHOT_DIR or was renewed.
::testing::AssertionResult MatchesReference(const std::string& pngPath, const std::string& name,
                                            PictureArea area = {});

}  // namespace testkit
