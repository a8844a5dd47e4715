#include "stairs_roofs/roof_commands.h"
#include "stairs_roofs/roof_draw_mode.h"

#include <cmath>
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
#include "stairs_roofs/roof_entity.h"
#include "stairs_roofs/roof_explode_mode.h"
#include "stairs_roofs/roof_slope_box.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_STR_ROOF_SAME_EDGES = 20570,    // "Kenarlar aynı olamaz !"
  TEV_STR_ROOF_SAME_POINTS = 20580,   // "Noktalar aynı olamaz !"
  TEV_STR_ROOF_POLYGON = 23020,       // "Çatı poligonunu belirleyin.(Saat akrebinin tersi yönünde)"
  TEV_STR_ROOF_TOO_FEW = 29600,       // "Çatının en az üç farklı köşesi olmalı !"
  TEV_STR_ROOF_SLOPE_RANGE = 29610,   // "Çatı açısı 0 ile 90 arasında bir sayı olmalı !"
};

constexpr int kRoofMarkerPixels = 5;

// The roof's slope box refuses anything outside 0 to 90, and the settings
// keep the slope as typed: text that is no slope would give an edge of 0 or
// a plane beyond the vertical.
const TevRoofOutlineSetup kRoofModeSetup{
    TEV_CMD_ROOF, TEV_CMD_ROOF_SETTINGS, TEV_TYPE_ROOF, [] { return TevGS().Roof(); },
    {TEV_ROOF_BAR_SLOPE, TevRoofSettings::SlopeAngle, 0, false, true, true, TEV_STR_ROOF_SLOPE_RANGE}, 0};

bool SamePlace(const GeoPoint2& a, const GeoPoint2& b) { return GeoTolEqual(a.x, b.x) && GeoTolEqual(a.y, b.y); }

bool WithinAperture(const GeoPoint2& a, const GeoPoint2& b, double aperture) {
  return GeoDistance2(a, b) <= aperture + GeoTol(aperture);
}

}  // namespace

TEV_DRAW_ROOF::TEV_DRAW_ROOF(CTevGraphWindow* view, const std::string& keyword)
    : TEV_ROOF_OUTLINE_MODE(view, keyword, kRoofModeSetup) {}

TEV_DRAW_ROOF::~TEV_DRAW_ROOF() = default;

void TEV_DRAW_ROOF::Begin() {
  roof_.reset();
  BeginKind();
  TevShowPrompt(TEV_STR_ROOF_POLYGON);
}

// -- the clicks

void TEV_DRAW_ROOF::FirstPoint() {
  pointCount = 1;
  first_ = previous_ = current;
  roof_ = std::make_unique<TEV_ROOF_ENTITY>(&View()->Drawing());
  feedbackHidden = true;
  bandEnd_ = current;
  ShowFeedback();
}

bool TEV_DRAW_ROOF::RetracesAnEdge(const GeoPoint2& end) const {
  for (const TevRoofEdge& e : roof_->Edges()) {
    if (SamePlace(previous_, e.drawn.p1) && SamePlace(end, e.drawn.p2)) return true;
    if (SamePlace(previous_, e.drawn.p2) && SamePlace(end, e.drawn.p1)) return true;
  }
  return false;
}

// The corners the closed polygon would have: where every edge starts, and
// the last corner clicked.
bool TEV_DRAW_ROOF::EnoughCorners() const {
  std::vector<GeoPoint2> corners;
  auto add = [&corners](const GeoPoint2& p) {
    for (const GeoPoint2& c : corners)
      if (SamePlace(c, p)) return;
    corners.push_back(p);
  };
  for (const TevRoofEdge& e : roof_->Edges()) add(e.drawn.p1);
  add(previous_);
  return corners.size() >= 3;
}

void TEV_DRAW_ROOF::NextPoint() {
  if (pointCount == 0 || !roof_) return;
  if (RetracesAnEdge(current)) {
    TevShowPrompt(TEV_STR_ROOF_SAME_EDGES);
    return;
  }
  double aperture = View()->Viewport().PickAperture();
  if (SamePlace(current, previous_) || WithinAperture(current, previous_, aperture)) {
    TevShowPrompt(TEV_STR_ROOF_SAME_POINTS);
    return;
  }
  bool closing = WithinAperture(current, first_, aperture);
  if (closing && !EnoughCorners()) {
    // A roof of two corners has no face: nothing is made of it.
    TevShowPrompt(TEV_STR_ROOF_TOO_FEW);
    return;
  }
  double slope = NextSlope();
  EraseFeedback();
  if (closing) {
    Close(slope);
    return;
  }
  roof_->AddEdge(previous_.x, previous_.y, current.x, current.y, slope);
  previous_ = current;
  ++pointCount;
  bandEnd_ = current;
  ShowFeedback();
}

void TEV_DRAW_ROOF::Close(double slope) {
  roof_->AddEdge(previous_.x, previous_.y, first_.x, first_.y, slope);
  roof_->AssignHandle();
  roof_->Generate();
  TevEditTransaction edit(View()->Drawing(), TEV_STR_UNDO_CREATE);
  edit.Add(roof_.release());
  edit.Commit();
  pointCount = 0;
  finished = true;
}

// -- taking back and cancelling

void TEV_DRAW_ROOF::LocalUndo() {
  if (pointCount == 0 || !roof_) return;
  EraseFeedback();
  const std::vector<TevRoofEdge>& edges = roof_->Edges();
  if (edges.size() > 1) {
    previous_ = edges.back().drawn.p1;
    roof_->DropLastEdge();
    --pointCount;
    ShowFeedback();
    return;
  }
  // The first edge taken back abandons the roof: the next click starts one.
  roof_.reset();
  pointCount = 0;
  TevShowPrompt(TEV_STR_ROOF_POLYGON);
}

void TEV_DRAW_ROOF::Cancel() {
  if (roof_) EraseFeedback();
  roof_.reset();
  pointCount = 0;
  finished = true;
}

// -- feedback

void TEV_DRAW_ROOF::DrawFeedback() {
  if (!roof_) return;
  TevScreenOutput& screen = View()->Screen();
  int previous = BeginFeedback(screen);
  double sx = 0, sy = 0;
  screen.WorldToScreen(first_.x, first_.y, &sx, &sy);
  int x = static_cast<int>(std::lround(sx)), y = static_cast<int>(std::lround(sy));
  int across[] = {x - kRoofMarkerPixels, y, x + kRoofMarkerPixels, y};
  int down[] = {x, y - kRoofMarkerPixels, x, y + kRoofMarkerPixels};
  screen.DrawScreenPolyline(across, 2);
  screen.DrawScreenPolyline(down, 2);
  for (const TevRoofEdge& e : roof_->Edges())
    screen.DrawWorldLine(e.drawn.p1.x, e.drawn.p1.y, e.drawn.p2.x, e.drawn.p2.y);
  DrawBand(screen);
  EndFeedback(screen, previous);
}

void TevRegisterRoofModes() {
  TevRegisterModeClass("TEV_DRAW_ROOF", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_ROOF>(&window, keyword);
  });
  TevRegisterRoofExplodeMode();
}
