// The general settings dialogs on the desktop, and the DXF export's
// options, which live in the general settings: each is built from its
// template with real widgets, filled from its values, and kept as a
// picture in the build folder when the test command gives a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <string>

#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_dialog_window.h"
#include "shell/layer_settings_dialog.h"
#include "shell/limits_settings_dialog.h"
#include "shell/pen_thickness_dialog.h"
#include "shell/pick_window_dialog.h"
#include "shell/preferences_dialog.h"
#include "shell/primitive_object_dialog.h"
#include "shell/project_settings_dialog.h"
#include "shell/story_settings_dialog.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/test_application.h"
#include "view/drawing_aids_dialog.h"
#include "view/dxf_dialog.h"
#include "view/graph_window.h"

namespace {

// Shoot queues one step in steps_ and then runs the dialog. The order matters because RunModal
// returns only once the dialog has ended, so the check, the picture and the Cancel all have to
// happen from inside that call.
class SettingsScreenshots : public QtDialogSteps {
 protected:
  // Shows the dialog, keeps its picture under the name and cancels it.
  void Shoot(CTevDialog& dialog, const std::string& name, std::function<void(TevQtDialogWindow&)> before = {}) {
    // The step keeps its own copies of name and before, so the stored function holds no references
    // to Shoot's arguments.
    steps_.push_back([name, before](TevQtDialogWindow& d) {
      // Most dialogs here pass no extra check, and calling an empty std::function throws
      // std::bad_function_call.
      if (before) before(d);
      // Pending layout and paint events, including those raised by before, are handled first so
      // that the grab shows the final state.
      QApplication::processEvents();
      EXPECT_GT(d.width(), 100) << name;
      TevSaveScreenshot(d.grab().toImage(), name);
      // Cancel is what ends the modal run; the TEV_IDCANCEL expected below shows that the dialog
      // closed through this click.
      d.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL) << name;
  }
};

TEST_F(SettingsScreenshots, Screenshots) {
  int32_t page = 0;
  {
    CTevPreferencesDialog preferences(nullptr, &page);
    Shoot(preferences, "preferences.png");
  }
  // The dialog opens on the page this variable holds, so it is set before the second dialog is
  // built.
  page = 1;
  {
    CTevPreferencesDialog preferences(nullptr, &page);
    Shoot(preferences, "preferences_nodes.png", [](TevQtDialogWindow& d) {
      EXPECT_TRUE(d.IsItemVisible(TEV_IDC_PREF_NODE_RADIUS));
      EXPECT_FALSE(d.IsItemVisible(TEV_IDC_PREF_BACKGROUND));
    });
  }
  CTevPenThicknessDialog pens(nullptr);
  Shoot(pens, "pen_thickness.png");

  CTevGraphWindow window;
  window.Viewport().PushZoom(-4, -5, 26, 21);
  CTevLimitsSettingsDialog limits(nullptr, window);
  Shoot(limits, "drawing_limits.png");
  CTevLayerSettingsDlg layers(nullptr, window);
  Shoot(layers, "layer_settings.png", [&layers](TevQtDialogWindow& d) {
    TevListBox* main = d.ListBox(TEV_IDC_LAYER_MAIN_LIST);
    main->SetCurSel(main->FindStringExact(-1, "A   KOLON"));
    // The row is chosen by code, so the test hands the dialog the selection notice itself; the sub
    // list is counted after that.
    layers.OnCommand(d, TEV_IDC_LAYER_MAIN_LIST, TEV_LBN_SELCHANGE);
    EXPECT_EQ(d.ListBox(TEV_IDC_LAYER_SUB_LIST)->GetCount(), 4);
  });
  CTevDrawingAidsDialog aids(nullptr, window);
  Shoot(aids, "drawing_aids.png");

  TevProject project("Örnek Proje");
  project.InsertStory(0)->SetName("1. KAT");
  // StoryCount() is the index just past the last story, so the basement goes in behind the floor
  // inserted at 0.
  project.InsertStory(project.StoryCount())->SetName("1. BODRUM");
  project.UpdateElevations();
  project.SetInfo(TEV_INFO_PROVINCE, "Ankara");
  CTevProjectSettingsDialog info(nullptr, project);
  Shoot(info, "project_settings.png");
  CTevStorySettingsDialog stories(nullptr, project, nullptr);
  Shoot(stories, "story_settings.png");

  CPickWindowDialog pick(nullptr);
  Shoot(pick, "pick_window.png");
  CTevPrimitiveObjectEditDialog primitive(nullptr);
  Shoot(primitive, "primitive_objects.png");
  CTevDXFDialog dxf(nullptr);
  Shoot(dxf, "dxf_options_dialog.png", [](TevQtDialogWindow& d) {
    EXPECT_EQ(d.CheckState(TEV_IDC_DXF_AS_BLOCKS), TEV_BST_CHECKED);
    EXPECT_EQ(d.CheckState(TEV_IDC_DXF_TEXT_RECORDS), TEV_BST_UNCHECKED);
  });
}

}  // namespace
