/*
 * Translates key codes between Qt and Windows virtual keys, and turns accelerators into Qt key
 * sequences. Letters, digits and function keys are worked out by arithmetic, the rest by searching
 * two tables shared by both directions, the keypad's before the general one. A code without a
 * counterpart gives 0, which ends as an empty sequence for an accelerator.
 */
#include "platform/qt/qt_virtual_keys.h"

#include <Qt>

namespace {

constexpr int kVkNumpad0 = 0x60;
constexpr int kVkF1 = 0x70;
constexpr int kKeypadModifier = static_cast<int>(Qt::KeypadModifier);
constexpr int kShift = static_cast<int>(Qt::ShiftModifier);
constexpr int kControl = static_cast<int>(Qt::ControlModifier);
constexpr int kAlt = static_cast<int>(Qt::AltModifier);

struct KeyPair {
  int qt;
  int vk;
};

// Order matters where two Qt keys share a code, because the way back takes the first: 0x09 gives
// Key_Tab, not Key_Backtab, and 0x0D gives Key_Return.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},       {Qt::Key_Backtab, 0x09},
    {Qt::Key_Clear, 0x0C},     {Qt::Key_Return, 0x0D},    {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11},   {Qt::Key_Alt, 0x12},
    {Qt::Key_AltGr, 0x12},     {Qt::Key_Pause, 0x13},     {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},      {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},      {Qt::Key_Select, 0x29},    {Qt::Key_Printer, 0x2A},
    {Qt::Key_Execute, 0x2B},   {Qt::Key_Print, 0x2C},     {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},    {Qt::Key_Help, 0x2F},      {Qt::Key_Meta, 0x5B},
    {Qt::Key_Menu, 0x5D},      {Qt::Key_NumLock, 0x90},   {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Equal, 0xBB},     {Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, 0xBD},     {Qt::Key_Period, 0xBE},    {Qt::Key_Slash, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
};

// Keys whose code differs on the keypad: minus is 0x6D here but 0xBD in the general table. Period
// and comma share 0x6E, which goes back to period.
constexpr KeyPair kKeypad[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Comma, 0x6E}, {Qt::Key_Slash, 0x6F},
};

}  // namespace

int TevVirtualKeyFromQt(int qtKey, bool keypad) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // 'A' to 'Z'
  // The digit 5 gives 0x65 from the keypad and 0x35 from the main keys.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return keypad ? kVkNumpad0 + (qtKey - Qt::Key_0) : qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kVkF1 + (qtKey - Qt::Key_F1);
  if (keypad)
    for (const KeyPair& pair : kKeypad)
      if (pair.qt == qtKey) return pair.vk;
  // Keypad keys without an entry of their own end up here too, such as Enter with 0x0D.
  for (const KeyPair& pair : kKeys)
    if (pair.qt == qtKey) return pair.vk;
  return 0;
}

int TevQtKeyOfVirtualKey(int virtualKey) {
  if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
    return virtualKey;  // Qt's keys of digits and letters are their characters
  // The result carries the keypad modifier, so it is a key combination and not a bare Qt key: 0x65
  // gives keypad 5.
  if (virtualKey >= kVkNumpad0 && virtualKey <= kVkNumpad0 + 9)
    return kKeypadModifier | (Qt::Key_0 + (virtualKey - kVkNumpad0));
  if (virtualKey >= kVkF1 && virtualKey < kVkF1 + 24) return Qt::Key_F1 + (virtualKey - kVkF1);
  // The first key of the tables that gives the code is its own key.
  for (const KeyPair& pair : kKeypad)
    if (pair.vk == virtualKey) return kKeypadModifier | pair.qt;
  for (const KeyPair& pair : kKeys)
    if (pair.vk == virtualKey) return pair.qt;
  return 0;
}

QKeySequence TevQtKeyOfAccelerator(const TevAccelerator& accelerator) {
  int key = 0;
  if (accelerator.virtKey) {
    key = TevQtKeyOfVirtualKey(accelerator.key);
  } else if (accelerator.key >= 1 && accelerator.key <= 26) {
    // Control characters count from 1, so 3 gives Key_A + 2, which is Ctrl+C.
    key = kControl | (Qt::Key_A + accelerator.key - 1);  // "^C"
  } else if (accelerator.key >= 'A' && accelerator.key <= 'Z') {
    key = kShift | accelerator.key;  // an upper-case character is typed with Shift
  } else if (accelerator.key >= 'a' && accelerator.key <= 'z') {
    // Qt has one code per letter, the upper-case one, so 'c' becomes Key_C without Shift.
    key = Qt::Key_A + (accelerator.key - 'a');
  } else if (accelerator.key > ' ' && accelerator.key < 0x7F) {
    key = accelerator.key;  // Qt's keys of printable ASCII are the characters
  }
  // Tested before the modifiers are added, or an unknown key would yield a sequence of modifiers
  // alone.
  if (!key) return QKeySequence();
  // The flags are joined by OR, so a Shift or Ctrl already implied by the character is not changed
  // by setting it again.
  if (accelerator.shift) key |= kShift;
  if (accelerator.control) key |= kControl;
  if (accelerator.alt) key |= kAlt;
  return QKeySequence(key);
}
