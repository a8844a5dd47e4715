// The OpenGL settings driven by control id: the stored values shown, the
// texture size label, the exponent held within 3 to 12 (and a change of
// it emptying the texture cache), and near and far planes too close
// together replaced.
#include "output/opengl_settings_dialog.h"

#include <gtest/gtest.h>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/texture_cache.h"
#include "platform/memory_dialog_window.h"
#include "tests/output/settings_3d_fixture.h"
#include "tests/support/scripted_user_interface.h"

namespace opengl_settings_dialog_test {

// Each test runs with its own empty texture cache in place of the program's, so the count in
// cache_ shows whether the dialog emptied it.
class OpenglSettingsDialogTest : public Settings3DFixture {
 protected:
  void SetUp() override {
    Settings3DFixture::SetUp();
    // The call hands back the cache that was in use. It is kept because cache_ dies with the
    // fixture, and the program must not be left pointing at it.
    previous_ = TevSetTextureCache(&cache_);
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the old cache goes back first, then the base fixture
    // takes down its settings.
    TevSetTextureCache(previous_);
    Settings3DFixture::TearDown();
  }
  // Puts one texture into the cache, so a clearing shows.
  void FillCache() {
    cache_.Get("x", [] {
      auto t = std::make_unique<TevTexture>();
      t->failed = false;
      return t;
    });
  }

  TevScriptedUserInterface ui_;
  TevTextureCache cache_;
  TevTextureCache* previous_ = nullptr;
};

}  // namespace opengl_settings_dialog_test

using namespace opengl_settings_dialog_test;

TEST_F(OpenglSettingsDialogTest, ShowsTheStoredValues) {
  // The script is registered before RunModal, which runs it against the open dialog; its last
  // click ends the modal run and decides the result.
  ui_.ExpectDialog(TEV_DLG_OPENGL_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "OpenGL Görüntüleme Ayarları");
    EXPECT_EQ(w.ItemText(TEV_IDC_GL_EXPONENT), "7");
    // The label is two to the exponent: 2^7 = 128.
    EXPECT_EQ(w.ItemText(TEV_IDC_GL_TEXTURE_SIZE), "= 128 x 128 pixels");
    EXPECT_EQ(w.ItemText(TEV_IDC_GL_NEAR), "0.2");
    EXPECT_EQ(w.ItemText(TEV_IDC_GL_FAR), "200");
    EXPECT_EQ(w.CheckState(TEV_IDC_GL_SOLID), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_GL_WIREFRAME), TEV_BST_UNCHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_GL_FLAT), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_GL_FILTER_LINEAR), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_GL_FAST_CAMERA), TEV_BST_CHECKED);
    w.ClickItem(TEV_IDCANCEL);
  });
  CTevOpenglSettingsDialog dialog(nullptr);
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
}

TEST_F(OpenglSettingsDialogTest, OkStoresTheChoicesWithinTheirLimits) {
  FillCache();
  ui_.ExpectDialog(TEV_DLG_OPENGL_SETTINGS, [](TevMemoryDialogWindow& w) {
    // 15 is above the upper limit, so the label already shows 2^12 = 4096 before OK is pressed.
    w.TypeText(TEV_IDC_GL_EXPONENT, "15");
    EXPECT_EQ(w.ItemText(TEV_IDC_GL_TEXTURE_SIZE), "= 4096 x 4096 pixels");
    w.SetItemText(TEV_IDC_GL_NEAR, "10");
    w.SetItemText(TEV_IDC_GL_FAR, "20");
    // These clicks move away from the choices the first test finds checked, so the values stored
    // below can't be mere leftovers.
    w.ClickItem(TEV_IDC_GL_HIDDEN_LINES);
    w.ClickItem(TEV_IDC_GL_SMOOTH);
    w.ClickItem(TEV_IDC_GL_FILTER_NEAREST);
    w.ClickItem(TEV_IDC_GL_FAST_CAMERA);
    w.ClickItem(TEV_IDOK);
  });
  CTevOpenglSettingsDialog dialog(nullptr);
  EXPECT_EQ(dialog.RunModal(), TEV_IDOK);
  TevByteView s = TevGS().View3D();
  EXPECT_EQ(s.Int(TevSettings3D::GlMaxTextureExponent), 12);
  // The exponent went from 7 to 12, which is what empties the cache.
  EXPECT_EQ(cache_.Count(), 0u) << "textures made square at the old size are dropped";
  EXPECT_DOUBLE_EQ(s.Double(TevSettings3D::GlNear), 0.02) << "10 x 3 > 20";
  EXPECT_DOUBLE_EQ(s.Double(TevSettings3D::GlFar), 200);
  EXPECT_EQ(s.Int(TevSettings3D::GlDisplay), 1);
  EXPECT_EQ(s.Int(TevSettings3D::GlShading), 1);
  EXPECT_EQ(s.Int(TevSettings3D::GlTextureMapping), 1);
  EXPECT_EQ(s.Int(TevSettings3D::GlFastCamera), 0);

  // The same exponent again keeps the cache; near and far that fit stay.
  FillCache();
  ui_.ExpectDialog(TEV_DLG_OPENGL_SETTINGS, [](TevMemoryDialogWindow& w) {
    // 2 is raised to 3, hence 2^3 = 8. Typing 12 afterwards brings back the stored exponent, so
    // the passing value must not cost the cache its texture.
    w.TypeText(TEV_IDC_GL_EXPONENT, "2");
    EXPECT_EQ(w.ItemText(TEV_IDC_GL_TEXTURE_SIZE), "= 8 x 8 pixels");
    w.TypeText(TEV_IDC_GL_EXPONENT, "12");
    // A decimal comma is read like a point. The pair sits exactly on the limit: 0.5 x 3 = 1.5 is
    // not greater than the far plane, so both are kept.
    w.SetItemText(TEV_IDC_GL_NEAR, "0,5");
    w.SetItemText(TEV_IDC_GL_FAR, "1.5");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(CTevOpenglSettingsDialog(nullptr).RunModal(), TEV_IDOK);
  EXPECT_EQ(cache_.Count(), 1u);
  // The view taken before the second dialog still reads the current settings, so it needn't be
  // fetched again.
  EXPECT_DOUBLE_EQ(s.Double(TevSettings3D::GlNear), 0.5);
  EXPECT_DOUBLE_EQ(s.Double(TevSettings3D::GlFar), 1.5);
}
