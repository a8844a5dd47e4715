#pragma once
// The view modes that run over any command: zoom by a window, to the
// drawing's extents, back one step or to the first view, and the pan by
// two points. Each records its change as one undo step (the step back
// records the entry it leaves; the first view records nothing).
#include "view/base_mode.h"

enum : int {
  TEV_ZOOM_CURSOR = 24030,
  TEV_PAN_CURSOR = 24050,
  TEV_STR_EXTENTS_UNDEFINED = 20090,  // "Sınırlar tanımlı değil."
  TEV_STR_SAME_POINTS = 20360,        // "Başlangıç ve bitiş noktaları aynı olamaz !"
  TEV_STR_PAN_UNDONE = 3640,          // "Kaydırma geri alındı."
};

// Two points are the same when each axis differs by at most
// 1e-7 × (1 + |reference|).
bool TevSamePoint(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& reference);

class TEV_ZOOMING_MODE : public TEV_BASE_MODE {
 public:
  TEV_ZOOMING_MODE(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;

 private:
  void ZoomAll();
  void ZoomPrevious();
  void ZoomExtents();
  // Zooms into the rectangle and records the step.
  void ZoomInto(const GeoBox& box);
};

class TEV_PANNING_MODE : public TEV_BASE_MODE {
 public:
  TEV_PANNING_MODE(CTevGraphWindow* view, const std::string& keyword);

  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  // A line from the first point to the second.
  void DrawFeedback() override;
};

// The common rubber band of the zoom, pan and reference modes.
void TevRubberBandFirst(TEV_BASE_MODE& mode);
void TevRubberBandTrack(TEV_BASE_MODE& mode);
// Erases the band when shown, drops the point and finishes the mode.
void TevRubberBandCancel(TEV_BASE_MODE& mode);
