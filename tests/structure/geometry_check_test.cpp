// The geometry check on a story built with one of each fault, each where
// the others cannot touch it, and on a clean story framed beam to column;
// the command's questions and report; and the edge cases of the pairs.
#include "structure/geometry_check.h"

#include <gtest/gtest.h>

#include "core/input_dialog.h"
#include "model/entity_walk.h"
#include "tests/structure/story_fixture.h"

namespace {

class GeometryCheck : public StoryFixture {
 protected:
  // The entity drawn once more on top of itself, as old drawings hold.
  template <class T>
  T* Again(T* entity, int story = 1) {
    auto* copy = static_cast<T*>(entity->Clone());
    copy->AssignHandle();
    Drawing(story).AddEntity(copy);
    copy->OnAdded();
    copy->RebuildOutline();
    return copy;
  }
  TevGeometryCounts Check(double minimum = 0.1) {
    Regenerate();
    return TevFindGeometryFaults(Window(), minimum);
  }
  // The middle story framed soundly: two columns, the beam between them,
  // a wall beside it.
  void CleanFrame() {
    Column(0, 0);
    Column(5, 0);
    Beam(0, 0, 5, 0);
    Wall(0, 3, 5, 3);
  }
  // The command run with the minimum length typed and the report box
  // answered.
  bool Run(const char* minimum, TevGeometryCounts* counts) {
    ui_.ExpectDialog(TEV_DLG_INPUT, [minimum](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_EDIT), "0.1");
      w.SetItemText(TEV_IDC_INPUT_EDIT, minimum);
      w.ClickItem(TEV_IDOK);
    });
    ui_.ExpectBox(TEV_IDOK);
    Regenerate();
    return TevRunGeometryCheck(Window(), counts);
  }
};

}  // namespace

TEST_F(GeometryCheck, FindsEachFaultOfAStoryBuiltForIt) {
  TEV_WALL_ENTITY* wall = Wall(0, 20, 5, 20);
  TEV_WALL_ENTITY* wallAgain = Again(wall);
  TEV_BEAM_ENTITY* beamAgain = Again(Beam(0, 30, 5, 30));
  TEV_BEAM_ENTITY* stub = Beam(0, 40, 0.05, 40);
  TEV_BEAM_ENTITY* across = Beam(10, 0, 15, 0);
  TEV_BEAM_ENTITY* down = Beam(12.5, -2, 12.5, 2);
  Column(20, 5);
  TEV_BEAM_ENTITY* through = Beam(18, 5, 22, 5);
  TEV_COLUMN_ENTITY* upper = Column(30, 5, 0.4, 0.4);
  Column(30, 5, 0.3, 0.3, /*story=*/2);
  TEV_BEAM_ENTITY* offset = Beam(40, 5, 45, 5);
  offset->deltaX[0] = 0.1;

  // Beams are shown, and so selected, in the formwork plan only; walls in
  // the architectural plan.
  project_.SetFormworkMode();
  TevGeometryCounts counts = Check();
  TevGeometryCounts expected{};
  expected[TEV_GC_OVERLAPPING_WALLS] = 1;
  expected[TEV_GC_OVERLAPPING_BEAMS] = 1;
  expected[TEV_GC_SHORT_BEAMS] = 1;
  expected[TEV_GC_FAULTY_INTERSECTIONS] = 1;
  expected[TEV_GC_BEAMS_CUTTING_COLUMNS] = 1;
  expected[TEV_GC_COLUMNS_OFF_COLUMNS] = 1;
  expected[TEV_GC_FAULTY_OFFSETS] = 1;
  EXPECT_EQ(counts, expected);
  project_.SetArchitecturalMode();
  EXPECT_EQ(Check(), expected);
  EXPECT_TRUE(wallAgain->Selected());
  EXPECT_FALSE(wall->Selected()) << "the earlier of a pair stays";
  project_.SetFormworkMode();
  Check();
  for (TEV_ENTITY* e : {static_cast<TEV_ENTITY*>(beamAgain),
                        static_cast<TEV_ENTITY*>(stub), static_cast<TEV_ENTITY*>(across),
                        static_cast<TEV_ENTITY*>(down), static_cast<TEV_ENTITY*>(through),
                        static_cast<TEV_ENTITY*>(upper), static_cast<TEV_ENTITY*>(offset)})
    EXPECT_TRUE(e->Selected()) << "type " << e->typeCode;
}

TEST_F(GeometryCheck, FindsNothingInACleanStory) {
  CleanFrame();
  Column(0, 0, 0.4, 0.4, /*story=*/2);
  Column(5, 0, 0.5, 0.5, /*story=*/2);
  EXPECT_EQ(Check(), TevGeometryCounts{});
  for (TEV_ENTITY* e : TevEntities(Drawing().Entities())) EXPECT_FALSE(e->Selected());
}

TEST_F(GeometryCheck, TheCommandAsksReportsAndLeavesTheSuspectsSelected) {
  CleanFrame();
  TevGeometryCounts counts{};
  ASSERT_TRUE(Run("0.1", &counts));
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Herşey Yolunda görünüyor.");

  // A 6 m minimum finds the wall and the beam short: the report counts
  // them; the beam is what the formwork plan shows and selects.
  project_.SetFormworkMode();
  ASSERT_TRUE(Run("6", &counts));
  ASSERT_EQ(ui_.Boxes().size(), 2u);
  const std::string& report = ui_.Boxes()[1].text;
  EXPECT_NE(report.find("Kısa duvar sayısı : 1\nKısa kiriş sayısı : 1\n"), std::string::npos) << report;
  EXPECT_EQ(ui_.Boxes()[1].style & TEV_MB_ICONMASK, static_cast<unsigned>(TEV_MB_ICONWARNING));
  ASSERT_EQ(Window().SelectedEntities().size(), 1u);
  EXPECT_EQ(Window().SelectedEntities()[0]->typeCode, TEV_TYPE_BEAM);
}

TEST_F(GeometryCheck, EndsEarlyOnAnEmptyStoryOrACancelledLength) {
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_FALSE(TevRunGeometryCheck(Window()));
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Kontrol edilecek birşey yapmamışsınız.");

  project_.SetFormworkMode();
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  beam->Select();
  ui_.ExpectDialog(TEV_DLG_INPUT, [](TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDCANCEL); });
  EXPECT_FALSE(TevRunGeometryCheck(Window()));
  EXPECT_TRUE(beam->Selected()) << "nothing changed";
}

TEST_F(GeometryCheck, PairsOfMembers) {
  // Walls on one line from one start, at heights that meet or only touch.
  struct Case {
    const char* name;
    double elevation;  // of the second wall
    int overlapping;
  };
  for (Case c : {Case{"same heights", 0, 1}, Case{"stacked on top", 2.3, 0}}) {
    SCOPED_TRACE(c.name);
    TEV_WALL_ENTITY* first = Wall(0, 0, 5, 0);
    first->height = 2.3;
    Again(first)->elevation = c.elevation;
    EXPECT_EQ(TevCheckGeometry(Window(), TEV_TYPE_WALL), c.overlapping);
    Drawing().Clear();
  }
  // Three walls drawn from one start: every pair counts.
  TEV_WALL_ENTITY* wall = Wall(0, 0, 5, 0);
  Again(wall);
  Again(wall);
  EXPECT_EQ(TevCheckGeometry(Window(), TEV_TYPE_WALL), 3);
}

TEST_F(GeometryCheck, AShortChainCountsEachOfItsBeams) {
  Beam(0, 0, 0.03, 0);
  Beam(0.03, 0, 0.06, 0);
  Beam(0.06, 0, 0.09, 0);
  EXPECT_EQ(Check(0.1)[TEV_GC_SHORT_BEAMS], 3);
  EXPECT_EQ(Check(0.05)[TEV_GC_SHORT_BEAMS], 0) << "the chain is 0.09 long";
}

TEST_F(GeometryCheck, ColumnsOnTheColumnBelow) {
  struct Case {
    const char* name;
    double upperSize, shift, upperRadius;  // a radius makes both circular
    int faults;
  };
  for (Case c : {Case{"inside", 0.4, 0, 0, 0}, Case{"a centimetre beyond", 0.4, 0.11, 0, 1},
                 Case{"circle 0.04 wider", 0, 0, 0.29, 0}, Case{"circle 0.06 wider", 0, 0, 0.31, 1}}) {
    SCOPED_TRACE(c.name);
    TEV_COLUMN_ENTITY* lower = Column(0, 0, 0.6, 0.6, /*story=*/2);
    TEV_COLUMN_ENTITY* upper = Column(0, 0, 0.4, 0.4);
    if (c.upperRadius > 0) {
      for (auto [column, radius] : {std::pair{lower, 0.25}, std::pair{upper, c.upperRadius}}) {
        column->columnType = TEV_COLUMN_POLYGON;
        column->SetOptionFlags(TEV_OPT_CIRCLECOLUMN, true);
        column->polygon.clear();
        for (int i = 0; i < 16; ++i)
          column->polygon.push_back({radius * std::cos(i * M_PI / 8), radius * std::sin(i * M_PI / 8)});
        column->BuildOutline();
      }
    }
    upper->deltaX = 0.2 + c.shift;  // the section moves left of its node
    upper->BuildOutline();
    // Found from this story (the upper) and from the one below.
    EXPECT_EQ(TevFindGeometryFaults(Window(), 0.1)[TEV_GC_COLUMNS_OFF_COLUMNS], c.faults);
    EXPECT_EQ(TevFindGeometryFaults(Window(2), 0.1)[TEV_GC_COLUMNS_OFF_COLUMNS], c.faults);
    Drawing().Clear();
    Drawing(2).Clear();
  }
}
