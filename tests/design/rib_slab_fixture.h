#pragma once
// Ribbed and waffle slabs on a story for the rib tests: slabs over boxes of
// beams with ribs along x (and y for waffle slabs), the joists' 12 x 32 ribs
// on a 7 cm topping, and rows of ribbed slabs of 30 cm ribs whose beams
// carry the slabs on both sides, as the drawing leaves them.
#include <cmath>
#include <vector>

#include "design/rib_rebar.h"
#include "elements/slab_entity.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/rib_result_design.h"
#include "tests/structure/story_fixture.h"

namespace rib_slab_test {

constexpr int kRibDead = 500, kRibLive = 200;  // kg/m²
constexpr double kRibFlange = 0.07;

class RibSlab : public StoryFixture {
 protected:
  RibSlab() : savedSettings_(TevSS()) {}
  ~RibSlab() override { TevSS() = savedSettings_; }

  // A slab over the box with its outline as given, ribs along x (HREF0 on
  // y = y1) and, for a waffle slab, along y (HREF1 on x = x1).
  TEV_SLAB_ENTITY* Slab(int kind, double x1, double y1, double x2, double y2, const std::vector<TEV_ENTITY*>& supports) {
    TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(Drawing(), x1, y1, x2, y2, supports);
    slab->workType = 1;
    slab->constructionType = kind;
    slab->thickness = kRibFlange;
    slab->deadLoad = kRibDead;
    slab->liveLoad = kRibLive;
    slab->plasterDeduction = false;
    slab->elevation = 0;
    slab->referenceLines[0] = {0, 1, -y1};
    slab->referenceLines[1] = {1, 0, -x1};
    auto& r = slab->ribDoubles;
    r[TEV_RIB_D1] = 0.2, r[TEV_RIB_D2] = 0.4, r[TEV_RIB_W] = 0.1, r[TEV_RIB_H] = 0.3;
    r[TEV_WAFFLE_D1A] = r[TEV_WAFFLE_D1B] = 0.4, r[TEV_WAFFLE_D2A] = r[TEV_WAFFLE_D2B] = 0.8;
    r[TEV_WAFFLE_WA] = r[TEV_WAFFLE_WB] = 0.2, r[TEV_WAFFLE_H] = 0.3;
    slab->ribInts[TEV_RIB_TYPICAL1] = 1, slab->ribInts[TEV_RIB_TYPICAL2] = 0;
    slab->ribInts[TEV_WAFFLE_TYPICAL_X] = slab->ribInts[TEV_WAFFLE_TYPICAL_Y] = 1;
    slab->ComputeExtents();
    slab->ComputeArea();
    return slab;
  }
  std::vector<TEV_ENTITY*> BeamBox(double x1, double y1, double x2, double y2) {
    return {Beam(x1, y1, x2, y1), Beam(x2, y1, x2, y2), Beam(x1, y2, x2, y2), Beam(x1, y1, x1, y2)};
  }
  // The slab's point loads on a member per case, downward positive.
  static double LoadOn(TEV_ENTITY* member, int32_t slab, int kind) {
    double sum = 0;
    for (const TevPointLoad& p : static_cast<TEV_BEAM_ENTITY*>(member)->pointLoads)
      if (p.source == slab && p.kind == kind) sum -= p.value;
    return sum;
  }
  static double Gamma() {
    return TevStructSubView(TevSS(), TevStructSub::kMaterials).Double(TevMaterials::kConcreteUnitWeight);
  }

  TevStructSettings savedSettings_;
};

// The joist fixture: ribbed slabs with 12 x 32 ribs 0.52 m apart, the
// first at y = 0.26, on a 7 cm topping.
class Joists : public RibSlab {
 protected:
  TEV_SLAB_ENTITY* Ribbed(double x1, double x2, const std::vector<TEV_ENTITY*>& supports, double y2 = 3) {
    TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_RIBBED, x1, 0, x2, y2, supports);
    auto& r = slab->ribDoubles;
    r[TEV_RIB_D1] = 0.2, r[TEV_RIB_D2] = 0.4, r[TEV_RIB_W] = 0.12, r[TEV_RIB_H] = 0.32;
    return slab;
  }
  // Dead load per metre of joist, t/m.
  static double DeadPerMetre(double h = 0.32) { return 0.001 * (h * 0.12 * Gamma() * 1000 + kRibDead * 0.52); }
  static double LivePerMetre() { return 0.001 * kRibLive * 0.52; }
  // The section of the rib by hand: web 12, height 32, flange 7
  // and 72 cm wide (12 + 12 × 5 m, the span entering unconverted).
  static void HandSection(double* area, double* inertia) { TSection(12, 32, 7, 72, area, inertia); }
  // A T-section by hand, sizes in cm; m² and m⁴ out.
  static void TSection(double bw, double h, double hf, double bf, double* area, double* inertia) {
    const double web = bw * (h - hf), flange = bf * hf;
    const double g = (web * (h - hf) / 2 + flange * (h - hf / 2)) / (web + flange);
    *area = (web + flange) * 1e-4;
    *inertia = (bw * std::pow(h - hf, 3) / 12 + bf * hf * hf * hf / 12 + flange * std::pow(h - hf / 2 - g, 2) +
                web * std::pow(g - (h - hf) / 2, 2)) *
               1e-8;
  }
  static const TEV_RIB_RESULT& Only(const TEV_SLAB_ENTITY& slab) {
    EXPECT_EQ(slab.ribResults.size(), 1u);
    return slab.ribResults.front();
  }
};

// Ribbed slabs of 4 m spans side by side along x, 30 cm ribs; the beams
// between them carry both slabs as children, as the drawing leaves them.
class RibBars : public Joists {
 protected:
  std::vector<TEV_SLAB_ENTITY*> Row(const std::vector<double>& xs, bool lastEdgeFree = false) {
    std::vector<TEV_SLAB_ENTITY*> slabs;
    std::vector<TEV_BEAM_ENTITY*> across;
    for (size_t i = 0; i < xs.size(); ++i)
      across.push_back(lastEdgeFree && i + 1 == xs.size() ? nullptr : Beam(xs[i], 0, xs[i], 3));
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      std::vector<TEV_ENTITY*> supports{Beam(xs[i], 0, xs[i + 1], 0), Beam(xs[i], 3, xs[i + 1], 3), across[i]};
      if (across[i + 1]) supports.push_back(across[i + 1]);
      TEV_SLAB_ENTITY* slab = Ribbed(xs[i], xs[i + 1], supports);
      slab->ribDoubles[TEV_RIB_H] = 0.3;
      for (TEV_BEAM_ENTITY* beam : {across[i], across[i + 1]})
        if (beam) beam->AddChild(slab);
      slabs.push_back(slab);
    }
    return slabs;
  }
  // Design records over the slabs' results, as the design run makes them.
  static TevRibDesigns Designs(const std::vector<TEV_SLAB_ENTITY*>& slabs) {
    TevRibDesigns ribs;
    for (TEV_SLAB_ENTITY* slab : slabs)
      for (TEV_RIB_RESULT& result : slab->ribResults) {
        TEV_RIB_DESIGN rib;
        rib.slab = slab, rib.result = &result, rib.H = slab->ribDoubles[TEV_RIB_H], rib.W = slab->ribDoubles[TEV_RIB_W];
        rib.bars = TevRibRebar(result);
        ribs.push_back(rib);
      }
    return ribs;
  }
  static TevByteView Rib() { return TevStructSubView(TevSS(), TevStructSub::kRib); }
};

}  // namespace rib_slab_test
