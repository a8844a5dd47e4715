// A ray-cast picture opens in a window of its own size inside the frame,
// so a new picture is seen whole without scrolling, even after a smaller
// one of the same title; a picture larger than the frame's area gets a
// window as large as the area and no larger.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <string>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/render_window.h"
#include "platform/qt/qt_child_window.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/document_windows.h"
#include "shell/norva_app.h"
#include "shell/render_child.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"

namespace picture_window_desktop_test {

class PictureWindowDesktop : public TevDesktopTest {
 protected:
  // A picture of that size ray-cast from the settings' viewpoint, as the
  // ray-cast command opens it.
  CTevRenderChild* RayCast(int width, int height) {
    TevByteView s = TevGS().View3D();
    s.SetInt(TevSettings3D::ImageWidth, width);
    s.SetInt(TevSettings3D::ImageHeight, height);
    auto window = std::make_unique<CTev3DWindow>(TEV_RENDER_RAY_CAST, "Resim");
    window->askToSave = false;
    CTevRenderChild* child = app_->DocumentWindows()->OpenRender(std::move(window));
    if (!child) return nullptr;
    EXPECT_TRUE(child->View().RayCast());
    QApplication::processEvents();
    return child;
  }
  static QMdiSubWindow* SubWindow(CTevRenderChild& child) {
    auto* window = dynamic_cast<TevQtChildWindow*>(child.Window());
    return window ? window->SubWindow() : nullptr;
  }
  // What the window shows of the picture: the client area of its surface.
  static QSize Client(const CTevRenderChild& child) {
    int width = 0, height = 0;
    child.ClientSize(&width, &height);
    return {width, height};
  }
};

}  // namespace picture_window_desktop_test

using namespace picture_window_desktop_test;

TEST_F(PictureWindowDesktop, APictureOpensAtItsSizeWithinTheFrameScreenshot) {
  ASSERT_NE(NewProjectWindow(), nullptr);
  struct Case {
    int width, height;
    const char* screenshot;
  } fitting[] = {{320, 240, "ray_cast_window_small.png"}, {640, 480, "ray_cast_window_larger.png"}};
  for (const Case& c : fitting) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    CTevRenderChild* child = RayCast(c.width, c.height);
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->View().Picture().width, c.width);
    QMdiSubWindow* sub = SubWindow(*child);
    ASSERT_NE(sub, nullptr);
    TevSaveScreenshot(window_->Screenshot(), c.screenshot);
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(Client(*child), QSize(c.width, c.height)) << "the whole picture, nothing beside it";
    EXPECT_TRUE(sub->mdiArea()->viewport()->rect().contains(sub->geometry())) << "inside the frame's area";
  }

  // Larger than the area: the window takes the area's room, all of it in
  // view.
  CTevRenderChild* child = RayCast(1800, 1300);
  ASSERT_NE(child, nullptr);
  QMdiSubWindow* sub = SubWindow(*child);
  ASSERT_NE(sub, nullptr);
  TevSaveScreenshot(window_->Screenshot(), "ray_cast_window_limited.png");
  QSize room = sub->mdiArea()->maximumViewportSize();
  ASSERT_LT(room.width(), 1800);
  ASSERT_LT(room.height(), 1300);
  EXPECT_EQ(sub->size(), room);
  EXPECT_TRUE(sub->mdiArea()->viewport()->rect().contains(sub->geometry()));
  EXPECT_LT(Client(*child).width(), 1800);
  EXPECT_LT(Client(*child).height(), 1300);
}
