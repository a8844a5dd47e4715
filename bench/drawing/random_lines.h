#pragma once
// A story of short line entities scattered at random (the same ones every
// run) over a square, as the painting and export benchmarks measure it.
class TevDrawing;

// count lines of colour 1, each up to 5 m long each way, in the square of
// side metres from (0, 0); measured, in the drawing.
void TevBenchRandomLines(TevDrawing& drawing, int count, double side);
