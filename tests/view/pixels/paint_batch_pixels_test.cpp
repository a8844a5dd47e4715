// A story of hatched walls and beams of two pens and two patterns painted
// through the batch: one fill batch per pattern and colours, one line
// batch per pen, and the pixels of drawing each entity in turn. The
// toolkit lays the end pixel of a line after the line before it in the
// same batch, so where lines meet their ends may differ; and where the
// entities meet, the batch draws the outlines over every fill, and
// overlapping fills of two patterns in the order the patterns came.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <tuple>

#include "elements/wall_entity.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_image.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/structure_kinds.h"
#include "tests/support/recording_canvas.h"
#include "tests/view/canvas_host.h"
#include "tests/view/view_test_support.h"

namespace {

constexpr int kBatchWidth = 200, kBatchHeight = 100;
constexpr int kBatchPlaster = 2, kBatchHatch = 3, kBatchHatchBack = 6;
constexpr int kBatchPens[2] = {4, 5};
constexpr int kBatchPatterns[2] = {25002, 25047};

class PaintBatchPixelsTest : public ViewTest {
 protected:
  PaintBatchPixelsTest() {
    TevRegisterStructureKinds();
    CTevGraphWindow& w = Window();
    w.Aids().gridOn = 0;
    w.Aids().showNodes = 0;
    w.Aids().contourShown = 0;
    w.Aids().axisBorderShown = 0;
    w.Viewport().Resize(kBatchWidth, kBatchHeight);
    w.Viewport().ZoomWindow(0, 0, 20, 10);  // ten pixels a metre
  }

  // A wall 0.6 m thick with plaster, in pen and pattern number `kind`.
  void AddWall(double x0, double y0, double x1, double y1, int kind) {
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    wall->thickness = 0.6;
    wall->delta = 0.3;
    wall->plasterThick = 0.1;
    wall->SetOptionFlags(TEV_OPT_PLASTER, true);
    wall->hatchPattern = kBatchPatterns[kind];
    wall->color = kBatchPens[kind], wall->plasterColor = kBatchPlaster;
    wall->hatchColor = kBatchHatch, wall->hatchBackground = kBatchHatchBack;
    wall->NormalizeDirection();
    wall->AssignHandle();
    wall->AddToDrawing(&drawing_);
  }
  void AddBeam(double x0, double y0, double x1, double y1, int kind) {
    auto* beam = new TEV_BEAM_ENTITY(&drawing_, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
    beam->SetPointXY(0, x0, y0);
    beam->SetPointXY(1, x1, y1);
    beam->thickness = 0.5;
    beam->delta = 0.25;
    beam->hatchPattern = kBatchPatterns[1 - kind];
    beam->color = kBatchPens[kind];
    beam->hatchColor = kBatchHatch, beam->hatchBackground = kBatchHatchBack;
    beam->NormalizeDirection();
    beam->AssignHandle();
    beam->AddToDrawing(&drawing_);
  }
  struct Member {
    bool wall;
    double x0, y0, x1, y1;
    int kind;
  };
  void Add(std::initializer_list<Member> members) {
    for (const Member& m : members)
      m.wall ? AddWall(m.x0, m.y0, m.x1, m.y1, m.kind) : AddBeam(m.x0, m.y0, m.x1, m.y1, m.kind);
  }
  // Walls and beams of both kinds, each apart from the others.
  void AddApart() {
    Add({{true, 1, 1, 8, 1, 0}, {true, 1, 3, 8, 3, 1}, {true, 10, 1, 10, 8, 0}, {true, 12, 1, 12, 8, 1},
         {false, 1, 6, 8, 6, 0}, {false, 1, 8, 8, 8, 1}, {false, 15, 1, 15, 8, 0}, {false, 18, 1, 18, 8, 1}});
  }
  // A room of walls of both kinds, a wall across it and beams beside.
  void AddJoined() {
    Add({{true, 2, 2, 12, 2, 0}, {true, 12, 2, 12, 8, 1}, {true, 12, 8, 2, 8, 0}, {true, 2, 8, 2, 2, 1},
         {true, 7, 2, 7, 8, 0}, {false, 12, 5, 18, 5, 1}, {false, 15, 2, 15, 8, 0}});
  }

  TevImage Batched() {
    Window().Document().Regenerate(drawing_);
    TevOffscreenPicture picture(kBatchWidth, kBatchHeight);
    Window().Paint(picture.Canvas());
    return picture.Image();
  }
  // Each entity drawn in turn straight on the canvas, as outside a paint.
  TevImage OneByOne() {
    CTevGraphWindow& w = Window();
    w.Document().Regenerate(drawing_);
    TevOffscreenPicture picture(kBatchWidth, kBatchHeight);
    TevCanvasHost host;
    host.canvas = &picture.Canvas();
    host.client = {0, 0, kBatchWidth, kBatchHeight};
    w.AttachHost(&host);
    w.Screen().BeginDraw();
    w.EraseBackground(picture.Canvas());
    for (TevListNode* n = drawing_.Entities()->head; n; n = n->next) static_cast<TEV_ENTITY*>(n->item)->Draw(w.Output());
    w.Screen().EndDraw();
    w.AttachHost(nullptr);
    return picture.Image();
  }
  // The pixels where the paint's lines end.
  std::set<std::pair<int, int>> LineEnds() {
    TevRecordingCanvas canvas;
    Window().Paint(canvas);
    std::set<std::pair<int, int>> ends;
    for (const TevRecordingCanvas::PenShape& shape : canvas.PenShapes())
      if (shape.kind == TevRecordingCanvas::PenKind::Line)
        for (const TevPoint& p : shape.points) ends.insert({p.x, p.y});
    return ends;
  }
  static bool IsOutline(uint32_t pixel) {
    for (int color : {kBatchPens[0], kBatchPens[1], kBatchPlaster})
      if ((pixel & 0xFFFFFF) == (TevScreenOutput::ScreenColor(color) & 0xFFFFFF)) return true;
    return false;
  }
};

// The architectural plan hatches the walls, the formwork plan the beams.
TEST_F(PaintBatchPixelsTest, APaintFillsOncePerPatternAndDrawsOncePerPen) {
  struct Case {
    int mode;
    size_t pens;
    const char* what;
  } cases[] = {{TEV_MODE_ARCHITECTURAL, 3, "the walls' two pens and the plaster's"},
               {TEV_MODE_FORMWORK, 2, "the walls' and beams' two pens"}};
  AddApart();
  AddJoined();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawing_.Counters().workingMode = c.mode;
    Window().Document().Regenerate(drawing_);
    TevRecordingCanvas canvas;
    Window().Paint(canvas);
    std::set<std::tuple<int, TevColor, TevColor>> fillGroups;
    std::set<TevColor> pens;
    bool linesBegun = false;
    for (const TevRecordingCanvas::Batch& b : canvas.Batches()) {
      if (b.fills) {
        EXPECT_FALSE(linesBegun) << "every fill lies under the lines";
        EXPECT_TRUE(fillGroups.insert({b.pattern, b.fore, b.back}).second) << "pattern " << b.pattern << " twice";
      } else {
        linesBegun = true;
        EXPECT_TRUE(pens.insert(b.pen.color).second) << "pen " << std::hex << b.pen.color << " twice";
      }
    }
    EXPECT_EQ(fillGroups.size(), 2u);
    EXPECT_EQ(pens.size(), c.pens);
  }
}

// A column's pass comes after the walls': its section, hatched or filled
// in the background, still hides the wall lines under it.
TEST_F(PaintBatchPixelsTest, ALaterPassLiesOverTheLinesOfTheOneBefore) {
  AddWall(2, 5, 18, 5, 0);
  auto* column = new TEV_COLUMN_ENTITY(&drawing_);
  column->AssignHandle();
  column->origin = {10, 5};
  column->xLength = column->yLength = 2;
  column->deltaX = column->deltaY = 1;
  column->hatchPattern = kBatchPatterns[1];
  column->columnColor = kBatchPens[1];
  column->BuildOutline();
  drawing_.AddEntity(column);
  TEV_NODE* node = drawing_.FindOrAddNode(10, 5);
  column->nodeIds = {node->number};
  node->Attach(column);
  Window().Document().Regenerate(drawing_);
  TevRecordingCanvas canvas;
  Window().Paint(canvas);
  std::vector<std::string> kinds;
  for (const TevRecordingCanvas::Batch& b : canvas.Batches())
    kinds.push_back(b.fills ? "fill" : b.pen.color == TevScreenOutput::ScreenColor(kBatchPens[1]) ? "column" : "wall");
  ASSERT_GE(kinds.size(), 4u);
  EXPECT_EQ(kinds.front(), "fill");
  EXPECT_EQ(kinds[1], "wall");
  auto columnFill = std::find(kinds.begin() + 1, kinds.end(), "fill");
  EXPECT_NE(columnFill, kinds.end()) << "the column is filled after the walls' lines";
  EXPECT_EQ(kinds.back(), "column");
}

TEST_F(PaintBatchPixelsTest, EntitiesApartPaintTheSamePixelsAsDrawnOneByOneButWhereLinesEnd) {
  AddApart();
  TevImage batched = Batched();
  TevImage oneByOne = OneByOne();
  std::set<std::pair<int, int>> ends = LineEnds();
  ASSERT_EQ(batched.pixels.size(), oneByOne.pixels.size());
  int hatched = 0;
  for (int y = 0; y < kBatchHeight; ++y)
    for (int x = 0; x < kBatchWidth; ++x) {
      uint32_t a = batched.Pixel(x, y) & 0xFFFFFF, b = oneByOne.Pixel(x, y) & 0xFFFFFF;
      if (a != b) {
        ASSERT_TRUE(ends.count({x, y})) << "at " << x << ", " << y;
        EXPECT_TRUE(IsOutline(a) && IsOutline(b)) << "at " << x << ", " << y;
      }
      hatched += a == (TevScreenOutput::ScreenColor(kBatchHatch) & 0xFFFFFF);
    }
  EXPECT_GT(hatched, 100) << "the hatch was painted";
}

TEST_F(PaintBatchPixelsTest, WhereEntitiesMeetOutlinesComeToLieOverFills) {
  AddJoined();
  TevImage batched = Batched();
  TevImage oneByOne = OneByOne();
  std::set<std::pair<int, int>> ends = LineEnds();
  ASSERT_EQ(batched.pixels.size(), oneByOne.pixels.size());
  int overFills = 0;
  for (int y = 0; y < kBatchHeight; ++y)
    for (int x = 0; x < kBatchWidth; ++x) {
      uint32_t a = batched.Pixel(x, y) & 0xFFFFFF, b = oneByOne.Pixel(x, y) & 0xFFFFFF;
      if (a == b || ends.count({x, y})) continue;
      // An outline is never lost under a fill; where two fills of other
      // patterns overlap, the one first used lies beneath.
      if (IsOutline(b)) {
        ASSERT_TRUE(IsOutline(a)) << "at " << x << ", " << y;
      }
      if (!IsOutline(a)) continue;
      ++overFills;
    }
  EXPECT_GT(overFills, 0) << "a later wall's fill no longer covers the outline of the wall it meets";
  // Kept to be looked at: the story as the batch paints it.
  TevSaveImagePng(batched, std::string(TEV_BUILD_DIR) + "/paint_batch_walls.png");
}

}  // namespace
