/*
 * Checks TevQtKeyOfAccelerator against one table: Key builds each accelerator, the loop converts
 * it to a QKeySequence, and the result is compared as a single int of modifiers and key. A row
 * expecting 0 must give an empty sequence instead.
 */
#include "platform/qt/qt_virtual_keys.h"

#include <gtest/gtest.h>

namespace {

// With virtKey true the key is a virtual-key code; with false it is a character, so 3 has to come
// out as Ctrl+C although control is false.
TevAccelerator Key(int key, bool control = false, bool alt = false, bool shift = false,
                   bool virtKey = true) {
  TevAccelerator a;
  a.key = key;
  a.virtKey = virtKey;
  a.control = control;
  a.alt = alt;
  a.shift = shift;
  return a;
}

TEST(QtVirtualKeys, AcceleratorKeysBecomeQtSequences) {
  // Held as ints so that joining them with a Qt::Key gives a plain int to compare with
  // toCombined().
  const int ctrl = Qt::ControlModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier,
            pad = Qt::KeypadModifier;
  struct Case {
    TevAccelerator key;
    int expected;  // 0: no key
  } cases[] = {
      {Key(0x71), Qt::Key_F2},
      {Key(0x7B), Qt::Key_F12},
      {Key('Z', true), ctrl | Qt::Key_Z},
      {Key('I', true, true), ctrl | alt | Qt::Key_I},
      {Key('7', true), ctrl | Qt::Key_7},
      {Key(0x67, true), ctrl | pad | Qt::Key_7},          // keypad 7
      {Key(0x65, true), ctrl | pad | Qt::Key_5},          // keypad 5
      {Key(0x6F, true), ctrl | pad | Qt::Key_Slash},      // keypad /
      {Key(0x6B, true), ctrl | pad | Qt::Key_Plus},       // keypad +
      {Key(0x6D, true), ctrl | pad | Qt::Key_Minus},      // keypad -
      {Key(0x2D, false, false, true), shift | Qt::Key_Insert},
      {Key(0x2E), Qt::Key_Delete},
      {Key(0x08, false, true), alt | Qt::Key_Backspace},
      {Key(0x08, false, true, true), alt | shift | Qt::Key_Backspace},
      {Key(253, true), 0},                                // no key has this code
      {Key(3, false, false, false, false), ctrl | Qt::Key_C},  // "^C"
      {Key('q', false, false, false, false), Qt::Key_Q},
  };
  for (const Case& c : cases) {
    QKeySequence sequence = TevQtKeyOfAccelerator(c.key);
    if (!c.expected) {
      EXPECT_TRUE(sequence.isEmpty()) << c.key.key;
      continue;
    }
    // Stops the test here, as sequence[0] below needs an element.
    ASSERT_EQ(sequence.count(), 1) << c.key.key;
    EXPECT_EQ(sequence[0].toCombined(), c.expected)
        << c.key.key << " " << sequence.toString().toStdString();
  }
}

}  // namespace
