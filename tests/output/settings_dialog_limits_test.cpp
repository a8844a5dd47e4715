// The number boxes of the 3D view settings, typed into and confirmed: a
// distance from the eye is a size, zero kept quietly where the dialog
// keeps its value on zero, and refused with a message below zero or
// beyond the drawing's range, the setting as it was; the texture size
// exponent is held within its limits and a picture size below zero is
// taken, as the renders make it 10 pixels.
#include <gtest/gtest.h>

#include <string>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/opengl_settings_dialog.h"
#include "output/render_settings_dialog.h"
#include "tests/output/settings_3d_fixture.h"
#include "tests/support/number_box_refusal.h"

namespace output_settings_limits_test {

using F = TevSettings3D;

class OutputSettingsLimits : public Settings3DFixture {
 protected:
  TevScriptedUserInterface ui_;
};

TEST_F(OutputSettingsLimits, EachNumberBoxTakesWhatItsSettingCanHoldAndRefusesTheRestWithAMessage) {
  auto opengl = [] { CTevOpenglSettingsDialog(nullptr).RunModal(); };
  auto render = [] {
    std::string title;
    CTevRenderSettingsDialog(nullptr, nullptr, TEV_RENDER_RAY_CAST, &title, true).RunModal();
  };
  auto real = [](size_t field) { return [field] { return TevGS().View3D().Double(field); }; };
  auto whole = [](size_t field) { return [field] { return double(TevGS().View3D().Int(field)); }; };
  const TevDialogNumberBox near{"near", TEV_DLG_OPENGL_SETTINGS, opengl, TEV_IDC_GL_NEAR, real(F::GlNear)},
      far{"far", TEV_DLG_OPENGL_SETTINGS, opengl, TEV_IDC_GL_FAR, real(F::GlFar)},
      exponent{"exponent", TEV_DLG_OPENGL_SETTINGS, opengl, TEV_IDC_GL_EXPONENT, whole(F::GlMaxTextureExponent)},
      fogMin{"fog from", TEV_DLG_RENDER_SETTINGS, render, TEV_IDC_RS_FOG_MIN, real(F::FogMinDistance)},
      fogMax{"fog to", TEV_DLG_RENDER_SETTINGS, render, TEV_IDC_RS_FOG_MAX, real(F::FogMaxDistance)},
      width{"width", TEV_DLG_RENDER_SETTINGS, render, TEV_IDC_RS_WIDTH, whole(F::ImageWidth)};
  const char* size = kTevDrawingSizeRefused;
  const TevBoxTyping typings[] = {
      {&near, "0,5", nullptr, 0.5},
      {&near, "0", nullptr, 0.2},
      {&near, "-3", size, 0.2},
      {&near, "10000000,5", size, 0.2},
      {&near, "1e12", size, 0.2},
      {&far, "-3", size, 200},
      {&far, "1e12", size, 200},
      {&exponent, "15", nullptr, 12},
      {&exponent, "-3", nullptr, 3},
      {&fogMin, "0", nullptr, 0},
      {&fogMin, "-3", kTevDrawingSizeOrNoneRefused, 5},
      {&fogMin, "1e12", kTevDrawingSizeOrNoneRefused, 5},
      {&fogMax, "30", nullptr, 30},
      {&fogMax, "0", size, 20},
      {&fogMax, "-3", size, 20},
      {&fogMax, "10000000,5", size, 20},
      {&fogMax, "1e12", size, 20},
      {&width, "-3", nullptr, -3},
      {&width, "1000000000000", kTevBeyondDrawingRefused, 640},
  };
  for (const TevBoxTyping& typing : typings) {
    TevSettings3DViewDefaults(TevGS().View3D());
    TevCheckBoxTyping(ui_, typing);
  }
}

}  // namespace output_settings_limits_test
