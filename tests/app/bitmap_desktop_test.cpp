// Pictures in a plan on the desktop as a user places them: the bitmap
// command chosen from the menu, the picture's rectangle following the
// mouse and set down by a click; undo and redo from the menu; its file
// changed through the object edit's dialog, whose preview shows it; the
// project saved and opened again, the picture read from its file. The
// placed picture and the dialog are kept as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "annotation/bitmap_draw_mode.h"
#include "annotation/bitmap_entity.h"
#include "annotation/bitmap_settings_dialog.h"
#include "core/dib.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/support/bmp_builder.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/object_edit_mode.h"

namespace bitmap_desktop_test {

constexpr unsigned kSitePlanRgb = 0x20C040;  // no other colour of the window
constexpr unsigned kLogoRgb = 0xC02090;

class BitmapDesktop : public TevDesktopTest {
 protected:
  std::string Picture(const std::string& name, int width, int height, unsigned rgb) {
    TevBmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.pixels = TevPackBmpRows(width, height, 24, std::vector<uint32_t>(size_t(width) * height, rgb));
    std::filesystem::path path = dir_.Path() / "resimler" / name;
    std::filesystem::create_directories(path.parent_path());
    TevWriteBytes(path, TevBuildBmp(spec));
    return path.string();
  }
  CTevGraphWindow* NewStoryWindow(const std::string& picture) {
    TevInstallQtPictures();
    CTevGraphWindow* graph = NewProjectWindow([picture] {
      TevByteView s = TevGS().Bitmap();
      s.SetDouble(TevBitmapSettings::Width, 4);
      s.SetDouble(TevBitmapSettings::Height, 3);
      s.SetText(TevBitmapSettings::FileName, TevBitmapSettings::FileNameSize, picture);
    });
    if (graph) graph->Viewport().ZoomWindow(-1, -1, 12, 8);
    return graph;
  }
  static std::vector<TEV_BITMAP_ENTITY*> Bitmaps(CTevGraphWindow& graph) {
    std::vector<TEV_BITMAP_ENTITY*> found;
    for (TEV_BITMAP_ENTITY* e : TevEntitiesOf<TEV_BITMAP_ENTITY>(graph.Drawing().Entities())) found.push_back(e);
    return found;
  }
  // Pixels of the colour on the window's drawing surface, painted afresh.
  static int Shown(CTevGraphWindow& graph, unsigned rgb) {
    auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph.Host());
    if (!surface) return -1;
    graph.Host()->Invalidate();
    QApplication::processEvents();
    surface->PaintIfNeeded();
    return TevCountColour(surface->Backing(), rgb);
  }
};

TEST_F(BitmapDesktop, APicturePlacedByAClickIsUndoneRedoneChangedThroughTheObjectEditAndReadAgainScreenshot) {
  const std::string sitePlan = Picture("vaziyet.bmp", 40, 30, kSitePlanRgb);
  const std::string logo = Picture("logo.bmp", 20, 20, kLogoRgb);
  CTevGraphWindow* graph = NewStoryWindow(sitePlan);
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(Shown(*graph, kSitePlanRgb), 0);

  ChooseFromMenu(TEV_CMD_BMP);
  ASSERT_NE(dynamic_cast<TEV_DRAW_BMP*>(graph->Modes().Main()), nullptr);
  TevMouseTo(area, *graph, 3, 2);
  TevMouseTo(area, *graph, 2, 2);
  TevClickAt(area, *graph, 2, 2);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  ASSERT_EQ(Bitmaps(*graph).size(), 1u);
  TEV_BITMAP_ENTITY* placed = Bitmaps(*graph)[0];
  EXPECT_DOUBLE_EQ(placed->X[0], 2);
  EXPECT_DOUBLE_EQ(placed->Y[0], 2);
  ASSERT_NE(placed->Picture(), nullptr);
  const int shown = Shown(*graph, kSitePlanRgb);
  // 4 x 3 m of a 13 x 9 m window: about a tenth of the surface.
  EXPECT_GT(shown, area->width() * area->height() / 20) << "the picture fills its rectangle";
  TevSaveScreenshot(window_->Screenshot(), "bitmap_placed.png");

  Trigger(TEV_CMD_UNDO);
  EXPECT_TRUE(Bitmaps(*graph).empty());
  EXPECT_EQ(Shown(*graph, kSitePlanRgb), 0) << "undo takes the picture away";
  Trigger(TEV_CMD_REDO);
  ASSERT_EQ(Bitmaps(*graph).size(), 1u);
  EXPECT_NEAR(Shown(*graph, kSitePlanRgb), shown, shown / 50) << "redo gives it back";

  // The object edit: a click inside the picture opens its dialog, a click
  // on the preview chooses the logo.
  ChooseFiles(logo);
  bool dialogShown = false;
  AnswerDialogs({{TEV_DLG_BITMAP_SETTINGS, [&](TevQtDialogWindow& d) {
                    dialogShown = true;
                    EXPECT_EQ(d.ItemText(TEV_IDC_BITMAP_WIDTH), "4");
                    d.ClickItem(TEV_IDC_BITMAP_PREVIEW);
                    QApplication::processEvents();
                    QWidget* preview = d.ItemWidget(TEV_IDC_BITMAP_PREVIEW);
                    ASSERT_NE(preview, nullptr);
                    EXPECT_GT(TevCountColour(preview->grab().toImage(), kLogoRgb), 100)
                        << "the preview shows the chosen picture";
                    TevSaveScreenshot(d.grab().toImage(), "bitmap_dialog.png");
                    d.ClickItem(TEV_IDOK);
                  }}});
  ChooseFromMenu(TEV_CMD_OBJECT_EDIT);
  TevClickAt(area, *graph, 4, 3.5);
  QApplication::processEvents();
  ui_.SetModalHook(nullptr);
  ui_.SetFileDialogHook(nullptr);
  TevRightClickAt(area, *graph, 11, 7);
  QApplication::processEvents();
  ASSERT_TRUE(dialogShown);
  ASSERT_EQ(Bitmaps(*graph).size(), 1u);
  EXPECT_EQ(Bitmaps(*graph)[0]->path, logo);
  EXPECT_EQ(Shown(*graph, kSitePlanRgb), 0);
  EXPECT_GT(Shown(*graph, kLogoRgb), shown / 2) << "the logo stretched into the same rectangle";
  TevSaveScreenshot(window_->Screenshot(), "bitmap_changed.png");

  CTevGraphWindow* reopened = SaveAndReopenFirstStory("resim.prj");
  ASSERT_NE(reopened, nullptr);
  ASSERT_EQ(Bitmaps(*reopened).size(), 1u);
  EXPECT_EQ(Bitmaps(*reopened)[0]->path, logo);
  ASSERT_NE(Bitmaps(*reopened)[0]->Picture(), nullptr) << "read from its file as the story opened";
  EXPECT_GT(Shown(*reopened, kLogoRgb), 0);
}

}  // namespace bitmap_desktop_test
