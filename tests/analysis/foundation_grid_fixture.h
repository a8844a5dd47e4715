#pragma once
// Continuous foundations on a story of a StoryFixture: 24 m long strips of
// C16 with a 50 x 40 stem and 25 cm projections on both sides (a footprint
// of 1.0 m), at the structural settings' defaults, put back afterwards.
#include "analysis/foundation_analyzer.h"
#include "design/materials.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/foundation_entity.h"
#include "structure/singular_foundation_entity.h"
#include "tests/structure/story_fixture.h"

class FoundationGridFixture : public StoryFixture {
 protected:
  FoundationGridFixture() : settings_(TevSS()) { TevBuildStructSettings(TevSS()); }
  ~FoundationGridFixture() override { TevSS() = settings_; }

  static TevByteView Materials() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }
  static TevByteView FoundationBeams() { return TevStructSubView(TevSS(), TevStructSub::kFoundationBeam); }

  TEV_FOUNDATION_ENTITY* Strip(double x0, double x1, double y = 0) { return Strip(x0, y, x1, y); }
  TEV_FOUNDATION_ENTITY* Strip(double x0, double y0, double x1, double y1) {
    auto* f = new TEV_FOUNDATION_ENTITY(&Drawing(), TEV_TYPE_FOUNDATION);
    f->thickness = 0.5, f->delta = 0.25, f->height = 0.4;
    f->upperThickness = f->underThickness = 0.25;
    f->upperH1 = f->underH1 = 0.2;
    f->upperH2 = f->underH2 = 0.3;
    return Place(f, x0, y0, x1, y1);
  }
  // The member, its section set, from (x0, y0) to (x1, y1) on the story.
  TEV_FOUNDATION_ENTITY* Place(TEV_FOUNDATION_ENTITY* f, double x0, double y0, double x1, double y1) {
    f->SetPointXY(0, x0, y0);
    f->SetPointXY(1, x1, y1);
    f->elevation = 0;
    f->NormalizeDirection();
    f->AssignHandle();
    EXPECT_EQ(f->AddToDrawing(&Drawing()), f);
    f->AttachToNodes();
    f->RebuildOutline();
    return f;
  }

  // A single footing of the sizes laid out under the column, depth h at
  // the edge and at the column, its inner frame the column's box.
  TEV_SINGULAR_FOUNDATION_ENTITY* PlaceFooting(TEV_COLUMN_ENTITY* column, double width, double height, double h) {
    auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&Drawing());
    footing->width = width, footing->height = height;
    footing->heightAtSide = footing->heightAtColumn = h;
    footing->drawInner = 0;
    EXPECT_TRUE(footing->PlaceUnder(column));
    footing->AssignHandle();
    Drawing().AddEntity(footing);
    footing->OnAdded();
    footing->Regenerate();
    return footing;
  }

  static TevFoundationGridHooks Hooks() {
    TevFoundationGridHooks hooks;
    hooks.concreteFck = TevFoundationConcreteFck(TevSS());
    return hooks;
  }

  TevStructSettings settings_;
};
