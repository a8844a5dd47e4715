// Reader of the resource scripts: a recursive-descent parser of the
// statements the program uses, on the tokens of TevResourceTokenizer.
#include <cctype>
#include <climits>
#include <utility>

#include "platform/resource_names.h"
#include "platform/resource_script.h"
#include "platform/resource_tokenizer.h"

namespace {

// Nesting of popups and of parentheses; deeper scripts are refused rather
// than risking the stack.
constexpr int kMaxDepth = 64;
// Values of expressions stay within this, far from overflow.
constexpr long long kMaxValue = 1LL << 40;

const char* const kLoadOptions[] = {"DISCARDABLE", "MOVEABLE", "PURE",  "LOADONCALL",
                                    "PRELOAD",     "FIXED",    "IMPURE"};

const char* const kResourceTypes[] = {"MENU",    "ACCELERATORS", "DIALOG",     "DIALOGEX",
                                      "TOOLBAR", "BITMAP",       "ICON",       "CURSOR",
                                      "MENUEX",  "RCDATA",       "VERSIONINFO"};

struct MenuOption {
  const char* word;
  bool TevMenuItem::*flag;
};

const MenuOption kMenuOptions[] = {
    {"GRAYED", &TevMenuItem::grayed},
    {"INACTIVE", &TevMenuItem::inactive},
    {"CHECKED", &TevMenuItem::checked},
    {"HELP", &TevMenuItem::help},
    {"MENUBARBREAK", &TevMenuItem::menuBarBreak},
    {"MENUBREAK", &TevMenuItem::menuBreak},
};

unsigned BuiltinStyle(const char* name) {
  long long value = 0;
  TevBuiltinResourceSymbol(name, &value);
  return static_cast<unsigned>(value);
}

// The one code point of a UTF-8 text, or -1 when it holds none or more.
long DecodeOneCharacter(const std::string& text) {
  if (text.empty()) return -1;
  unsigned char first = static_cast<unsigned char>(text[0]);
  size_t length = first < 0x80           ? 1
                  : (first >> 5) == 0x6  ? 2
                  : (first >> 4) == 0xE  ? 3
                  : (first >> 3) == 0x1E ? 4
                                         : 0;
  if (length == 0 || text.size() != length) return -1;
  long code = length == 1 ? first : first & (0x3F >> (length - 1));
  for (size_t i = 1; i < length; ++i) {
    unsigned char next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return -1;
    code = (code << 6) | (next & 0x3F);
  }
  return code;
}

bool IsAsciiLetter(long c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

class TevResourceParser {
 public:
  TevResourceParser(std::string_view text, TevResources* out, int firstLine = 1)
      : tokens_(text, firstLine), out_(out) {}

  bool Parse(std::string* error) {
    if (!Advance()) return Fail(error);
    while (token_.kind != TevTokenKind::End) {
      if (!Statement()) return Fail(error);
    }
    return true;
  }

 private:
  // ---- Tokens and errors ----

  bool Fail(std::string* error) {
    *error = std::to_string(ErrorLine()) + ": " + error_;
    return false;
  }
  int ErrorLine() const { return errorLine_ ? errorLine_ : token_.line; }
  bool Error(const std::string& what) { return ErrorAt(token_.line, what); }
  bool ErrorAt(int line, const std::string& what) {
    errorLine_ = line;
    error_ = what;
    return false;
  }
  // Takes over the fault of a parser of one preprocessor line.
  bool ErrorFrom(const TevResourceParser& line) { return ErrorAt(line.ErrorLine(), line.error_); }

  bool Advance() { return tokens_.Next(&token_, &error_); }
  TevToken Peek() const {
    TevResourceTokenizer copy = tokens_;
    TevToken next;
    std::string ignored;
    copy.Next(&next, &ignored);
    return next;
  }
  bool IsWord(const char* word) const {
    return token_.kind == TevTokenKind::Word && token_.text == word;
  }
  bool IsPunct(char c) const { return token_.kind == TevTokenKind::Punct && token_.text[0] == c; }
  bool IsBegin() const { return IsWord("BEGIN") || IsPunct('{'); }
  bool IsEnd() const { return IsWord("END") || IsPunct('}'); }
  bool AtEnd() const { return token_.kind == TevTokenKind::End; }
  bool SkipComma() { return IsPunct(',') ? Advance() : true; }

  std::string Found() const {
    switch (token_.kind) {
      case TevTokenKind::End: return "the end of the script";
      case TevTokenKind::String: return "\"" + token_.text + "\"";
      default: return "'" + token_.text + "'";
    }
  }
  bool Expect(char c) {
    if (!IsPunct(c)) return Error(std::string("expected '") + c + "', found " + Found());
    return Advance();
  }
  bool Begin(const std::string& owner) {
    if (!IsBegin()) return Error(owner + " needs BEGIN, found " + Found());
    return Advance();
  }
  // A quoted text; an error naming what needs it otherwise.
  bool Text(std::string* text, const std::string& what) {
    if (token_.kind != TevTokenKind::String) return Error(what + ", found " + Found());
    *text = token_.text;
    return Advance();
  }

  // ---- Numbers and expressions ----

  bool Unary(long long* value, bool style, int depth) {
    if (depth > kMaxDepth) return Error("expression nested too deeply");
    if (IsPunct('-') || IsPunct('~')) {
      bool negate = IsPunct('-');
      if (!Advance() || !Unary(value, style, depth + 1)) return false;
      *value = negate ? -*value : ~*value;
      return true;
    }
    if (IsPunct('(')) {
      if (!Advance() || !Expression(value, style, depth + 1)) return false;
      return Expect(')');
    }
    if (token_.kind == TevTokenKind::Number) {
      *value = token_.number;
      return Advance();
    }
    if (token_.kind == TevTokenKind::Word && out_->LookupSymbol(token_.text, value))
      return Advance();
    if (style && token_.kind == TevTokenKind::Word)
      return Error("unknown style name '" + token_.text + "'");
    return Error("expected a number, found " + Found());
  }

  // Numbers and names joined by | + - &, left to right.
  bool Expression(long long* value, bool style = false, int depth = 0) {
    if (!Unary(value, style, depth)) return false;
    while (IsPunct('|') || IsPunct('+') || IsPunct('-') || IsPunct('&')) {
      char op = token_.text[0];
      long long right = 0;
      if (!Advance() || !Unary(&right, style, depth)) return false;
      switch (op) {
        case '|': *value |= right; break;
        case '+': *value += right; break;
        case '-': *value -= right; break;
        default: *value &= right; break;
      }
      if (*value > kMaxValue || *value < -kMaxValue) return Error("number out of range");
    }
    return true;
  }

  bool IntValue(int* value) {
    int line = token_.line;
    long long wide = 0;
    if (!Expression(&wide)) return false;
    if (wide < INT_MIN || wide > INT_MAX)
      return ErrorAt(line, "number " + std::to_string(wide) + " out of range");
    *value = static_cast<int>(wide);
    return true;
  }

  // Style terms joined by | or +, both as OR; NOT clears bits from what is
  // gathered so far, which starts as the statement's defaults.
  bool StyleExpression(unsigned defaults, unsigned* style) {
    unsigned bits = defaults;
    while (true) {
      int line = token_.line;
      bool clear = IsWord("NOT");
      if (clear && !Advance()) return false;
      long long term = 0;
      if (!Unary(&term, true, 0)) return false;
      if (term < INT_MIN || term > static_cast<long long>(UINT_MAX))
        return ErrorAt(line, "style out of range");
      unsigned termBits = static_cast<unsigned>(term);
      bits = clear ? bits & ~termBits : bits | termBits;
      if (!IsPunct('|') && !IsPunct('+')) break;
      if (!Advance()) return false;
    }
    *style = bits;
    return true;
  }

  // ---- Top level ----

  bool Statement() {
    if (IsWord("#define")) return Define();
    if (IsWord("#include") || IsWord("#pragma")) {
      tokens_.RestOfLine();
      return Advance();
    }
    if (IsWord("#if")) return DisabledBlock();
    if (IsWord("#endif")) return Error("#endif without #if");
    if (IsWord("#ifdef") || IsWord("#ifndef") || IsWord("#else") || IsWord("#elif"))
      return Error("'" + token_.text + "' is not supported; only '#if 0' blocks are");
    if (IsWord("LANGUAGE")) return Language();
    if (IsWord("STRINGTABLE")) return StringTable();
    long long ignored = 0;
    if (token_.kind == TevTokenKind::Word && !out_->LookupSymbol(token_.text, &ignored)) {
      TevToken next = Peek();
      if (next.kind == TevTokenKind::Word && IsResourceType(next.text))
        return Error("resource number '" + token_.text + "' is not defined");
      return Error("unknown statement '" + token_.text + "'");
    }
    return Resource();
  }

  static bool IsResourceType(const std::string& word) {
    for (const char* type : kResourceTypes)
      if (word == type) return true;
    return false;
  }

  bool Define() {
    int line = token_.line;
    std::string rest = tokens_.RestOfLine();  // outlives the parser that reads it
    TevResourceParser parser(rest, out_, line);
    std::string name;
    long long value = 0;
    if (!parser.DefineLine(&name, &value)) return ErrorFrom(parser);
    long long known = 0;
    if (out_->LookupSymbol(name, &known) && known != value)
      return ErrorAt(line, name + " defined again with another value (" + std::to_string(known) +
                               " before, " + std::to_string(value) + " now)");
    out_->symbols_[name] = value;
    return Advance();
  }

  bool DefineLine(std::string* name, long long* value) {
    if (!Advance()) return false;
    if (token_.kind != TevTokenKind::Word || token_.text[0] == '#')
      return Error("#define needs a name");
    *name = token_.text;
    if (!Advance()) return false;
    if (AtEnd()) return Error("#define " + *name + " needs a number");
    return LineValue(value);
  }

  // An expression filling the rest of a preprocessor line.
  bool LineValue(long long* value) {
    if (!Expression(value)) return false;
    if (!AtEnd()) return Error("unexpected " + Found() + " at the end of the line");
    return true;
  }

  bool DisabledBlock() {
    int line = token_.line;
    std::string rest = tokens_.RestOfLine();  // outlives the parser that reads it
    TevResourceParser parser(rest, out_, line);
    long long value = 1;
    if (!parser.Advance() || !parser.LineValue(&value) || value != 0)
      return ErrorAt(line, "only '#if 0' blocks are supported");
    int faultLine = line;
    if (!tokens_.SkipDisabledBlock(&error_, &faultLine)) return ErrorAt(faultLine, error_);
    return Advance();
  }

  bool Language() {
    if (!Advance()) return false;
    for (int part = 0; part < 2; ++part) {
      if (part == 1 && !Expect(',')) return false;
      if (token_.kind != TevTokenKind::Word && token_.kind != TevTokenKind::Number)
        return Error("LANGUAGE needs two values, found " + Found());
      if (!Advance()) return false;
    }
    return true;
  }

  bool SkipLoadOptions() {
    while (token_.kind == TevTokenKind::Word) {
      bool known = false;
      for (const char* option : kLoadOptions) known = known || token_.text == option;
      if (!known) return true;
      if (!Advance()) return false;
    }
    return true;
  }

  // LANGUAGE, CHARACTERISTICS and VERSION between a resource's head and BEGIN.
  bool SkipCommonOptions(bool* found) {
    *found = true;
    if (IsWord("LANGUAGE")) return Language();
    if (IsWord("CHARACTERISTICS") || IsWord("VERSION")) {
      int ignored = 0;
      return Advance() && IntValue(&ignored);
    }
    *found = false;
    return true;
  }
  bool SkipAllCommonOptions() {
    bool found = true;
    while (found)
      if (!SkipCommonOptions(&found)) return false;
    return true;
  }

  template <typename Map, typename Value>
  bool Store(Map* map, const typename Map::key_type& key, Value value, int line,
             const std::string& what) {
    if (!map->emplace(key, std::move(value)).second) return ErrorAt(line, what + " defined twice");
    return true;
  }

  bool Resource() {
    int line = token_.line;
    int id = 0;
    if (!IntValue(&id)) return false;
    std::string number = std::to_string(id);
    if (token_.kind != TevTokenKind::Word)
      return Error("expected a resource type after " + number + ", found " + Found());
    std::string type = token_.text;
    if (!Advance() || !SkipLoadOptions()) return false;
    if (type == "MENU") return Menu(id, line);
    if (type == "ACCELERATORS") return Accelerators(id, line);
    if (type == "DIALOG" || type == "DIALOGEX") return Dialog(id, line, type == "DIALOGEX");
    if (type == "TOOLBAR") return Toolbar(id, line);
    if (type == "BITMAP" || type == "ICON" || type == "CURSOR") return FileResource(type, id, line);
    return ErrorAt(line, "unsupported resource type '" + type + "'");
  }

  // ---- STRINGTABLE ----

  bool StringTable() {
    if (!Advance() || !SkipLoadOptions() || !SkipAllCommonOptions() || !Begin("STRINGTABLE"))
      return false;
    while (!IsEnd()) {
      if (AtEnd()) return Error("STRINGTABLE without END");
      int line = token_.line;
      int id = 0;
      if (!IntValue(&id) || !SkipComma()) return false;
      if (token_.kind != TevTokenKind::String)
        return Error("expected the text of string " + std::to_string(id));
      std::string text;
      while (token_.kind == TevTokenKind::String) {
        text += token_.text;
        if (!Advance()) return false;
      }
      if (!Store(&out_->strings_, id, std::move(text), line, "string " + std::to_string(id)))
        return false;
    }
    return Advance();
  }

  // ---- MENU ----

  bool Menu(int id, int line) {
    TevMenu menu;
    menu.id = id;
    std::string owner = "MENU " + std::to_string(id);
    if (!SkipAllCommonOptions() || !Begin(owner) || !MenuItems(&menu.items, owner, 0)) return false;
    return Store(&out_->menus_, id, std::move(menu), line, "menu " + std::to_string(id));
  }

  bool MenuItems(std::vector<TevMenuItem>* items, const std::string& owner, int depth) {
    while (!IsEnd()) {
      if (AtEnd()) return Error(owner + " without END");
      TevMenuItem item;
      if (IsWord("MENUITEM")) {
        if (!MenuItem(&item)) return false;
      } else if (IsWord("POPUP")) {
        if (!Popup(&item, depth)) return false;
      } else {
        return Error("expected MENUITEM, POPUP or END, found " + Found());
      }
      items->push_back(std::move(item));
    }
    return Advance();
  }

  bool MenuItem(TevMenuItem* item) {
    if (!Advance()) return false;
    if (IsWord("SEPARATOR")) {
      item->separator = true;
      return Advance();
    }
    if (!Text(&item->text, "MENUITEM needs a text or SEPARATOR")) return false;
    if (!IsPunct(',')) return Error("MENUITEM \"" + item->text + "\" needs a command number");
    return Advance() && IntValue(&item->command) && MenuOptions(item);
  }

  bool Popup(TevMenuItem* item, int depth) {
    if (depth >= kMaxDepth) return Error("menus nested too deeply");
    item->popup = true;
    if (!Advance() || !Text(&item->text, "POPUP needs a text") || !MenuOptions(item)) return false;
    std::string owner = "POPUP \"" + item->text + "\"";
    return Begin(owner) && MenuItems(&item->items, owner, depth + 1);
  }

  // Option words, each after a comma or a blank.
  bool MenuOptions(TevMenuItem* item) {
    while (true) {
      bool comma = IsPunct(',');
      if (comma && !Advance()) return false;
      const MenuOption* found = nullptr;
      for (const MenuOption& option : kMenuOptions)
        if (IsWord(option.word)) found = &option;
      if (!found) return comma ? Error("unknown menu option " + Found()) : true;
      item->*(found->flag) = true;
      if (!Advance()) return false;
    }
  }

  // ---- ACCELERATORS ----

  bool Accelerators(int id, int line) {
    TevAcceleratorTable table;
    table.id = id;
    std::string owner = "ACCELERATORS " + std::to_string(id);
    if (!SkipAllCommonOptions() || !Begin(owner)) return false;
    while (!IsEnd()) {
      if (AtEnd()) return Error(owner + " without END");
      TevAccelerator entry;
      if (!Accelerator(&entry)) return false;
      table.entries.push_back(entry);
    }
    if (!Advance()) return false;
    return Store(&out_->accelerators_, id, std::move(table), line,
                 "accelerators " + std::to_string(id));
  }

  bool Accelerator(TevAccelerator* entry) {
    int line = token_.line;
    std::string quoted;
    bool isQuoted = token_.kind == TevTokenKind::String;
    bool isKeyName = token_.kind == TevTokenKind::Word && token_.text.starts_with("VK_");
    std::string keyName = token_.text;
    if (isQuoted) {
      quoted = token_.text;
      if (!Advance()) return false;
    } else if (!IntValue(&entry->key)) {
      return false;
    }
    if (!IsPunct(',')) return Error("accelerator needs ',' and a command number, found " + Found());
    if (!Advance() || !IntValue(&entry->command)) return false;
    bool ascii = false;
    if (!AcceleratorOptions(entry, &ascii)) return false;
    if (ascii && entry->virtKey) return ErrorAt(line, "accelerator is both VIRTKEY and ASCII");
    if (!entry->virtKey && (entry->shift || entry->control))
      return ErrorAt(line, "SHIFT and CONTROL need VIRTKEY");
    if (isKeyName && !entry->virtKey) return ErrorAt(line, keyName + " needs VIRTKEY");
    if (isQuoted && !QuotedKey(quoted, entry, line)) return false;
    int limit = entry->virtKey ? 0xFF : 0xFFFF;
    if (entry->key < (entry->virtKey ? 1 : 0) || entry->key > limit)
      return ErrorAt(line, "accelerator key " + std::to_string(entry->key) + " out of range");
    return true;
  }

  bool AcceleratorOptions(TevAccelerator* entry, bool* ascii) {
    while (true) {
      bool comma = IsPunct(',');
      if (comma && !Advance()) return false;
      bool* flag = IsWord("VIRTKEY")    ? &entry->virtKey
                   : IsWord("ASCII")    ? ascii
                   : IsWord("NOINVERT") ? &entry->noInvert
                   : IsWord("SHIFT")    ? &entry->shift
                   : IsWord("CONTROL")  ? &entry->control
                   : IsWord("ALT")      ? &entry->alt
                                        : nullptr;
      if (!flag) return comma ? Error("unknown accelerator option " + Found()) : true;
      *flag = true;
      if (!Advance()) return false;
    }
  }

  // "a" is the character; "^C" the control character 3; with VIRTKEY a
  // letter or digit names its key (upper case, as virtual-key codes are).
  bool QuotedKey(const std::string& quoted, TevAccelerator* entry, int line) {
    if (quoted.size() == 2 && quoted[0] == '^') {
      if (!IsAsciiLetter(quoted[1])) return ErrorAt(line, "'^' must be followed by a letter");
      if (entry->virtKey)
        return ErrorAt(line, "a control character \"" + quoted + "\" cannot be VIRTKEY");
      entry->key = std::toupper(static_cast<unsigned char>(quoted[1])) - '@';
      return true;
    }
    long code = DecodeOneCharacter(quoted);
    if (code < 0) return ErrorAt(line, "accelerator key \"" + quoted + "\" must be one character");
    if (entry->virtKey) {
      if (!IsAsciiLetter(code) && !(code >= '0' && code <= '9'))
        return ErrorAt(line, "a quoted VIRTKEY key must be a letter or a digit");
      code = std::toupper(static_cast<int>(code));
    }
    if (code > 0xFFFF) return ErrorAt(line, "accelerator key \"" + quoted + "\" out of range");
    entry->key = static_cast<int>(code);
    return true;
  }

  // ---- TOOLBAR ----

  bool Toolbar(int id, int line) {
    TevToolbarResource bar;
    bar.id = id;
    std::string owner = "TOOLBAR " + std::to_string(id);
    if (!IntValue(&bar.buttonWidth) || !Expect(',') || !IntValue(&bar.buttonHeight)) return false;
    if (bar.buttonWidth <= 0 || bar.buttonHeight <= 0)
      return ErrorAt(line, owner + ": button size must be positive");
    if (!SkipAllCommonOptions() || !Begin(owner)) return false;
    while (!IsEnd()) {
      if (AtEnd()) return Error(owner + " without END");
      if (IsWord("SEPARATOR")) {
        bar.buttons.push_back(0);
        if (!Advance()) return false;
      } else if (IsWord("BUTTON")) {
        int command = 0;
        if (!Advance() || !IntValue(&command)) return false;
        if (command == 0)
          return Error("BUTTON needs a command number other than 0 (0 is a separator)");
        bar.buttons.push_back(command);
      } else {
        return Error("expected BUTTON, SEPARATOR or END, found " + Found());
      }
    }
    if (!Advance()) return false;
    return Store(&out_->toolbars_, id, std::move(bar), line, "toolbar " + std::to_string(id));
  }

  // ---- BITMAP, ICON, CURSOR ----

  bool FileResource(const std::string& type, int id, int line) {
    TevFileResource file{id, type, std::string()};
    std::string what = type + " " + std::to_string(id);
    if (token_.kind != TevTokenKind::String || token_.text.empty())
      return Error(what + " needs a quoted file name, found " + Found());
    file.file = token_.text;
    if (!Advance()) return false;
    return Store(&out_->files_, std::make_pair(type, id), std::move(file), line, what);
  }

  // ---- DIALOG, DIALOGEX ----

  bool Dialog(int id, int line, bool extended) {
    TevDialogTemplate dialog;
    dialog.id = id;
    dialog.extended = extended;
    std::string owner = (extended ? "DIALOGEX " : "DIALOG ") + std::to_string(id);
    if (!IntValue(&dialog.x) || !Expect(',') || !IntValue(&dialog.y) || !Expect(',') ||
        !IntValue(&dialog.cx) || !Expect(',') || !IntValue(&dialog.cy))
      return false;
    if (extended && IsPunct(',') && (!Advance() || !IntValue(&dialog.helpId))) return false;
    bool hasStyle = false;
    if (!DialogOptions(&dialog, &hasStyle)) return false;
    if (!hasStyle)
      dialog.style =
          BuiltinStyle("WS_POPUP") | BuiltinStyle("WS_BORDER") | BuiltinStyle("WS_SYSMENU");
    if (!dialog.caption.empty()) dialog.style |= BuiltinStyle("WS_CAPTION");
    if (!dialog.fontName.empty()) dialog.style |= BuiltinStyle("DS_SETFONT");
    if (!Begin(owner)) return false;
    while (!IsEnd()) {
      if (AtEnd()) return Error(owner + " without END");
      if (!Control(&dialog)) return false;
    }
    if (!Advance()) return false;
    return Store(&out_->dialogs_, id, std::move(dialog), line, "dialog " + std::to_string(id));
  }

  bool DialogOptions(TevDialogTemplate* dialog, bool* hasStyle) {
    while (true) {
      bool common = false;
      if (!SkipCommonOptions(&common)) return false;
      if (common) continue;
      bool ok = true;
      if (IsWord("STYLE")) {
        *hasStyle = true;
        ok = Advance() && StyleExpression(0, &dialog->style);
      } else if (IsWord("EXSTYLE")) {
        ok = Advance() && StyleExpression(0, &dialog->exStyle);
      } else if (IsWord("CAPTION")) {
        ok = Advance() && Text(&dialog->caption, "CAPTION needs a text");
      } else if (IsWord("FONT")) {
        ok = Font(dialog);
      } else if (IsWord("MENU")) {
        ok = Advance() && IntValue(&dialog->menu);
      } else if (IsWord("CLASS")) {
        ok = Advance() && Text(&dialog->className, "CLASS needs a quoted class name");
      } else {
        return true;
      }
      if (!ok) return false;
    }
  }

  bool Font(TevDialogTemplate* dialog) {
    int line = token_.line;
    if (!Advance() || !IntValue(&dialog->fontSize) || !Expect(',') ||
        !Text(&dialog->fontName, "FONT needs a quoted font name"))
      return false;
    if (dialog->fontName.empty()) return ErrorAt(line, "FONT needs a font name");
    if (!IsPunct(',')) return true;
    if (!dialog->extended) return Error("FONT weight, italic and character set need DIALOGEX");
    int italic = 0;
    if (!Advance() || !IntValue(&dialog->fontWeight)) return false;
    if (IsPunct(',') && (!Advance() || !IntValue(&italic))) return false;
    if (IsPunct(',') && (!Advance() || !IntValue(&dialog->fontCharset))) return false;
    dialog->fontItalic = italic != 0;
    return true;
  }

  bool Control(TevDialogTemplate* dialog) {
    const TevControlStatement* statement =
        token_.kind == TevTokenKind::Word ? TevFindControlStatement(token_.text) : nullptr;
    if (!statement) {
      if (token_.kind == TevTokenKind::Word) return Error("unknown control '" + token_.text + "'");
      return Error("expected a control or END, found " + Found());
    }
    TevDialogControl control;
    control.kind = statement->word;
    control.className = statement->className;
    control.style = statement->style;
    TevControlForm form = statement->form;
    if (!Advance()) return false;
    if (form == TevControlForm::Icon && token_.kind != TevTokenKind::String) {
      int icon = 0;
      if (!IntValue(&icon)) return false;
      control.text = std::to_string(icon);
      if (!Expect(',')) return false;
    } else if (form != TevControlForm::NoText) {
      if (!Text(&control.text, control.kind + " needs a quoted text") || !Expect(',')) return false;
    }
    if (!IntValue(&control.id) || !Expect(',')) return false;
    if (form == TevControlForm::Generic) {
      if (!ControlClass(&control.className) || !Expect(',') ||
          !StyleExpression(statement->style, &control.style) || !Expect(','))
        return false;
    }
    if (!IntValue(&control.x) || !Expect(',') || !IntValue(&control.y)) return false;
    bool sizeGiven = form != TevControlForm::Icon || IsPunct(',');
    if (sizeGiven &&
        (!Expect(',') || !IntValue(&control.cx) || !Expect(',') || !IntValue(&control.cy)))
      return false;
    if (form != TevControlForm::Generic && IsPunct(',') &&
        (!Advance() || !StyleExpression(statement->style, &control.style)))
      return false;
    if (IsPunct(',') && (!Advance() || !StyleExpression(0, &control.exStyle))) return false;
    if (IsPunct(',')) {
      if (!dialog->extended) return Error("a control's help number needs DIALOGEX");
      if (!Advance() || !IntValue(&control.helpId)) return false;
    }
    dialog->controls.push_back(std::move(control));
    return true;
  }

  // "class" or one of the predefined class words (BUTTON, EDIT, ...).
  bool ControlClass(std::string* name) {
    bool quoted = token_.kind == TevTokenKind::String;
    if (!quoted && token_.kind != TevTokenKind::Word)
      return Error("expected a window class, found " + Found());
    if (token_.text.empty()) return Error("empty window class");
    std::string_view known = TevPredefinedWindowClass(token_.text);
    if (!quoted && known.empty()) return Error("unknown window class '" + token_.text + "'");
    *name = known.empty() ? token_.text : std::string(known);
    return Advance();
  }

  TevResourceTokenizer tokens_;
  TevResources* out_;
  TevToken token_;
  std::string error_;
  int errorLine_ = 0;
};

bool TevResources::AddScript(std::string_view text, const std::string& name, std::string* error) {
  TevResources merged = *this;
  if (!merged.AppendScript(text, name, error)) return false;
  *this = std::move(merged);
  return true;
}

bool TevResources::AppendScript(std::string_view text, const std::string& name, std::string* error) {
  TevResourceParser parser(text, this);
  std::string where;
  if (parser.Parse(&where)) return true;
  if (error) *error = name + ":" + where;
  return false;
}

bool TevResources::LookupSymbol(const std::string& name, long long* value) const {
  auto it = symbols_.find(name);
  if (it == symbols_.end()) return TevBuiltinResourceSymbol(name, value);
  *value = it->second;
  return true;
}
