#pragma once
// A story of continuous foundations under a grid of rooms, as the
// foundation benchmark measures it: the nodes of the wall grid
// (bench/drawing/wall_grid.h) with a 0.6 stem and 0.4 projections along
// every edge, the upper tops sloped so that every mitre takes step lines,
// attached to their nodes and not yet regenerated.
#include <cstdint>
#include <memory>

class TevDrawing;

// At least the given number of foundations: 2 side (side - 1) of them.
std::unique_ptr<TevDrawing> TevBenchFoundationGrid(int64_t foundations);
