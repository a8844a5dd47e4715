// Single footings placed on the desktop as a user places them: on a new
// project, columns are placed in the formwork plan through the column mode,
// then footings under them in the architectural plan, each by another rule
// from the mode's toolbar or the menu, stepped, resized on the settings bar
// and renamed with the keyboard; one is then edited through the object
// edit, its dialog answered by a scripted step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "structure/column_entity.h"
#include "structure/singular_foundation_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/support/scoped_kind.h"
#include "view/graph_window.h"

namespace {

constexpr int kFootingRectColumn = 1215;
constexpr int kFootingCommand = 1135;
constexpr int kFootingCentred = 1136;
constexpr int kFootingCorner = 1137;
constexpr int kFootingEdge = 1138;
constexpr int kFootingObjectEdit = 1126;
// A colour nothing else of the window uses, so the footings' outer edges
// can be counted.
constexpr int kFootingEdgeColour = 40;

class FootingDesktop : public TevDesktopTest {
 protected:
  // A new project's story window with columns 0.4 by 0.6 centred on
  // (2, 2), (6, 2), (2, 6) and (6, 6), placed in the formwork plan; back in
  // the architectural plan afterwards.
  CTevGraphWindow* StoryWithColumns() {
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView c = TevGS().Column();
      c.SetDouble(TevColumnSettings::SizeX, 0.4);
      c.SetDouble(TevColumnSettings::SizeY, 0.6);
      c.SetDouble(TevColumnSettings::OffsetX, 0.2);
      c.SetDouble(TevColumnSettings::OffsetY, 0.3);
      TevByteView f = TevGS().SingleFooting();
      f.SetDouble(TevSingleFootingSettings::SizeX, 1.5);
      f.SetDouble(TevSingleFootingSettings::SizeY, 1.5);
      f.SetDouble(TevSingleFootingSettings::OffsetX, 0.2);
      f.SetDouble(TevSingleFootingSettings::OffsetY, 0.2);
      f.SetInt(TevSingleFootingSettings::Color, kFootingEdgeColour);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    });
    if (!graph) return nullptr;
    graph->Viewport().ZoomWindow(0, 0, 8, 8);
    area_ = TevDrawingArea(*graph);
    Trigger(TEV_CMD_WORKING_MODE);
    EXPECT_EQ(graph->Drawing().WorkingMode(), TEV_MODE_FORMWORK);
    for (auto [x, y] : {std::pair{2.0, 2.0}, {6.0, 2.0}, {2.0, 6.0}, {6.0, 6.0}}) {
      ChooseFromMenu(kFootingRectColumn);
      TevClickAt(area_, *graph, x, y);
      TevClickAt(area_, *graph, x + 1, y + 1);
      TevPressKey(area_, Qt::Key_Return);
    }
    Trigger(TEV_CMD_WORKING_MODE);
    EXPECT_EQ(graph->Drawing().WorkingMode(), TEV_MODE_ARCHITECTURAL);
    window_->FloatBar(TEV_BAR_INPUT, 480, 380);  // off the footings
    return graph;
  }
  static std::vector<TEV_SINGULAR_FOUNDATION_ENTITY*> Footings(CTevGraphWindow& graph) {
    std::vector<TEV_SINGULAR_FOUNDATION_ENTITY*> found;
    for (auto* f : TevEntitiesOf<TEV_SINGULAR_FOUNDATION_ENTITY>(graph.Drawing().Entities())) found.push_back(f);
    return found;
  }
  static std::vector<TEV_COLUMN_ENTITY*> Columns(CTevGraphWindow& graph) {
    std::vector<TEV_COLUMN_ENTITY*> found;
    for (auto* c : TevEntitiesOf<TEV_COLUMN_ENTITY>(graph.Drawing().Entities())) found.push_back(c);
    return found;
  }

  QWidget* area_ = nullptr;
};

void ExpectFootingAt(const TEV_SINGULAR_FOUNDATION_ENTITY& f, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(f.box.x1, x1, 1e-9);
  EXPECT_NEAR(f.box.y1, y1, 1e-9);
  EXPECT_NEAR(f.box.x2, x2, 1e-9);
  EXPECT_NEAR(f.box.y2, y2, 1e-9);
}

}  // namespace

TEST_F(FootingDesktop, FootingsPlacedUnderColumnsWithTheMouseAndOneEditedScreenshot) {
  CTevGraphWindow* graph = StoryWithColumns();
  ASSERT_NE(graph, nullptr);
  ASSERT_NE(area_, nullptr);
  TevDrawing& drawing = graph->Drawing();
  ASSERT_EQ(Columns(*graph).size(), 4u);
  int32_t counter = drawing.NamingCounter(TEV_NAME_SINGLE_FOOTING);
  EXPECT_EQ(TevPaintedPixels(*graph, kFootingEdgeColour), 0);

  // Centred under the first column (the rule from the mode's toolbar),
  // with the name it is given.
  ChooseFromMenu(kFootingCommand);
  EXPECT_EQ(frame_->PromptText(), "Kolonu seçin.");
  Trigger(kFootingCentred);
  TevClickAt(area_, *graph, 4, 4);  // nothing there
  EXPECT_EQ(frame_->PromptText(), "Kolonu seçin.");
  TevClickAt(area_, *graph, 2, 2);
  EXPECT_EQ(frame_->PromptText(), "Tekil temeli son haline getirin.");
  TevClickAt(area_, *graph, 3, 3);
  EXPECT_EQ(frame_->PromptText(), "OBJENİN ADI:T" + std::to_string(counter));
  TevPressKey(area_, Qt::Key_Return);
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());

  // At the top edge's middle under the second: 'S' steps it from the left
  // edge.
  ChooseFromMenu(kFootingCommand);
  Trigger(kFootingEdge);
  TevClickAt(area_, *graph, 6, 2);
  TevPressKey(area_, Qt::Key_S, "s");
  TevClickAt(area_, *graph, 7, 3);
  TevPressKey(area_, Qt::Key_Return);

  // In the corner under the third, 2 m wide from the settings bar while it
  // is shown, and renamed.
  ChooseFromMenu(kFootingCommand);
  Trigger(kFootingCorner);
  TevClickAt(area_, *graph, 2, 6);
  auto* sizeX = qobject_cast<QComboBox*>(window_->BarControl(15005));
  ASSERT_NE(sizeX, nullptr);
  EXPECT_EQ(sizeX->currentText(), "150");
  sizeX->setCurrentIndex(sizeX->findText("200"));
  QApplication::processEvents();
  TevClickAt(area_, *graph, 3, 5);
  TevPressKey(area_, Qt::Key_A, "A");
  TevPressKey(area_, Qt::Key_Return);

  // By the settings' eccentricities under the fourth.
  ChooseFromMenu(kFootingCommand);
  TevClickAt(area_, *graph, 6, 6);
  TevClickAt(area_, *graph, 7, 7);
  TevPressKey(area_, Qt::Key_Return);
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());

  std::vector<TEV_SINGULAR_FOUNDATION_ENTITY*> footings = Footings(*graph);
  ASSERT_EQ(footings.size(), 4u);
  std::vector<TEV_COLUMN_ENTITY*> columns = Columns(*graph);
  for (size_t i = 0; i < footings.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(footings[i]->GetParent(0), columns[i]);
    EXPECT_EQ(TEV_SINGULAR_FOUNDATION_ENTITY::FootingOf(*columns[i]), footings[i]);
  }
  ExpectFootingAt(*footings[0], 1.25, 1.25, 2.75, 2.75);
  ExpectFootingAt(*footings[1], 5.25, 0.8, 6.75, 2.3);  // the column's top face flush
  ExpectFootingAt(*footings[2], 1.8, 4.8, 3.8, 6.3);    // the column in the upper-left corner
  ExpectFootingAt(*footings[3], 5.6, 5.0, 7.1, 6.5);    // 0.2 beyond the left and top faces
  EXPECT_EQ(footings[0]->entityId.str(), "T" + std::to_string(counter));
  EXPECT_EQ(footings[1]->entityId.str(), "T" + std::to_string(counter + 1));
  EXPECT_EQ(footings[2]->entityId.str(), "T" + std::to_string(counter + 2) + "A");
  EXPECT_EQ(footings[3]->entityId.str(), "T" + std::to_string(counter + 2)) << "a typed name takes no number";
  EXPECT_EQ(drawing.NamingCounter(TEV_NAME_SINGLE_FOOTING), counter + 3);

  // The first one made 2 m square through the object edit; still centred.
  int edits = 0;
  TevScopedKind dialog(TEV_TYPE_SINGLE_FOOTING, [&](TevKindRecord& footing) {
    footing.settingsDialog = [&](TevWindowHandle, std::string* name, TEV_ENTITY* entity, TevDrawing*) {
      ++edits;
      EXPECT_EQ(entity, footings[0]);
      if (name) *name = "T9";
      TevByteView s = TevGS().SingleFooting();
      s.SetDouble(TevSingleFootingSettings::SizeX, 2.0);
      s.SetDouble(TevSingleFootingSettings::SizeY, 2.0);
      return true;
    };
  });
  Trigger(kFootingObjectEdit);
  TevClickAt(area_, *graph, 2.5, 1.5);  // on the footing, off its column
  EXPECT_EQ(edits, 1);
  ExpectFootingAt(*footings[0], 1.0, 1.0, 3.0, 3.0);
  EXPECT_EQ(footings[0]->entityId.str(), "T9");
  TevRightClickAt(area_, *graph, 4, 4);
  QApplication::processEvents();

  EXPECT_GT(TevPaintedPixels(*graph, kFootingEdgeColour), 400) << "the footings' edges show";
  TevSaveScreenshot(window_->Screenshot(), "footings_under_columns.png");

  // Undo puts copies back: the footing and the column are found again by
  // handle.
  const int32_t edited = footings[0]->handle, lastColumn = columns[3]->handle;
  auto byHandle = [&](int32_t handle) { return graph->Drawing().GetEntityById(handle); };
  graph->Document().Undo();
  auto* restored = dynamic_cast<TEV_SINGULAR_FOUNDATION_ENTITY*>(byHandle(edited));
  ASSERT_NE(restored, nullptr);
  ExpectFootingAt(*restored, 1.25, 1.25, 2.75, 2.75);
  graph->Document().Undo();
  EXPECT_EQ(Footings(*graph).size(), 3u) << "each footing is one step";
  auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(byHandle(lastColumn));
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(TEV_SINGULAR_FOUNDATION_ENTITY::FootingOf(*column), nullptr);
}
