#pragma once
// A story of straight stairs of 20 steps each, placed as the stair mode
// places them, in rows of 25, on a story's default layers; the current
// stair settings are left as they were.
#include <memory>

class TevDrawing;

std::unique_ptr<TevDrawing> TevBenchStairGrid(int stairs);
