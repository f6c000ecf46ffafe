#include "platform/host/KeyNames.h"

#include <array>
#include <cctype>

#include "platform/win/user/WinUser.h"

namespace host {

namespace {

struct NamedKey {
  std::string_view name;
  UINT vk;
};

constexpr std::array kNamedKeys{
    NamedKey{"Enter", VK_RETURN},   NamedKey{"Return", VK_RETURN},
    NamedKey{"Escape", VK_ESCAPE},  NamedKey{"Esc", VK_ESCAPE},
    NamedKey{"Tab", VK_TAB},        NamedKey{"Space", VK_SPACE},
    NamedKey{"Backspace", VK_BACK}, NamedKey{"Insert", VK_INSERT},
    NamedKey{"Delete", VK_DELETE},  NamedKey{"Home", VK_HOME},
    NamedKey{"End", VK_END},        NamedKey{"PageUp", VK_PRIOR},
    NamedKey{"PageDown", VK_NEXT},  NamedKey{"Up", VK_UP},
    NamedKey{"Down", VK_DOWN},      NamedKey{"Left", VK_LEFT},
    NamedKey{"Right", VK_RIGHT},    NamedKey{"Multiply", VK_MULTIPLY},
    NamedKey{"Help", VK_HELP},      NamedKey{"Shift", VK_SHIFT},
    NamedKey{"Ctrl", VK_CONTROL},   NamedKey{"Control", VK_CONTROL},
    NamedKey{"Alt", VK_MENU},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::optional<UINT> FunctionKey(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || (name[0] != 'F' && name[0] != 'f')) return std::nullopt;
  int n = 0;
  for (char c : name.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 12 || name[1] == '0') return std::nullopt;
  return static_cast<UINT>(VK_F1 + n - 1);
}

std::optional<unsigned> ModifierPrefix(std::string_view name) {
  if (EqualNoCase(name, "Shift")) return kShift;
  if (EqualNoCase(name, "Ctrl") || EqualNoCase(name, "Control")) return kCtrl;
  if (EqualNoCase(name, "Alt")) return kAlt;
  return std::nullopt;
}

}  // namespace

std::optional<UINT> VirtualKeyFromName(std::string_view name) {
  if (name.size() == 1) {
    unsigned char c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    return std::nullopt;
  }
  if (auto f = FunctionKey(name)) return f;
  for (const NamedKey& k : kNamedKeys) {
    if (EqualNoCase(k.name, name)) return k.vk;
  }
  return std::nullopt;
}

std::optional<KeyChord> ParseKeyChord(std::string_view text) {
  KeyChord chord;
  // Every part before the last '+' is a modifier; the last part is the key itself.
  for (;;) {
    size_t plus = text.find('+');
    if (plus == std::string_view::npos) break;
    auto mod = ModifierPrefix(text.substr(0, plus));
    if (!mod || (chord.modifiers & *mod)) return std::nullopt;
    chord.modifiers |= *mod;
    text.remove_prefix(plus + 1);
  }
  auto vk = VirtualKeyFromName(text);
  if (!vk) return std::nullopt;
  chord.vk = *vk;
  return chord;
}

unsigned ModifierOfKey(UINT vk) {
  switch (vk) {
    case VK_SHIFT:
      return kShift;
    case VK_CONTROL:
      return kCtrl;
    case VK_MENU:
      return kAlt;
    default:
      return kNoModifier;
  }
}

std::string TextOfKey(UINT vk, unsigned modifiers) {
  if (modifiers & (kAlt | kCtrl)) return {};
  const bool shift = (modifiers & kShift) != 0;
  if (vk >= 'A' && vk <= 'Z') return std::string(1, static_cast<char>(shift ? vk : vk + 32));
  if (vk >= '0' && vk <= '9') {
    static constexpr char kShiftedDigits[] = ")!@#$%^&*(";
    return std::string(1, shift ? kShiftedDigits[vk - '0'] : static_cast<char>(vk));
  }
  if (vk == VK_SPACE) return " ";
  if (vk == VK_MULTIPLY) return "*";
  return {};
}

}  // namespace host
