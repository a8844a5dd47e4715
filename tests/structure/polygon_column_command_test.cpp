// Selected lines turned into a polygon column: a closed chain becomes one
// column on its insertion node in one undo step; what cannot become one is
// refused and left as it was.
#include "structure/polygon_column_command.h"

#include <gtest/gtest.h>

#include "annotation/entity_factories.h"
#include "annotation/line_entity.h"
#include "model/entity_walk.h"
#include "tests/structure/story_fixture.h"

namespace {

class PolygonColumnCommand : public StoryFixture {
 public:
  TEV_LINE_ENTITY* Line(double x0, double y0, double x1, double y1) {
    TEV_LINE_ENTITY* line = TevNewLineEntity(Drawing(), 0, 1, "", {x0, y0}, {x1, y1});
    line->Select();
    return line;
  }
  // A square of side 1 with its lower-left corner at (x, y), drawn anticlockwise.
  void Square(double x, double y) {
    Line(x, y, x + 1, y);
    Line(x + 1, y, x + 1, y + 1);
    Line(x + 1, y + 1, x, y + 1);
    Line(x, y + 1, x, y);
  }
  int Count(int type) {
    int n = 0;
    for (TEV_ENTITY* e : TevEntities(Drawing().Entities())) n += e->typeCode == type;
    return n;
  }
  TEV_COLUMN_ENTITY* OnlyColumn() {
    for (TEV_COLUMN_ENTITY* c : TevEntitiesOf<TEV_COLUMN_ENTITY>(Drawing().Entities())) return c;
    return nullptr;
  }
  std::string LastBox() { return ui_.Boxes().empty() ? "" : ui_.Boxes().back().text; }
};

TEST_F(PolygonColumnCommand, AClosedSquareBecomesOneColumnInOneUndoStep) {
  Line(10, 10, 11, 10);  // selected before the square, touching nothing: left alone
  Square(2, 3);
  int counter = Drawing().NamingCounter(TEV_NAME_COLUMN);
  ASSERT_TRUE(TevMakePolygonColumn(Window()));
  EXPECT_EQ(Count(TEV_TYPE_LINE), 1);
  TEV_COLUMN_ENTITY* column = OnlyColumn();
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->columnType, TEV_COLUMN_POLYGON);
  EXPECT_NEAR(column->origin.x, 2, 1e-12) << "the lower-left corner of the box";
  EXPECT_NEAR(column->origin.y, 3, 1e-12);
  ASSERT_EQ(column->polygon.size(), 4u);
  EXPECT_NEAR(column->polygon[0].x, 0, 1e-12) << "normalised from its lowest point";
  EXPECT_NEAR(column->polygon[0].y, 0, 1e-12);
  EXPECT_EQ(Drawing().NamingCounter(TEV_NAME_COLUMN), counter + 1);
  ASSERT_NE(column->GetNode(0), nullptr);

  Window().Document().Undo();
  EXPECT_EQ(Count(TEV_TYPE_COLUMN), 0);
  EXPECT_EQ(Count(TEV_TYPE_LINE), 5) << "one undo brings the four lines back";
  Window().Document().Redo();
  EXPECT_EQ(Count(TEV_TYPE_COLUMN), 1);
  EXPECT_EQ(Count(TEV_TYPE_LINE), 1);
}

TEST_F(PolygonColumnCommand, WhatCannotBecomeAColumnIsRefusedAndLeftAsItWas) {
  struct Case {
    const char* what;
    void (*draw)(PolygonColumnCommand&);
    const char* message;
  };
  const Case cases[] = {
      {"no selected line", [](PolygonColumnCommand&) {}, "Seçili çizgi bulunamadı."},
      {"an open chain",
       [](PolygonColumnCommand& t) {
         t.Line(0, 0, 1, 0);
         t.Line(1, 0, 1, 1);
       },
       "Kolon oluşturulamadı."},
      {"two lines back and forth",
       [](PolygonColumnCommand& t) {
         t.Line(0, 0, 1, 0);
         t.Line(1, 0, 0, 0);
       },
       "Kolon oluşturulamadı."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (TEV_ENTITY* e : TevEntities(Drawing().Entities())) e->Deselect(false);
    int lines = Count(TEV_TYPE_LINE);
    c.draw(*this);
    int drawn = Count(TEV_TYPE_LINE) - lines;
    ui_.ExpectBox(TEV_IDOK);
    EXPECT_FALSE(TevMakePolygonColumn(Window()));
    EXPECT_EQ(LastBox(), c.message);
    EXPECT_EQ(Count(TEV_TYPE_COLUMN), 0);
    EXPECT_EQ(Count(TEV_TYPE_LINE), lines + drawn);
  }
}

TEST_F(PolygonColumnCommand, ASecondColumnAtTheSameInsertionPointIsRefused) {
  Square(0, 0);
  ASSERT_TRUE(TevMakePolygonColumn(Window()));
  Square(0, 0);
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_FALSE(TevMakePolygonColumn(Window()));
  EXPECT_EQ(LastBox(), "Burada zaten bir kolon var !");
  EXPECT_EQ(Count(TEV_TYPE_COLUMN), 1);
  EXPECT_EQ(Count(TEV_TYPE_LINE), 4) << "the lines stay";
}

}  // namespace
