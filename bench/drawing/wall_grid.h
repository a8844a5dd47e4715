#pragma once
// A story of walls in a grid of rooms, as the wall benchmarks measure it:
// side x side nodes 4 m apart with a wall along every edge, plastered and
// hatched, attached to their nodes and not yet regenerated.
#include <cstdint>
#include <functional>
#include <memory>

class TevDrawing;

// The nodes along a side of a grid of at least the given number of
// members along its edges: 2 side (side - 1) of them.
int64_t TevBenchGridSide(int64_t members);
// Calls add(x0, y0, x1, y1) for every edge of that grid, nodes 4 m apart.
void TevBenchEachGridEdge(int64_t members, const std::function<void(double, double, double, double)>& add);
// At least the given number of walls: 2 side (side - 1) of them.
std::unique_ptr<TevDrawing> TevBenchWallGrid(int64_t walls);
// The same walls added to a drawing; their nodes are found where they
// exist and made where not.
void TevBenchAddWallGrid(TevDrawing& drawing, int64_t walls);
// One such wall from (x0, y0) to (x1, y1), on its nodes.
void TevBenchAddWall(TevDrawing& drawing, double x0, double y0, double x1, double y1);
// The grid's nodes alone, so that what the walls take can be told apart.
void TevBenchAddWallGridNodes(TevDrawing& drawing, int64_t walls);
