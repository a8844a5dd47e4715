// The step numbers are placed with the layout and kept with the stair:
// after every change (its nodes moved, the move undone and redone, the
// story written and read back, regenerated) a stair writes its numbers
// where a stair placed fresh at its new place writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/list.h"
#include "model/drawing.h"
#include "model/drawing_aids.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "tests/stairs_roofs/stair_test_support.h"
#include "tests/support/temp_folder.h"
#include "view/drawing_file.h"

namespace stair_number_places_test {

using Texts = std::vector<StairDrawLog::Text>;

// The only stair of the drawing (undo and redo put copies in its place).
TEV_STAIR_ENTITY* TheStair(TevDrawing& drawing) {
  for (TEV_STAIR_ENTITY* stair : TevEntitiesOf<TEV_STAIR_ENTITY>(drawing.Entities())) return stair;
  return nullptr;
}

// The stairs of every type, each with numbers that read upside down in
// one case (the mirrored flight).
struct Case {
  const char* name;
  int settingsType;
  bool mirrored;
};
constexpr Case kCases[] = {{"straight", kStairSettingsStraight, false},
                           {"mirrored straight", kStairSettingsStraight, true},
                           {"winders", kStairSettingsWinders, false},
                           {"half landing", kStairSettingsLanding, false},
                           {"spiral", kStairSettingsSpiral, false},
                           {"mirrored spiral", kStairSettingsSpiral, true}};

class StairNumberPlacesTest : public StairTest {
 protected:
  // A stair of the case placed at the point in the drawing, as one edit.
  TEV_STAIR_ENTITY* PlaceIn(TevDrawing& drawing, const Case& c, const GeoPoint2& at) {
    Settings().SetInt(TevStairSettings::Type, c.settingsType);
    TevEditTransaction edit(drawing);
    TevStairPlacement placement{at};
    placement.mirrorX = c.mirrored;
    TEV_STAIR_ENTITY* stair = TevPlaceStair(edit, placement);
    edit.Commit();
    drawing.UndoList().Clear();
    return stair;
  }
  // The numbers of a stair of the case placed fresh at the point, in a
  // drawing of its own.
  Texts FreshNumbers(const Case& c, const GeoPoint2& at) {
    TevDrawing drawing;
    TEV_STAIR_ENTITY* stair = PlaceIn(drawing, c, at);
    return stair ? StairNumbersOf(*stair) : Texts{};
  }
  // Every node of the drawing moved by the offset, as one edit.
  static void MoveEveryNode(TevDrawing& drawing, const GeoPoint2& offset) {
    std::vector<TEV_NODE*> nodes;
    for (TevListNode* n = drawing.Nodes()->head; n; n = n->next) nodes.push_back(static_cast<TEV_NODE*>(n->item));
    TevEditTransaction edit(drawing);
    for (TEV_NODE* node : nodes) edit.MoveNode(*node, node->x + offset.x, node->y + offset.y);
    edit.Commit();
  }
};

TEST_F(StairNumberPlacesTest, AMovedStairAndItsUndoAndRedoWriteTheNumbersOfAFreshStairThere) {
  const GeoPoint2 from{1, 2}, to{65, -30};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Texts here = FreshNumbers(c, from), there = FreshNumbers(c, to);
    TevDrawing drawing;
    ASSERT_NE(PlaceIn(drawing, c, from), nullptr);
    MoveEveryNode(drawing, {to.x - from.x, to.y - from.y});
    ASSERT_NE(TheStair(drawing), nullptr);
    ExpectStairNumbersAsFresh(StairNumbersOf(*TheStair(drawing)), there);
    drawing.UndoList().Undo();
    ASSERT_NE(TheStair(drawing), nullptr);
    ExpectStairNumbersAsFresh(StairNumbersOf(*TheStair(drawing)), here);
    drawing.UndoList().Redo();
    ASSERT_NE(TheStair(drawing), nullptr);
    ExpectStairNumbersAsFresh(StairNumbersOf(*TheStair(drawing)), there);
  }
}

TEST_F(StairNumberPlacesTest, AStoryReadBackFromItsFileWritesTheNumbersItWroteBefore) {
  // Each case at a place of its own in one story.
  std::vector<Texts> before;
  for (size_t i = 0; i < std::size(kCases); ++i) {
    TEV_STAIR_ENTITY* stair = PlaceIn(drawing_, kCases[i], {10.0 * static_cast<double>(i), 5});
    ASSERT_NE(stair, nullptr) << kCases[i].name;
    before.push_back(StairNumbersOf(*stair));
  }
  TevTempFolder folder;
  const std::string path = folder / "story.bin";
  TevDrawingAids aids;
  ASSERT_TRUE(TevWriteDrawingFile(path, TEV_DRAWING_FILE_STORY, drawing_, aids, "story", nullptr));
  TevDrawing read;
  std::string title;
  ASSERT_TRUE(TevReadDrawingFile(path, TEV_DRAWING_FILE_STORY, read, aids, title, false));
  TevRepairLinksAfterLoad(read);
  TevRegenerateStory(read);
  std::vector<TEV_STAIR_ENTITY*> stairs;
  for (TEV_STAIR_ENTITY* stair : TevEntitiesOf<TEV_STAIR_ENTITY>(read.Entities())) stairs.push_back(stair);
  ASSERT_EQ(stairs.size(), before.size());
  for (size_t i = 0; i < stairs.size(); ++i) {
    SCOPED_TRACE(kCases[i].name);
    ExpectStairNumbersAsFresh(StairNumbersOf(*stairs[i]), before[i]);
  }
}

TEST_F(StairNumberPlacesTest, NumberSizesChangedInAnEditTakeTheirPlacesAtItsRegenerationAndItsUndo) {
  // A mirrored flight: its numbers read upside down and are turned, so
  // their height moves them too.
  using S = TevStairSettings;
  const Case mirrored = kCases[1];
  const Texts before = FreshNumbers(mirrored, {0, 0});
  TEV_STAIR_ENTITY* stair = PlaceIn(drawing_, mirrored, {0, 0});
  ASSERT_NE(stair, nullptr);
  {
    // As the stair edit stores what its dialog was given.
    TevEditTransaction edit(drawing_);
    edit.Change(*stair);
    stair->numberX = 0.3;
    stair->numberY = 0.05;
    stair->numberHeight = 0.2;
    stair->RebuildOutline();
    stair->UpdateFromRelated();
    stair->Regenerate();
    edit.Commit();
  }
  Settings().SetDouble(S::StepNumberX, 0.3);
  Settings().SetDouble(S::StepNumberY, 0.05);
  Settings().SetDouble(S::StepNumberHeight, 0.2);
  ExpectStairNumbersAsFresh(StairNumbersOf(*TheStair(drawing_)), FreshNumbers(mirrored, {0, 0}));
  drawing_.UndoList().Undo();
  ExpectStairNumbersAsFresh(StairNumbersOf(*TheStair(drawing_)), before);
}

}  // namespace stair_number_places_test
