// The drawing surface turns Qt's one key event into the window's two: the
// key that went down, then the character it typed, if any.
#include "platform/qt/qt_drawing_surface.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "tests/app/test_application.h"

namespace {

// Records key and character calls as text in one list, so a test can check their order as well as
// their values. The other events are ignored.
class KeyLog final : public TevSurfaceHandler {
 public:
  void OnPaint(TevCanvas&) override {}
  void OnEraseBackground(TevCanvas&) override {}
  void OnSize(int, int) override {}
  void OnMouseMove(int, int, int) override {}
  void OnLButtonDown(int, int, int) override {}
  void OnLButtonUp(int, int, int) override {}
  void OnRButtonDown(int, int, int) override {}
  void OnKeyDown(int key) override { log.push_back("down " + std::to_string(key)); }
  void OnKeyUp(int key) override { log.push_back("up " + std::to_string(key)); }
  void OnChar(int ch) override { log.push_back("char " + std::to_string(ch)); }
  void OnTimer(int) override {}
  void OnHScroll(int, int) override {}
  void OnVScroll(int, int) override {}
  std::vector<std::string> log;
};

}  // namespace

// Widgets were made: the application goes before the process ends.
class QtDrawingSurface : public ::testing::Test {
 protected:
  static void TearDownTestSuite() { TevEndTestApplication(); }
  void SetUp() override { TevStartTestApplication(); }
};

TEST_F(QtDrawingSurface, AKeyPressGivesItsKeyThenItsCharacter) {
  QInputDevice keyboard{"test keyboard", 1, QInputDevice::DeviceType::Keyboard};
  // The expected key codes are the window's own, not Qt's: Return arrives as 13 and F2 as 113. A
  // letter's key code ignores Shift, while its character follows the text. Ctrl+C has no text
  // here, yet must give character 3, which is 67 - 64. Shift and F2 type nothing, so only the key
  // is logged.
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    std::vector<std::string> log;
  } cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", {"down 65", "char 97"}},
      {Qt::Key_X, Qt::ShiftModifier, "X", {"down 88", "char 88"}},
      {Qt::Key_Return, Qt::NoModifier, "\r", {"down 13", "char 13"}},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", {"down 27", "char 27"}},
      {Qt::Key_C, Qt::ControlModifier, "", {"down 67", "char 3"}},  // the text is left out on some desktops
      {Qt::Key_Shift, Qt::ShiftModifier, "", {"down 16"}},
      {Qt::Key_F2, Qt::NoModifier, "", {"down 113"}},
  };
  for (const Case& c : cases) {
    // A new handler for each case starts with an empty log. It is declared before the surface, so
    // it outlives it.
    KeyLog handler;
    TevQtDrawingSurface surface(handler);
    // The three native codes are zero, so the result can rest only on Qt's key, the modifiers and
    // the text.
    QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, 0, 0, 0, QString::fromUtf8(c.text), false, 1,
                    &keyboard);
    // The event goes to the focus proxy, the widget that holds the keyboard focus for the surface.
    // sendEvent delivers it before returning, so the log can be read at once.
    QCoreApplication::sendEvent(surface.focusProxy(), &event);
    EXPECT_EQ(handler.log, c.log) << "key " << c.key;
    surface.DetachHandler();
  }
}
