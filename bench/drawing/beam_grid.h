#pragma once
// A story of beams and columns in a grid of bays, as the regeneration
// benchmark measures it: side x side nodes 5 m apart, a 0.4 x 0.4 column on
// every node and a 0.25 x 0.5 beam along every edge, attached to their
// nodes and not yet regenerated.
#include <cstdint>
#include <memory>
#include <vector>

class TevDrawing;
class TEV_SLAB_ENTITY;
struct TevProjectCounters;

// At least the given number of beams: 2 side (side - 1) of them. The
// drawing numbers its entities with the counters given (a project's, so
// that the stories of one building keep their handles apart) or its own.
std::unique_ptr<TevDrawing> TevBenchBeamGrid(int64_t beams, TevProjectCounters* counters = nullptr);
// The same beams and columns with plaster on the columns and a plastered
// wall under every beam (bench/drawing/wall_grid.h): an architectural
// story's walls, beams and columns meeting at every node.
std::unique_ptr<TevDrawing> TevBenchFramedGrid(int64_t beams);
// The framed grid put into a drawing that has none yet.
void TevBenchFillFramedGrid(TevDrawing& drawing, int64_t beams);
// A 0.12 m floor slab on every bay of a grid above (its first `count`
// bays row by row when count is not negative), a child of the bay's four
// beams; not regenerated.
std::vector<TEV_SLAB_ENTITY*> TevBenchAddBaySlabs(TevDrawing& drawing, int64_t count = -1);
