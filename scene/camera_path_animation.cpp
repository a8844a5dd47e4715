#include "scene/camera_path_animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/utf8_text.h"

namespace {

constexpr int kFrameNameChars = 8;
constexpr size_t kPrefixChars = 3;

bool SameAngle(double a, double b) { return std::fabs(a - b) <= 1e-7 + 1e-7 * std::fabs(b); }

double Normalised(double angle) {
  TevNormalizeAngle(&angle);
  return angle;
}

}  // namespace

bool TevAngleStep(double from, double to, double* step) {
  double d = TevAngleDifference(from, to);
  *step = 0;
  if (!std::isfinite(d) || d > 360) return false;
  if (SameAngle(Normalised(from + d), to)) {
    *step = d;
    return true;
  }
  if (SameAngle(Normalised(from - d), to)) {
    *step = -d;
    return true;
  }
  return false;
}

bool TevCameraPathAnimation::Start(const TEV_CAMERA_PATH_ENTITY& path, int32_t framesAsked) {
  *this = TevCameraPathAnimation(std::move(tell_));
  if (path.Keys().size() < 2 || framesAsked < 1) return false;
  positions_ = path.SamplePath(framesAsked);
  if (positions_.empty()) return false;
  keys_ = path.Keys();
  for (int32_t leg = 0; leg + 1 < static_cast<int32_t>(keys_.size()); ++leg) total_ += LegLength(leg);
  upward_ = keys_[0].upward, roll_ = keys_[0].roll, direction_ = keys_[0].direction;
  StepsOfLeg();
  return true;
}

double TevCameraPathAnimation::LegLength(int32_t leg) const {
  const TevCameraKey& a = keys_[static_cast<size_t>(leg)];
  const TevCameraKey& b = keys_[static_cast<size_t>(leg) + 1];
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

// The steps from frame to frame the leg's share of the length gets; 0 for
// a path of no length. Counted in steps, not frames, so the last frame
// stands on the last key's angles as it stands on its place.
double TevCameraPathAnimation::LegFrames() const {
  if (!(total_ > 0)) return 0;
  return LegLength(leg_) / total_ * static_cast<double>(positions_.size() - 1);
}

void TevCameraPathAnimation::StepsOfLeg() {
  const TevCameraKey& a = keys_[static_cast<size_t>(leg_)];
  const TevCameraKey& b = keys_[static_cast<size_t>(leg_) + 1];
  const std::pair<double, double> turns[] = {{a.upward, b.upward}, {a.roll, b.roll}, {a.direction, b.direction}};
  double* steps[] = {&upwardStep_, &rollStep_, &directionStep_};
  for (int i = 0; i < 3; ++i) {
    if (TevAngleStep(turns[i].first, turns[i].second, steps[i])) continue;
    angleError_ = true;
    Tell(TEV_ANIMATION_ANGLE_ERROR);
  }
}

TevCameraPose TevCameraPathAnimation::Pose(int32_t frame) const {
  TevCameraPose pose;
  if (positions_.empty()) return pose;
  const GeoPoint3& at = positions_[static_cast<size_t>(std::clamp<int32_t>(frame, 0, FrameCount() - 1))];
  pose.x = at.x, pose.y = at.y, pose.height = at.z;
  pose.upward = upward_;
  pose.tilt = roll_;
  pose.direction = direction_;
  return pose;
}

void TevCameraPathAnimation::Advance() {
  // Keys all on one place: no length to share the turns by.
  if (keys_.size() < 2 || !(total_ > 0)) return;
  if (spent_ > static_cast<int32_t>(std::trunc(LegFrames()))) {
    spent_ = 0;
    // The legs' shares add up to about the frames; rounding may leave a
    // frame or two after the last leg, which hold the last key's angles.
    if (leg_ + 2 < static_cast<int32_t>(keys_.size())) {
      ++leg_;
      StepsOfLeg();
    } else {
      pastLastKey_ = true;
      Tell(TEV_ANIMATION_LEG_ERROR);
    }
  }
  if (pastLastKey_) {
    const TevCameraKey& last = keys_.back();
    upward_ = last.upward, roll_ = last.roll, direction_ = last.direction;
    return;
  }
  // Measured from the leg's first key and held once the leg's share is
  // spent, so the camera meets every key's angles instead of running on
  // by a step a leg.
  const TevCameraKey& from = keys_[static_cast<size_t>(leg_)];
  double f = LegFrames();
  double share = std::fabs(f) > 1e-7 ? std::min(static_cast<double>(spent_ + 1), f) / f : 0;
  if (std::fabs(f) > 1e-7) {
    upward_ = from.upward + upwardStep_ * share;
    roll_ = from.roll + rollStep_ * share;
    direction_ = from.direction + directionStep_ * share;
  }
  ++spent_;
}

std::string TevAnimationFrameFileName(const std::string& chosenPath, int32_t frame) {
  size_t slash = chosenPath.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string() : chosenPath.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? chosenPath : chosenPath.substr(slash + 1);
  std::string prefix = name.substr(0, std::min(name.find('.'), TevUtf8CharsPrefix(name, kPrefixChars)));
  int width = kFrameNameChars - static_cast<int>(TevUtf8Length(prefix));
  std::string number = std::to_string(frame);
  if (static_cast<int>(number.size()) < width) number.insert(0, static_cast<size_t>(width) - number.size(), '0');
  std::string file = prefix + number;
  std::replace(file.begin(), file.end(), ' ', '0');
  return folder + file + ".bmp";
}
