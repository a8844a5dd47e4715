// The camera along a path frame by frame: the frames the curve gives, the
// short turn across the 0/360 seam, the angles spread over each leg by its
// share of the length and meeting each key, a path of no length, and the
// names of the frame files.
#include "scene/camera_path_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/drawing.h"

namespace camera_path_animation_test {

class PathAnimation : public ::testing::Test {
 protected:
  TEV_CAMERA_PATH_ENTITY& Path(const std::vector<TevCameraKey>& keys) {
    path_ = std::make_unique<TEV_CAMERA_PATH_ENTITY>(&drawing_);
    for (const TevCameraKey& key : keys) path_->AddKey(key);
    return *path_;
  }
  // The poses of every frame, advancing after each as the runs do.
  std::vector<TevCameraPose> Run(TevCameraPathAnimation& run) {
    std::vector<TevCameraPose> poses;
    for (int32_t k = 0; k < run.FrameCount(); ++k) {
      poses.push_back(run.Pose(k));
      run.Advance();
    }
    return poses;
  }

  TevDrawing drawing_;
  std::unique_ptr<TEV_CAMERA_PATH_ENTITY> path_;
};

// upward, roll, direction, x, y, z
TevCameraKey Key(double x, double direction, double upward = 0) { return {upward, 0, direction, x, 0, 1.8}; }

}  // namespace camera_path_animation_test

using namespace camera_path_animation_test;

TEST(AngleStep, TurnsTheShortWayAcrossTheSeam) {
  const struct {
    double from, to, step;
  } cases[] = {
      {350, 10, 20}, {10, 350, -20}, {0, 90, 90}, {90, 0, -90}, {45, 45, 0}, {359, 0, 1}, {0, 359, -1},
  };
  for (const auto& c : cases) {
    double step = -1;
    EXPECT_TRUE(TevAngleStep(c.from, c.to, &step)) << c.from << " to " << c.to;
    EXPECT_NEAR(step, c.step, 1e-9) << c.from << " to " << c.to;
  }
}

TEST(AngleStep, AnAngleOutsideATurnGivesNoStep) {
  double step = 5;
  EXPECT_FALSE(TevAngleStep(10, 725, &step));
  EXPECT_EQ(step, 0);
}

// 50 frames asked on 4 keys: raised to 52, one position each, from the
// first key's place to the last's.
TEST_F(PathAnimation, FiftyFramesOnFourKeysGiveFiftyTwoFromTheFirstKeyToTheLast) {
  TevCameraPathAnimation run;
  ASSERT_TRUE(run.Start(Path({Key(0, 0), Key(10, 0), Key(20, 0), Key(30, 0)}), 50));
  ASSERT_EQ(run.FrameCount(), 52);
  std::vector<TevCameraPose> poses = Run(run);
  EXPECT_DOUBLE_EQ(poses.front().x, 0);
  EXPECT_DOUBLE_EQ(poses.back().x, 30);
  EXPECT_DOUBLE_EQ(poses.front().height, 1.8);
}

// Frames per leg by its share of the whole length: the first leg is half
// of it and takes half of the 51 steps between the 52 frames to turn from 0
// to 90 degrees; the camera meets the key's angle there and holds it on the
// straight legs.
TEST_F(PathAnimation, ALegOfHalfTheLengthTakesHalfTheFramesForItsTurn) {
  TevCameraPathAnimation run;
  ASSERT_TRUE(run.Start(Path({Key(0, 0), Key(10, 90), Key(15, 90), Key(20, 90)}), 52));
  ASSERT_EQ(run.FrameCount(), 52);
  std::vector<TevCameraPose> poses = Run(run);
  for (size_t k = 0; k <= 25; ++k) EXPECT_NEAR(poses[k].direction, 90 * k / 25.5, 1e-9) << k;
  for (size_t k = 26; k < poses.size(); ++k) EXPECT_NEAR(poses[k].direction, 90, 1e-9) << k;
}

// From 350 to 10 the camera looks up through 0, +20 over the leg (not
// -340); after the last leg the angles hold at the last key's.
TEST_F(PathAnimation, TheTurnFrom350To10GoesUpThroughTheSeamAndEndsOnTheLastKey) {
  TevCameraPathAnimation run;
  ASSERT_TRUE(run.Start(Path({Key(0, 90, 350), Key(10, 90, 10)}), 10));
  std::vector<TevCameraPose> poses = Run(run);
  ASSERT_EQ(poses.size(), 11u);
  for (size_t k = 1; k < poses.size(); ++k) EXPECT_GE(poses[k].upward, poses[k - 1].upward) << k;
  EXPECT_NEAR(poses.back().upward, 370, 1e-9) << "10 degrees, a turn up, on the last frame";
  EXPECT_NEAR(poses[5].upward, 360, 1e-9);
  EXPECT_FALSE(run.AngleError());
}

// Keys on one place: no leg has a length to share the frames by (the
// spread divides by it); the camera keeps the first key's angles.
TEST_F(PathAnimation, APathOfNoLengthKeepsItsAnglesInsteadOfDividingByZero) {
  TevCameraPathAnimation run;
  ASSERT_TRUE(run.Start(Path({Key(5, 0), Key(5, 90), Key(5, 180), Key(5, 270)}), 8));
  for (const TevCameraPose& pose : Run(run)) {
    EXPECT_EQ(pose.direction, 0);
    EXPECT_DOUBLE_EQ(pose.x, 5);
  }
}

// A key angle outside [0, 360) cannot be reached by a short turn: each such
// angle tells "Angle Error" as its leg begins and keeps its angle over the
// leg at its first key's; the angles within a turn still turn.
TEST_F(PathAnimation, AKeyAngleOutsideATurnTellsAngleErrorPerAngleAndKeepsIt) {
  std::vector<std::string> told;
  TevCameraPathAnimation run([&](const std::string& notice) { told.push_back(notice); });
  // upward, roll, direction, x, y, z
  ASSERT_TRUE(run.Start(Path({{0, 0, 0, 0, 0, 1.8}, {0, 20, 400, 10, 0, 1.8}, {725, 20, 400, 20, 0, 1.8}}), 9));
  EXPECT_EQ(told, std::vector<std::string>{"Angle Error"}) << "the direction of the first leg";
  EXPECT_TRUE(run.AngleError());
  std::vector<TevCameraPose> poses;
  for (int32_t k = 0; k < run.FrameCount(); ++k) {
    poses.push_back(run.Pose(k));
    if (k + 1 < run.FrameCount()) run.Advance();
  }
  EXPECT_EQ(told, (std::vector<std::string>{"Angle Error", "Angle Error", "Angle Error"}))
      << "then the upward angle and the direction of the second";
  ASSERT_EQ(poses.size(), 9u);
  for (size_t k = 0; k < poses.size(); ++k) {
    // Each leg holds the angle of its first key.
    EXPECT_EQ(poses[k].direction, k < 6 ? 0 : 400) << k;
    EXPECT_EQ(poses[k].upward, 0) << k;
  }
  EXPECT_NEAR(poses[2].tilt, 10, 1e-9) << "the roll turns by 20 over the first leg's four steps";
}

// Keys at x = 0, 1.9 and 9.5 with 21 frames asked (21 given): the legs'
// shares of the 20 steps are 4 and 16 but come out a hair below in
// floating point, so each leg ends a step early. The frames before the
// last never run past the last leg; an advance after the last frame
// would, and tells "ERROR" once, holding the last key's angles.
TEST_F(PathAnimation, RunningPastTheLastLegTellsErrorOnceAndHoldsTheLastKey) {
  std::vector<std::string> told;
  TevCameraPathAnimation run([&](const std::string& notice) { told.push_back(notice); });
  ASSERT_TRUE(run.Start(Path({Key(0, 0), Key(1.9, 30), Key(9.5, 90)}), 21));
  ASSERT_EQ(run.FrameCount(), 21);
  for (int32_t k = 0; k + 1 < run.FrameCount(); ++k) run.Advance();
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(run.Leg(), 1);
  EXPECT_NEAR(run.Pose(20).direction, 90, 1e-9) << "the last frame on the last key's angle";
  run.Advance();
  run.Advance();
  EXPECT_EQ(told, std::vector<std::string>{"ERROR"});
  EXPECT_EQ(run.Leg(), 1) << "the last leg";
  EXPECT_EQ(run.Pose(20).direction, 90);
}

TEST_F(PathAnimation, NothingStartsWithoutTwoKeysOrWithoutFrames) {
  TevCameraPathAnimation run;
  EXPECT_FALSE(run.Start(Path({Key(0, 0)}), 50));
  EXPECT_EQ(run.FrameCount(), 0);
  EXPECT_FALSE(run.Start(Path({Key(0, 0), Key(1, 0)}), 0));
  EXPECT_FALSE(run.Start(Path({Key(0, 0), Key(1, 0)}), -3));
}

TEST(FrameFileName, TakesUpToThreeCharactersAndPadsTheNumberToEight) {
  const struct {
    const char* chosen;
    int32_t frame;
    const char* file;
  } cases[] = {
      {"/tmp/anim/WALKTHRU.BMP", 0, "/tmp/anim/WAL00000.bmp"},
      {"/tmp/anim/WALKTHRU.BMP", 51, "/tmp/anim/WAL00051.bmp"},
      {"/tmp/anim/AB.BMP", 0, "/tmp/anim/AB000000.bmp"},
      {"/tmp/anim/.BMP", 0, "/tmp/anim/00000000.bmp"},
      {"/tmp/anim/X", 7, "/tmp/anim/X0000007.bmp"},
      {"/tmp/anim/A B.BMP", 3, "/tmp/anim/A0B00003.bmp"},
      {"/tmp/anim/ÇİZ.BMP", 12, "/tmp/anim/ÇİZ00012.bmp"},
      {"/tmp/a.b/WALK", 0, "/tmp/a.b/WAL00000.bmp"},
      // No folder: the current one.
      {"WALK.BMP", 2, "WAL00002.bmp"},
      // A number wider than its room widens the name.
      {"/f/WAL.BMP", 123456, "/f/WAL123456.bmp"},
  };
  for (const auto& c : cases) EXPECT_EQ(TevAnimationFrameFileName(c.chosen, c.frame), c.file) << c.chosen;
}
