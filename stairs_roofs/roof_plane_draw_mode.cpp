#include "stairs_roofs/roof_commands.h"
#include "stairs_roofs/roof_plane_draw_mode.h"

#include <vector>

#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "stairs_roofs/roof_plane_entity.h"
#include "stairs_roofs/roof_slope_box.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_STR_PLANE_REFERENCE_FIRST = 22730,   // "Çatı yüzeyi referans çizgisinin ilk noktasını seçin."
  TEV_STR_PLANE_REFERENCE_SECOND = 22740,  // "Çatı yüzeyi referans çizgisinin ikinci noktasını seçin."
  TEV_STR_PLANE_POLYGON = 22750,           // "Çatı yüzeyi poligonunu belirleyin."
  TEV_STR_PLANE_TOO_FEW = 29600,           // "Çatının en az üç farklı köşesi olmalı !"
  TEV_STR_PLANE_NO_HEIGHTS = 29620,        // "Çatı yüzeyi düşey ya da ... oluşturulamadı !"
  TEV_STR_PLANE_ANGLE_NUMBER = 29630,      // "Çatı yüzeyi açısı -90 ile 90 arasında bir sayı olmalı !"
};

// The plane's angle box limits an angle beyond -90 to 90 and refuses only
// text that is no number, which would give a flat plane unasked; the
// settings keep the angle used.
const TevRoofOutlineSetup kRoofPlaneModeSetup{
    TEV_CMD_ROOF_PLANE, TEV_CMD_ROOF_PLANE_SETTINGS, TEV_TYPE_ROOF_PLANE, [] { return TevGS().RoofPlane(); },
    {TEV_ROOF_PLANE_BAR_ANGLE, TevRoofPlaneSettings::SlopeAngle, -90, true, false, false, TEV_STR_PLANE_ANGLE_NUMBER},
    -90};

}  // namespace

TEV_DRAW_ROOF_PLANE::TEV_DRAW_ROOF_PLANE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_ROOF_OUTLINE_MODE(view, keyword, kRoofPlaneModeSetup) {}

TEV_DRAW_ROOF_PLANE::~TEV_DRAW_ROOF_PLANE() = default;

void TEV_DRAW_ROOF_PLANE::Begin() {
  Restart();
  BeginKind();
  TevShowPrompt(TEV_STR_PLANE_REFERENCE_FIRST);
}

void TEV_DRAW_ROOF_PLANE::Restart() {
  polygon_.clear();
  pointCount = 0;
}

// -- the clicks

void TEV_DRAW_ROOF_PLANE::FirstPoint() {
  Restart();
  pointCount = 1;
  referenceStart_ = previous_ = current;
  feedbackHidden = true;
  bandEnd_ = current;
  ShowFeedback();
  TevShowPrompt(TEV_STR_PLANE_REFERENCE_SECOND);
}

void TEV_DRAW_ROOF_PLANE::NextPoint() {
  if (pointCount == 0) return;
  NextSlope();
  if (pointCount == 1) {
    if (GeoTolEqual(current.x, previous_.x) && GeoTolEqual(current.y, previous_.y)) {
      TevShowPrompt(TEV_STR_PLANE_REFERENCE_SECOND);
      return;
    }
    EraseFeedback();
    reference_ = {current, referenceStart_};
    TevShowPrompt(TEV_STR_PLANE_POLYGON);
  } else if (pointCount == 2) {
    EraseFeedback();
    polygon_ = {current};
    TevShowPrompt(TEV_STR_PLANE_POLYGON);
  } else {
    double aperture = View()->Viewport().PickAperture();
    if (GeoDistance2(current, polygon_.front()) <= aperture + GeoTol(aperture)) {
      Close();
      return;
    }
    EraseFeedback();
    polygon_.push_back(current);
  }
  ++pointCount;
  previous_ = current;
  bandEnd_ = current;
  ShowFeedback();
}

void TEV_DRAW_ROOF_PLANE::Close() {
  if (polygon_.size() < 3) {
    TevShowPrompt(TEV_STR_PLANE_TOO_FEW);
    return;
  }
  TevDrawing& drawing = View()->Drawing();
  auto plane = std::make_unique<TEV_ROOF_PLANE_ENTITY>(&drawing);
  plane->SetOutline(polygon_, reference_);
  std::vector<double> heights;
  if (!plane->ComputeHeights(&heights)) {
    // A plane without heights would show in plan and nowhere else.
    TevShowPrompt(TEV_STR_PLANE_NO_HEIGHTS);
    return;
  }
  EraseFeedback();
  plane->AssignHandle();
  TevEditTransaction edit(drawing, TEV_STR_UNDO_CREATE);
  edit.Add(plane.release());
  edit.Commit();
  Restart();
  finished = true;
}

// -- taking back and cancelling

void TEV_DRAW_ROOF_PLANE::LocalUndo() {
  if (pointCount == 0) return;
  EraseFeedback();
  if (polygon_.size() > 1) {
    polygon_.pop_back();
    previous_ = polygon_.back();
    --pointCount;
    ShowFeedback();
    return;
  }
  Restart();
  TevShowPrompt(TEV_STR_PLANE_REFERENCE_FIRST);
}

void TEV_DRAW_ROOF_PLANE::Cancel() {
  if (pointCount > 0) EraseFeedback();
  Restart();
  finished = true;
}

// -- feedback

void TEV_DRAW_ROOF_PLANE::DrawFeedback() {
  if (pointCount == 0) return;
  TevScreenOutput& screen = View()->Screen();
  int previous = BeginFeedback(screen);
  if (pointCount > 1) screen.DrawWorldLine(reference_.p1.x, reference_.p1.y, reference_.p2.x, reference_.p2.y);
  if (pointCount != 2) DrawBand(screen);
  for (size_t j = 0; j + 1 < polygon_.size(); ++j)
    screen.DrawWorldLine(polygon_[j].x, polygon_[j].y, polygon_[j + 1].x, polygon_[j + 1].y);
  EndFeedback(screen, previous);
}

void TevRegisterRoofPlaneDrawMode() {
  TevRegisterModeClass("TEV_DRAW_ROOF_PLANE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_ROOF_PLANE>(&window, keyword);
  });
}
