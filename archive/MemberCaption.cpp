#include "archive/MemberCaption.h"

#include "platform/win/base/Cp932.h"

namespace {

constexpr int kCaptionBytes = 100;

}  // namespace

MemberCaption::MemberCaption(HWND dialog) : m_dialog(dialog) {
  char caption[kCaptionBytes] = {};
  GetWindowText(dialog, caption, sizeof caption);
  m_caption = caption;
}

MemberCaption::~MemberCaption() {
  if (IsWindow(m_dialog)) SetWindowText(m_dialog, m_caption.c_str());
}

void MemberCaption::Show(const char* utf8Doing, const std::string& name, int n, int of) {
  // The listing's name column starts with a blank.
  size_t first = name.find_first_not_of(' ');
  size_t last = name.find_last_not_of(' ');
  std::string shown = first == std::string::npos ? "" : name.substr(first, last - first + 1);
  std::string text = m_caption + " - " + win::ToCp932(utf8Doing) + " " + shown;
  if (of > 1) text += " (" + std::to_string(n) + "/" + std::to_string(of) + ")";
  SetWindowText(m_dialog, text.c_str());
  // Drawing through a device context shows the screen at once, the new caption with it.
  HDC dc = GetWindowDC(m_dialog);
  ReleaseDC(m_dialog, dc);
}
