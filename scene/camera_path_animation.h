#pragma once
// The camera along a camera path, frame by frame: positions from the
// path's curve sampled for the frames asked, the three angles turned from
// key to key by the share of the total key-to-key length each leg takes;
// and the names of the numbered frame files a render writes. Plain
// arithmetic: the preview and the render run it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/geometry3d.h"
#include "model/camera_pose.h"
#include "scene/camera_path_entity.h"

// The signed turn from angle `from` to angle `to` (degrees) the short way
// across the 0/360 seam: 350 to 10 is +20. False, the step 0, when neither
// way lands on `to` (an angle outside [0, 360)).
bool TevAngleStep(double from, double to, double* step);

// The two notices a run tells the user (as information): a key angle
// outside [0, 360), whose turn is left at 0, and a run gone past its last
// leg, which holds the last key's angles.
constexpr const char* TEV_ANIMATION_ANGLE_ERROR = "Angle Error";
constexpr const char* TEV_ANIMATION_LEG_ERROR = "ERROR";

class TevCameraPathAnimation {
 public:
  using Teller = std::function<void(const std::string& notice)>;
  TevCameraPathAnimation() = default;
  explicit TevCameraPathAnimation(Teller tell) : tell_(std::move(tell)) {}
  // Samples the path for the frames asked and sets the camera on the
  // first key. False, with no frames, for a path without two keys or a
  // count below 1.
  bool Start(const TEV_CAMERA_PATH_ENTITY& path, int32_t framesAsked);
  // One position of the curve per frame: the frames asked raised to a
  // multiple of the key count (50 frames on 4 keys give 52).
  int32_t FrameCount() const { return static_cast<int32_t>(positions_.size()); }
  // The camera of the frame: its position with the angles reached so far.
  TevCameraPose Pose(int32_t frame) const;
  // After a frame: the angles move on by their steps over the leg's share
  // of the frames; a leg of no length leaves them as they are.
  // A run past the last leg tells TEV_ANIMATION_LEG_ERROR once.
  void Advance();
  // A key angle outside [0, 360) left its turn at 0; each such angle of a
  // leg tells TEV_ANIMATION_ANGLE_ERROR as the leg begins.
  bool AngleError() const { return angleError_; }
  int32_t Leg() const { return leg_; }

 private:
  void StepsOfLeg();
  void Tell(const char* notice) const {
    if (tell_) tell_(notice);
  }
  double LegLength(int32_t leg) const;
  double LegFrames() const;

  std::vector<TevCameraKey> keys_;
  std::vector<GeoPoint3> positions_;
  double total_ = 0;
  int32_t leg_ = 0;
  int32_t spent_ = 0;
  double upward_ = 0, roll_ = 0, direction_ = 0;
  double upwardStep_ = 0, rollStep_ = 0, directionStep_ = 0;
  bool angleError_ = false;
  bool pastLastKey_ = false;
  Teller tell_;
};

// The file of a frame: the chosen file's folder, then up to three
// characters of its name (up to its first "."), then the frame number
// padded with "0" so that both take eight characters, then ".bmp"; a space
// in the name part becomes "0". A chosen name without a folder gives a
// name in the current folder.
std::string TevAnimationFrameFileName(const std::string& chosenPath, int32_t frame);
