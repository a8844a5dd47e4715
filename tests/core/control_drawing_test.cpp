/*
 * Checks how a control's 3D frame and clip rectangle are drawn by recording the shapes instead of
 * painting them. Each test hands a recording canvas to a drawing routine and compares the recorded
 * list. That comparison covers the order of the shapes as well as their coordinates and colours.
 */
#include "core/control_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/system_colors.h"
#include "tests/support/recording_canvas.h"

namespace {

using Shape = TevRecordingCanvas::Shape;
using Kind = TevRecordingCanvas::ShapeKind;

Shape Line(int x1, int y1, int x2, int y2, TevColor color) {
  return {Kind::Line, x1, y1, x2, y2, color};
}

TEST(Frame3D, RaisedAndPressedEdges) {
  // Right and bottom are exclusive: a rectangle ending at 40, 30 has its last lines at 39 and 29.
  const TevRect rect{10, 20, 40, 30};
  struct Case {
    bool pressed;
    TevColor light;
  } cases[] = {{false, TEV_COLOR_WHITE}, {true, TEV_COLOR_BLACK}};
  for (const Case& c : cases) {
    TevRecordingCanvas canvas;
    TevDrawFrame3D(canvas, rect, c.pressed, false);
    EXPECT_EQ(canvas.Shapes(), (std::vector<Shape>{
                                   Line(10, 20, 39, 20, c.light),  // top
                                   Line(10, 20, 10, 29, c.light),  // left
                                   Line(10, 29, 39, 29, TEV_COLOR_BLACK),  // bottom
                                   Line(39, 20, 39, 29, TEV_COLOR_BLACK),  // right
                               }))
        << (c.pressed ? "pressed" : "raised");
  }
}

TEST(Frame3D, FillComesFirstWithTheButtonFace) {
  TevRecordingCanvas canvas;
  // The fill has to be recorded first, as painting it after the edges would cover them.
  TevDrawFrame3D(canvas, {0, 0, 16, 8}, false, true);
  ASSERT_EQ(canvas.Shapes().size(), 5u);
  EXPECT_EQ(canvas.Shapes()[0], (Shape{Kind::Fill, 0, 0, 16, 8, TEV_COLOR_BUTTON_FACE}));
  for (size_t i = 1; i < 5; ++i) EXPECT_EQ(canvas.Shapes()[i].kind, Kind::Line);
  // The mask drops the top byte and compares the colour alone.
  EXPECT_EQ(TEV_COLOR_BUTTON_FACE & 0xFFFFFF, 0xC0C0C0u);
}

TEST(Frame3D, EmptyRectangleDrawsNothing) {
  TevRecordingCanvas canvas;
  // The first rectangle has no width, the second a bottom above its top. Both ask for the fill, so
  // that must be skipped too, not just the edges.
  TevDrawFrame3D(canvas, {5, 5, 5, 9}, false, true);
  TevDrawFrame3D(canvas, {5, 5, 9, 4}, true, true);
  EXPECT_TRUE(canvas.Shapes().empty());
}

TEST(Frame3D, ClipToClient) {
  TevRecordingCanvas canvas;
  TevClipToClient(canvas, {0, 0, 30, 12});
  EXPECT_EQ(canvas.Shapes(), (std::vector<Shape>{{Kind::Clip, 0, 0, 30, 12, 0}}));
}

}  // namespace
