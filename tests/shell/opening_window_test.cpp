/*
 * Tests the splash window by calling its timer handler directly, so no real time passes. The
 * picture size must be set in the factory before the splash is constructed and created, since it
 * decides the window size and whether a window opens at all.
 */
#include "shell/opening_window.h"

#include <gtest/gtest.h>

#include "platform/memory_frame_window.h"

namespace {

class SplashTest : public ::testing::Test {
 protected:
  void Make(int width = 480, int height = 300) {
    factory_.SetSplashPictureSize(width, height);
    splash_ = std::make_unique<CTevOpeningWindow>(factory_);
    splash_->Create();
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) splash_->OnTimer();
  }
  TevMemorySplashWindow& Window() { return *factory_.Splash(); }

  TevMemoryWindowFactory factory_;
  std::unique_ptr<CTevOpeningWindow> splash_;
};

TEST_F(SplashTest, PictureInABorderCentredOnTheScreen) {
  Make(481, 300);
  EXPECT_EQ(splash_->Width(), 491);
  EXPECT_EQ(splash_->Height(), 310);
  TevRect rect = Window().WindowRect();
  // The border adds 10 to each dimension, 481 to 491 and 300 to 310. Integer division puts the
  // left edge at 789 / 2 = 394 and the top at 357.
  EXPECT_EQ(rect, (TevRect{(1280 - 491) / 2, (1024 - 310) / 2, (1280 - 491) / 2 + 491,
                           (1024 - 310) / 2 + 310}));
  EXPECT_EQ(Window().TimerPeriod(), 50);
  EXPECT_TRUE(Window().Captured());
}

TEST_F(SplashTest, ClosesAtThe81stTick) {
  Make();
  Ticks(79);
  // After 79 ticks the request has no effect.
  Window().Close();
  EXPECT_TRUE(splash_->IsOpen()) << "a close request before the 80th tick is ignored";
  Ticks(1);
  EXPECT_EQ(splash_->Ticks(), 80);
  EXPECT_TRUE(splash_->IsOpen());
  Ticks(1);
  EXPECT_FALSE(splash_->IsOpen());
  EXPECT_FALSE(Window().Captured());
  EXPECT_EQ(Window().TimerPeriod(), 0);
}

TEST_F(SplashTest, ClickClosesAtTheNextTick) {
  Make();
  Ticks(3);
  // A click only marks the splash for closing; the fourth tick closes it, long before the 81st.
  Window().Click();
  EXPECT_TRUE(splash_->IsOpen());
  Ticks(1);
  EXPECT_FALSE(splash_->IsOpen());
}

TEST_F(SplashTest, WithoutAPictureThereIsNoSplash) {
  Make(0, 0);
  EXPECT_FALSE(splash_->IsOpen());
}

}  // namespace
