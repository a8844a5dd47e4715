#pragma once
// Built-in names of the resource-script language: the numeric values of the
// window, dialog and control style names, virtual keys and dialog button
// numbers, and the control statements of dialog templates with their window
// class and default style.
#include <string_view>

// The value of a built-in name; false when the name is not one.
bool TevBuiltinResourceSymbol(std::string_view name, long long* value);

// How a control statement of a dialog template is written.
enum class TevControlForm {
  Text,     // KIND "text", id, x, y, cx, cy [, style [, exstyle]]
  NoText,   // KIND id, x, y, cx, cy [, style [, exstyle]]
  Icon,     // ICON icon, id, x, y [, cx, cy [, style [, exstyle]]]
  Generic,  // CONTROL "text", id, class, style, x, y, cx, cy [, exstyle]
};

struct TevControlStatement {
  const char* word;  // "LTEXT", ...
  TevControlForm form;
  const char* className;  // empty for CONTROL, which names its class
  unsigned style;         // default style, WS_CHILD | WS_VISIBLE included
};

// The control statement of that word, or null.
const TevControlStatement* TevFindControlStatement(std::string_view word);

// The spelling of a predefined window class ("button" -> "Button"), or empty
// when the name is not one of them.
std::string_view TevPredefinedWindowClass(std::string_view name);
