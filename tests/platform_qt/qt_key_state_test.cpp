// The desktop key state, fed with key events as the application dispatches
// them.
#include "platform/qt/qt_key_state.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QObject>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_virtual_keys.h"

namespace {

class QtKeyStateTest : public ::testing::Test {
 protected:
  void SetUp() override { TevEnsureQtApplication(); }

  // Sends a key event through the application, as a widget would get it.
  void Send(QEvent::Type type, int key, quint32 scanCode = 0, bool autoRepeat = false,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0, QString(), autoRepeat, 1, &keyboard_);
    QCoreApplication::sendEvent(&target_, &event);
  }

  QObject target_;
  // The test's own keyboard: the toolkit's default one would outlive the
  // application object of the tests and fail at exit.
  QInputDevice keyboard_{"test keyboard", 1, QInputDevice::DeviceType::Keyboard};
};

TEST_F(QtKeyStateTest, PressAndReleaseOfEscape) {
  TevQtKeyState keys;
  EXPECT_EQ(&TevKeys(), &keys);
  Send(QEvent::KeyPress, Qt::Key_Escape);
  EXPECT_TRUE(TevKeyDown(TEV_VK_ESCAPE));
  Send(QEvent::KeyPress, Qt::Key_Escape, 0, true);  // held: repeats are no new press
  EXPECT_TRUE(TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE));
  EXPECT_FALSE(TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE));
  Send(QEvent::KeyRelease, Qt::Key_Escape);
  EXPECT_FALSE(TevKeyDown(TEV_VK_ESCAPE));

  // A tap between two polls still counts once.
  Send(QEvent::KeyPress, Qt::Key_Escape);
  Send(QEvent::KeyRelease, Qt::Key_Escape);
  EXPECT_TRUE(TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE));
}

TEST_F(QtKeyStateTest, ReleaseFollowsTheScanCodeOfThePress) {
  TevQtKeyState keys;
  Send(QEvent::KeyPress, Qt::Key_A, 38);
  EXPECT_TRUE(TevKeyDown('A'));
  // The same physical key comes back as another Qt key (a layout or
  // modifier change in between); it is still A that goes up.
  Send(QEvent::KeyRelease, Qt::Key_Agrave, 38);
  EXPECT_FALSE(TevKeyDown('A'));
}

TEST_F(QtKeyStateTest, LosingTheApplicationFocusReleasesEverything) {
  TevQtKeyState keys;
  Send(QEvent::KeyPress, Qt::Key_Control);
  EXPECT_TRUE(TevKeyDown(TEV_VK_CONTROL));
  QEvent deactivate(QEvent::ApplicationDeactivate);
  QCoreApplication::sendEvent(&target_, &deactivate);
  EXPECT_FALSE(TevKeyDown(TEV_VK_CONTROL));
}

TEST_F(QtKeyStateTest, UninstallsItself) {
  TevKeyState* before = &TevKeys();
  {
    TevQtKeyState keys;
    Send(QEvent::KeyPress, Qt::Key_Escape);
  }
  EXPECT_EQ(&TevKeys(), before);
  EXPECT_FALSE(TevKeyDown(TEV_VK_ESCAPE));
}

TEST(QtVirtualKeys, Mapping) {
  struct Case {
    int qtKey;
    bool keypad;
    int vk;
  } cases[] = {
      {Qt::Key_Escape, false, 0x1B}, {Qt::Key_Return, false, 0x0D}, {Qt::Key_Enter, true, 0x0D},
      {Qt::Key_A, false, 'A'},       {Qt::Key_Z, false, 'Z'},       {Qt::Key_5, false, '5'},
      {Qt::Key_5, true, 0x65},       {Qt::Key_F1, false, 0x70},     {Qt::Key_F12, false, 0x7B},
      {Qt::Key_Shift, false, 0x10},  {Qt::Key_Delete, false, 0x2E}, {Qt::Key_Left, false, 0x25},
      {Qt::Key_Minus, false, 0xBD},  {Qt::Key_Minus, true, 0x6D},  {Qt::Key_Ccedilla, false, 0},
      {Qt::Key_Exclam, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TevVirtualKeyFromQt(c.qtKey, c.keypad), c.vk) << std::hex << c.qtKey;
}

}  // namespace
