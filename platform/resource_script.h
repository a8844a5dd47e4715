#pragma once
// The program's resources: string table, menus, accelerators, toolbars,
// dialog templates and the files of bitmaps, icons and cursors, read from
// resource scripts written in the classic resource-script form (UTF-8).
// Plain C++, so the model and its tests can look texts up without Qt.
//
// What a script may hold (keywords upper case, BEGIN/END or { }):
//   #define NAME expr           a symbol for later numbers; a second #define of
//                               a name (built-in names too) must give the same
//                               value
//   #include ..., #pragma ...   ignored (scripts name no headers of their own)
//   #if 0 ... #endif            skipped like a comment, nested #if lines
//                               counted; every other #if, #ifdef, #else, #elif
//                               is refused with an error
//   LANGUAGE a, b               ignored, at top level and inside resources
//   STRINGTABLE, id MENU, id ACCELERATORS, id DIALOG, id DIALOGEX,
//   id TOOLBAR, id BITMAP "file", id ICON "file", id CURSOR "file"
// Load options after the type word (DISCARDABLE, MOVEABLE, PURE, LOADONCALL,
// PRELOAD, FIXED, IMPURE) are skipped. Resource numbers are numbers or
// defined names, never string names. Popups and parentheses nest at most 64
// deep, so a damaged script cannot exhaust the stack.
//
// Numbers: decimal (leading zeros too: "010" is ten), 0x hex, 0o octal, an
// optional L suffix; expressions of numbers and names with | + - & ~ ( ).
// Built-in names: WS_*, WS_EX_*, DS_*, ES_*, BS_*, SS_*, CBS_*, LBS_*, SBS_*,
// VK_*, IDOK..IDHELP, IDC_STATIC (-1), TRUE and FALSE.
// Style expressions join terms with | or + (both act as OR, so a bit the
// defaults already hold is not counted twice); "NOT name" clears those bits
// from what is gathered so far, the statement's defaults included.
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct TevMenuItem {
  std::string text;                 // "&Dosya", tab and accelerator text kept
  int command = 0;                  // 0 for popups and separators
  bool separator = false;
  bool popup = false;
  bool grayed = false;
  bool checked = false;
  bool inactive = false;
  bool help = false;                // HELP: right-aligned in a menu bar
  bool menuBarBreak = false;        // MENUBARBREAK: new column with a rule
  bool menuBreak = false;           // MENUBREAK: new column (or bar line)
  std::vector<TevMenuItem> items;   // a popup's own items
};

struct TevMenu {
  int id = 0;
  std::vector<TevMenuItem> items;
};

// One accelerator. With virtKey the key is a virtual-key code (the VK_*
// numbers, "A".."Z" and "0".."9" as their upper-case character); without it
// (ASCII) the key is a character code, "^C" giving the control character 3,
// and shift/control are never set (a script asking for them is refused).
struct TevAccelerator {
  int key = 0;          // virtual-key code (VIRTKEY) or character code
  bool virtKey = false;
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool noInvert = false;  // NOINVERT: the menu bar is not flashed
  int command = 0;
};

struct TevAcceleratorTable {
  int id = 0;
  std::vector<TevAccelerator> entries;
};

struct TevToolbarResource {
  int id = 0;
  int buttonWidth = 0;
  int buttonHeight = 0;
  std::vector<int> buttons;  // command numbers in order, 0 for a separator
                             // (BUTTON 0 is refused, so 0 is always one)
};

// A control of a dialog template. The kind of button or static is in the
// low bits of style (BS_*/SS_* type), whatever statement word made it: a
// CONTROL "x", 5, "Button", BS_AUTOCHECKBOX, ... is as much a check box as
// AUTOCHECKBOX "x", 5, ...
struct TevDialogControl {
  std::string kind;        // statement word: "LTEXT", "EDITTEXT", "CONTROL", ...
  std::string text;        // ICON: the icon's resource number as text
  int id = 0;              // -1 (IDC_STATIC) for controls nobody addresses
  std::string className;   // window class: "Button", "Edit", "Static", "ComboBox",
                           // "ListBox", "ScrollBar" (spelt so whatever the script's
                           // case), or the script's own class such as "BorBtn"
  unsigned style = 0;      // full window style, defaults of the statement included
  unsigned exStyle = 0;
  int helpId = 0;          // DIALOGEX only
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

// A dialog template. Without STYLE the style is WS_POPUP | WS_BORDER |
// WS_SYSMENU; STYLE replaces that. CAPTION adds WS_CAPTION and FONT adds
// DS_SETFONT, wherever they stand among the optional statements.
struct TevDialogTemplate {
  int id = 0;
  bool extended = false;   // DIALOGEX
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  int helpId = 0;          // DIALOGEX only
  unsigned style = 0;
  unsigned exStyle = 0;
  std::string caption;
  std::string fontName;    // empty without FONT
  int fontSize = 0;        // points
  int fontWeight = 0;      // DIALOGEX only; 0 = normal
  bool fontItalic = false; // DIALOGEX only
  int fontCharset = 1;     // DIALOGEX only; 1 = the default character set
  int menu = 0;            // MENU: the menu resource number, 0 for none
  std::string className;   // CLASS: a private window class, empty for none
  std::vector<TevDialogControl> controls;  // in tab order

  const TevDialogControl* FindControl(int controlId) const;
};

// A file resource: BITMAP, ICON or CURSOR with the file it names.
struct TevFileResource {
  int id = 0;
  std::string type;        // "BITMAP", "ICON", "CURSOR"
  std::string file;
};

class TevResources {
 public:
  // Adds the resources of one script. On a syntax error returns false with
  // "name:line: what" in error; what was read before the error is kept out
  // (a script is taken whole or not at all). A number defined twice within
  // one kind is an error too, so that every lookup has one answer.
  bool AddScript(std::string_view text, const std::string& name, std::string* error);
  // As AddScript without the copy to fall back on: what a failed script
  // read before its error stays in. For a set built from scratch and thrown
  // away whole on a failure, where a copy per script would make loading
  // many scripts quadratic.
  bool AppendScript(std::string_view text, const std::string& name, std::string* error);

  // The string-table entry, or null when there is none.
  const std::string* FindString(int id) const;
  // The entry, or an empty text when there is none.
  std::string String(int id) const;

  const TevMenu* FindMenu(int id) const;
  const TevAcceleratorTable* FindAccelerators(int id) const;
  const TevToolbarResource* FindToolbar(int id) const;
  const TevDialogTemplate* FindDialog(int id) const;
  const TevFileResource* FindFile(const std::string& type, int id) const;

  // Symbols of #define lines seen so far, and the built-in style names.
  bool LookupSymbol(const std::string& name, long long* value) const;

  const std::map<int, std::string>& Strings() const { return strings_; }

 private:
  friend class TevResourceParser;
  std::map<int, std::string> strings_;
  std::map<int, TevMenu> menus_;
  std::map<int, TevAcceleratorTable> accelerators_;
  std::map<int, TevToolbarResource> toolbars_;
  std::map<int, TevDialogTemplate> dialogs_;
  std::map<std::pair<std::string, int>, TevFileResource> files_;
  std::map<std::string, long long> symbols_;
};

// The resources the program runs with. Empty until the start-up (or a test)
// installs some.
const TevResources& TevRes();
void TevSetResources(TevResources resources);
