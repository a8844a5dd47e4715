// The rib details from the "Analiz" menu: two ribbed slabs over a middle
// beam, their ribs analysed and reinforced, give one line of two spans on
// a numbered sheet; a story without waffle slabs gives an empty sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "elements/rib_result.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/analysis_commands.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/rib_slab_desktop.h"
#include "tests/app/test_application.h"
#include "tests/structure/placed_members.h"
#include "view/graph_window.h"
#include "view/viewport.h"
#include "view/window_document.h"

namespace rib_details_desktop_test {

using namespace rib_slab_desktop;
using RibDetailsDesktop = TevDesktopTest;

}  // namespace rib_details_desktop_test

using namespace rib_details_desktop_test;

TEST_F(RibDetailsDesktop, TheRibDetailsOfTwoSlabsOverABeamAreOneLineOnASheetScreenshot) {
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  TevProject& project = *ground->Document().Story()->Project();
  project.SetFormworkMode();
  TevDrawing& drawing = ground->Drawing();
  TEV_BEAM_ENTITY* middle = TevPlaceBeam(drawing, 5, 0, 5, 4);
  for (TEV_SLAB_ENTITY* slab :
       {RibSlab(drawing, "D1", TEV_SLAB_RIBBED, 0, 5,
                {TevPlaceBeam(drawing, 0, 0, 5, 0), middle, TevPlaceBeam(drawing, 0, 4, 5, 4),
                 TevPlaceBeam(drawing, 0, 0, 0, 4)}),
        RibSlab(drawing, "D2", TEV_SLAB_RIBBED, 5, 9,
                {TevPlaceBeam(drawing, 5, 0, 9, 0), TevPlaceBeam(drawing, 9, 0, 9, 4), TevPlaceBeam(drawing, 5, 4, 9, 4),
                 middle})})
    slab->ribCounts[0] = 7;
  // The ribs analysed and reinforced by the slab stage from the menu, after
  // its regeneration has built the outlines along the beams' inner faces.
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();
  ChooseFromMenu(TEV_CMD_ANALYSIS_SLABS);
  QApplication::processEvents();
  // Each slab's typical rib (the second line, 0.2 + 0.06 + 0.52 = 0.78 off
  // y = 0) runs between the inner faces of its beams, 0.125 off their
  // axes, and is carried on the axes: both ribs end on x = 5, one line.
  struct Expected {
    const char* name;
    double axis1, axis2;
  };
  for (const Expected& e : {Expected{"D1", 0, 5}, Expected{"D2", 5, 9}}) {
    TEV_SLAB_ENTITY* slab = nullptr;
    for (TEV_SLAB_ENTITY* s : TevEntitiesOf<TEV_SLAB_ENTITY>(drawing.Entities()))
      if (s->entityId == e.name) slab = s;
    ASSERT_NE(slab, nullptr) << e.name;
    ASSERT_EQ(slab->ribResults.size(), 1u) << e.name;
    const TEV_RIB_RESULT& rib = slab->ribResults[0];
    const GeoSegment2 inner = rib.InnerLine();
    const GeoPoint2 inner0 = inner.p1, inner1 = inner.p2;
    const GeoPoint2 joint0 = rib.StartJoint(), joint1 = rib.EndJoint();
    EXPECT_NEAR(inner0.x, e.axis1 + 0.125, 1e-9) << e.name;
    EXPECT_NEAR(inner1.x, e.axis2 - 0.125, 1e-9) << e.name;
    EXPECT_NEAR(joint0.x, e.axis1, 1e-9) << e.name;
    EXPECT_NEAR(joint1.x, e.axis2, 1e-9) << e.name;
    for (const GeoPoint2& p : {inner0, inner1, joint0, joint1}) EXPECT_NEAR(p.y, 0.78, 1e-9) << e.name;
    EXPECT_NEAR(rib.Span(), e.axis2 - e.axis1 - 0.25, 1e-9) << e.name;
  }
  TevSaveScreenshot(window_->Screenshot(), "rib_details_plan.png");

  ChooseFromMenu(TEV_CMD_RIB_DETAILS);
  QApplication::processEvents();
  CTevGraphWindow* sheet = frame_->ActiveGraphWindow();
  ASSERT_NE(sheet, nullptr);
  ASSERT_NE(sheet, ground) << "no sheet of the details";
  EXPECT_EQ(sheet->Document().Story(), nullptr);
  EXPECT_EQ(sheet->Title(), ground->Document().Story()->Name() + "-Nervür Açılımları-1. Pafta");
  std::vector<TEV_BLOCK_ENTITY*> blocks;
  for (TEV_ENTITY* e : TevEntities(sheet->Drawing().Entities()))
    if (e->typeCode == TEV_TYPE_BLOCK) blocks.push_back(static_cast<TEV_BLOCK_ENTITY*>(e));
  ASSERT_EQ(blocks.size(), 1u);  // one line of two spans
  EXPECT_EQ(blocks[0]->entityId, "D1");
  // The elevation, the section and the bars' shapes.
  int bars = 0;
  for (TEV_ENTITY* e : blocks[0]->SubEntities()) bars += e->typeCode == TEV_TYPE_STEEL;
  EXPECT_GT(bars, 4);
  EXPECT_FALSE(blocks[0]->Segments().empty());
  QWidget* area = TevDrawingArea(*sheet);
  ASSERT_NE(area, nullptr);
  TevSaveScreenshot(window_->Screenshot(), "rib_details_sheet.png");
  // The line block close up.
  const GeoBox line = blocks[0]->box;
  sheet->Viewport().ZoomWindow(line.x1 - 0.2, line.y1 - 0.2, line.x2 + 0.2, line.y2 + 0.2);
  QApplication::processEvents();
  TevSaveScreenshot(area->grab().toImage(), "rib_details_block.png");

  // A story without waffle slabs gives an empty sheet. The story's window
  // made the active one first, as a click on its title does.
  QWidget* w = TevDrawingArea(*ground);
  while (w && !qobject_cast<QMdiSubWindow*>(w)) w = w->parentWidget();
  auto* sub = qobject_cast<QMdiSubWindow*>(w);
  ASSERT_NE(sub, nullptr);
  sub->mdiArea()->setActiveSubWindow(sub);
  QApplication::processEvents();
  ASSERT_EQ(frame_->ActiveGraphWindow(), ground);
  ChooseFromMenu(TEV_CMD_WAFFLE_DETAILS);
  QApplication::processEvents();
  CTevGraphWindow* empty = frame_->ActiveGraphWindow();
  ASSERT_NE(empty, nullptr);
  EXPECT_NE(empty, sheet);
  EXPECT_EQ(empty->Title(), ground->Document().Story()->Name() + "-Kaset Açılımları-1. Pafta");
  int count = 0;
  for (TEV_ENTITY* e : TevEntities(empty->Drawing().Entities())) count += e->typeCode == TEV_TYPE_BLOCK;
  EXPECT_EQ(count, 0);
}
