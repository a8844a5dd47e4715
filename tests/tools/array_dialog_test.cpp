// The array dialog driven by control id over the view test's window: the
// rows of copies for both readings of the spacings, the selection's
// children copied with it, the refused entries, the one undo step and the
// values kept for the next opening.
#include "tools/array_dialog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "annotation/line_entity.h"
#include "elements/element_kinds.h"
#include "elements/room_label_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "structure/structure_kinds.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/small_modes.h"

namespace {

using Segment = std::tuple<double, double, double, double>;
using F = TevDrawingAidsSettings;

class ArrayDialogTest : public ModeTest {
 protected:
  ArrayDialogTest() {
    TevRegisterLineEntity();
    TevRegisterElementKinds();
    TevRegisterStructureKinds();
    TevRegisterSmallModes();
    TevRegisterArrayCommand();
    Ready();
  }
  ~ArrayDialogTest() override {
    TevSetSmallCommand(TEV_CMD_ARRAY, {});
    TevUnregisterModeClass("TEV_SMALL_MODES");
  }

  // The command run with the dialog script.
  void Run(TevScriptedUserInterface::DialogScript script) {
    ui_.ExpectDialog(TEV_DLG_ARRAY, std::move(script));
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_ARRAY, Window());
    ASSERT_NE(mode, nullptr);
    Window().Modes().Start(std::move(mode));
  }
  static void Fill(TevMemoryDialogWindow& w, const std::string& count, const std::string& x, const std::string& y,
                   bool perCopy) {
    w.SetItemText(TEV_IDC_ARRAY_COUNT, count);
    w.SetItemText(TEV_IDC_ARRAY_X, x);
    w.SetItemText(TEV_IDC_ARRAY_Y, y);
    w.SetCheck(TEV_IDC_ARRAY_PER_COPY, perCopy ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
    w.SetCheck(TEV_IDC_ARRAY_TO_LAST, perCopy ? TEV_BST_UNCHECKED : TEV_BST_CHECKED);
  }
  std::set<Segment> Plan() {
    std::set<Segment> plan;
    for (TEV_LINE_ENTITY* line : TevEntitiesOf<TEV_LINE_ENTITY>(drawing_.Entities()))
      plan.insert({line->X[0], line->Y[0], line->X[1], line->Y[1]});
    for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(drawing_.Entities()))
      plan.insert({wall->X[0], wall->Y[0], wall->X[1], wall->Y[1]});
    return plan;
  }
};

struct RowCase {
  const char *count, *x, *y;
  bool perCopy;
  std::vector<GeoPoint2> offsets;
};

class ArrayRowTest : public ArrayDialogTest, public ::testing::WithParamInterface<RowCase> {};

// A line and a wall, copied in a row: copy k lies k steps away, the step
// being the spacing itself or the spacing to the last copy divided by the
// count. The originals keep their place; the row is one step that undo
// takes back and redo brings again to the same bytes.
TEST_P(ArrayRowTest, CopiesLieAtWholeStepsAndTheRowIsOneStep) {
  const RowCase& c = GetParam();
  TEV_LINE_ENTITY* line = AddLine(10, 20, 14, 20);
  TEV_WALL_ENTITY* wall = TevPlaceWall(drawing_, 10, 30, 16, 30);
  TevRegenerateStory(drawing_);
  line->Select();
  wall->Select();
  const int32_t lineHandle = line->handle, wallHandle = wall->handle;
  const std::string before = TevDrawingBytes(drawing_);

  Run([&](TevMemoryDialogWindow& w) {
    Fill(w, c.count, c.x, c.y, c.perCopy);
    w.ClickItem(TEV_IDOK);
  });
  std::set<Segment> expected = {{10, 20, 14, 20}, {10, 30, 16, 30}};
  for (GeoPoint2 o : c.offsets) {
    expected.insert({10 + o.x, 20 + o.y, 14 + o.x, 20 + o.y});
    expected.insert({10 + o.x, 30 + o.y, 16 + o.x, 30 + o.y});
  }
  EXPECT_EQ(Plan(), expected);
  EXPECT_EQ(drawing_.GetEntityById(lineHandle), line) << "the original keeps its handle";
  EXPECT_EQ(drawing_.GetEntityById(wallHandle), wall);
  EXPECT_FALSE(line->Selected()) << "the selection is let go";
  EXPECT_EQ(Steps(), 1);
  const std::string after = TevDrawingBytes(drawing_);

  Window().Document().Undo();
  EXPECT_EQ(LastPrompt(), "Obje çoğaltma geri alındı.");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  Window().Document().Redo();
  EXPECT_EQ(LastPrompt(), "Obje çoğaltma ileri alındı.");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == after);
}

INSTANTIATE_TEST_SUITE_P(Rows, ArrayRowTest,
                         ::testing::Values(RowCase{"3", "2", "0", true, {{2, 0}, {4, 0}, {6, 0}}},
                                           RowCase{"4", "8", "4", false, {{2, 1}, {4, 2}, {6, 3}, {8, 4}}},
                                           RowCase{"2", "0", "-5", true, {{0, -5}, {0, -10}}}));

// A selected line brings its label (its child) into every copy, each
// copy's label hanging on its own copy of the line.
// Spacings typed with a decimal comma, as a user here types them, are
// read as such: the comma is neither refused nor dropped.
TEST_F(ArrayDialogTest, ASpacingTypedWithADecimalCommaIsReadAsSuch) {
  TEV_LINE_ENTITY* line = AddLine(10, 20, 14, 20);
  line->Select();
  Run([&](TevMemoryDialogWindow& w) {
    Fill(w, "2", "", "", true);
    w.TypeKeys(TEV_IDC_ARRAY_X, "2,5");
    w.TypeKeys(TEV_IDC_ARRAY_Y, "-0,5");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(Plan(), (std::set<Segment>{{10, 20, 14, 20}, {12.5, 19.5, 16.5, 19.5}, {15, 19, 19, 19}}));
}

TEST_F(ArrayDialogTest, EveryCopyTakesTheChildrenOfTheSelectionWithItsOwnLinks) {
  TEV_LINE_ENTITY* line = AddLine(10, 10, 20, 10);
  auto* label = new TEV_SARCHI_TEXT_ENTITY(&drawing_);
  label->SetLabelPoint({15, 12});
  label->AssignHandle();
  drawing_.AddEntity(label);
  label->AddParent(line, true);
  line->Select();
  Run([](TevMemoryDialogWindow& w) {
    Fill(w, "2", "0", "10", true);
    w.ClickItem(TEV_IDOK);
  });
  std::vector<TEV_ENTITY*> all;
  for (TEV_ENTITY* e : TevEntities(drawing_.Entities())) all.push_back(e);
  ASSERT_EQ(all.size(), 6u);
  for (size_t set : {2u, 4u}) {
    TEV_ENTITY* copiedLine = all[set];
    TEV_ENTITY* copiedLabel = all[set + 1];
    ASSERT_EQ(copiedLine->typeCode, TEV_TYPE_LINE);
    EXPECT_EQ(copiedLine->Y[0], set == 2 ? 20 : 30);
    ASSERT_EQ(copiedLabel->parents.size(), 1u);
    EXPECT_EQ(copiedLabel->parents[0], copiedLine->handle);
    ASSERT_EQ(copiedLine->children.size(), 1u);
    EXPECT_EQ(copiedLine->children[0], copiedLabel->handle);
  }
}

// A count not above zero, and both spacings zero, are refused with their
// messages; the dialog stays open and nothing is made. One spacing zero
// is a row along the other axis.
TEST_F(ArrayDialogTest, ABadCountOrNoSpacingIsRefusedAndTheDialogStaysOpen) {
  const struct {
    const char *count, *x, *y, *message;
  } cases[] = {
      {"0", "1", "1", "Çoğaltma Sayısı Hatalı."},
      {"", "1", "1", "Çoğaltma Sayısı Hatalı."},
      {"-3", "1", "1", "Çoğaltma Sayısı Hatalı."},
      {"1000000000000", "1", "1", "Geçerli bir sayı girin: değer -10000000 ile 10000000 arasında olmalı."},
      {"3", "0", "0.00000001", "Çoğaltma Aralıkları Hatalı."},
  };
  AddLine(10, 10, 20, 10)->Select();
  const std::string before = TevDrawingBytes(drawing_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ui_.ExpectBox(TEV_IDOK);
    size_t boxes = ui_.Boxes().size();
    Run([&](TevMemoryDialogWindow& w) {
      Fill(w, c.count, c.x, c.y, true);
      w.ClickItem(TEV_IDOK);
      ASSERT_EQ(ui_.Boxes().size(), boxes + 1);
      EXPECT_EQ(ui_.Boxes().back().text, c.message);
      EXPECT_FALSE(w.Ended()) << "the dialog stays open";
      w.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
    EXPECT_EQ(Steps(), 0);
  }
}

// The values of an OK are shown at the next opening; a cancel keeps none.
TEST_F(ArrayDialogTest, TheNextOpeningShowsTheValuesOfTheLastOk) {
  Run([](TevMemoryDialogWindow& w) {
    Fill(w, "5", "1.5", "-2", false);
    w.ClickItem(TEV_IDOK);
  });
  Run([](TevMemoryDialogWindow& w) {
    Fill(w, "9", "7", "7", true);
    w.ClickItem(TEV_IDCANCEL);
  });
  Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_ARRAY_COUNT), "5");
    EXPECT_EQ(w.ItemText(TEV_IDC_ARRAY_X), "1.5");
    EXPECT_EQ(w.ItemText(TEV_IDC_ARRAY_Y), "-2");
    EXPECT_EQ(w.CheckState(TEV_IDC_ARRAY_PER_COPY), TEV_BST_UNCHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_ARRAY_TO_LAST), TEV_BST_CHECKED);
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(TevGS().DrawingAids().Int(F::ArrayCount), 5);
}

// With nothing selected the row is still one (empty) step.
TEST_F(ArrayDialogTest, NothingSelectedRecordsAnEmptyStep) {
  AddLine(10, 10, 20, 10);
  const std::string before = TevDrawingBytes(drawing_);
  Run([](TevMemoryDialogWindow& w) {
    Fill(w, "2", "1", "0", true);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  EXPECT_EQ(Steps(), 1);
}

}  // namespace
