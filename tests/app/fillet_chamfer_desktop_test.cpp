// Fillet and chamfer on the desktop: lines, an arc and two circles drawn
// with the mouse in a new project's story; the radius and the distances
// set in the settings dialog from the mode's button; two lines filleted
// and two chamfered, an arc and a line filleted with the third click, two
// circles joined; each corner undone and redone, then the story saved and
// opened again. The filleted corner and the dialog kept as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <vector>

#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tools/chamfer_mode.h"
#include "tools/fillet_chamfer_dialog.h"
#include "tools/fillet_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace fillet_chamfer_desktop_test {

constexpr int kLineSingle = 1002, kCircle = 1005, kArcByCentre = 1006;

bool Near(double a, double b) { return std::fabs(a - b) < 1e-5; }

class FilletChamferDesktop : public TevDesktopTest {
 protected:
  template <class Entity>
  static auto Each(CTevGraphWindow& graph) {
    return TevEntitiesOf<Entity>(graph.Drawing().Entities());
  }
  template <class Entity>
  static size_t CountOf(CTevGraphWindow& graph) {
    size_t n = 0;
    for (Entity* e : Each<Entity>(graph)) n += e != nullptr;
    return n;
  }
  // A line between the two points, either way round.
  static bool HasLine(CTevGraphWindow& graph, double x0, double y0, double x1, double y1) {
    for (TEV_LINE_ENTITY* l : Each<TEV_LINE_ENTITY>(graph))
      if ((Near(l->X[0], x0) && Near(l->Y[0], y0) && Near(l->X[1], x1) && Near(l->Y[1], y1)) ||
          (Near(l->X[0], x1) && Near(l->Y[0], y1) && Near(l->X[1], x0) && Near(l->Y[1], y0)))
        return true;
    return false;
  }
  static bool HasArc(CTevGraphWindow& graph, double cx, double cy, double r, double start, double end) {
    for (TEV_ARC_ENTITY* arc : Each<TEV_ARC_ENTITY>(graph)) {
      const GeoArc a = arc->Arc();
      auto angle = [](double u, double v) { return Near(std::fmod(u + 360, 360), std::fmod(v + 360, 360)); };
      if (Near(a.cx, cx) && Near(a.cy, cy) && Near(a.radius, r) && angle(a.start, start) && angle(a.end, end))
        return true;
    }
    return false;
  }
  static std::vector<size_t> Counts(CTevGraphWindow& graph) {
    return {CountOf<TEV_LINE_ENTITY>(graph), CountOf<TEV_ARC_ENTITY>(graph), CountOf<TEV_CIRCLE_ENTITY>(graph)};
  }
  void DrawLine(double x0, double y0, double x1, double y1) {
    ChooseFromMenu(kLineSingle);
    TevClickAt(area_, *graph_, x0, y0);
    TevMouseTo(area_, *graph_, (x0 + x1) / 2, (y0 + y1) / 2);
    TevClickAt(area_, *graph_, x1, y1);
  }
  void DrawCircle(double cx, double cy, double r) {
    ChooseFromMenu(kCircle);
    TevClickAt(area_, *graph_, cx, cy);
    TevMouseTo(area_, *graph_, cx + r / 2, cy);
    TevClickAt(area_, *graph_, cx + r, cy);
  }
  // Undone and redone: the counts before and after, and the prompts.
  void UndoRedo(const std::vector<size_t>& before, const char* undone, const char* redone) {
    const std::vector<size_t> after = Counts(*graph_);
    Trigger(TEV_CMD_UNDO);
    EXPECT_EQ(frame_->PromptText(), undone);
    EXPECT_EQ(Counts(*graph_), before);
    Trigger(TEV_CMD_REDO);
    EXPECT_EQ(frame_->PromptText(), redone);
    EXPECT_EQ(Counts(*graph_), after);
  }

  CTevGraphWindow* graph_ = nullptr;
  QWidget* area_ = nullptr;
};

TEST_F(FilletChamferDesktop, CornersFilletedAndChamferedUndoneAndReopenedScreenshot) {
  TevInstallQtPictures();  // the dialog's OK and Cancel pictures
  graph_ = NewProjectWindow();
  ASSERT_NE(graph_, nullptr);
  graph_->Viewport().ZoomWindow(0, 0, 20, 14);
  area_ = TevDrawingArea(*graph_);
  ASSERT_NE(area_, nullptr);

  // A corner to fillet, one to chamfer, a line over an arc, two circles.
  DrawLine(1, 10, 7, 10);
  DrawLine(9, 8, 9, 13);
  DrawLine(1, 1, 6, 1);
  DrawLine(8, 3, 8, 6);
  DrawLine(12, 11, 18, 11);
  ChooseFromMenu(kArcByCentre);
  TevClickAt(area_, *graph_, 14, 8);
  TevMouseTo(area_, *graph_, 15, 8);
  TevClickAt(area_, *graph_, 16, 8);
  TevMouseTo(area_, *graph_, 14, 9);
  TevClickAt(area_, *graph_, 14, 11);
  DrawCircle(12, 4, 2);
  DrawCircle(17, 5, 2);
  ASSERT_EQ(Counts(*graph_), (std::vector<size_t>{5, 1, 2}));
  ASSERT_TRUE(HasArc(*graph_, 14, 8, 2, 0, 90));

  // The fillet; its mode's settings button opens the dialog, where the
  // radius and the distances are typed with the decimal comma.
  ChooseFromMenu(TEV_CMD_FILLET);
  EXPECT_EQ(frame_->PromptText(), "İlk objeyi seçin.");
  bool shown = false;
  AnswerDialogs({{TEV_DLG_FILLET_CHAMFER, [&](TevQtDialogWindow& d) {
                    EXPECT_EQ(d.ItemText(TEV_IDC_FILLET_RADIUS), "0.25");
                    d.SetItemText(TEV_IDC_CHAMFER_FIRST, "1");
                    d.SetItemText(TEV_IDC_CHAMFER_SECOND, "1,0");
                    d.SetItemText(TEV_IDC_FILLET_RADIUS, "1,0");
                    QApplication::processEvents();
                    TevSaveScreenshot(d.grab().toImage(), "fillet_chamfer_dialog.png");
                    shown = true;
                    d.ClickItem(TEV_IDOK);
                  }}});
  Trigger(TEV_CMD_FILLET_SETTINGS);
  ui_.SetModalHook(nullptr);
  EXPECT_TRUE(shown);
  EXPECT_EQ(TevGS().DrawingAids().Double(TevDrawingAidsSettings::FilletRadius), 1);
  EXPECT_EQ(TevGS().DrawingAids().Double(TevDrawingAidsSettings::ChamferDistance2), 1);
  EXPECT_EQ(graph_->Modes().Main()->commandId, TEV_CMD_FILLET) << "the dialog goes on as the fillet";

  // Two lines: the upright lengthened down to the corner, both cut to
  // the arc's tangent points.
  std::vector<size_t> before = Counts(*graph_);
  TevClickAt(area_, *graph_, 3, 10);
  EXPECT_EQ(frame_->PromptText(), "İkinci objeyi seçin.");
  TevClickAt(area_, *graph_, 9, 12);
  QApplication::processEvents();
  EXPECT_EQ(graph_->Modes().Main(), graph_->Modes().Default());
  EXPECT_TRUE(HasLine(*graph_, 1, 10, 8, 10));
  EXPECT_TRUE(HasLine(*graph_, 9, 11, 9, 13));
  EXPECT_TRUE(HasArc(*graph_, 8, 11, 1, 270, 0));
  graph_->Viewport().ZoomWindow(0, 7, 12, 14);
  window_->FloatBar(TEV_BAR_INPUT, 960, 640);  // off the corner
  QApplication::processEvents();
  EXPECT_GT(TevPaintedPixels(*graph_, 1), 100) << "the corner shows";
  TevSaveScreenshot(window_->Screenshot(), "filleted_corner.png");
  graph_->Viewport().ZoomWindow(0, 0, 20, 14);
  QApplication::processEvents();
  UndoRedo(before, "Fillet geri alındı.", "Fillet ileri alındı.");
  EXPECT_TRUE(HasArc(*graph_, 8, 11, 1, 270, 0));

  // The chamfer of distances 1 and 1.
  before = Counts(*graph_);
  ChooseFromMenu(TEV_CMD_CHAMFER);
  TevClickAt(area_, *graph_, 3, 1);
  TevClickAt(area_, *graph_, 8, 5);
  QApplication::processEvents();
  EXPECT_TRUE(HasLine(*graph_, 1, 1, 7, 1));
  EXPECT_TRUE(HasLine(*graph_, 8, 2, 8, 6));
  EXPECT_TRUE(HasLine(*graph_, 7, 1, 8, 2));
  UndoRedo(before, "Chamfer geri alındı.", "Chamfer ileri alındı.");

  // The arc and the line: the third click chooses the arc that turns
  // from the line's right part down onto the arc.
  const double fx = 14 + std::sqrt(5.0), turn = std::atan2(2.0, std::sqrt(5.0)) * 180 / 3.14159265358979323846;
  before = Counts(*graph_);
  ChooseFromMenu(TEV_CMD_FILLET);
  TevClickAt(area_, *graph_, 16, 8);
  TevClickAt(area_, *graph_, 13, 11);
  EXPECT_NE(graph_->Modes().Main(), graph_->Modes().Default()) << "the third click is awaited";
  TevMouseTo(area_, *graph_, 16, 12);
  TevClickAt(area_, *graph_, 16, 11);
  QApplication::processEvents();
  EXPECT_EQ(graph_->Modes().Main(), graph_->Modes().Default());
  EXPECT_TRUE(HasArc(*graph_, 14, 8, 2, 0, turn));
  EXPECT_TRUE(HasLine(*graph_, fx, 11, 18, 11));
  EXPECT_TRUE(HasArc(*graph_, fx, 10, 1, 90, 180 + turn));
  UndoRedo(before, "Fillet geri alındı.", "Fillet ileri alındı.");

  // Two circles: they stay, the arc between them is added.
  before = Counts(*graph_);
  ChooseFromMenu(TEV_CMD_FILLET);
  TevClickAt(area_, *graph_, 10, 4);
  TevClickAt(area_, *graph_, 15, 5);
  QApplication::processEvents();
  EXPECT_EQ(Counts(*graph_), (std::vector<size_t>{before[0], before[1] + 1, 2}));
  bool joined = false;
  for (TEV_ARC_ENTITY* arc : Each<TEV_ARC_ENTITY>(*graph_)) {
    const GeoArc a = arc->Arc();
    joined = joined || (Near(a.radius, 1) && Near(std::hypot(a.cx - 12, a.cy - 4), 3) &&
                        Near(std::hypot(a.cx - 17, a.cy - 5), 3) && a.cy > 5);
  }
  EXPECT_TRUE(joined) << "the arc of radius 1 touching both, above their centres";
  UndoRedo(before, "Fillet geri alındı.", "Fillet ileri alındı.");
  const std::vector<size_t> counts = Counts(*graph_);

  graph_ = SaveAndReopenFirstStory("koseler");
  ASSERT_NE(graph_, nullptr);
  EXPECT_EQ(Counts(*graph_), counts);
  EXPECT_TRUE(HasArc(*graph_, 8, 11, 1, 270, 0));
  EXPECT_TRUE(HasLine(*graph_, 7, 1, 8, 2));
  EXPECT_TRUE(HasArc(*graph_, fx, 10, 1, 90, 180 + turn));
  EXPECT_TRUE(HasArc(*graph_, 14, 8, 2, 0, turn));
}

}  // namespace fillet_chamfer_desktop_test
