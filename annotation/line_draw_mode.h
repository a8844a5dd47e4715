#pragma once
// Drawing lines with the mouse: one line from two clicks ("LINE SINGLE"),
// a chain of lines each starting where the last ended ("LINE MULTI"), or
// the four lines of a rectangle from a side and a width ("LINE RECTANGLE").
// Each line of a chain is its own undo step; a rectangle is one step.
#include <array>
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_LINE_ENTITY;
class TevMemberDrawEdit;

class TEV_DRAW_LINE final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_LINE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_LINE() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  bool Continuous() const { return continuous_; }
  bool Rectangle() const { return rectangle_; }
  // The line in the rubber band (single and continuous lines), or null.
  const TEV_LINE_ENTITY* PendingLine() const { return line_.get(); }
  // A side of the rectangle in the rubber band, or null.
  const TEV_LINE_ENTITY* PendingSide(int i) const { return sides_[i].get(); }

 private:
  void StartLine();
  void StartRectangle();
  void TrackRectangleWidth();
  bool SameAsPicked(const GeoPoint2& point) const;
  void AddLine();
  void AddRectangle();
  // Records the lines of the edit as one undo step and ends the command.
  void Commit();
  void DeleteTemporaryLines();

  // The edit of the next line or rectangle, open from before its first
  // click: the node the first click makes goes with a cancel.
  std::unique_ptr<TevMemberDrawEdit> edit_;
  std::unique_ptr<TEV_LINE_ENTITY> line_;
  std::array<std::unique_ptr<TEV_LINE_ENTITY>, 4> sides_;
  GeoPoint2 first_{0, 0};
  GeoPoint2 second_{0, 0};
  bool continuous_ = false;
  bool rectangle_ = false;
};

// The rectangle over the side p1-p2 whose width reaches the cursor, on the
// side of the side the cursor lies on by more than half the width (the
// right-hand side when the cursor is on its line). Its four lines, in the
// order they are drawn: c1-c2, c2-c3, c3-c0, c0-c1 with c1 = p1, c2 = p2 on
// the left and c0 = p1, c3 = p2 on the right.
std::array<GeoSegment2, 4> TevLineRectangleSides(const GeoPoint2& p1, const GeoPoint2& p2, const GeoPoint2& cursor);

// Registers the line drawing mode with the mode factory (commands 1002,
// 1003 and 1004).
void TevRegisterLineDrawMode();
