#pragma once
// The building the render benchmarks draw: four stories 3 m apart, each an
// object of boxes (four coloured walls and a top) on a 50-wide grid.
#include "output/render_scene.h"

constexpr int kBenchFacesPerStory = 5000;

void TevBenchFillBuilding(TevRenderScene& scene, int facesPerStory = kBenchFacesPerStory);

// The program-wide 3D settings of the benchmarks' view of it: the
// defaults, a width x height picture from (25, -30, 12) pitched 15 degrees
// down.
void TevBenchViewSettings(int width, int height);
