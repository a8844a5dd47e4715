// The splash window and the windows that come up while it shows (off
// screen): a modal one must be seen and take the mouse.
#include "platform/qt/qt_splash_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <ostream>
#include <string>

#include "platform/qt/qt_application.h"

namespace {

// Lets the window close once it heard a click, as the opening window does.
class Handler final : public TevSplashHandler {
 public:
  explicit Handler(bool consents) : consents_(consents) {}
  void OnTimer() override {}
  void OnLButtonDown() override { ++clicks; }
  bool OnClose() override {
    ++closeRequests;
    return consents_ && clicks > 0;
  }
  int clicks = 0;
  int closeRequests = 0;

 private:
  bool consents_;
};

struct Case {
  const char* name;
  Qt::WindowModality modality;  // of the window that comes up
  bool consents;                // the handler lets the splash close
  bool endedBefore;             // the splash had closed by then
  int clicks;
  bool open;
};

class SplashUnderAWindow : public testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() { TevEnsureQtApplication(); }
};

TEST_P(SplashUnderAWindow, GivesUpTheMouseToAModalOne) {
  const Case& c = GetParam();
  Handler handler(c.consents);
  TevQtSplashWindow splash(handler, 0);
  splash.Create({0, 0, 200, 100});
  splash.CaptureMouse();
  ASSERT_EQ(QWidget::mouseGrabber(), &splash);
  if (c.endedBefore) {
    handler.OnLButtonDown();
    splash.ReleaseMouse();
    splash.Close();
    ASSERT_FALSE(splash.IsOpen());
    handler.clicks = 0;
  }
  QDialog question;
  question.setWindowModality(c.modality);
  question.show();
  QApplication::processEvents();
  EXPECT_EQ(handler.clicks, c.clicks) << c.name;
  EXPECT_EQ(splash.IsOpen(), c.open) << c.name;
  EXPECT_EQ(splash.isVisible(), c.open) << c.name;
  bool modal = c.modality != Qt::NonModal;
  EXPECT_EQ(QWidget::mouseGrabber(), modal || c.endedBefore ? nullptr : &splash) << c.name;
  question.hide();
  splash.ReleaseMouse();
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// A question is taken as a click and the splash closes; a handler that keeps
// the splash open still sees the mouse given up; a window that blocks
// nothing changes nothing, nor does a question after the splash ended.
INSTANTIATE_TEST_SUITE_P(Windows, SplashUnderAWindow,
                         testing::Values(Case{"QuestionEndsIt", Qt::ApplicationModal, true, false, 1, false},
                                         Case{"HandlerKeepsIt", Qt::ApplicationModal, false, false, 1, true},
                                         Case{"WindowBlockingNothing", Qt::NonModal, true, false, 0, true},
                                         Case{"QuestionAfterItEnded", Qt::ApplicationModal, true, true, 0, false}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
