#pragma once
// Commands 1304 and 1305: the selected lines, circles, arcs, texts,
// hatches, library objects and free dimensions replaced by their images
// scaled about a base point, as one undo step. With 1304 the factor is the
// cursor's distance from the base point, the images following it until
// the click; with 1305 it is a new length over a reference length, both
// typed, and the scale is made at once. Each kind scales itself (its
// Transform): text heights, radii and library objects in height as in
// plan.
//
// A reference length cancelled or typed as zero, and a factor that is not
// a finite number above zero, end the mode with nothing made: replacing
// the selection by copies of itself would only drop its links to the
// entities around it (a library object would leave its slab).
#include <string>

#include <optional>

#include "tools/image_transform_mode.h"

enum : int {
  TEV_CMD_SCALE = 1304,
  TEV_CMD_SCALE_REFERENCE = 1305,
  TEV_SCALE_BASE_CURSOR = 24100,
  TEV_STR_PICK_TO_SCALE = 24150,     // "Scale edilecek objeleri seçin"
  TEV_STR_SCALE_BASE_POINT = 24160,  // "Baz noktanın yerini belirleyin"
  TEV_STR_REFERENCE_LENGTH = 24170,  // "Referans uzunluğunu belirleyin"
  TEV_STR_NEW_LENGTH = 24180,        // "Yeni uzunluğu belirleyin"
};

class TEV_SCALE_MODE : public TEV_IMAGE_TRANSFORM_MODE {
 public:
  TEV_SCALE_MODE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_SCALE_MODE() override;

  void Begin() override;
  // The base point; with the reference lengths the scale is made at once.
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void AddModeButtons() override;

  // The factor from the cursor's distance, or from the two lengths asked
  // for; false when there is none to scale by.
  bool ComputeFactor();
  double Factor() const { return factor_; }
  bool ByReference() const { return byReference_; }

 private:
  std::optional<GeoAffine2> Preview() override;
  void CommitScale();

  bool byReference_ = false;
  double factor_ = 1.0;
};

// Makes commands 1304 and 1305 start the mode.
void TevRegisterScaleMode();
