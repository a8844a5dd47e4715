// The fast copy dialog over a project of three stories (top first: "2.
// KAT", "1. KAT", the ground story), all open, copying from "1. KAT".
#include "tools/fast_copy_dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "annotation/line_entity.h"
#include "model/entity_walk.h"
#include "model/undo_list.h"
#include "structure/singular_foundation_entity.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/support/temp_folder.h"
#include "tools/fast_copy.h"
#include "view/mode_factory.h"
#include "view/small_modes.h"
#include "view/window_document.h"

namespace {

using Segment = std::tuple<double, double, double, double>;
using F = TevDrawingAidsSettings;

class FastCopyDialogTest : public StoryFixture {
 protected:
  FastCopyDialogTest() {
    TevRegisterLineEntity();
    TevRegisterSmallModes();
    TevRegisterFastCopyCommand();
    Window(0);
    Window(2);
    Wall(0, 0, 10, 0, 1);
    Wall(10, 0, 10, 8, 1);
    Column(0, 0, 0.4, 0.4, 1);
    Regenerate(1);
    Drawing(1).Contour() = {{-1, -1}, {11, -1}, {11, 9}, {-1, 9}};
    Drawing(1).UpdateBorderRectangle();
  }
  ~FastCopyDialogTest() override {
    TevSetSmallCommand(TEV_CMD_FAST_COPY, {});
    TevUnregisterModeClass("TEV_SMALL_MODES");
  }

  // The command run in the source story's window with the dialog script.
  void Run(TevScriptedUserInterface::DialogScript script) {
    ui_.ExpectDialog(TEV_DLG_FAST_COPY, std::move(script));
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_FAST_COPY, Window(1));
    ASSERT_NE(mode, nullptr);
    Window(1).Modes().Start(std::move(mode));
  }
  static void Options(TevMemoryDialogWindow& w, bool erase, bool contour) {
    w.SetCheck(TEV_IDC_FAST_COPY_ERASE, erase ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
    w.SetCheck(TEV_IDC_FAST_COPY_MODE_ONLY, TEV_BST_UNCHECKED);
    w.SetCheck(TEV_IDC_FAST_COPY_CONTOUR, contour ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  }
  std::set<Segment> Plan(int story) {
    std::set<Segment> plan;
    for (TEV_LINE_ENTITY* line : TevEntitiesOf<TEV_LINE_ENTITY>(Drawing(story).Entities()))
      plan.insert({line->X[0], line->Y[0], line->X[1], line->Y[1]});
    for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(Drawing(story).Entities()))
      plan.insert({wall->X[0], wall->Y[0], wall->X[1], wall->Y[1]});
    for (TEV_COLUMN_ENTITY* column : TevEntitiesOf<TEV_COLUMN_ENTITY>(Drawing(story).Entities()))
      plan.insert({column->X[0], column->Y[0], 0, 0});
    return plan;
  }
  std::vector<std::pair<double, double>> Corners(int story) {
    std::vector<std::pair<double, double>> corners;
    for (const GeoPoint2& p : Drawing(story).Contour()) corners.emplace_back(p.x, p.y);
    return corners;
  }
  TevTempFolder folder_;
};

TEST_F(FastCopyDialogTest, TheRowsAreTheOtherOpenStoriesWithTheTicksTheirWindowsKept) {
  Window(0).Aids().fastCopyTarget = 0;
  Window(2).Aids().fastCopyTarget = 1;
  Run([](TevMemoryDialogWindow& w) {
    TevTableControl* table = w.Table(TEV_IDC_FAST_COPY_TABLE);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->RowCount(), 2);
    EXPECT_EQ(table->CellText(0, 0), "2. KAT");
    EXPECT_EQ(table->CellText(1, 0), "ZEMİN KAT");
    EXPECT_EQ(table->CellText(0, 1), "0");
    EXPECT_EQ(table->CellText(1, 1), "1");
    // The ticks turned round are kept by OK; the unticked story gets nothing.
    table->SetCellText(0, 1, "1");
    table->SetCellText(1, 1, "0");
    Options(w, false, false);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(Window(0).Aids().fastCopyTarget, 1);
  EXPECT_EQ(Window(2).Aids().fastCopyTarget, 0);
  EXPECT_EQ(Plan(0), Plan(1));
  EXPECT_TRUE(Plan(2).empty());
  EXPECT_FALSE(Drawing(2).UndoList().CanUndo());
}

// Both targets hold a line and a wall of their own. Without erasing they
// keep them beside the copies; with erasing only the copies stand. Each
// target has one step: undo gives back its bytes (old entities and
// contour), redo the copy; the source is untouched.
class FastCopyErasingTest : public FastCopyDialogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FastCopyErasingTest, EachTargetGetsOneStepWithOrWithoutErasingThatUndoAndRedoReplay) {
  const bool erase = GetParam();
  {
    for (int story : {0, 2}) {
      TevDrawing& d = Drawing(story);
      TevAddLineEntity(d, {3, 4.0 + story}, {6, 4.0 + story});
      Wall(20, 0, 20, 5, story);
      Regenerate(story);
      Window(story).Aids().fastCopyTarget = 1;
    }
    const std::string source = TevDrawingBytes(Drawing(1));
    const std::string before[3] = {TevDrawingBytes(Drawing(0)), "", TevDrawingBytes(Drawing(2))};
    std::set<Segment> expected[3] = {Plan(0), {}, Plan(2)};
    const std::vector<std::pair<double, double>> contours[3] = {Corners(0), {}, Corners(2)};
    ASSERT_NE(contours[0], Corners(1));
    Run([&](TevMemoryDialogWindow& w) {
      Options(w, erase, true);
      w.ClickItem(TEV_IDOK);
    });
    EXPECT_TRUE(TevDrawingBytes(Drawing(1)) == source) << "the source is untouched";
    for (int story : {0, 2}) {
      SCOPED_TRACE(story);
      std::set<Segment> plan = erase ? std::set<Segment>{} : expected[story];
      for (const Segment& s : Plan(1)) plan.insert(s);
      EXPECT_EQ(Plan(story), plan);
      EXPECT_EQ(Corners(story), Corners(1));
      const std::string after = TevDrawingBytes(Drawing(story));
      Window(story).Document().Undo();
      EXPECT_TRUE(TevDrawingBytes(Drawing(story)) == before[story]) << "one step takes the copy back";
      EXPECT_EQ(Corners(story), contours[story]) << "the contour comes back";
      Window(story).Document().Redo();
      EXPECT_TRUE(TevDrawingBytes(Drawing(story)) == after);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Erase, FastCopyErasingTest, ::testing::Bool());

// A story that cannot be had for the copy, its drawing closed meanwhile,
// is named in a message and left as it was; the story copied before it
// keeps its step. Its file is not read back, readable or not: a copy into
// a drawing no window shows could go unsaved with it.
TEST_F(FastCopyDialogTest, AStoryThatCannotBeHadIsReportedAndTheOthersKeepTheirCopies) {
  const std::string damaged = folder_ / "ground.tev";
  std::ofstream(damaged, std::ios::binary) << "not a drawing";
  const struct {
    const char* file;  // what the closed story's file name becomes
    int boxes;         // the copy's own message alone
  } cases[] = {{"", 1}, {damaged.c_str(), 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Window(2);
    for (int i = 0; i < c.boxes; ++i) ui_.ExpectBox(TEV_IDOK);
    const size_t boxes = ui_.Boxes().size();
    Run([&](TevMemoryDialogWindow& w) {
      Story(2).DropDrawing();
      Story(2).SetFileName(c.file);
      TevTableControl* table = w.Table(TEV_IDC_FAST_COPY_TABLE);
      table->SetCellText(0, 1, "1");
      table->SetCellText(1, 1, "1");
      Options(w, true, true);
      w.ClickItem(TEV_IDOK);
    });
    EXPECT_FALSE(Story(2).HasDrawing());
    ASSERT_EQ(ui_.Boxes().size(), boxes + c.boxes);
    EXPECT_NE(ui_.Boxes().back().text.find("ZEMİN KAT"), std::string::npos) << ui_.Boxes().back().text;
    EXPECT_EQ(Plan(0), Plan(1));
    EXPECT_TRUE(Drawing(0).UndoList().CanUndo()) << "the story done keeps its step";
  }
  std::ifstream in(damaged, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a drawing");
}

// Erasing the old with only the working mode's entities copied keeps what
// the working mode hides in the target, all but single footings, which go
// all the same.
TEST_F(FastCopyDialogTest, AnEraseKeepsWhatTheWorkingModeHidesButSingleFootings) {
  TevDrawing& target = Drawing(0);
  TEV_COLUMN_ENTITY* column = Column(5, 5, 0.4, 0.4, 0);
  TEV_LINE_ENTITY* shown = TevAddLineEntity(target, {3, 4}, {6, 4});
  TEV_LINE_ENTITY* hidden = TevAddLineEntity(target, {3, 6}, {6, 6});
  auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&target);
  footing->SetSize(1.2, 1.2);
  ASSERT_TRUE(footing->PlaceUnder(column));
  footing->AssignHandle();
  target.AddEntity(footing);
  footing->OnAdded();
  for (TEV_ENTITY* e : std::vector<TEV_ENTITY*>{column, hidden, footing})
    e->notAllowedWorkingMode = target.WorkingMode();
  Regenerate(0);
  const int32_t shownHandle = shown->handle, hiddenHandle = hidden->handle, columnHandle = column->handle,
                footingHandle = footing->handle;
  TevFastCopyOptions options;  // erase the old, the working mode's only
  options.contour = false;
  TevFastCopyInto(target, Drawing(1), {}, options);
  EXPECT_EQ(target.GetEntityById(shownHandle), nullptr);
  EXPECT_NE(target.GetEntityById(hiddenHandle), nullptr);
  EXPECT_NE(target.GetEntityById(columnHandle), nullptr);
  EXPECT_EQ(target.GetEntityById(footingHandle), nullptr) << "a single footing goes although hidden";
}

}  // namespace
