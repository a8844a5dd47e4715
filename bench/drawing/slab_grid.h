#pragma once
// Slabs on the rooms of the wall grid (bench/drawing/wall_grid.h): one slab
// per room, its parents the room's four walls in chain order, clockwise
// round the inside. And a single square room of walls with a waffle slab.
#include <cstdint>
#include <memory>

class TevDrawing;
class TEV_SLAB_ENTITY;

// side x side rooms of walls 4 m apart with a slab in each, not yet
// regenerated.
std::unique_ptr<TevDrawing> TevBenchSlabGrid(int64_t side);
// A room of walls round the square of the given side with a waffle slab on
// it at the default spacings, its reference lines the bottom and left
// walls; in the architectural plan, so that no label texts are measured;
// not yet regenerated.
TEV_SLAB_ENTITY* TevBenchWaffleRoom(TevDrawing& drawing, double size);
