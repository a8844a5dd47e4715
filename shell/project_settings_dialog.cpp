#include "shell/project_settings_dialog.h"

#include "model/project.h"
#include "shell/dialog_numbers.h"

namespace {

// The edits of the seven texts, in the project's order.
constexpr int kInfoEdits[TEV_INFO_COUNT] = {
    TEV_IDC_PROJECT_PROVINCE, TEV_IDC_PROJECT_DISTRICT, TEV_IDC_PROJECT_MAP_SHEET, TEV_IDC_PROJECT_BLOCK,
    TEV_IDC_PROJECT_PARCEL,   TEV_IDC_PROJECT_USE,      TEV_IDC_PROJECT_BUILDING_TYPE,
};

}  // namespace

CTevProjectSettingsDialog::CTevProjectSettingsDialog(TevWindowHandle parent, TevProject& project)
    : CTevDialog(parent, TEV_DLG_PROJECT_SETTINGS), project_(project) {}

void CTevProjectSettingsDialog::DoDataExchange(bool save) {
  TevDialogWindow* window = Window();
  if (!window) return;
  if (!save) {
    for (int i = 0; i < TEV_INFO_COUNT; ++i) {
      window->LimitText(kInfoEdits[i], static_cast<int>(TevProject::kInfoChars));
      window->SetItemText(kInfoEdits[i], project_.Info(i));
    }
    SetItemDouble(TEV_IDC_PROJECT_CONSTRUCTION_AREA, project_.constructionArea);
    SetItemDouble(TEV_IDC_PROJECT_BASE_AREA, project_.baseArea);
    SetItemDouble(TEV_IDC_PROJECT_FLOORS_AREA, project_.floorsArea);
    TevSetItemInt(*window, TEV_IDC_PROJECT_TOTAL_STORIES, project_.totalStories);
    TevSetItemInt(*window, TEV_IDC_PROJECT_STORIES_ABOVE, project_.storiesAboveGround);
    return;
  }
  for (int i = 0; i < TEV_INFO_COUNT; ++i) project_.SetInfo(i, window->ItemText(kInfoEdits[i]));
  GetItemDouble(TEV_IDC_PROJECT_CONSTRUCTION_AREA, &project_.constructionArea, false);
  GetItemDouble(TEV_IDC_PROJECT_BASE_AREA, &project_.baseArea, false);
  GetItemDouble(TEV_IDC_PROJECT_FLOORS_AREA, &project_.floorsArea, false);
  project_.totalStories = TevGetItemInt(*window, TEV_IDC_PROJECT_TOTAL_STORIES);
  project_.storiesAboveGround = TevGetItemInt(*window, TEV_IDC_PROJECT_STORIES_ABOVE);
  project_.SetModified(true);
}
