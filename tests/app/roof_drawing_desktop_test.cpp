// Drawing roofs on the desktop: a hip roof drawn with the mouse over a room
// of walls, one edge's slope changed on the settings bar as it is drawn and
// a corner taken back with F9; a roof plane drawn over a porch; both
// settings dialogs; the roof split into roof planes; each step undone and
// redone, and the story saved and opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <functional>
#include <vector>

#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "shell/main_frame.h"
#include "stairs_roofs/roof_entity.h"
#include "stairs_roofs/roof_plane_entity.h"
#include "stairs_roofs/roof_plane_settings_dialog.h"
#include "stairs_roofs/roof_settings_dialog.h"
#include "stairs_roofs/roof_slope_box.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace roof_drawing_desktop_test {

constexpr int kWalls = 1043, kRoof = 1095, kRoofSettings = 1151, kPlane = 1174, kPlaneSettings = 1175, kSplit = 1182;

template <class Kind>
std::vector<Kind*> All(CTevGraphWindow& graph) {
  std::vector<Kind*> all;
  for (Kind* e : TevEntitiesOf<Kind>(graph.Drawing().Entities())) all.push_back(e);
  return all;
}

class RoofDrawingDesktop : public TevDesktopTest {
 protected:
  void ClickAll(const std::vector<GeoPoint2>& points) {
    for (const GeoPoint2& p : points) TevClickAt(area_, *graph_, p.x, p.y);
    QApplication::processEvents();
  }
  void Undo() {
    Trigger(TEV_CMD_UNDO);
    QApplication::processEvents();
  }
  void Redo() {
    Trigger(TEV_CMD_REDO);
    QApplication::processEvents();
  }

  CTevGraphWindow* graph_ = nullptr;
  QWidget* area_ = nullptr;
  TevFixedAnswers answers_;
};

TEST_F(RoofDrawingDesktop, AHipRoofAndAPorchPlaneAreDrawnSplitUndoneAndSavedScreenshot) {
  TevInstallQtPictures();  // the dialogs' OK and Cancel pictures
  graph_ = NewProjectWindow([] {
    TevByteView roof = TevGS().Roof();
    roof.SetDouble(TevRoofSettings::SlopeAngle, 30);
    roof.SetDouble(TevRoofSettings::EaveOverhang, 0);
    roof.SetInt(TevRoofSettings::Color, 12);
    TevByteView plane = TevGS().RoofPlane();
    plane.SetDouble(TevRoofPlaneSettings::SlopeAngle, 15);
    plane.SetInt(TevRoofPlaneSettings::Color, 3);
    plane.SetFlag(TevRoofPlaneSettings::ReferenceLineShown, true);
  });
  ASSERT_NE(graph_, nullptr);
  graph_->SetUserPolicy(answers_);
  graph_->Viewport().ZoomWindow(-3, -6, 15, 10);
  QApplication::processEvents();
  area_ = TevDrawingArea(*graph_);
  ASSERT_NE(area_, nullptr);

  // The room's walls.
  ChooseFromMenu(kWalls);
  ClickAll({{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}});
  TevRightClickAt(area_, *graph_, 0, 0);
  QApplication::processEvents();
  if (graph_->Modes().Main() != graph_->Modes().Default()) TevRightClickAt(area_, *graph_, 0, 0);

  // The roof over them, its eaves a metre outside the walls,
  // counter-clockwise; the right side's slope set to 90 on the bar before
  // its end is clicked, a wrong corner taken back.
  ChooseFromMenu(kRoof);
  EXPECT_EQ(frame_->PromptText(), "Çatı poligonunu belirleyin.(Saat akrebinin tersi yönünde)");
  auto* slope = qobject_cast<QComboBox*>(window_->BarControl(TEV_ROOF_BAR_SLOPE));
  ASSERT_NE(slope, nullptr);
  EXPECT_EQ(slope->currentText(), "30");
  ClickAll({{-1, -1}, {11, -1}});
  slope->setCurrentIndex(slope->findText("90"));
  QApplication::processEvents();
  ClickAll({{11, 8}});
  ChooseFromMenu(TEV_CMD_LOCAL_UNDO);  // "&Lokal Undo\tF9"
  ClickAll({{11, 7}});
  slope->setCurrentIndex(slope->findText("30"));
  QApplication::processEvents();
  ClickAll({{-1, 7}});
  TevMouseTo(area_, *graph_, -1, 4);
  TevMouseTo(area_, *graph_, -1, 3);
  TevSaveScreenshot(window_->Screenshot(), "roof_being_drawn.png");
  ClickAll({{-1, -1}});
  std::vector<TEV_ROOF_ENTITY*> roofs = All<TEV_ROOF_ENTITY>(*graph_);
  ASSERT_EQ(roofs.size(), 1u);
  ASSERT_EQ(roofs[0]->Edges().size(), 4u) << "F9 took back the corner at (11, 8)";
  EXPECT_DOUBLE_EQ(roofs[0]->Edges()[1].slope, 89.9);
  EXPECT_DOUBLE_EQ(roofs[0]->Edges()[2].slope, 30);
  EXPECT_EQ(roofs[0]->Edges()[1].drawn.p2.y, 7);
  Undo();
  EXPECT_TRUE(All<TEV_ROOF_ENTITY>(*graph_).empty());
  Redo();
  ASSERT_EQ(All<TEV_ROOF_ENTITY>(*graph_).size(), 1u);

  // The porch's roof plane: its reference line along the porch's front,
  // rising towards the house.
  ChooseFromMenu(kPlane);
  ClickAll({{8, -4}, {2, -4}, {2, -4}, {8, -4}, {8, -1}, {2, -1}, {2, -4}});
  std::vector<TEV_ROOF_PLANE_ENTITY*> planes = All<TEV_ROOF_PLANE_ENTITY>(*graph_);
  ASSERT_EQ(planes.size(), 1u);
  EXPECT_EQ(planes[0]->CornerCount(), 4);
  EXPECT_DOUBLE_EQ(planes[0]->Angle(), 15);
  Undo();
  EXPECT_TRUE(All<TEV_ROOF_PLANE_ENTITY>(*graph_).empty());
  Redo();
  ASSERT_EQ(All<TEV_ROOF_PLANE_ENTITY>(*graph_).size(), 1u);
  TevSaveScreenshot(window_->Screenshot(), "roof_and_porch_plane.png");

  // Both settings dialogs, as their commands open them.
  bool roofShown = false, planeShown = false;
  AnswerDialogs({{TEV_DLG_ROOF_SETTINGS,
                  [&](TevQtDialogWindow& d) {
                    EXPECT_EQ(d.ItemText(TEV_IDC_ROOF_OVERHANG), "0");
                    d.SetItemText(TEV_IDC_ROOF_OVERHANG, "0,5");
                    QApplication::processEvents();
                    TevSaveScreenshot(d.grab().toImage(), "roof_settings_dialog.png");
                    roofShown = true;
                    d.ClickItem(TEV_IDOK);
                  }},
                 {TEV_DLG_ROOF_PLANE_SETTINGS, [&](TevQtDialogWindow& d) {
                    EXPECT_EQ(d.ItemText(TEV_IDC_ROOF_PLANE_ANGLE), "15");
                    QApplication::processEvents();
                    TevSaveScreenshot(d.grab().toImage(), "roof_plane_settings_dialog.png");
                    planeShown = true;
                    d.ClickItem(TEV_IDOK);
                  }}});
  Trigger(kRoofSettings);
  TevPressKey(area_, Qt::Key_Escape);
  Trigger(kPlaneSettings);
  TevPressKey(area_, Qt::Key_Escape);
  ui_.SetModalHook(nullptr);
  EXPECT_TRUE(roofShown);
  EXPECT_TRUE(planeShown);
  EXPECT_DOUBLE_EQ(TevGS().Roof().Double(TevRoofSettings::EaveOverhang), 0.5);

  // The roof split into its four faces, undone and redone.
  ChooseFromMenu(kSplit);
  EXPECT_EQ(frame_->PromptText(), "Yüzeylere bölünecek çatıyı seçin.");
  ClickAll({{5, -1}});
  EXPECT_TRUE(All<TEV_ROOF_ENTITY>(*graph_).empty());
  EXPECT_EQ(All<TEV_ROOF_PLANE_ENTITY>(*graph_).size(), 5u) << "four faces and the porch";
  ASSERT_FALSE(answers_.Notices().empty());
  EXPECT_EQ(answers_.Notices().back().textId, 22910);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "roof_split_into_planes.png");
  Undo();
  EXPECT_EQ(All<TEV_ROOF_ENTITY>(*graph_).size(), 1u);
  EXPECT_EQ(All<TEV_ROOF_PLANE_ENTITY>(*graph_).size(), 1u);
  Redo();
  EXPECT_TRUE(All<TEV_ROOF_ENTITY>(*graph_).empty());

  // Saved and opened again: the five planes on their nodes.
  graph_ = SaveAndReopenFirstStory("catiyuzey");
  ASSERT_NE(graph_, nullptr);
  planes = All<TEV_ROOF_PLANE_ENTITY>(*graph_);
  ASSERT_EQ(planes.size(), 5u);
  for (TEV_ROOF_PLANE_ENTITY* plane : planes) {
    std::vector<double> heights;
    EXPECT_TRUE(plane->ComputeHeights(&heights));
    for (int i = 0; i < plane->PointCount(); ++i) EXPECT_NE(plane->GetNode(i), nullptr);
  }
}

}  // namespace roof_drawing_desktop_test
