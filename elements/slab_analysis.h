#pragma once
// The analyses a slab runs through TEV_SLAB_ENTITY::Analyse: the plate
// analysis of a plain slab (mesh, analysis, design) and the grid analysis
// of a ribbed or waffle slab. The analysis code installs them; until it
// does, a slab has none to run and says so.
#include <functional>

class TEV_SLAB_ENTITY;

struct TevSlabAnalyses {
  std::function<void(TEV_SLAB_ENTITY&)> plate;
  std::function<void(TEV_SLAB_ENTITY&)> ribGrid;
};

// Installs the analyses and returns those they replace.
TevSlabAnalyses TevInstallSlabAnalyses(TevSlabAnalyses analyses);

// Prompt text when the analysis a slab needs is not installed.
constexpr int TEV_STR_SLAB_ANALYSIS_MISSING = 29991;  // "Döşeme analizi henüz yok."
