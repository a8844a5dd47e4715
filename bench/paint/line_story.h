#pragma once
// A story of short line entities scattered over a square, as the paint and
// print benchmarks draw it: each line up to 5 m long each way, colour 1,
// the same lines on every run.
class TevDrawing;

void TevBenchScatterLines(TevDrawing& drawing, int count, double side);
