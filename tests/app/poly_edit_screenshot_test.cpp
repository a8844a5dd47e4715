// The polygon column editor on the desktop: a definition of the test's own
// KOLON folder opened, a section drawn on its area with the mouse (points
// put on edges by double clicks and dragged out, a corner dragged), and
// the dialog kept as a picture in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <filesystem>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "structure/column_entity.h"
#include "structure/poly_edit_dialog.h"
#include "structure/polygon_column_file.h"
#include "tests/app/desktop_input.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/test_application.h"

namespace {

class PolyEditScreenshot : public QtDialogSteps {
 protected:
  void SetUp() override {
    QtDialogSteps::SetUp();
    saved_ = TevGS();
    std::filesystem::create_directories(dir_.Path() / "KOLON");
    TevPolygonColumnDefinition d;
    d.displayName = "Köşe kolonu";
    d.gridShown = true;
    d.points = {{-0.4, 0.4}, {0.4, 0.4}, {0.4, -0.4}, {-0.4, -0.4}};
    ASSERT_TRUE(TevWritePolygonColumnFile(TevPolygonColumnPath("KOSE"), d));
    TevColumnSettingsView().SetText(TevColumnSettings::PolygonFile, TevColumnSettings::PolygonFileSize, "KOSE");
  }
  void TearDown() override {
    TevGS() = saved_;
    QtDialogSteps::TearDown();
  }

  // The user's mouse on the area at a point of the section.
  static void Mouse(QWidget* area, CPolyEditButton& edit, const GeoPoint2& at, QEvent::Type type) {
    const TevPolyEditPixel p = edit.ToScreen(at);
    const QPointF pixel(static_cast<double>(p.x), static_cast<double>(p.y));
    const bool press = type != QEvent::MouseMove && type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, pixel, area->mapToGlobal(pixel), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &event);
    QApplication::processEvents();
  }
  static void Click(QWidget* area, CPolyEditButton& edit, const GeoPoint2& at) {
    Mouse(area, edit, at, QEvent::MouseMove);
    Mouse(area, edit, at, QEvent::MouseButtonPress);
    Mouse(area, edit, at, QEvent::MouseButtonRelease);
  }
  // A point put on an edge and dragged to where it belongs.
  static void PullOut(QWidget* area, CPolyEditButton& edit, const GeoPoint2& onEdge, const GeoPoint2& to) {
    Click(area, edit, onEdge);
    Mouse(area, edit, onEdge, QEvent::MouseButtonDblClick);
    Mouse(area, edit, onEdge, QEvent::MouseButtonRelease);
    Mouse(area, edit, {(onEdge.x + to.x) / 2, (onEdge.y + to.y) / 2}, QEvent::MouseMove);
    Click(area, edit, to);
  }

  TevGeneralSettings saved_;
};

}  // namespace

TEST_F(PolyEditScreenshot, ASectionDrawnWithTheMouse) {
  CTevPolyEditDialog dialog(nullptr, nullptr);
  steps_.push_back([&dialog](TevQtDialogWindow& d) {
    QApplication::processEvents();
    QWidget* area = d.ItemWidget(TEV_IDC_POLY_AREA);
    ASSERT_NE(area, nullptr);
    CPolyEditButton& edit = dialog.Area();
    ASSERT_EQ(edit.Points().size(), 4u);
    EXPECT_EQ(d.ItemText(TEV_IDC_POLY_NAME), "Köşe kolonu");
    // A roof on the top edge, a bay out of the right one, a corner cut.
    PullOut(area, edit, {0, 0.4}, {0, 0.8});
    PullOut(area, edit, {0.4, 0}, {0.7, 0});
    Click(area, edit, {-0.4, -0.4});
    Mouse(area, edit, {-0.3, -0.35}, QEvent::MouseMove);
    Click(area, edit, {-0.2, -0.4});
    ASSERT_EQ(edit.Points().size(), 6u);
    EXPECT_TRUE(edit.Modified());
    // The cross-hair rests beside the section, and the cursor over the area
    // is the editor's.
    Mouse(area, edit, {-0.75, 0.6}, QEvent::MouseMove);
    EXPECT_EQ(area->cursor().shape(), Qt::BitmapCursor);
    QApplication::processEvents();
    const QImage shot = d.grab().toImage();
    TevSaveScreenshot(shot, "poly_edit_dialog.png");
    const QImage drawn = area->grab().toImage();
    EXPECT_GT(TevCountColour(drawn, 0xFFFF80), 200);  // the light yellow edges
    EXPECT_GT(TevCountColour(drawn, 0xFF0000), 6 * 8);  // a red ring at each point
    EXPECT_GT(TevCountColour(drawn, 0x000000), drawn.width() * drawn.height() / 2);
    d.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
  // Cancel writes nothing: the definition keeps its square.
  TevPolygonColumnDefinition stored;
  ASSERT_TRUE(TevReadPolygonColumnFile(TevPolygonColumnPath("KOSE"), stored, nullptr));
  EXPECT_EQ(stored.points.size(), 4u);
}
