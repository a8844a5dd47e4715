/*
 * Adds line entities to a drawing, each starting at a random point of a square and ending a random
 * step away.
 */
#include "bench/paint/line_story.h"

#include <random>

#include "annotation/line_entity.h"
#include "model/drawing.h"

void TevBenchScatterLines(TevDrawing& drawing, int count, double side) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(0, side), step(-5, 5);
  for (int i = 0; i < count; ++i) {
    auto* line = new TEV_LINE_ENTITY(&drawing);
    double x = place(random), y = place(random);
    line->SetPointXY(0, x, y);
    // Only the start is held to the square; this end may lie up to 5 outside it.
    line->SetPointXY(1, x + step(random), y + step(random));
    line->color = 1;
    line->AssignHandle();
    line->ComputeExtents();
    drawing.AddEntity(line);
  }
}
