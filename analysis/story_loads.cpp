/*
 * Sums a story's weights and turns the walls of the story above into point loads on the beams
 * below. TevPrepareStoryLoads drives the load part: it clears the beams, hands each slab to the
 * callback, files the walls above in a TevWallsAbove grid and then treats beam by beam. For a beam
 * the grid yields the walls nearby, TevWallPieceLoads cuts each along the beam, and
 * TevWallOpeningsWeight takes the doors and windows off. The story sums stand apart from this and
 * only read the drawings.
 */
#include "analysis/story_loads.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/geometry2d.h"
#include "core/polygon_cut.h"
#include "core/thick_line.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "elements/wall_opening.h"
#include "model/drawing.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_axes.h"
#include "structure/member_quantities.h"

namespace {

constexpr int kWallPieces = 50;
// Beyond any real coordinate, so a box that starts inverted at these values takes its first point
// or member on every side.
constexpr double kFar = 1.7e200;

double Area(const std::vector<GeoPoint2>& ring) { return std::fabs(GeoRingTwiceArea(ring.data(), ring.size())) * 0.5; }

// TevWallPieceLoads takes the midpoint of corners 0 and 2 as the centre, so these two must stay
// diagonally opposite.
std::array<GeoPoint2, 4> Band(double x1, double y1, double x2, double y2, double width, double offset) {
  double xs[4], ys[4];
  TevThickLineCorners(x1, y1, x2, y2, width, offset, xs, ys);
  return {GeoPoint2{xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}, {xs[3], ys[3]}};
}

// The polygon cut reads these four points as a ring, so their order matters there; BoxOf would
// take them in any order.
std::array<GeoPoint2, 4> WallQuad(const TEV_WALL_ENTITY& wall) {
  return {wall.GetOutlinePoint(1), wall.GetOutlinePoint(4), wall.GetOutlinePoint(3), wall.GetOutlinePoint(0)};
}

// The centroid of the outline ring, by its first moments.
bool RingCentroid(const std::vector<GeoPoint2>& ring, GeoPoint2* out) {
  GeoPoint2 centroid;
  // A ring without area has no centroid and would divide by nearly zero; out is then left as it
  // was.
  if (std::fabs(GeoRingTwiceArea(ring.data(), ring.size(), &centroid)) <= 1e-12) return false;
  *out = centroid;
  return true;
}

// The margin is absolute plus relative: against 1000 a value must pass 1000.0001001 to count as
// above.
bool Above(double value, double current) { return value > current + 1e-7 + 1e-7 * std::fabs(current); }
bool Below(double value, double current) { return value < current - 1e-7 - 1e-7 * std::fabs(current); }

// Boxes that only touch, or lie up to 1e-7 apart, still meet, so this sieve errs towards keeping a
// wall; the polygon cut decides later.
bool BoxesMeet(const GeoBox& a, const GeoBox& b) {
  return a.x1 <= b.x2 + 1e-7 && b.x1 <= a.x2 + 1e-7 && a.y1 <= b.y2 + 1e-7 && b.y1 <= a.y2 + 1e-7;
}

GeoBox BoxOf(const std::array<GeoPoint2, 4>& quad) {
  GeoBox box{kFar, kFar, -kFar, -kFar};
  for (const GeoPoint2& p : quad) {
    box.x1 = std::min(box.x1, p.x), box.y1 = std::min(box.y1, p.y);
    box.x2 = std::max(box.x2, p.x), box.y2 = std::max(box.y2, p.y);
  }
  return box;
}

}  // namespace


bool TevWallLoadsGivenOnBeams(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials).Byte(TevMaterials::kAnalysisFlag264) != 0;
}

double TevStoryDeadWeight(const TevStructSettings& settings, const TevDrawing& drawing, const TevDrawing* above) {
  double weight = 0;
  // Walls stay out of this sum because the branches below bring their weight in, from one source
  // only; adding them here would count wall load twice.
  for (TEV_ENTITY* e : TevEntities(drawing.Entities()))
    if (e->typeCode != TEV_TYPE_WALL && e->typeCode != TEV_TYPE_FOUNDATION) weight += TevEntityWeight(settings, *e);
  if (TevWallLoadsGivenOnBeams(settings)) {
    // An axis of 5 m with a wallLoad of 800 gives 5 * 800 * 0.001 = 4 t.
    for (TEV_BEAM_ENTITY* beam : TevEntitiesOf<TEV_BEAM_ENTITY>(drawing.Entities()))
      if (TevEntityKind(*beam) == TEV_TYPE_BEAM) weight += TevMemberAxisLength(*beam) * beam->wallLoad * 0.001;
  } else if (above) {
    for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(above->Entities()))
      if (wall->typeCode == TEV_TYPE_WALL) weight += TevEntityWeight(settings, *wall);
  }
  return weight;
}

double TevStoryLiveLoad(const TevDrawing& drawing) {
  double live = 0;
  for (TEV_ENTITY* e : TevEntities(drawing.Entities())) live += TevEntityLiveLoadTotal(*e);
  return live;
}

// An average weighted by area: a net area of 0.25 at x = 0 and one of 0.75 at x = 4 put the centre
// at x = 3.
GeoPoint2 TevStoryVerticalMemberCentre(const TevDrawing& drawing) {
  double sum = 0, sx = 0, sy = 0;
  for (TEV_ENTITY* e : TevEntities(drawing.Entities())) {
    GeoPoint2 at;
    if (e->typeCode == TEV_TYPE_COLUMN) {
      // A column without a centroid is left out of the area sum too, so it does not pull the
      // average towards the origin.
      if (!RingCentroid(TevGetEntityPoints(*e), &at)) continue;
    } else if (TevIsPanel(*e)) {
      GeoSegment2 centre = TevMemberCentreLine(*e);
      at = {(centre.p1.x + centre.p2.x) * 0.5, (centre.p1.y + centre.p2.y) * 0.5};
    } else {
      continue;
    }
    double area = TevEntityNetArea(*e);
    sum += area, sx += area * at.x, sy += area * at.y;
  }
  if (std::fabs(sum) <= 1e-7) return {0, 0};
  return {sx / sum, sy / sum};
}

GeoBox TevStoryMemberExtents(const TevDrawing& drawing) {
  GeoBox extents{kFar, kFar, -kFar, -kFar};
  for (TEV_ENTITY* e : TevEntities(drawing.Entities())) {
    if (e->typeCode != TEV_TYPE_COLUMN && e->typeCode != TEV_TYPE_BEAM && e->typeCode != TEV_TYPE_BEAM_SLAB_EDGE)
      continue;
    // The tolerant comparisons leave the box alone when a member sticks out by less than the
    // margin, so the extents may fall short by that much.
    if (Below(e->box.x1, extents.x1)) extents.x1 = e->box.x1;
    if (Below(e->box.y1, extents.y1)) extents.y1 = e->box.y1;
    if (Above(e->box.x2, extents.x2)) extents.x2 = e->box.x2;
    if (Above(e->box.y2, extents.y2)) extents.y2 = e->box.y2;
  }
  return extents;
}

// The polygon must hold exactly four points, since that count is passed on to the cut.
double TevWallOpeningsWeight(const TEV_WALL_ENTITY& wall, const GeoPoint2* polygon) {
  double weight = 0;
  std::vector<GeoPoint2> common;
  for (size_t i = 0; i < wall.children.size(); ++i) {
    TEV_ENTITY* child = wall.GetChild(static_cast<int>(i));
    auto* opening = dynamic_cast<TevWallOpening*>(child);
    if (!opening || child->PointCount() < 2) continue;
    // The opening's own line only gives its place along the wall; the band takes the wall's full
    // thickness, so what is deducted matches the wall volume counted over the same polygon.
    auto band = Band(child->X[0], child->Y[0], child->X[1], child->Y[1], wall.thickness, wall.thickness * 0.5);
    if (TevPolygonIntersection(band.data(), 4, polygon, 4, &common) == 0) continue;
    // A common area of 0.2 with a height of 2.1 and a wall weight of 2500 takes off 0.2 * 2.1 *
    // 2500 * 0.001 = 1.05 t.
    weight += Area(common) * opening->OpeningHeight() * wall.weight * 0.001;
  }
  return weight;
}

// A uniform grid over the walls' boxes. walls and boxes run in parallel, and cells holds indices
// into them; a wall is listed in each cell its box covers, and a cell without walls has no entry
// in the map.
struct TevWallsAbove::Grid {
  double x0 = 0, y0 = 0, cell = 1;
  int columns = 0, rows = 0;
  std::vector<TEV_WALL_ENTITY*> walls;
  std::vector<GeoBox> boxes;
  std::unordered_map<int64_t, std::vector<int>> cells;

  // Row by row; two cells never share a key as long as i stays below columns, which Cell sees to.
  int64_t Key(int i, int j) const { return static_cast<int64_t>(j) * columns + i; }
  // Clamped before the cast: a box far off the grid (or not a number)
  // lands on its edge instead of overflowing the integer.
  static int Cell(double at, int count) {
    // Written as a negation so that a value that is not a number also goes to cell 0. With 5
    // cells, -2 gives 0, 3.7 gives 3 and 7.3 gives 4.
    if (!(at > 0)) return 0;
    return at >= count - 1 ? count - 1 : static_cast<int>(at);
  }
  int Column(double x) const { return Cell((x - x0) / cell, columns); }
  int Row(double y) const { return Cell((y - y0) / cell, rows); }
};

TevWallsAbove::TevWallsAbove(const TevDrawing* above) : grid_(std::make_unique<Grid>()) {
  if (!above) return;
  Grid& g = *grid_;
  GeoBox all{kFar, kFar, -kFar, -kFar};
  for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(above->Entities())) {
    if (wall->typeCode != TEV_TYPE_WALL) continue;
    GeoBox box = BoxOf(WallQuad(*wall));
    // One infinite corner would stretch the common box, and with it the cell size, to infinity;
    // such a wall is dropped and brings no load.
    if (!std::isfinite(box.x1) || !std::isfinite(box.x2) || !std::isfinite(box.y1) || !std::isfinite(box.y2))
      continue;
    g.walls.push_back(wall);
    g.boxes.push_back(box);
    all.x1 = std::min(all.x1, box.x1), all.y1 = std::min(all.y1, box.y1);
    all.x2 = std::max(all.x2, box.x2), all.y2 = std::max(all.y2, box.y2);
  }
  if (g.walls.empty()) return;
  // About one wall per cell; a cell never smaller than a centimetre.
  double width = all.x2 - all.x1, height = all.y2 - all.y1;
  // 50 walls over 20 x 10 m give sqrt(200 / 50) = 2 m. The 1e-4 keeps the side above zero when the
  // walls' common box has no area.
  double side = std::sqrt(std::max(width * height, 1e-4) / static_cast<double>(g.walls.size()));
  // The last term limits the grid to about 4097 cells each way, however long and thin the common
  // box is.
  g.cell = std::max({side, 0.01, std::max(width, height) / 4096.0});
  g.x0 = all.x1, g.y0 = all.y1;
  // The added cell takes in the far edge: 20 m in cells of 2 m need index 10, hence 11 columns.
  g.columns = static_cast<int>(width / g.cell) + 1;
  g.rows = static_cast<int>(height / g.cell) + 1;
  for (int w = 0; w < static_cast<int>(g.walls.size()); ++w) {
    const GeoBox& b = g.boxes[w];
    for (int j = g.Row(b.y1); j <= g.Row(b.y2); ++j)
      for (int i = g.Column(b.x1); i <= g.Column(b.x2); ++i) g.cells[g.Key(i, j)].push_back(w);
  }
}

TevWallsAbove::~TevWallsAbove() = default;

bool TevWallsAbove::Empty() const { return grid_->walls.empty(); }

void TevWallsAbove::Near(const GeoBox& box, std::vector<TEV_WALL_ENTITY*>& out) const {
  out.clear();
  const Grid& g = *grid_;
  // Cell indices are clamped, so without this test a box far outside would search the cells along
  // the grid's edge for nothing.
  if (g.walls.empty() || !BoxesMeet(box, {g.x0, g.y0, g.x0 + g.cell * g.columns, g.y0 + g.cell * g.rows})) return;
  std::vector<int> found;
  for (int j = g.Row(box.y1); j <= g.Row(box.y2); ++j)
    for (int i = g.Column(box.x1); i <= g.Column(box.x2); ++i) {
      auto cell = g.cells.find(g.Key(i, j));
      if (cell == g.cells.end()) continue;
      for (int w : cell->second)
        if (BoxesMeet(box, g.boxes[w])) found.push_back(w);
    }
  // A wall found through several cells appears several times. Indices were given out in drawing
  // order, so sorting both brings the repeats together and restores that order.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (int w : found) out.push_back(g.walls[w]);
}

std::vector<TevWallPieceLoad> TevWallPieceLoads(const TEV_BEAM_ENTITY& beam, const TEV_WALL_ENTITY& wall) {
  std::vector<TevWallPieceLoad> loads;
  if (beam.PointCount() < 2) return loads;
  auto beamQuad = beam.CornerQuad();
  auto wallQuad = WallQuad(wall);
  std::vector<GeoPoint2> overlap, part;
  // The wall is cut with the whole beam once; a wall that only met by its box ends here, before
  // the 50 cuts.
  if (TevPolygonIntersection(wallQuad.data(), 4, beamQuad.data(), 4, &overlap) == 0) return loads;
  double x1 = beam.X[0], y1 = beam.Y[0];
  double sx = (beam.X[1] - x1) / kWallPieces, sy = (beam.Y[1] - y1) / kWallPieces;
  for (int k = 0; k < kWallPieces; ++k) {
    // The pieces follow the beam's axis but use its width and delta, so together they fill the
    // beam's body; a 5 m beam gives pieces of 0.1 m.
    auto piece = Band(x1 + k * sx, y1 + k * sy, x1 + (k + 1) * sx, y1 + (k + 1) * sy, beam.thickness, beam.delta);
    if (TevPolygonIntersection(piece.data(), 4, overlap.data(), static_cast<int>(overlap.size()), &part) == 0)
      continue;
    // A piece of 0.1 x 0.25 wholly under a wall 3 high with weight 2500 carries 0.025 * 3 * 2500 *
    // 0.001 = 0.1875 t before openings.
    double load = Area(part) * wall.height * wall.weight * 0.001 - TevWallOpeningsWeight(wall, piece.data());
    GeoPoint2 centre{(piece[0].x + piece[2].x) * 0.5, (piece[0].y + piece[2].y) * 0.5};
    // k is kept because skipped pieces leave gaps, so the position in the list does not tell the
    // piece. The centre is that of the whole piece, even when the wall covers part of it.
    loads.push_back({k, centre, load});
  }
  return loads;
}

void TevAddWallLoadsOnBeam(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, const TevWallsAbove& walls) {
  if (TevWallLoadsGivenOnBeams(settings) || walls.Empty() || beam.PointCount() < 2) return;
  GeoSegment2 span;
  if (!beam.GetSegment(&span)) return;
  std::vector<TEV_WALL_ENTITY*> near;
  walls.Near(BoxOf(beam.CornerQuad()), near);
  // Each load carries the handle of its wall, which ties it to the wall it came from.
  for (TEV_WALL_ENTITY* wall : near)
    for (const TevWallPieceLoad& piece : TevWallPieceLoads(beam, *wall))
      beam.AddPointLoad(piece.centre.x, piece.centre.y, piece.load, wall->handle, 0, span);
}

void TevPrepareStoryLoads(const TevStructSettings& settings, TevDrawing& drawing, const TevDrawing* above,
                          const std::function<void(const std::string& slabName)>& line,
                          const std::function<void(TEV_SLAB_ENTITY&)>& analyseSlab) {
  // The same list is cleared here and loaded at the end, so panels and slab edges, which have
  // other type codes, are touched by neither step.
  std::vector<TEV_BEAM_ENTITY*> beams;
  for (TEV_BEAM_ENTITY* beam : TevEntitiesOf<TEV_BEAM_ENTITY>(drawing.Entities()))
    if (beam->typeCode == TEV_TYPE_BEAM) beams.push_back(beam);
  // This must come before the slab callback: clearing later would wipe any point loads the
  // callback puts on the beams.
  for (TEV_BEAM_ENTITY* beam : beams) beam->pointLoads.clear();
  // The slabs are gathered first, so the callback does not run in the middle of a walk over the
  // drawing; it must not delete a slab still waiting in the list.
  std::vector<TEV_SLAB_ENTITY*> slabs;
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(drawing.Entities()))
    if (slab->typeCode == TEV_TYPE_SLAB && !slab->IsRaft()) slabs.push_back(slab);
  for (TEV_SLAB_ENTITY* slab : slabs) {
    if (line) line(slab->entityId.str());
    if (analyseSlab) analyseSlab(*slab);
  }
  if (TevWallLoadsGivenOnBeams(settings) || !above) return;
  // Built once and shared by all the beams; it keeps plain pointers to the walls, so the drawing
  // above must outlive it.
  TevWallsAbove walls(above);
  for (TEV_BEAM_ENTITY* beam : beams) TevAddWallLoadsOnBeam(settings, *beam, walls);
}
