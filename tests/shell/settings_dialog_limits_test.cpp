// The number boxes of the project information, the preferences and the
// plotter settings, typed into and confirmed: a count of stories from one
// (none above the ground allowed), an area from zero, a pick distance and
// a node mark above zero, a print scale above zero and kept on zero
// without a word; each refused with a message outside that, the value as
// it was. The automatic save interval and the node skip factor take any
// number, as the settings make of them what they can.
#include <gtest/gtest.h>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "platform/memory_printer_service.h"
#include "shell/norva_app.h"
#include "shell/plotter_settings_dialog.h"
#include "shell/preferences_dialog.h"
#include "shell/project_settings_dialog.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/number_box_refusal.h"
#include "view/graph_window.h"

namespace shell_settings_limits_test {

using Aids = TevDrawingAidsSettings;
using P = TevPrintSettings;

class ShellSettingsLimits : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeApp();
    saved_ = TevGS();
    previousPrinters_ = TevSetPrinters(&printers_);
  }
  void TearDown() override {
    TevSetPrinters(previousPrinters_);
    TevGS() = saved_;
    ShellTest::TearDown();
  }

  TevGeneralSettings saved_;
  TevMemoryPrinterService printers_;
  TevPrinterService* previousPrinters_ = nullptr;
  CTevGraphWindow window_;
  TevProject project_{"Ev"};
};

TEST_F(ShellSettingsLimits, EachNumberBoxTakesWhatItsValueCanBeAndRefusesTheRestWithAMessage) {
  auto project = [this] { CTevProjectSettingsDialog(nullptr, project_).RunModal(); };
  auto preferences = [] {
    int32_t page = 0;
    CTevPreferencesDialog(nullptr, &page).RunModal();
  };
  auto plotter = [this] { CTevPlotterSettingsDialog(nullptr, window_, app_->PrintView()).RunModal(); };
  auto aid = [](size_t field) { return [field] { return double(TevGS().DrawingAids().Int(field)); }; };
  auto print = [](size_t field) { return [field] { return TevGS().Print().Double(field); }; };
  const TevDialogNumberBox
      stories{"stories", TEV_DLG_PROJECT_SETTINGS, project, TEV_IDC_PROJECT_TOTAL_STORIES,
              [this] { return double(project_.totalStories); }},
      above{"stories above", TEV_DLG_PROJECT_SETTINGS, project, TEV_IDC_PROJECT_STORIES_ABOVE,
            [this] { return double(project_.storiesAboveGround); }},
      base{"base area", TEV_DLG_PROJECT_SETTINGS, project, TEV_IDC_PROJECT_BASE_AREA,
           [this] { return project_.baseArea; }},
      pick{"pick distance", TEV_DLG_PREFERENCES, preferences, TEV_IDC_PREF_PICK_DISTANCE, aid(Aids::PickDistance)},
      node{"node mark", TEV_DLG_PREFERENCES, preferences, TEV_IDC_PREF_NODE_RADIUS, aid(Aids::NodeRadius)},
      minutes{"save interval", TEV_DLG_PREFERENCES, preferences, TEV_IDC_PREF_AUTO_SAVE_MINUTES,
              aid(Aids::AutoSaveMinutes)},
      skip{"node skip", TEV_DLG_PREFERENCES, preferences, TEV_IDC_PREF_NODE_SKIP,
           [] { return TevGS().DrawingAids().Double(Aids::NodeSkipFactor); }},
      scale{"scale", TEV_DLG_PLOTTER_SETTINGS, plotter, TEV_IDC_PLOT_SCALE, print(P::ScaleDenominator)},
      originX{"origin x", TEV_DLG_PLOTTER_SETTINGS, plotter, TEV_IDC_PLOT_ORIGIN_X, print(P::OriginX)};
  const char* size = kTevDrawingSizeRefused;
  const char* count = kTevCountRefused;
  const TevBoxTyping typings[] = {
      {&stories, "4", nullptr, 4},
      {&stories, "0", count, 1},
      {&stories, "-3", count, 1},
      {&stories, "10000001", count, 1},
      {&stories, "1e12", count, 1},
      {&above, "0", nullptr, 0},
      {&above, "-1", kTevDrawingSizeOrNoneRefused, 1},
      {&base, "120,5", nullptr, 120.5},
      {&base, "0", nullptr, 0},
      {&base, "-3", kTevDrawingSizeOrNoneRefused, 0},
      {&base, "1e12", kTevDrawingSizeOrNoneRefused, 0},
      {&pick, "9", nullptr, 9},
      {&pick, "0", size, 5},
      {&pick, "-3", size, 5},
      {&pick, "10000001", size, 5},
      {&pick, "1e12", size, 5},
      {&node, "-3", size, 1},
      {&minutes, "-3", nullptr, -3},
      {&skip, "-2", nullptr, -2},
      {&scale, "50", nullptr, 50},
      {&scale, "0", nullptr, 100},
      {&scale, "-3", size, 100},
      {&scale, "10000000,5", size, 100},
      {&scale, "1e12", size, 100},
      {&originX, "-5", nullptr, -5},
  };
  for (const TevBoxTyping& typing : typings) {
    TevSettingsDrawingAidsDefaults(TevGS().DrawingAids());
    TevSettingsPrintDefaults(TevGS().Print());
    project_.totalStories = project_.storiesAboveGround = 1;
    project_.baseArea = 0;
    TevCheckBoxTyping(ui_, typing);
  }
}

}  // namespace shell_settings_limits_test
