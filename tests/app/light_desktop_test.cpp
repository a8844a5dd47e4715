// Lights and cameras on the desktop as a user places them: a point light,
// a spot turned with the mouse and a camera, from the menus; the camera
// turned and raised with the move tool's keys; a light edited through the
// object edit (both dialogs kept as pictures); the plan printed to PDF
// without a trace of them; the story saved, opened again and found with
// them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_page_render.h"
#include "platform/qt/qt_pictures.h"
#include "scene/light_source_entity.h"
#include "scene/light_source_settings_dialog.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/print_view.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/pdf_raster.h"
#include "tests/app/test_application.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace light_desktop_test {

constexpr int kPointLight = 1218, kSpot = 1147, kCamera = 1148, kMove = 1029, kObjectEdit = 1126;

class LightDesktop : public TevDesktopTest {
 protected:
  static std::vector<TEV_LIGHT_SOURCE_ENTITY*> Lights(CTevGraphWindow& graph) {
    std::vector<TEV_LIGHT_SOURCE_ENTITY*> found;
    for (auto* l : TevEntitiesOf<TEV_LIGHT_SOURCE_ENTITY>(graph.Drawing().Entities())) found.push_back(l);
    return found;
  }
  // The window's plan printed as the screen shows it into a PDF file and
  // rasterised; a null picture when no rasteriser is at hand.
  QImage PrintedPage(CTevGraphWindow& graph, const std::string& name) {
    std::string rasteriser = QStandardPaths::findExecutable("pdftoppm").toStdString();
    if (rasteriser.empty()) return {};
    TevByteView print = TevGS().Print();
    print.SetInt(TevPrintSettings::PrintArea, 0);
    print.SetDouble(TevPrintSettings::ScaleDenominator, 100);
    print.SetFlag(TevPrintSettings::ScaleToPaper, false);
    return TevPrintAndRasterise(app_->PrintView(), graph, {210, 297, 300, 300}, dir_.Path(), name, 100, rasteriser);
  }

};

TEST_F(LightDesktop, LightsAndACameraArePlacedTurnedEditedLeftOffThePrintAndReopenedScreenshot) {
  CTevGraphWindow* graph = NewProjectWindow();
  ASSERT_NE(graph, nullptr);
  TevInstallQtPictures();
  graph->Viewport().ZoomWindow(0, 0, 20, 14);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  int redBefore = TevPaintedPixels(*graph, 1);

  // A point light with one click.
  ChooseFromMenu(kPointLight);
  EXPECT_EQ(frame_->PromptText(), "Işık kaynağının yerini belirleyin.");
  TevClickAt(area, *graph, 4, 8);
  ASSERT_EQ(Lights(*graph).size(), 1u);

  // A spot turned towards (12, 11) with Enter, then held.
  ChooseFromMenu(kSpot);
  TevClickAt(area, *graph, 9, 8);
  EXPECT_EQ(frame_->PromptText(), "Işık kaynağını son haline getirin.");
  area->setFocus();
  TevPressKey(area, Qt::Key_Return);
  TevMouseTo(area, *graph, 12, 11);
  TevPressKey(area, Qt::Key_Return);
  TevMouseTo(area, *graph, 12, 6);
  TevClickAt(area, *graph, 12, 6);
  ASSERT_EQ(Lights(*graph).size(), 2u);
  EXPECT_NEAR(Lights(*graph)[1]->planAngle, 45, 1e-9);

  // A camera, looking along its settings' direction.
  ChooseFromMenu(kCamera);
  EXPECT_EQ(frame_->PromptText(), "Kameranın yerini belirleyin.");
  TevClickAt(area, *graph, 14, 4);
  TevClickAt(area, *graph, 16, 4);
  std::vector<TEV_LIGHT_SOURCE_ENTITY*> placed = Lights(*graph);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0]->Number(), 1);
  EXPECT_EQ(placed[1]->Number(), 2);
  EXPECT_EQ(placed[2]->Kind(), TEV_LIGHT_CAMERA);
  EXPECT_EQ(placed[2]->Number(), 1);
  EXPECT_EQ(placed[2]->planAngle, 90);
  int32_t cameraHandle = placed[2]->handle;
  QApplication::processEvents();
  EXPECT_GT(TevPaintedPixels(*graph, 1), redBefore + 50) << "the symbols show in their drawing colour";
  TevSaveScreenshot(window_->Screenshot(), "lights_placed.png");

  // The camera turned left and raised twice during a move that ends where
  // it began.
  ChooseFromMenu(kMove);
  TevClickAt(area, *graph, 14, 3.8);
  TevRightClickAt(area, *graph, 18, 12);
  TevClickAt(area, *graph, 14, 4);
  TevMouseTo(area, *graph, 15, 4);
  area->setFocus();
  TevPressKey(area, Qt::Key_PageUp);
  TevPressKey(area, Qt::Key_PageUp);
  TevPressKey(area, Qt::Key_Left);
  TevMouseTo(area, *graph, 14, 4);
  TevClickAt(area, *graph, 14, 4);
  auto* camera = dynamic_cast<TEV_LIGHT_SOURCE_ENTITY*>(graph->Drawing().GetEntityById(cameraHandle));
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(camera->Height(), 2.9, 1e-9);
  EXPECT_NEAR(camera->planAngle, 92, 1e-9);
  EXPECT_EQ(camera->Position().x, 14);

  // The point light edited through the object edit; the camera's dialog
  // looked at and cancelled.
  AnswerDialogs({
      {TEV_DLG_LIGHT_SETTINGS,
       [](TevQtDialogWindow& d) {
         EXPECT_EQ(d.ItemText(TEV_IDC_LIGHT_HEIGHT), "2.5");
         d.SetItemText(TEV_IDC_LIGHT_INTENSITY, "3,5");
         d.SetItemText(TEV_IDC_LIGHT_HEIGHT, "2,2");
         d.SetCheck(TEV_IDC_LIGHT_DAYTIME, TEV_BST_CHECKED);
         QApplication::processEvents();
         TevSaveScreenshot(d.grab().toImage(), "light_settings_dialog.png");
         d.ClickItem(TEV_IDOK);
       }},
      {TEV_DLG_CAMERA_SETTINGS,
       [](TevQtDialogWindow& d) {
         EXPECT_EQ(d.ItemText(TEV_IDC_LIGHT_DIRECTION), "92");
         QApplication::processEvents();
         TevSaveScreenshot(d.grab().toImage(), "camera_settings_dialog.png");
         d.ClickItem(TEV_IDCANCEL);
       }},
  });
  ChooseFromMenu(kObjectEdit);
  TevClickAt(area, *graph, 4, 8);
  TevClickAt(area, *graph, 14, 3.9);
  TevRightClickAt(area, *graph, 18, 12);
  ui_.SetModalHook(nullptr);
  TEV_LIGHT_SOURCE_ENTITY* point = Lights(*graph)[0];
  EXPECT_EQ(point->Intensity(), 3.5);
  EXPECT_EQ(point->Height(), 2.2);
  EXPECT_TRUE(point->ActiveInDaytime());
  EXPECT_EQ(TevGS().Light().Double(TevLightSettings::Intensity), 7) << "the defaults of new lights stay";

  // Printed, the page is what it is without the lights.
  QImage with = PrintedPage(*graph, "with_lights");
  if (!with.isNull()) {
    {
      TevEditTransaction erase(graph->Drawing(), TEV_STR_UNDO_ERASE);
      for (TEV_LIGHT_SOURCE_ENTITY* l : Lights(*graph)) erase.Erase(*l);
      erase.Commit();
    }
    ASSERT_TRUE(Lights(*graph).empty());
    QImage without = PrintedPage(*graph, "without_lights");
    ASSERT_EQ(with.size(), without.size());
    EXPECT_EQ(TevChangedPixels(with, without), 0) << "no light symbol on the page";
    Trigger(TEV_CMD_UNDO);
    ASSERT_EQ(Lights(*graph).size(), 3u);
  }

  // Saved and opened again.
  CTevGraphWindow* reopened = SaveAndReopenFirstStory("lights.prj");
  ASSERT_NE(reopened, nullptr);
  std::vector<TEV_LIGHT_SOURCE_ENTITY*> back = Lights(*reopened);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0]->Kind(), TEV_LIGHT_POINT);
  EXPECT_EQ(back[0]->Intensity(), 3.5);
  EXPECT_EQ(back[1]->Kind(), TEV_LIGHT_SPOT);
  EXPECT_NEAR(back[1]->planAngle, 45, 1e-9);
  EXPECT_EQ(back[2]->Kind(), TEV_LIGHT_CAMERA);
  EXPECT_NEAR(back[2]->Height(), 2.9, 1e-9);
  EXPECT_EQ(back[2]->Position().x, 14);
  reopened->Viewport().ZoomWindow(0, 0, 20, 14);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "lights_reopened.png");
}

}  // namespace light_desktop_test
