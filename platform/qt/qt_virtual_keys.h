#pragma once
// Qt's key numbers turned into the program's virtual-key codes.

// The virtual key of a Qt key (Qt::Key), with keypad set for keys of the
// numeric keypad; 0 for a key without one (letters outside A to Z,
// shifted symbols).
int TevVirtualKeyFromQt(int qtKey, bool keypad);
