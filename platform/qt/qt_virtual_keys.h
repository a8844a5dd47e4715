#pragma once
// The keys of the accelerator tables, written as Windows virtual-key codes
// in our resource scripts, as Qt key sequences.
#include <QKeySequence>

#include "platform/resource_script.h"

// The key and its modifiers; an empty sequence for a code that has no key
// on this desktop (such as the unnamed code 253).
QKeySequence TevQtKeyOfAccelerator(const TevAccelerator& accelerator);

// Qt's key for a virtual-key code, keypad keys with the keypad modifier;
// 0 when there is none.
int TevQtKeyOfVirtualKey(int virtualKey);
