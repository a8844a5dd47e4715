#pragma once
// The story sums of the load stage and the loads of the walls standing on
// the beams below them. A story's sums are its dead weight, its live load,
// the centre of its vertical members and the extents of its members; the
// walls of the story above become point loads on the beams they stand on,
// cut into 50 pieces per beam.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "model/structural_settings.h"

class TEV_BEAM_ENTITY;
class TEV_SLAB_ENTITY;
class TEV_WALL_ENTITY;
class TevDrawing;

// Whether the wall loads on beams come from the beams' own WALLLOAD
// (the structural setting, on by default) rather than from the walls above.
bool TevWallLoadsGivenOnBeams(const TevStructSettings& settings);

// Every entity's weight but walls and continuous foundations, plus the wall
// load: the beams' WALLLOAD over their axes when the setting says so, else
// the weight of the walls of the story above (none without one). Tonnes.
double TevStoryDeadWeight(const TevStructSettings& settings, const TevDrawing& drawing, const TevDrawing* above);
// The live load of every entity, tonnes.
double TevStoryLiveLoad(const TevDrawing& drawing);
// The columns' net areas at their outline centroids and the panels' at the
// centres of their bands, averaged; (0, 0) when they weigh nothing.
GeoPoint2 TevStoryVerticalMemberCentre(const TevDrawing& drawing);
// The box around the columns, beams and beam-class slab edges (x1, y1 the
// smallest, x2, y2 the largest); inverted at ±1.7e200 without any.
GeoBox TevStoryMemberExtents(const TevDrawing& drawing);

// The weight (t) of the wall's doors and windows inside the polygon of four
// points: each opening's band across the wall, cut by the polygon, times
// its height and the wall's unit weight.
double TevWallOpeningsWeight(const TEV_WALL_ENTITY& wall, const GeoPoint2* polygon);

// The walls of a drawing by their boxes, so a beam meets only the walls
// whose boxes meet its own.
class TevWallsAbove {
 public:
  explicit TevWallsAbove(const TevDrawing* above);
  ~TevWallsAbove();
  TevWallsAbove(const TevWallsAbove&) = delete;
  TevWallsAbove& operator=(const TevWallsAbove&) = delete;
  bool Empty() const;
  // The walls whose boxes meet the box, each once, in drawing order.
  void Near(const GeoBox& box, std::vector<TEV_WALL_ENTITY*>& out) const;

 private:
  struct Grid;
  std::unique_ptr<Grid> grid_;
};

// One wall over one beam: for each of the beam's 50 pieces, its centre and
// the load (t, downwards positive) of the wall part over it less its
// openings; the pieces the wall does not cover are left out.
struct TevWallPieceLoad {
  int piece;
  GeoPoint2 centre;
  double load;
};
std::vector<TevWallPieceLoad> TevWallPieceLoads(const TEV_BEAM_ENTITY& beam, const TEV_WALL_ENTITY& wall);

// Puts the loads of the walls above on the beam as dead point loads (a
// load comes out negative, downwards). Nothing when the setting gives the
// wall loads on the beams.
void TevAddWallLoadsOnBeam(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, const TevWallsAbove& walls);

// The loads of a story: clears its beams' point loads, runs the slab
// analysis handed in on each slab but the rafts (telling line(slab name)
// first; the load stage hands stages/slab_analysis.h), then puts the walls
// above on the beams when the setting asks for it.
void TevPrepareStoryLoads(const TevStructSettings& settings, TevDrawing& drawing, const TevDrawing* above,
                          const std::function<void(const std::string& slabName)>& line,
                          const std::function<void(TEV_SLAB_ENTITY&)>& analyseSlab);
