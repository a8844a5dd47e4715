#pragma once
// Cross dimensioning ("CRSDIM", "CRSDIM SETTINGS" runs the dimension
// settings first): the user clicks points, right-clicks, then gives a
// line in two clicks; the clicked points and the places the line crosses
// the selected lines, axes and walls are dimensioned as one block, one
// undo step (3920). A right click while giving the line, or too few
// points, ends the mode with nothing made.
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "view/base_mode.h"

// The undo text of a cross dimension (its redo's is 3930).
constexpr int TEV_STR_UNDO_CROSS_DIMENSION = 3920;  // "Kesişim ölçülendirme geri alındı."

class TEV_CROSS_DIM_MODE final : public TEV_BASE_MODE {
 public:
  TEV_CROSS_DIM_MODE(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void LocalUndo() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  const std::vector<GeoPoint2>& Points() const { return points_; }

 private:
  // The crossings of the selected entities added, the block built and
  // added as one step; false when nothing was made.
  bool BuildDimensions();
  void DrawCrosses();
  void Stop();

  std::vector<GeoPoint2> points_;
  GeoPoint2 lineFirst_{0, 0}, lineSecond_{0, 0};
  bool bandShown_ = false;
};

// Registers the mode with the mode factory (commands 1244 and 1280).
void TevRegisterCrossDimMode();
