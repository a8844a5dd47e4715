#pragma once
// What the mirror and the scale share: a selection of the kinds they take
// becomes a set of images; after a first point the images follow the
// cursor through the transform the mode makes of it, and are committed as
// one undo step or dropped with the selection as it was.
#include <optional>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "tools/image_set.h"
#include "view/base_mode.h"

class TevScreenOutput;

// The kinds the mirror and the scale take.
const std::vector<int>& TevMirrorKinds();

class TEV_IMAGE_TRANSFORM_MODE : public TEV_BASE_MODE {
 public:
  ~TEV_IMAGE_TRANSFORM_MODE() override;

  // The selection made: the first point is asked for.
  void OnSelectionDone() override;
  // The images follow the cursor as the second point.
  void Track() override;
  void Cancel() override;
  void DrawFeedback() override;
  void RedrawFeedback() override;

 protected:
  TEV_IMAGE_TRANSFORM_MODE(CTevGraphWindow* view, const std::string& keyword, int pointPrompt, int pointCursor);

  // The transform base_ and second_ give now; none where there is nothing
  // to show (the images wait).
  virtual std::optional<GeoAffine2> Preview() = 0;
  // What the mode draws beside its images (the mirror's axis).
  virtual void DrawGuide(TevScreenOutput&) {}

  // The first point taken: returns false with no images to place.
  bool StartAt(const GeoPoint2& point);
  void Commit(const GeoAffine2& transform, int undoText, bool eraseOriginals);
  // Ends the mode with the selection as it was.
  void GiveUp();

  TevImageSet images_;
  GeoPoint2 base_{0, 0}, second_{0, 0};

 private:
  void TakeFeedbackOff();

  int pointPrompt_;
  int pointCursor_;
  bool feedbackDrawn_ = false;
};
