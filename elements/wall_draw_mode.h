#pragma once
// Drawing walls with the mouse: one wall from two clicks ("WALL SINGLE"), a
// chain of walls each starting where the last ended ("WALL MULTI"), the four
// walls of a rectangle from three clicks ("WALL RECTANGLE"), or the wall
// settings dialog first and then a chain ("WALL SETTINGS"). New walls join
// the story on their nodes; existing walls whose midpoint or nearest point a
// click snapped to are split there, all in one undo step.
#include <array>
#include <memory>
#include <string>

#include "view/base_mode.h"
#include "view/member_space_cycle.h"

class TEV_WALL_ENTITY;
class TevMemberDrawEdit;

class TEV_DRAW_WALL final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_WALL(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_WALL() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  // The wall settings dialog on the window; the mode and the window's
  // repeat then become the continuous walls.
  void RunSettingsDialog();

  bool Continuous() const { return continuous_; }
  bool Rectangle() const { return rectangle_; }
  int ReferenceState() const { return referenceState_; }
  // The wall in the rubber band (single and continuous walls), or null.
  const TEV_WALL_ENTITY* PendingWall() const { return wall_.get(); }
  // A side of the rectangle in the rubber band, or null.
  const TEV_WALL_ENTITY* PendingSide(int i) const { return sides_[i].get(); }

 private:
  void StartWall();
  void StartRectangle();
  void TrackRectangleDepth();
  void AddWall();
  void SecondCorner();
  void AddRectangle();
  // Splits the walls the clicks snapped onto.
  void SplitSnappedWalls();
  // The closing steps of every added group of walls: one undo step.
  void Commit();
  void DeleteTemporaryWalls();
  bool SameAsClicked(const GeoPoint2& point) const;
  // The normalised line through A and B; false when they coincide.
  bool SideLine(GeoLine2* line) const;

  // The edit of the next group of walls, open from before its first click.
  std::unique_ptr<TevMemberDrawEdit> edit_;
  std::unique_ptr<TEV_WALL_ENTITY> wall_;
  std::array<std::unique_ptr<TEV_WALL_ENTITY>, 4> sides_;
  std::array<GeoPoint2, 4> corners_{};
  GeoPoint2 first_{0, 0};     // A
  GeoPoint2 previous_{0, 0};  // B
  bool continuous_ = false;
  bool rectangle_ = false;
  int referenceState_ = TEV_MEMBER_REFERENCE_UNSET;
};

// Registers the wall drawing mode with the mode factory (commands 1042,
// 1043, 1044 and 1056).
void TevRegisterWallDrawMode();
