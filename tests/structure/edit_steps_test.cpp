// Every landed mode and command that edits a drawing, run from a script on
// a story of walls, a beam and a column: afterwards each member's outline
// equals what a full regeneration builds, an undo and a redo of the last
// step give the drawing's bytes from after the script, and undoing its
// steps (a chain of walls records one per wall) those from before it.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "annotation/entity_factories.h"
#include "core/input_dialog.h"
#include "elements/element_kinds.h"
#include "elements/wall_crossing_split.h"
#include "elements/wall_draw_mode.h"
#include "elements/wall_entity.h"
#include "elements/wall_settings_dialog.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "model/undo_action.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/column_sizes.h"
#include "structure/polygon_column_command.h"
#include "structure/structure_kinds.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "view/curve_members.h"
#include "view/mode_factory.h"
#include "view/object_edit.h"
#include "view/small_modes.h"

namespace {

class EditSteps;

struct EditScript {
  const char* name;
  std::function<void(EditSteps&)> prepare;  // before the bytes taken as "before"
  std::function<void(EditSteps&)> run;
  // The test calls Undo this many times at its end; too low a number leaves part of the script's
  // work in the drawing.
  int steps = 1;  // the undo steps the script records
};

class EditSteps : public ModeTest, public ::testing::WithParamInterface<EditScript> {
 public:
  EditSteps() {
    TevRegisterElementKinds();
    TevRegisterStructureKinds();
    TevRegisterWallDrawMode();
    TevRegisterSmallModes();
    TevByteView s = TevGS().Wall();
    s.SetDouble(TevWallSettings::Thickness, 0.2);
    s.SetDouble(TevWallSettings::Offset, 0.1);
    s.SetFlag(TevWallSettings::Plaster, false);
    CTevGraphWindow& w = Ready();
    // With locking and snapping off, a click lands on the coordinates a script gives; the script
    // that wants a snap turns it on in prepare.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    // An L of walls from a column, a beam up from it, a free node.
    column_ = TevPlaceColumn(drawing_, 10, 10);
    Wall(10, 10, 40, 10);
    Wall(40, 10, 40, 40);
    TevPlaceBeam(drawing_, 10, 10, 10, 40);
    // No member ends here, so the purge script has a node to remove; without one the check that
    // the drawing changed would fail.
    drawing_.FindOrAddNode(80, 45);
    TevRegenerateStory(drawing_);
  }
  ~EditSteps() override {
    // Matches the two mode registrations of the constructor, which run anew for each test.
    TevUnregisterModeClass("TEV_DRAW_WALL");
    TevUnregisterModeClass("TEV_SMALL_MODES");
  }

  using ModeTest::Play;
  using ViewTest::Window;

  void Command(int command) {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, Window());
    ASSERT_NE(mode, nullptr) << command;
    Window().Modes().Start(std::move(mode));
  }
  // Writes one step of the play text. The script's rows count downwards, so y is taken from 50:
  // At("m", 26, 11) gives "m 26 39;". The conversion to int cuts off fractions.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(x)) + " " + std::to_string(int(50 - y)) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  void Answer(int dialog, std::function<void(TevMemoryDialogWindow&)> fill) { ui_.ExpectDialog(dialog, fill); }

  TEV_WALL_ENTITY* Wall(double x0, double y0, double x1, double y1) {
    return TevPlaceWall(drawing_, x0, y0, x1, y1);
  }
  // A curve conversion as the command runs it, one edit around it (no
  // curve kind hands its arc to the command yet); the window hears of it.
  void Convert(int kind) {
    Window();
    // One transaction spans the three members, which is why the arc scripts keep the default of
    // one undo step.
    TevEditTransaction edit(drawing_, TEV_STR_UNDO_CREATE);
    EXPECT_EQ(TevArcToMembers(GeoArc{40, 10, 10, 0, 0, 90}, edit, 3, kind), 3);
    edit.Commit();
  }
  TEV_WALL_ENTITY* FirstWall() {
    for (TEV_WALL_ENTITY* w : TevEntitiesOf<TEV_WALL_ENTITY>(drawing_.Entities())) return w;
    return nullptr;
  }

  TEV_COLUMN_ENTITY* column_ = nullptr;
};

const EditScript kScripts[] = {
    {"a single wall onto a wall end", nullptr,
     [](EditSteps& t) {
       // Starts on the free end of the L at (40, 40), so the new wall meets an old one and the
       // outlines of both have to come out right.
       t.Command(1044);
       t.Play(EditSteps::Click(40, 40) + EditSteps::Click(70, 40));
     }},
    {"a chain of walls ended by the right button", nullptr,
     [](EditSteps& t) {
       t.Command(1043);
       t.Play(EditSteps::Click(70, 10) + EditSteps::Click(70, 30) + EditSteps::Click(40, 30) +
              EditSteps::At("m", 45, 45) + EditSteps::At("r", 45, 45));
     },
     3},
    {"a rectangle of walls", nullptr,
     [](EditSteps& t) {
       t.Command(1042);
       t.Play(EditSteps::Click(50, 15) + EditSteps::Click(60, 15) + EditSteps::Click(60, 25));
     }},
    {"a wall whose first click snapped to a wall's midpoint",
     [](EditSteps& t) { t.Window().Snapper().Toggle(TEV_SNAP_MIDPOINT); },
     [](EditSteps& t) {
       // The first click is one unit off in x and y from (25, 10), the midpoint of the wall from
       // (10, 10) to (40, 10), and reaches it through the snap.
       t.Command(1044);
       t.Play(EditSteps::Click(26, 11) + EditSteps::Click(25, 30));
     }},
    {"a polygon column from selected lines",
     [](EditSteps& t) {
       // Four lines, each starting where the one before ends, close a square with sides of 1. Made
       // in prepare, they belong to the drawing that undo must restore.
       for (auto [x0, y0, x1, y1] : {std::array<double, 4>{60, 30, 61, 30}, {61, 30, 61, 31}, {61, 31, 60, 31},
                                     {60, 31, 60, 30}})
         TevNewLineEntity(t.Window().Drawing(), 0, 1, "", {x0, y0}, {x1, y1})->Select();
     },
     [](EditSteps& t) { EXPECT_TRUE(TevMakePolygonColumn(t.Window())); }},
    {"the split of crossing walls", [](EditSteps& t) { t.Wall(25, 0, 25, 20); },
     [](EditSteps& t) {
       // The answer is queued first, because the dialog opens inside the command. The wall from
       // prepare crosses the L's first wall at (25, 10), and the command must return 2.
       t.Answer(TEV_DLG_INPUT, [](TevMemoryDialogWindow& d) {
         d.TypeText(TEV_IDC_INPUT_EDIT, "0");
         d.ClickItem(TEV_IDOK);
       });
       EXPECT_EQ(TevSplitCrossingWalls(t.Window()), 2);
     }},
    {"the column sizes", [](EditSteps& t) { t.column_->Select(); },
     [](EditSteps& t) {
       t.Answer(TEV_DLG_COLUMN_LENGTH, [](TevMemoryDialogWindow& d) {
         d.SetItemText(TEV_IDC_COLUMN_LONG_SIDE, "60");
         d.SetItemText(TEV_IDC_COLUMN_SHORT_SIDE, "30");
         d.ClickItem(TEV_IDOK);
       });
       // Select was called on the column itself; the window's lists are brought in line with it
       // before the command runs.
       t.Window().RebuildSelectionLists();
       TevEditSelectedColumnSizes(t.Window());
     }},
    {"an arc into walls", nullptr, [](EditSteps& t) { t.Convert(TEV_TYPE_WALL); }},
    {"an arc into beams", nullptr, [](EditSteps& t) { t.Convert(TEV_TYPE_BEAM); }},
    {"an arc into panels", nullptr, [](EditSteps& t) { t.Convert(TEV_TYPE_PANEL); }},
    {"the object edit of a wall", nullptr,
     [](EditSteps& t) {
       t.Answer(TEV_DLG_WALL_SETTINGS, [](TevMemoryDialogWindow& d) {
         d.TypeText(TEV_IDC_WALL_THICKNESS, "0.4");
         d.ClickItem(TEV_IDOK);
       });
       EXPECT_TRUE(TevObjectEditEntity(t.Window(), *t.FirstWall(), nullptr));
     }},
    {"the purge of unused nodes", nullptr, [](EditSteps& t) { t.Command(TEV_CMD_PURGE_NODES); }},
};

TEST_P(EditSteps, JoinsAsAFullRegenerationAndUndoRedoGiveTheBytes) {
  if (GetParam().prepare) {
    GetParam().prepare(*this);
    // Members added by prepare get their joins here, so the bytes in before are those of a
    // regenerated drawing.
    TevRegenerateStory(drawing_);
  }
  const std::string before = TevDrawingBytes(drawing_);
  GetParam().run(*this);
  const std::string after = TevDrawingBytes(drawing_);
  // Guards the checks below, which a script that did nothing would pass.
  ASSERT_TRUE(after != before) << "the script changed the drawing";

  // Taken before the regeneration, which rebuilds the outlines they are compared with.
  auto outlines = TevOutlines(drawing_);
  TevRegenerateStory(drawing_);
  EXPECT_EQ(outlines, TevOutlines(drawing_)) << "the edit's joins are a full regeneration's";

  Window().Document().Undo();
  Window().Document().Redo();
  // Compared whole: a dump of the bytes would say nothing readable.
  EXPECT_TRUE(TevDrawingBytes(drawing_) == after) << "undo and redo of the last step";
  // The redo has put the last step back, so the full number of steps is undone: three for the
  // chain, one for the other scripts.
  for (int i = 0; i < GetParam().steps; ++i) Window().Document().Undo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << "undo of every step";
}

INSTANTIATE_TEST_SUITE_P(EveryEdit, EditSteps, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<EditScript>& info) {
                           // GoogleTest takes no blanks in a test name and wants names unique
                           // within the suite, so two scripts must differ in more than blanks or
                           // punctuation. "a rectangle of walls" becomes arectangleofwalls.
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
