// The slab stage from the "Analiz" menu on a story with a ribbed and a
// waffle slab side by side: the waffle grid's solution is seen in its
// progress window, both slabs keep their analysed and reinforced ribs,
// and the ribs come back as they were when the project is saved and the
// story read again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_frame_window.h"
#include "stages/analysis_driver.h"
#include "structure/rib_result_design.h"
#include "tests/app/desktop_test.h"
#include "tests/app/frame_stage_desktop.h"
#include "tests/app/rib_slab_desktop.h"
#include "tests/app/test_application.h"
#include "tests/structure/placed_members.h"

namespace rib_slab_desktop_test {

using namespace rib_slab_desktop;
using RibSlabDesktop = TevFrameStageDesktop;

std::map<std::string, std::vector<TEV_RIB_RESULT>> RibsByName(TevDrawing& drawing) {
  std::map<std::string, std::vector<TEV_RIB_RESULT>> ribs;
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(drawing.Entities()))
    ribs[slab->entityId.str()] = slab->ribResults;
  return ribs;
}

}  // namespace rib_slab_desktop_test

using namespace rib_slab_desktop_test;

TEST_F(RibSlabDesktop, TheSlabStageFromTheMenuAnalysesAndReinforcesRibbedAndWaffleSlabsScreenshot) {
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  TevProject& project = *ground->Document().Story()->Project();
  project.SetFormworkMode();
  TevDrawing& drawing = ground->Drawing();
  TEV_BEAM_ENTITY* middle = TevPlaceBeam(drawing, 5, 0, 5, 4);
  RibSlab(drawing, "D1", TEV_SLAB_RIBBED, 0, 5,
          {TevPlaceBeam(drawing, 0, 0, 5, 0), middle, TevPlaceBeam(drawing, 0, 4, 5, 4), TevPlaceBeam(drawing, 0, 0, 0, 4)});
  RibSlab(drawing, "D2", TEV_SLAB_WAFFLE, 5, 11,
          {TevPlaceBeam(drawing, 5, 0, 11, 0), TevPlaceBeam(drawing, 11, 0, 11, 4), TevPlaceBeam(drawing, 5, 4, 11, 4), middle});
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();

  std::unique_ptr<TevGrabbingProgress> progress = TevRunMenuAnalysisGrabbing(
      window_->menuBar(), *app_, TEV_CMD_ANALYSIS_SLABS, "Denklem sistemi indirgeniyor.", "%50");
  QApplication::processEvents();
  ASSERT_NE(progress, nullptr) << "the slab stage did not run";
  ASSERT_FALSE(progress->picture.isNull()) << "no progress window of the waffle grid";
  TevSaveScreenshot(progress->picture, "rib_slab_stage_progress.png");

  std::map<std::string, std::vector<TEV_RIB_RESULT>> ribs = RibsByName(drawing);
  ASSERT_EQ(ribs["D1"].size(), 1u);  // the typical ribbed rib
  ASSERT_EQ(ribs["D2"].size(), 2u);  // the typical rib of each waffle family
  for (const auto& [name, list] : ribs)
    for (const TEV_RIB_RESULT& rib : list) {
      const TevBeamRebar bars = TevRibRebar(rib);
      EXPECT_GE(bars.spanBottomCount, 2) << name;
      EXPECT_GT(bars.stirrupDiameter, 0) << name;
      EXPECT_LT(rib.Force(TevRibForce::VStart, 0), 0) << name;
    }
  TevSaveScreenshot(window_->Screenshot(), "rib_slab_stage.png");

  CTevGraphWindow* reopened = SaveAndReopenFirstStory("ribs.prj");
  ASSERT_NE(reopened, nullptr);
  std::map<std::string, std::vector<TEV_RIB_RESULT>> back = RibsByName(reopened->Drawing());
  for (const char* name : {"D1", "D2"}) {
    ASSERT_EQ(back[name].size(), ribs[name].size()) << name;
    for (size_t i = 0; i < back[name].size(); ++i) EXPECT_EQ(back[name][i].bytes, ribs[name][i].bytes) << name << i;
  }
}
