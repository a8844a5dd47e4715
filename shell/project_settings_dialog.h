#pragma once
// The project information of the open project: seven texts of at most 49
// characters, three areas and two story counts, written back on OK.
#include "core/tev_dialog.h"

constexpr int TEV_DLG_PROJECT_SETTINGS = 10350;
enum : int {
  TEV_IDC_PROJECT_PROVINCE = 101,
  TEV_IDC_PROJECT_DISTRICT = 102,
  TEV_IDC_PROJECT_MAP_SHEET = 25121,
  TEV_IDC_PROJECT_BLOCK = 104,
  TEV_IDC_PROJECT_PARCEL = 105,
  TEV_IDC_PROJECT_USE = 106,
  TEV_IDC_PROJECT_BUILDING_TYPE = 107,
  TEV_IDC_PROJECT_CONSTRUCTION_AREA = 108,
  TEV_IDC_PROJECT_BASE_AREA = 109,
  TEV_IDC_PROJECT_FLOORS_AREA = 110,
  TEV_IDC_PROJECT_TOTAL_STORIES = 111,
  TEV_IDC_PROJECT_STORIES_ABOVE = 112,
};

class TevProject;

class CTevProjectSettingsDialog : public CTevDialog {
 public:
  CTevProjectSettingsDialog(TevWindowHandle parent, TevProject& project);

 protected:
  void DoDataExchange(bool save) override;

 private:
  TevProject& project_;
};
