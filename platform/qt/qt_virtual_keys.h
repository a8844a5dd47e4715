#pragma once
// The program's virtual-key codes (the numbers of its key handling and of
// the accelerator tables in our resource scripts) and Qt's key numbers,
// both ways.
#include <QKeySequence>

#include "platform/resource_script.h"

// The virtual key of a Qt key (Qt::Key), with keypad set for keys of the
// numeric keypad; 0 for a key without one (letters outside A to Z,
// shifted symbols).
int TevVirtualKeyFromQt(int qtKey, bool keypad);

// Qt's key for a virtual-key code, keys of the numeric keypad with Qt's
// keypad modifier; 0 when there is none (such as the unnamed code 253).
int TevQtKeyOfVirtualKey(int virtualKey);

// The key of an accelerator with its modifiers; an empty sequence for a
// code that has no key on this desktop.
QKeySequence TevQtKeyOfAccelerator(const TevAccelerator& accelerator);
