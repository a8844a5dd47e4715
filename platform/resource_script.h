#pragma once
// The program's resources: string table, menus, accelerators, toolbars,
// dialog templates and the files of bitmaps, icons and cursors, read from
// resource scripts written in the classic resource-script form (UTF-8).
// Plain C++, so the model and its tests can look texts up without Qt.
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
  std::vector<TevMenuItem> items;   // a popup's own items
};

struct TevMenu {
  int id = 0;
  std::vector<TevMenuItem> items;
};

struct TevAccelerator {
  int key = 0;          // virtual-key code (VIRTKEY) or character code
  bool virtKey = false;
  bool shift = false;
  bool control = false;
  bool alt = false;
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
};

struct TevDialogControl {
  std::string kind;        // statement word: "LTEXT", "EDITTEXT", "CONTROL", ...
  std::string text;
  int id = 0;
  std::string className;   // window class: "Button", "Edit", "Static", "ComboBox", ...
  unsigned style = 0;      // full window style, defaults of the statement included
  unsigned exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

struct TevDialogTemplate {
  int id = 0;
  bool extended = false;   // DIALOGEX
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  unsigned style = 0;
  unsigned exStyle = 0;
  std::string caption;
  std::string fontName;
  int fontSize = 0;
  std::vector<TevDialogControl> controls;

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
