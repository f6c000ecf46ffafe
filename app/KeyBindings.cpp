#include "app/KeyBindings.h"

#include <array>

#include "common/CommandIds.h"
#include "common/Settings.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Wsprintf.h"

namespace keys {

namespace {

struct CommandKey {
  KeyBinding defaultKey;
  UINT command;
  const char* name;  // UTF-8 here, Shift-JIS when shown
};

constexpr CommandKey kTreeKeys[] = {
    {'C', CM_COPY, "1)ディレクトリのコピー"},        {'D', CM_DELETE, "2)ディレクトリの削除"},
    {'M', CM_MAKEDIRECTORY, "3)ディレクトリの作成"}, {'R', CM_RENAME, "4)ディレクトリ名の変更"},
    {'L', CM_DRIVECHANGE, "5)ドライブの変更"},       {'F', CM_FILESEARCH, "6)ファイルを検索"},
};

constexpr CommandKey kFileKeys[] = {
    {'C', CM_COPY, "1)ファイルのｺﾋﾟｰ"},          {'D', CM_DELETE, "2)ファイルの削除"},
    {'R', CM_RENAME, "3)ファイル名の変更"},      {'A', CM_ATTRIBUTES, "4)ファイル属性の変更"},
    {'X', CM_EXECUTE, "5)ファイルの実行"},       {'T', CM_VIEWTEXT, "6)ファイルの表示"},
    {'M', CM_MARK, "7)ファイルのﾏｰｸ"},           {'S', CM_SORT, "8)ファイルのｿｰﾄ"},
    {'O', CM_DISPLAYMASK, "9)ファイルのｸﾞﾙｰﾌﾟ"}, {'L', CM_ARCHIVE, "0)LHAファイルの操作"},
    {'E', CM_EDIT, "A)ファイルの編集"},          {'V', CM_MOVE, "B)ファイルの移動"},
    {'I', CM_VIEWER, "C)ビュアーの起動"},
};

const CommandKey& Key(int screen, int i) {
  return screen ? kFileKeys[i] : kTreeKeys[i];
}

template <size_t N>
std::array<std::string, N> ConvertNames(const CommandKey (&table)[N]) {
  std::array<std::string, N> names;
  for (size_t i = 0; i < N; ++i) names[i] = win::ToCp932(table[i].name);
  return names;
}

std::string MakeKeyName(int position) {
  // Full-width forms: Ａ is U+FF21, ２ is U+FF12; both are three bytes in UTF-8.
  auto fullWidth = [](unsigned code) {
    std::string s;
    s.push_back(static_cast<char>(0xE0 | (code >> 12)));
    s.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    return s;
  };
  std::string utf8;
  if (position < 26) {
    utf8 = std::string(1, static_cast<char>('A' + position)) + ")" +
           fullWidth(0xFF21u + static_cast<unsigned>(position));
  } else {
    int digit = position - 24;  // F2..F9
    utf8 = std::string(1, static_cast<char>('0' + digit)) + ")" + fullWidth(0xFF26u) +
           fullWidth(0xFF10u + static_cast<unsigned>(digit));
  }
  return win::ToCp932(utf8 + " キー");
}

}  // namespace

BindingSlots& ProgramBindings() {
  static BindingSlots slots{};
  return slots;
}

int TableSize(int screen) {
  return screen ? static_cast<int>(std::size(kFileKeys)) : static_cast<int>(std::size(kTreeKeys));
}

KeyBinding* Table(int screen) {
  return ProgramBindings().slot[screen ? 1 : 0];
}

UINT CommandOf(int screen, int i) {
  return Key(screen, i).command;
}

KeyBinding DefaultOf(int screen, int i) {
  return Key(screen, i).defaultKey;
}

const std::string& CommandName(int screen, int i) {
  static const auto tree = ConvertNames(kTreeKeys);
  static const auto file = ConvertNames(kFileKeys);
  return screen ? file[static_cast<size_t>(i)] : tree[static_cast<size_t>(i)];
}

const char* Section(int screen) {
  return screen ? settings::kFileKeys : settings::kTreeKeys;
}

void LoadKeyBindings() {
  for (int screen = 0; screen < 2; ++screen) {
    for (int i = 0; i < TableSize(screen); ++i) {
      char key[16];
      wsprintf(key, "Command%d", i + 1);
      Table(screen)[i] = static_cast<KeyBinding>(
          GetPrivateProfileInt(Section(screen), key, DefaultOf(screen, i), settings::kFile));
    }
  }
}

void SaveKeyBindings(int screen) {
  for (int i = 0; i < TableSize(screen); ++i) {
    char key[16], value[16];
    wsprintf(key, "Command%d", i + 1);
    wsprintf(value, "%d", Table(screen)[i]);
    WritePrivateProfileString(Section(screen), key, value, settings::kFile);
  }
}

UINT AssignedCommand(int screen, KeyBinding binding) {
  for (int i = 0; i < TableSize(screen); ++i)
    if (Table(screen)[i] == binding) return CommandOf(screen, i);
  return 0;
}

bool HasDuplicate(int screen) {
  const KeyBinding* t = Table(screen);
  for (int i = 0; i < TableSize(screen); ++i)
    for (int j = i + 1; j < TableSize(screen); ++j)
      if (t[i] == t[j]) return true;
  return false;
}

const std::string& KeyName(int position) {
  static const auto names = [] {
    std::array<std::string, kKeyNames> n;
    for (int p = 0; p < kKeyNames; ++p) n[static_cast<size_t>(p)] = MakeKeyName(p);
    return n;
  }();
  return names[static_cast<size_t>(position)];
}

int KeyCodeAt(int position) {
  return position < 26 ? 65 + position : 87 + position;
}

int KeyPosition(int code) {
  return code <= 112 ? code - 65 : code - 87;
}

}  // namespace keys
