#include "platform/win/resource/ResourceParser.h"

#include <optional>

#include "platform/win/base/Cp932.h"
#include "platform/win/base/DialogStyles.h"
#include "platform/win/base/MenuFlags.h"
#include "platform/win/resource/ResourceTokenizer.h"
#include "platform/win/resource/StyleNames.h"
#include "platform/win/user/WinUser.h"

namespace win::res {
namespace {

// Styles every dialog control has unless the template takes them away with NOT.
constexpr DWORD kControlDefaultStyle = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDialogDefaultStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

bool IsKeyword(const Token& t, const char* word) {
  if (t.kind != Token::Kind::Word) return false;
  std::string_view a = t.text;
  std::string_view b = word;
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

class Parser {
 public:
  Parser(std::vector<Token> tokens, std::string_view origin)
      : m_tokens(std::move(tokens)), m_origin(origin) {}

  ParseResult Run() {
    ParseResult result;
    while (m_error.empty() && Peek().kind != Token::Kind::End) ParseStatement(result.set);
    if (!m_error.empty()) {
      result.set = ResourceSet{};
      result.error = m_error;
    }
    return result;
  }

 private:
  const Token& Peek(size_t ahead = 0) const {
    size_t i = m_pos + ahead;
    return i < m_tokens.size() ? m_tokens[i] : m_tokens.back();
  }
  const Token& Next() {
    const Token& t = Peek();
    if (m_pos < m_tokens.size() - 1) ++m_pos;
    return t;
  }
  bool Fail(const Token& at, const std::string& message) {
    if (m_error.empty())
      m_error = std::string(m_origin) + ":" + std::to_string(at.line) + ": " + message;
    return false;
  }
  bool Ok() const { return m_error.empty(); }

  std::optional<long> ExpectNumber(const char* what) {
    const Token& t = Next();
    if (t.kind != Token::Kind::Number) {
      Fail(t, std::string("expected ") + what);
      return std::nullopt;
    }
    return t.value;
  }

  // A text in UTF-8 from the source, in Shift-JIS for the program.
  std::optional<std::string> ExpectText(const char* what) {
    const Token& t = Next();
    if (t.kind != Token::Kind::String) {
      Fail(t, std::string("expected ") + what + " in quotes");
      return std::nullopt;
    }
    std::optional<std::string> sjis = Utf8ToCp932(t.text, true);
    if (!sjis) Fail(t, "text has characters Shift-JIS cannot hold");
    return sjis;
  }

  std::optional<ResourceName> ExpectName() {
    const Token& t = Next();
    ResourceName name;
    if (t.kind == Token::Kind::Number && t.value > 0 && t.value <= 0xFFFF) {
      name.id = static_cast<WORD>(t.value);
      return name;
    }
    if (t.kind == Token::Kind::String && !t.text.empty()) {
      name.name = t.text;
      return name;
    }
    Fail(t, "expected a resource number (1-65535) or a quoted name");
    return std::nullopt;
  }

  // STYLE-like expressions: NAME | NAME | 0x10 ..., with NOT NAME taking bits away from
  // `base`.
  std::optional<DWORD> ParseStyle(DWORD base) {
    DWORD value = base;
    while (true) {
      bool negate = false;
      if (IsKeyword(Peek(), "NOT")) {
        Next();
        negate = true;
      }
      const Token& t = Next();
      DWORD bits = 0;
      if (t.kind == Token::Kind::Number) {
        bits = static_cast<DWORD>(t.value);
      } else if (t.kind == Token::Kind::Word && StyleValue(t.text)) {
        bits = *StyleValue(t.text);
      } else {
        Fail(t, "unknown style '" + t.text + "'");
        return std::nullopt;
      }
      value = negate ? (value & ~bits) : (value | bits);
      if (Peek().kind != Token::Kind::Bar) return value;
      Next();
    }
  }

  bool StartsStyle(const Token& t) const {
    return t.kind == Token::Kind::Number ||
           (t.kind == Token::Kind::Word && (IsKeyword(t, "NOT") || StyleValue(t.text)));
  }

  void ParseStatement(ResourceSet& set) {
    const Token& t = Next();
    if (IsKeyword(t, "STRINGTABLE")) {
      ParseStrings(set);
    } else if (IsKeyword(t, "MENU")) {
      MenuTemplate menu;
      if (auto name = ExpectName()) menu.name = *name;
      if (Ok()) ParseMenuItems(menu.items, 0);
      if (Ok()) set.menus.push_back(std::move(menu));
    } else if (IsKeyword(t, "ACCELERATORS")) {
      ParseAccelerators(set);
    } else if (IsKeyword(t, "DIALOG")) {
      ParseDialog(set);
    } else if (IsKeyword(t, "BITMAP")) {
      ParseImage(set, ImageTemplate::Kind::Bitmap);
    } else if (IsKeyword(t, "CURSOR")) {
      ParseImage(set, ImageTemplate::Kind::Cursor);
    } else if (IsKeyword(t, "ICON")) {
      ParseImage(set, ImageTemplate::Kind::Icon);
    } else {
      Fail(t, "expected STRINGTABLE, MENU, ACCELERATORS, DIALOG, BITMAP, CURSOR or ICON, got '" +
                  t.text + "'");
    }
  }

  void ParseStrings(ResourceSet& set) {
    while (Ok()) {
      if (IsKeyword(Peek(), "END")) {
        Next();
        return;
      }
      auto id = ExpectNumber("a string number or END");
      if (!id) return;
      if (*id < 0 || *id > 0xFFFF) {
        Fail(Peek(), "string number out of range");
        return;
      }
      auto text = ExpectText("the string");
      if (!text) return;
      set.strings.push_back({static_cast<UINT>(*id), std::move(*text)});
    }
  }

  void ParseMenuItems(std::vector<MenuTemplateItem>& items, int depth) {
    if (depth > 8) {
      Fail(Peek(), "menus nested too deep");
      return;
    }
    while (Ok()) {
      const Token& t = Next();
      if (IsKeyword(t, "END")) return;
      MenuTemplateItem item;
      if (IsKeyword(t, "MENUITEM")) {
        if (IsKeyword(Peek(), "SEPARATOR")) {
          Next();
          item.flags = MF_SEPARATOR;
          items.push_back(std::move(item));
          continue;
        }
        auto text = ExpectText("the item's text");
        if (!text) return;
        auto id = ExpectNumber("the item's command");
        if (!id) return;
        item.text = std::move(*text);
        item.id = static_cast<UINT>(*id);
      } else if (IsKeyword(t, "POPUP")) {
        auto text = ExpectText("the popup's text");
        if (!text) return;
        item.text = std::move(*text);
        item.flags = MF_POPUP;
      } else {
        Fail(t, "expected MENUITEM, POPUP or END, got '" + t.text + "'");
        return;
      }
      ParseMenuOptions(item.flags);
      if (item.flags & MF_POPUP) ParseMenuItems(item.items, depth + 1);
      items.push_back(std::move(item));
    }
  }

  void ParseMenuOptions(UINT& flags) {
    static constexpr struct {
      const char* word;
      UINT flag;
    } kOptions[] = {
        {"GRAYED", MF_GRAYED},       {"INACTIVE", MF_DISABLED},         {"CHECKED", MF_CHECKED},
        {"MENUBREAK", MF_MENUBREAK}, {"MENUBARBREAK", MF_MENUBARBREAK}, {"HELP", MF_HELP}};
    bool found = true;
    while (found) {
      found = false;
      for (const auto& o : kOptions) {
        if (IsKeyword(Peek(), o.word)) {
          Next();
          flags |= o.flag;
          found = true;
        }
      }
    }
  }

  void ParseAccelerators(ResourceSet& set) {
    AccelTemplate table;
    if (auto name = ExpectName()) table.name = *name;
    while (Ok()) {
      const Token& t = Next();
      if (IsKeyword(t, "END")) {
        set.accelerators.push_back(std::move(table));
        return;
      }
      AccelEntry entry;
      if (t.kind == Token::Kind::Word) {
        auto vk = VirtualKeyValue(t.text);
        if (!vk) {
          Fail(t, "unknown key '" + t.text + "'");
          return;
        }
        entry.key = *vk;
        entry.flags = FVIRTKEY;
      } else if (t.kind == Token::Kind::Number) {
        entry.key = static_cast<WORD>(t.value);
      } else if (t.kind == Token::Kind::String && t.text.size() == 2 && t.text[0] == '^' &&
                 t.text[1] >= '@' && t.text[1] <= '_') {
        entry.key = static_cast<WORD>(t.text[1] - '@');  // "^C": the control character
      } else if (t.kind == Token::Kind::String && t.text.size() == 1) {
        entry.key = static_cast<unsigned char>(t.text[0]);
      } else {
        Fail(t, "expected a key: VK_ name, number, \"c\" or \"^c\"");
        return;
      }
      auto cmd = ExpectNumber("the command");
      if (!cmd) return;
      entry.cmd = static_cast<WORD>(*cmd);
      ParseAccelOptions(entry);
      table.entries.push_back(entry);
    }
  }

  void ParseAccelOptions(AccelEntry& entry) {
    while (true) {
      const Token& t = Peek();
      if (IsKeyword(t, "VIRTKEY")) {
        entry.flags |= FVIRTKEY;
      } else if (IsKeyword(t, "ASCII")) {
        entry.flags &= ~FVIRTKEY;
      } else if (IsKeyword(t, "SHIFT")) {
        entry.flags |= FSHIFT;
      } else if (IsKeyword(t, "CONTROL")) {
        entry.flags |= FCONTROL;
      } else if (IsKeyword(t, "ALT")) {
        entry.flags |= FALT;
      } else if (IsKeyword(t, "NOINVERT")) {
        entry.flags |= FNOINVERT;
      } else {
        return;
      }
      Next();
    }
  }

  bool ReadRect(int& x, int& y, int& cx, int& cy) {
    auto a = ExpectNumber("x");
    auto b = a ? ExpectNumber("y") : std::nullopt;
    auto c = b ? ExpectNumber("width") : std::nullopt;
    auto d = c ? ExpectNumber("height") : std::nullopt;
    if (!d) return false;
    x = static_cast<int>(*a);
    y = static_cast<int>(*b);
    cx = static_cast<int>(*c);
    cy = static_cast<int>(*d);
    return true;
  }

  void ParseDialog(ResourceSet& set) {
    DialogTemplate dlg;
    dlg.style = kDialogDefaultStyle;
    if (auto name = ExpectName()) dlg.name = *name;
    if (!Ok() || !ReadRect(dlg.x, dlg.y, dlg.cx, dlg.cy)) return;
    while (Ok()) {
      const Token& t = Next();
      if (IsKeyword(t, "END")) {
        set.dialogs.push_back(std::move(dlg));
        return;
      }
      if (IsKeyword(t, "STYLE")) {
        if (auto s = ParseStyle(0)) dlg.style = *s;
      } else if (IsKeyword(t, "EXSTYLE")) {
        if (auto s = ParseStyle(0)) dlg.exStyle = *s;
      } else if (IsKeyword(t, "CAPTION")) {
        if (auto text = ExpectText("the caption")) dlg.caption = std::move(*text);
      } else if (IsKeyword(t, "CLASS")) {
        if (auto text = ExpectText("the class name")) dlg.className = std::move(*text);
      } else if (IsKeyword(t, "FONT")) {
        auto points = ExpectNumber("the font size in points");
        auto face = points ? ExpectText("the face name") : std::nullopt;
        if (face) {
          dlg.fontPoints = static_cast<int>(*points);
          dlg.fontFace = std::move(*face);
        }
      } else if (IsKeyword(t, "CONTROL")) {
        ParseControl(dlg);
      } else {
        Fail(t,
             "expected STYLE, EXSTYLE, CAPTION, CLASS, FONT, CONTROL or END, got '" + t.text + "'");
      }
    }
  }

  void ParseControl(DialogTemplate& dlg) {
    DialogItemTemplate item;
    const Token& cls = Next();
    if (cls.kind != Token::Kind::Word && cls.kind != Token::Kind::String) {
      Fail(cls, "expected the control's class");
      return;
    }
    item.className = cls.text;
    auto id = ExpectNumber("the control's id");
    if (!id) return;
    item.id = static_cast<int>(*id);
    auto text = ExpectText("the control's text");
    if (!text) return;
    item.text = std::move(*text);
    if (!ReadRect(item.x, item.y, item.cx, item.cy)) return;
    item.style = kControlDefaultStyle;
    if (StartsStyle(Peek())) {
      auto style = ParseStyle(kControlDefaultStyle);
      if (!style) return;
      item.style = *style;
    }
    if (IsKeyword(Peek(), "EXSTYLE")) {
      Next();
      auto ex = ParseStyle(0);
      if (!ex) return;
      item.exStyle = *ex;
    }
    dlg.items.push_back(std::move(item));
  }

  void ParseImage(ResourceSet& set, ImageTemplate::Kind kind) {
    ImageTemplate image;
    image.kind = kind;
    if (auto name = ExpectName()) image.name = *name;
    struct PaletteEntry {
      char key;
      uint32_t color;
      bool transparent;
    };
    std::vector<PaletteEntry> palette;
    std::vector<std::pair<std::string, int>> rows;
    while (Ok()) {
      const Token& t = Next();
      if (IsKeyword(t, "END")) break;
      if (IsKeyword(t, "HOTSPOT")) {
        auto x = ExpectNumber("the hot spot's x");
        auto y = x ? ExpectNumber("the hot spot's y") : std::nullopt;
        if (y) image.hotspot = {static_cast<LONG>(*x), static_cast<LONG>(*y)};
      } else if (IsKeyword(t, "PALETTE")) {
        while (Ok() && Peek().kind == Token::Kind::String &&
               (Peek(1).kind == Token::Kind::Number || IsKeyword(Peek(1), "NONE"))) {
          const Token& key = Next();
          const Token& value = Next();
          if (key.text.size() != 1) {
            Fail(key, "a palette key is one character");
            break;
          }
          palette.push_back({key.text[0], static_cast<uint32_t>(value.value) & 0xFFFFFF,
                             value.kind != Token::Kind::Number});
        }
      } else if (t.kind == Token::Kind::String) {
        rows.emplace_back(t.text, t.line);
      } else {
        Fail(t, "expected PALETTE, HOTSPOT, a quoted row of pixels or END");
      }
    }
    if (!Ok()) return;
    if (rows.empty()) {
      Fail(Peek(), "an image needs at least one row of pixels");
      return;
    }
    image.width = static_cast<int>(rows[0].first.size());
    image.height = static_cast<int>(rows.size());
    for (const auto& [row, line] : rows) {
      if (static_cast<int>(row.size()) != image.width) {
        Token at;
        at.line = line;
        Fail(at, "every row of an image has the same width");
        return;
      }
      for (char c : row) {
        const PaletteEntry* entry = nullptr;
        for (const PaletteEntry& p : palette)
          if (p.key == c) entry = &p;
        if (!entry) {
          Token at;
          at.line = line;
          Fail(at, std::string("pixel '") + c + "' is not in the palette");
          return;
        }
        image.pixels.push_back(entry->transparent ? 0 : entry->color);
        image.transparent.push_back(entry->transparent);
      }
    }
    set.images.push_back(std::move(image));
  }

  std::vector<Token> m_tokens;
  size_t m_pos = 0;
  std::string_view m_origin;
  std::string m_error;
};

}  // namespace

ParseResult ParseResources(std::string_view utf8Text, std::string_view origin) {
  TokenizeResult tokens = Tokenize(utf8Text);
  if (!tokens.error.empty()) {
    ParseResult result;
    result.error =
        std::string(origin) + ":" + std::to_string(tokens.errorLine) + ": " + tokens.error;
    return result;
  }
  return Parser(std::move(tokens.tokens), origin).Run();
}

}  // namespace win::res
