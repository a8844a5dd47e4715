#pragma once
// Command 1058: a new contour polygon of the plan, entered corner by corner
// and closed by a click on the first corner once three corners stand. A
// node is made at the first corner, so node capture pulls the closing
// click onto it. The new contour, with the axis border fitted to it and
// the axes rebuilt from both, replaces the old as one undo step (the
// drawing's state in the step, TevEditTransaction::ChangeDrawingState).
// F9 takes back the last corner; taking back the first, or a right click,
// gives the entry up and puts every byte back, the node included.
//
// The polygon holds at most TEV_CONTOUR_MAX_CORNERS corners: a further
// corner is refused on the prompt line and the polygon kept, to be closed.
#include <memory>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "view/base_mode.h"

class TevEditTransaction;

enum : int {
  TEV_CMD_CONTOUR = 1058,
  TEV_CONTOUR_CURSOR = 24170,
  TEV_CONTOUR_MAX_CORNERS = 100,
  TEV_STR_NEW_CONTOUR = 23060,          // "Yeni kontur poligonunu girin."
  TEV_STR_CONTOUR_FULL = 23062,         // "Kontur poligonu en fazla 100 köşe alır: ..."
  TEV_STR_CONTOUR_SAME_POINTS = 20360,  // "Başlangıç ve bitiş noktaları aynı olamaz !"
};

class TEV_GET_CONTOUR : public TEV_BASE_MODE {
 public:
  TEV_GET_CONTOUR(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_GET_CONTOUR() override;

  void Begin() override;
  // The first corner: the edit opens, the node is made there.
  void FirstPoint() override;
  void Track() override;
  // A further corner, or the first again, which closes the polygon.
  void NextPoint() override;
  void Cancel() override;
  // The cross at the first corner, the sides so far and the rubber line
  // to the cursor, all inverted.
  void DrawFeedback() override;
  void RedrawFeedback() override;
  void LocalUndo() override;

  const std::vector<GeoPoint2>& Corners() const { return corners_; }

 private:
  void Close();
  void HideFeedback();

  std::vector<GeoPoint2> corners_;
  GeoPoint2 cursor_{0, 0};
  bool feedbackDrawn_ = false;
  std::unique_ptr<TevEditTransaction> edit_;
};

// Makes command 1058 start the mode.
void TevRegisterContourMode();
