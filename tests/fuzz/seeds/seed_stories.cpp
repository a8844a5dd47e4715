/*
 * Fills a drawing with small fixed stories, one function per subject, so that a run can start from
 * linked, plausible contents. Entities are mostly made by hand: create, set geometry, assign a
 * handle, add to the drawing, then link or update. Order matters throughout, because later
 * entities refer to earlier ones: slabs to walls, holes and labels to slabs, footings to columns.
 * The stairs go through edit transactions and the global settings instead, and that state is put
 * back afterwards.
 */
#include "tests/fuzz/seeds/seed_stories.h"

#include <vector>

#include "annotation/dimension_entity.h"
#include "annotation/entity_factories.h"
#include "annotation/text_entity.h"
#include "core/geo_arc.h"
#include "elements/dio_entity.h"
#include "elements/room_label_entity.h"
#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/regeneration.h"
#include "scene/light_source_entity.h"
#include "model/undo_list.h"
#include "stairs_roofs/roof_entity.h"
#include "stairs_roofs/stair_placement.h"
#include "structure/axis_entity.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "structure/load_entity.h"
#include "structure/singular_foundation_entity.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

TEV_WALL_ENTITY* SeedWall(TevDrawing& drawing, GeoPoint2 a, GeoPoint2 b) {
  return TevFuzzPlaceMember(drawing, new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL), a, b, 0.2, 2.3);
}

TEV_BEAM_ENTITY* SeedBeam(TevDrawing& drawing, GeoPoint2 a, GeoPoint2 b, int typeCode, int subtype) {
  return TevFuzzPlaceMember(drawing, new TEV_BEAM_ENTITY(&drawing, typeCode, subtype), a, b, 0.25, 0.5);
}

// Returns the column that ends up in the drawing, which may be one placed earlier, or null if what
// stands there is not a column. Without a polygon it is a 0.4 square; polygon corners are offsets
// around the column's own point, not drawing coordinates.
TEV_COLUMN_ENTITY* SeedColumn(TevDrawing& drawing, GeoPoint2 at, std::vector<GeoPoint2> polygon = {}) {
  auto* column = new TEV_COLUMN_ENTITY(&drawing);
  column->AssignHandle();
  column->origin = at;
  column->xLength = column->yLength = 0.4;
  column->deltaX = column->deltaY = 0.2;
  if (!polygon.empty()) {
    column->polygon = std::move(polygon);
    column->columnType = TEV_COLUMN_POLYGON;
  }
  // Size, polygon and type must be final here, since the outline is built from them before the
  // column is added.
  column->BuildOutline();
  // A column already standing there is the one the members and footings
  // that follow take as theirs.
  if (TEV_ENTITY* standing = column->AddToDrawing(&drawing); standing != column) {
    // The new column did not enter the drawing, so it is still owned here and must be freed.
    delete column;
    return dynamic_cast<TEV_COLUMN_ENTITY*>(standing);
  }
  column->AttachToNodes();
  return column;
}

void SeedAnnotations(TevDrawing& drawing, GeoPoint2 at) {
  TevNewLineEntity(drawing, 0, 1, "", at, {at.x + 3, at.y + 1});
  TevNewArcEntity(drawing, 0, 2, "", GeoArc{at.x, at.y, 1.5, GEO_ARC_DEGREES, 30, 200});
  TevNewCircleEntity(drawing, 0, 3, "", {at.x + 5, at.y}, 0.75);
  if (auto* text = static_cast<TEV_TEXT_ENTITY*>(TevNewTextEntity(drawing, "ÖRNEK\rYAZI"))) {
    text->SetPointXY(1, at.x, at.y - 2);
    // Comes after the move, so that the extents match the text's final position.
    text->ComputeExtents();
  }
}

}  // namespace

void TevSeedRoomStory(TevDrawing& drawing) {
  // Bottom, left, top, right: the slab's chain round the inside.
  std::vector<TEV_ENTITY*> room = {SeedWall(drawing, {0, 0}, {5, 0}), SeedWall(drawing, {0, 0}, {0, 4}),
                                   SeedWall(drawing, {0, 4}, {5, 4}), SeedWall(drawing, {5, 0}, {5, 4})};
  auto* slab = new TEV_SLAB_ENTITY(&drawing, TEV_SLAB_FLOOR);
  slab->AssignHandle();
  drawing.AddEntity(slab);
  for (TEV_ENTITY* wall : room) slab->AddParent(wall, true);
  // Reads a node id from the bottom wall, so the walls have to be placed before the slab is set
  // up.
  slab->refNode = room.front()->nodeIds[0];
  slab->refSide = 0;
  auto* hole = new TEV_SLAB_HOLE_ENTITY(&drawing);
  // Drops whatever points the constructor gave, so that the hole has exactly the four corners
  // added next.
  hole->RemovePoints(hole->PointCount());
  const std::vector<GeoPoint2> corners = {{2, 1}, {3, 1}, {3, 2}, {2, 2}};
  hole->AddPoints(static_cast<int>(corners.size()));
  for (size_t i = 0; i < corners.size(); ++i) hole->SetPointXY(static_cast<int>(i), corners[i].x, corners[i].y);
  hole->workType = slab->workType;
  hole->AssignHandle();
  drawing.AddEntity(hole);
  // The hole and slab are linked in both directions, each by its own call.
  hole->AddParent(slab, false);
  slab->AddChild(hole);
  auto* door = new TEV_DIO_ENTITY(&drawing);
  door->AssignHandle();
  door->AddParent(room.front(), true);
  drawing.AddEntity(door);
  door->UpdateFromRelated();
  TevRegenerateStory(drawing);
  // The label and the dimension follow the outlines the regeneration made.
  auto* label = new TEV_SARCHI_TEXT_ENTITY(&drawing);
  label->AttachToSlab(slab);
  // The point (3.5, 3) lies inside the 5 by 4 room but clear of the hole, which spans 2 to 3 by 1
  // to 2.
  slab->SelectNearestNode({3.5, 3});
  slab->SetTextOffset({3.5, 3});
  label->SetLabelPoint({3.5, 3});
  drawing.AddEntity(label);
  label->UpdateTexts();
  auto* dimension = new TEV_DIMENSION_ENTITY(&drawing, TEV_TYPE_OUTER_DIMENSION);
  dimension->AssignHandle();
  // Runs the full length of the top wall, x from 0 to 5, one unit above it; room[2] is that wall.
  dimension->SetPointXY(0, 0, 5);
  dimension->SetPointXY(1, 5, 5);
  dimension->NormalizeDirection();
  dimension->AddParent(room[2], true);
  drawing.AddEntity(dimension);
  dimension->UpdateFromRelated();
}

void TevSeedFrameStory(TevDrawing& drawing) {
  // The axes cross at the corner column and overshoot the outer columns by one unit, as in x from
  // -1 to 6 for columns at 0 and 5.
  for (auto [a, b] : {std::pair<GeoPoint2, GeoPoint2>{{0, -1}, {0, 5}}, {{-1, 0}, {6, 0}}}) {
    auto* axis = new TEV_AXIS_ENTITY(&drawing);
    axis->SetPointXY(0, a.x, a.y);
    axis->SetPointXY(1, b.x, b.y);
    axis->AssignHandle();
    drawing.AddEntity(axis);
  }
  // Columns before the beams that frame into them, as they are drawn.
  SeedColumn(drawing, {0, 0});
  SeedColumn(drawing, {5, 0});
  // A 0.5 square with its upper right corner cut off, giving five corners.
  SeedColumn(drawing, {0, 4}, {{-0.2, -0.2}, {0.3, -0.2}, {0.3, 0.1}, {0.1, 0.3}, {-0.2, 0.3}});
  SeedBeam(drawing, {0, 0}, {5, 0}, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
  SeedBeam(drawing, {0, 0}, {0, 4}, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_PANEL);
  for (int type : {TEV_LOAD_POINT, TEV_LOAD_LINE}) {
    auto* load = new TEV_LOAD_ENTITY(&drawing, type);
    load->SetPointXY(0, 1, 3);
    // A point load has just its first point; the line load runs from (1, 3) to (4, 3).
    if (type == TEV_LOAD_LINE) load->SetPointXY(1, 4, 3);
    load->g = 1.5;
    load->q = 0.5;
    load->AssignHandle();
    drawing.AddEntity(load);
  }
}

void TevSeedFoundationStory(TevDrawing& drawing) {
  TEV_COLUMN_ENTITY* left = SeedColumn(drawing, {0, 0});
  TEV_COLUMN_ENTITY* right = SeedColumn(drawing, {5, 0});
  (void)left;
  auto* f = TevFuzzPlaceMember(drawing, new TEV_FOUNDATION_ENTITY(&drawing, TEV_TYPE_FOUNDATION), {0, 0}, {0, 4},
                               0.6, 1.0);
  // Placing can yield null. The thicknesses are set after placing, so the outline has to be
  // rebuilt to include them.
  if (f) {
    f->upperThickness = f->underThickness = 0.4;
    f->upperH1 = f->upperH2 = f->underH1 = f->underH2 = 0.3;
    f->RebuildOutline();
  }
  SeedBeam(drawing, {5, 0}, {0, 0}, TEV_TYPE_TIE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
  auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&drawing);
  // Until it is added, the footing belongs to this function, so a missing column or refused
  // placement frees it.
  if (!right || !footing->PlaceUnder(right)) {
    delete footing;
    return;
  }
  footing->AssignHandle();
  drawing.AddEntity(footing);
  footing->OnAdded();
}

// Deals the kind codes out in thirds: part 1 takes indexes 1, 4, 7 and so on. Parts 0, 1 and 2
// together cover each code once; another part adds nothing.
void TevSeedEveryKindStory(TevDrawing& drawing, int part) {
  double x = 0;
  int index = 0;
  for (const TevKindRecord* record : TevEntityKinds()) {
    if (!record->makeFilled) continue;
    for (const TevKindCode& code : record->codes) {
      // Counts before any skip, so the numbering is the same whichever part is asked for.
      if (index++ % 3 != part) continue;
      TEV_ENTITY* e = record->makeFilled(&drawing, code);
      if (!e) continue;
      // Spreads the points along a shallow slope from x; with x at 10, the third point is (13, 1).
      for (int i = 0; i < e->PointCount(); ++i) e->SetPoint(i, x + 1.5 * i, 0.5 * i, 0);
      e->AssignHandle();
      drawing.AddEntity(e);
      e->OnAdded();
      x += 10;
    }
  }
}

void TevSeedLightStory(TevDrawing& drawing) {
  // Relies on the light kinds being consecutive values. Position and angles grow with the value:
  // kind 2 would stand at x 6, with plan angle 60.
  for (int32_t kind = TEV_LIGHT_POINT; kind <= TEV_LIGHT_CAMERA; ++kind) {
    auto* light = new TEV_LIGHT_SOURCE_ENTITY(&drawing, kind);
    light->SetPosition({3.0 * kind, 1.5});
    light->SetPointXY(0, 3.0 * kind, 1.5);
    light->SetPlanAngle(30.0 * kind);
    light->SetUpwardAngle(10.0 * kind);
    light->SetNumber(kind);
    light->SetActiveInDaytime(kind % 2 == 0);
    light->AssignHandle();
    light->ComputeExtents();
    drawing.AddEntity(light);
  }
}

void TevSeedRoofStory(TevDrawing& drawing) {
  const std::vector<std::vector<GeoPoint2>> footprints = {
      {{0, 0}, {10, 0}, {10, 6}, {0, 6}},
      {{12, 0}, {22, 0}, {22, 4}, {16, 4}, {16, 10}, {12, 10}}};
  double offset = 0;
  for (const std::vector<GeoPoint2>& corners : footprints) {
    auto* roof = new TEV_ROOF_ENTITY(&drawing);
    for (size_t i = 0; i < corners.size(); ++i) {
      const GeoPoint2& a = corners[i];
      // Wraps round to close the footprint: after corner 3 of 4 comes corner 0.
      const GeoPoint2& b = corners[(i + 1) % corners.size()];
      // The second edge differs from the rest, so the roof is not uniform on its sides.
      roof->AddEdge(a.x, a.y, b.x, b.y, i == 1 ? 40 : 30);
    }
    roof->SetOffset(offset);
    roof->SetGutter(true, 0.12, 0.15, 5);
    roof->thickness = 0.15;
    roof->AssignHandle();
    // Edges, offset, gutter and thickness are all set before the roof is generated from them.
    roof->Generate();
    drawing.AddEntity(roof);
    offset += 0.5;
  }
}

void TevSeedSketch(TevDrawing& drawing) { SeedAnnotations(drawing, {0, 0}); }

void TevSeedStairStory(TevDrawing& drawing) {
  // A full copy, because the loop changes the stair type in the global settings, which would
  // otherwise leak into later work.
  TevGeneralSettings saved = TevGS();
  const struct {
    int type;
    GeoPoint2 at;
  } stairs[] = {{1, {0, 0}}, {2, {3, 0}}, {3, {8, 0}}, {103, {15, 2}}};
  for (const auto& s : stairs) {
    TevGS().Stair().SetInt(TevStairSettings::Type, s.type);
    TevEditTransaction edit(drawing);
    TevPlaceStair(edit, {s.at});
    edit.Commit();
  }
  // Hands the drawing over with no undo steps, so an undo cannot take the seeded stairs away.
  drawing.UndoList().Clear();
  TevGS() = saved;
}
