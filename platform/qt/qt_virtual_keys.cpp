#include "platform/qt/qt_virtual_keys.h"

namespace {

struct KeyPair {
  int virtualKey;
  int qtKey;
};

constexpr int kKeypad = static_cast<int>(Qt::KeypadModifier);
constexpr int kShift = static_cast<int>(Qt::ShiftModifier);
constexpr int kControl = static_cast<int>(Qt::ControlModifier);
constexpr int kAlt = static_cast<int>(Qt::AltModifier);

constexpr KeyPair kKeys[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},      {0x0C, Qt::Key_Clear},
    {0x0D, Qt::Key_Return},    {0x13, Qt::Key_Pause},    {0x14, Qt::Key_CapsLock},
    {0x1B, Qt::Key_Escape},    {0x20, Qt::Key_Space},    {0x21, Qt::Key_PageUp},
    {0x22, Qt::Key_PageDown},  {0x23, Qt::Key_End},      {0x24, Qt::Key_Home},
    {0x25, Qt::Key_Left},      {0x26, Qt::Key_Up},       {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},      {0x2C, Qt::Key_Print},    {0x2D, Qt::Key_Insert},
    {0x2E, Qt::Key_Delete},    {0x2F, Qt::Key_Help},
    {0x6A, kKeypad | Qt::Key_Asterisk}, {0x6B, kKeypad | Qt::Key_Plus},
    {0x6C, kKeypad | Qt::Key_Comma},    {0x6D, kKeypad | Qt::Key_Minus},
    {0x6E, kKeypad | Qt::Key_Period},   {0x6F, kKeypad | Qt::Key_Slash},
    {0x90, Qt::Key_NumLock},   {0x91, Qt::Key_ScrollLock},
    {0xBA, Qt::Key_Semicolon}, {0xBB, Qt::Key_Equal},    {0xBC, Qt::Key_Comma},
    {0xBD, Qt::Key_Minus},     {0xBE, Qt::Key_Period},   {0xBF, Qt::Key_Slash},
    {0xC0, Qt::Key_QuoteLeft}, {0xDB, Qt::Key_BracketLeft}, {0xDC, Qt::Key_Backslash},
    {0xDD, Qt::Key_BracketRight}, {0xDE, Qt::Key_Apostrophe},
};

}  // namespace

int TevQtKeyOfVirtualKey(int virtualKey) {
  if (virtualKey >= '0' && virtualKey <= '9') return Qt::Key_0 + (virtualKey - '0');
  if (virtualKey >= 'A' && virtualKey <= 'Z') return Qt::Key_A + (virtualKey - 'A');
  if (virtualKey >= 0x60 && virtualKey <= 0x69) return kKeypad | (Qt::Key_0 + (virtualKey - 0x60));
  if (virtualKey >= 0x70 && virtualKey <= 0x87) return Qt::Key_F1 + (virtualKey - 0x70);
  for (const KeyPair& pair : kKeys)
    if (pair.virtualKey == virtualKey) return pair.qtKey;
  return 0;
}

QKeySequence TevQtKeyOfAccelerator(const TevAccelerator& accelerator) {
  int key = 0;
  if (accelerator.virtKey) {
    key = TevQtKeyOfVirtualKey(accelerator.key);
  } else if (accelerator.key >= 1 && accelerator.key <= 26) {
    key = kControl | (Qt::Key_A + accelerator.key - 1);  // "^C"
  } else if (accelerator.key >= 'A' && accelerator.key <= 'Z') {
    key = kShift | accelerator.key;  // an upper-case character is typed with Shift
  } else if (accelerator.key >= 'a' && accelerator.key <= 'z') {
    key = Qt::Key_A + (accelerator.key - 'a');
  } else if (accelerator.key > ' ' && accelerator.key < 0x7F) {
    key = accelerator.key;  // Qt's keys of printable ASCII are the characters
  }
  if (!key) return QKeySequence();
  if (accelerator.shift) key |= kShift;
  if (accelerator.control) key |= kControl;
  if (accelerator.alt) key |= kAlt;
  return QKeySequence(key);
}
