/*
 * Checks how the program asks for keys, held now or pressed since the last query, and what it
 * hears with no keyboard. A scripted state answers for TevKeys() from its construction until its
 * scope ends, when the one before it takes over again.
 */
#include "platform/key_state.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_key_state.h"

namespace {

TEST(KeyState, NothingIsPressedWithoutAKeyboard) {
  EXPECT_FALSE(TevKeyDown(TEV_VK_ESCAPE));
  EXPECT_FALSE(TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE));
}

TEST(KeyState, HeldKeysAndPressesSinceTheLastQuery) {
  TevScriptedKeyState keys;
  EXPECT_EQ(&TevKeys(), &keys);

  keys.Press(TEV_VK_SHIFT);
  EXPECT_TRUE(TevKeyDown(TEV_VK_SHIFT));
  EXPECT_FALSE(TevKeyDown(TEV_VK_CONTROL));
  keys.Release(TEV_VK_SHIFT);
  EXPECT_FALSE(TevKeyDown(TEV_VK_SHIFT));

  // A tap between two polls is seen once, though the key is up again.
  keys.Tap(TEV_VK_ESCAPE);
  EXPECT_FALSE(TevKeyDown(TEV_VK_ESCAPE));
  EXPECT_TRUE(TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE));
  EXPECT_FALSE(TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE));
  // Both calls of PressedSinceLastQuery count, the one that found nothing too; the TevKeyDown
  // before them does not.
  EXPECT_EQ(keys.Queries(TEV_VK_ESCAPE), 2);

  // Each key keeps its own mark.
  keys.Press('A');
  keys.Press(TEV_VK_RETURN);
  EXPECT_TRUE(TevKeys().PressedSinceLastQuery('A'));
  EXPECT_TRUE(TevKeyDown('A')) << "asking does not release";
  EXPECT_TRUE(TevKeys().PressedSinceLastQuery(TEV_VK_RETURN));
}

TEST(KeyState, DoubleRestoresThePreviousState) {
  {
    TevScriptedKeyState outer;
    {
      TevScriptedKeyState inner;
      inner.Press(TEV_VK_ESCAPE);
      EXPECT_TRUE(TevKeyDown(TEV_VK_ESCAPE));
    }
    EXPECT_EQ(&TevKeys(), &outer);
    // The press belonged to the inner state and went with it.
    EXPECT_FALSE(TevKeyDown(TEV_VK_ESCAPE));
  }
  EXPECT_FALSE(TevKeyDown(TEV_VK_ESCAPE));
}

}  // namespace
