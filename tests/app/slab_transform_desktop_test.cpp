// Slabs turned ribbed and waffle on the desktop, as a user works in the
// formwork plan: two bays of beams take slabs through the slab command,
// the first becomes ribbed along a beam through the "Nervür" command, the
// second a waffle through "Kaset"; their rib lines show in the rib and
// waffle colours. The load settings dialog is kept as a picture too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <string>
#include <tuple>
#include <vector>

#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "structure/load_settings_dialog.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/test_application.h"
#include "tests/structure/story_fixture.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/small_modes.h"

namespace {

constexpr int kTransformSlabCommand = 1212;
constexpr int kTransformRibbedCommand = 1158;
constexpr int kTransformWaffleCommand = 1159;
// Colours nothing else of the window uses, so the rib lines can be counted.
constexpr int kTransformRibColour = 40;
constexpr int kTransformWaffleColour = 50;

class SlabTransformDesktop : public TevDesktopTest {
 protected:
  // Two 7 by 5 bays of beams side by side in the formwork plan, each with
  // a slab made by the slab command.
  CTevGraphWindow* TwoSlabs() {
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView slab = TevGS().Slab();
      slab.SetDouble(TevSlabSettings::RibbedElevation, 0);
      slab.SetInt(TevSlabSettings::RibColor, kTransformRibColour);
      slab.SetInt(TevSlabSettings::WaffleColor, kTransformWaffleColour);
      slab.SetDouble(TevSlabSettings::RibDistance1, 0.3);
      slab.SetDouble(TevSlabSettings::RibDistance2, 0.4);
      slab.SetDouble(TevSlabSettings::RibWidth, 0.12);
      slab.SetDouble(TevSlabSettings::WaffleDistance1A, 0.3);
      slab.SetDouble(TevSlabSettings::WaffleDistance1B, 0.3);
      slab.SetDouble(TevSlabSettings::WaffleDistance2A, 0.5);
      slab.SetDouble(TevSlabSettings::WaffleDistance2B, 0.5);
      slab.SetDouble(TevSlabSettings::WaffleWidthA, 0.12);
      slab.SetDouble(TevSlabSettings::WaffleWidthB, 0.12);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, true);
    });
    if (!graph) return nullptr;
    graph->Viewport().ZoomWindow(-1, -1, 17, 7);
    TevDrawing& drawing = graph->Drawing();
    for (auto [x0, y0, x1, y1] : {std::tuple{1.0, 1.0, 8.0, 1.0}, {1.0, 1.0, 1.0, 6.0}, {1.0, 6.0, 8.0, 6.0},
                                  {8.0, 1.0, 8.0, 6.0}, {8.0, 1.0, 15.0, 1.0}, {8.0, 6.0, 15.0, 6.0},
                                  {15.0, 1.0, 15.0, 6.0}})
      TevPlaceBeam(drawing, x0, y0, x1, y1);
    graph->Document().Regenerate(drawing);
    Trigger(TEV_CMD_WORKING_MODE);
    QWidget* area = TevDrawingArea(*graph);
    for (double x : {4.5, 11.5}) {
      ChooseFromMenu(kTransformSlabCommand);
      TevClickAt(area, *graph, x, 3.5);
      if (graph->Modes().Main() != graph->Modes().Default()) {
        TevMouseTo(area, *graph, x, 4);
        TevClickAt(area, *graph, x, 4);
      }
      if (graph->Modes().Main() != graph->Modes().Default()) TevPressKey(area, Qt::Key_Return);
    }
    return graph;
  }
  std::vector<TEV_SLAB_ENTITY*> Slabs(CTevGraphWindow& graph) {
    std::vector<TEV_SLAB_ENTITY*> found;
    for (TEV_SLAB_ENTITY* s : TevEntitiesOf<TEV_SLAB_ENTITY>(graph.Drawing().Entities())) found.push_back(s);
    return found;
  }
};

}  // namespace

TEST_F(SlabTransformDesktop, SlabsTurnedRibbedAndWaffleShowTheirRibLinesScreenshot) {
  CTevGraphWindow* graph = TwoSlabs();
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(graph->Drawing().WorkingMode(), TEV_MODE_FORMWORK);
  ASSERT_EQ(Slabs(*graph).size(), 2u);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  window_->FloatBar(TEV_BAR_INPUT, 960, 660);

  ChooseFromMenu(kTransformRibbedCommand);
  EXPECT_EQ(frame_->PromptText(), "Nervüre çevirilecek döşemeleri seçin.");
  TevClickAt(area, *graph, 4.5, 3.5);
  EXPECT_EQ(frame_->PromptText(), "Bitirmek için sağ tuş.");
  TevRightClickAt(area, *graph, 4.5, 3.5);
  EXPECT_EQ(frame_->PromptText(), "Referans kirişini veya başlangıç noktası seçin.");
  TevClickAt(area, *graph, 4.5, 1.0);  // the bottom beam
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  std::vector<TEV_SLAB_ENTITY*> slabs = Slabs(*graph);
  ASSERT_EQ(slabs.size(), 2u);
  EXPECT_EQ(slabs[0]->constructionType, TEV_SLAB_RIBBED);
  EXPECT_FALSE(slabs[0]->ribLines[0].empty());
  QApplication::processEvents();
  EXPECT_GT(TevPaintedPixels(*graph, kTransformRibColour), 100) << "the rib lines show";
  TevSaveScreenshot(window_->Screenshot(), "slab_turned_ribbed.png");

  ChooseFromMenu(kTransformWaffleCommand);
  EXPECT_EQ(frame_->PromptText(), "Kasete çevirilecek döşemeleri seçin.");
  TevClickAt(area, *graph, 11.5, 3.5);
  TevRightClickAt(area, *graph, 11.5, 3.5);
  TevClickAt(area, *graph, 11.5, 6.0);  // the top beam for A
  EXPECT_EQ(frame_->PromptText(), "İkinci kirişi veya başlangıç noktası seçin.");
  TevClickAt(area, *graph, 15.0, 3.5);  // the right beam for B
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  slabs = Slabs(*graph);
  EXPECT_EQ(slabs[1]->constructionType, TEV_SLAB_WAFFLE);
  EXPECT_FALSE(slabs[1]->ribLines[1].empty());
  QApplication::processEvents();
  EXPECT_GT(TevPaintedPixels(*graph, kTransformWaffleColour), 100) << "the waffle's rib lines show";
  TevSaveScreenshot(window_->Screenshot(), "slab_turned_waffle.png");

  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(frame_->PromptText(), "Kasete dönüştürme geri alındı.");
}
