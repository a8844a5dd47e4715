#pragma once
// The dimension tests' story: program resources, the wall, door and
// dimension kinds, walls 0.2 thick with their axis in the middle joined as
// a story's regeneration joins them, doors set into them, and a view that
// records in world metres what a dimension draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "annotation/dimension_entity.h"
#include "elements/dio_entity.h"
#include "elements/element_kinds.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "platform/program_resources.h"

// Keeps every world line, circle and text a dimension draws, with the pen
// it was drawn in; a metre is ten pixels.
class DimensionRecordingView final : public TevDrawingView {
 public:
  struct Line {
    GeoSegment2 s;
    int pen;
  };
  struct Circle {
    GeoPoint2 centre;
    double radius;
    int pen;
  };
  void OutputPen(int colorIndex) override { pen = colorIndex; }
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int) override {}
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double x1, double y1, double x2, double y2) override {
    lines.push_back({{{x1, y1}, {x2, y2}}, pen});
  }
  void DrawWorldCircle(double cx, double cy, double r) override { circles.push_back({{cx, cy}, r, pen}); }
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override {}
  void OutputText(const TevTextRecord& record) override {
    texts.push_back(record);
    strings.push_back(record.text ? record.text : "");
  }
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = 10 * x, *sy = -10 * y; }
  void DrawScreenPolyline(const int*, int) override { ++screenLines; }
  int ClientWidth() const override { return 400; }
  int ClientHeight() const override { return 300; }
  bool Printing() const override { return false; }
  void Clear() {
    lines.clear();
    circles.clear();
    texts.clear();
    strings.clear();
    screenLines = 0;
  }

  int pen = -1;
  std::vector<Line> lines;
  std::vector<Circle> circles;
  std::vector<TevTextRecord> texts;  // their text pointers are gone once drawn: see strings
  std::vector<std::string> strings;
  int screenLines = 0;
};

class DimensionFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    TevRegisterElementKinds();
    TevRegisterAnnotationKinds();
    saved_ = TevGS();
    TevByteView w = TevGS().Wall();
    w.SetDouble(TevWallSettings::Thickness, 0.2);
    w.SetDouble(TevWallSettings::Offset, 0.1);
    w.SetDouble(TevWallSettings::PlasterThickness, 0.02);
    w.SetFlag(TevWallSettings::Plaster, false);
    drawing_.SetStory(true);
  }
  void TearDown() override { TevGS() = saved_; }

  TEV_WALL_ENTITY* Wall(double x0, double y0, double x1, double y1, bool plaster = false) {
    TevGS().Wall().SetFlag(TevWallSettings::Plaster, plaster);
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    wall->NormalizeDirection();
    wall->AssignHandle();
    wall->AddToDrawing(&drawing_);
    return wall;
  }
  // A door 0.9 wide whose near jamb is `from` along the wall from its start.
  TEV_DIO_ENTITY* Door(TEV_WALL_ENTITY* wall, double from) {
    TevByteView d = TevGS().Dio();
    d.SetInt(TevDioSettings::DistanceFrom, 0);
    d.SetDouble(TevDioSettings::Distance, from);
    d.SetDouble(TevDioSettings::Width, 0.9);
    auto* door = new TEV_DIO_ENTITY(&drawing_);
    door->AssignHandle();
    door->AddParent(wall, true);
    drawing_.AddEntity(door);
    door->UpdateFromRelated();
    return door;
  }
  // Joins every wall at its nodes, as a story's regeneration does.
  void Join() { TevRegenerateStory(drawing_); }

  // A dimension of the type with a base line, its parents given, added and
  // derived from them.
  TEV_DIMENSION_ENTITY* Dimension(int type, GeoPoint2 p0, GeoPoint2 p1, const std::vector<TEV_ENTITY*>& parents) {
    auto* d = new TEV_DIMENSION_ENTITY(&drawing_, type);
    d->AssignHandle();
    d->SetPointXY(0, p0.x, p0.y);
    d->SetPointXY(1, p1.x, p1.y);
    d->NormalizeDirection();
    for (TEV_ENTITY* parent : parents) d->AddParent(parent, true);
    drawing_.AddEntity(d);
    d->UpdateFromRelated();
    return d;
  }

  TevByteView Settings() { return TevGS().Dimension(); }

  DimensionRecordingView view_;
  TevDrawing drawing_;
  TevGeneralSettings saved_;
};
