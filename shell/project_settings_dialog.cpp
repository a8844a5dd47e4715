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
  // Every number is read before anything is stored: a refused box leaves
  // the project as it was. An area not given is zero; a building has a
  // story at least, and may have none above the ground.
  double construction = project_.constructionArea, base = project_.baseArea, floors = project_.floorsArea;
  int32_t total = project_.totalStories, above = project_.storiesAboveGround;
  if (!GetItemDouble(TEV_IDC_PROJECT_CONSTRUCTION_AREA, &construction, false, TevSizeOrZeroRange()) ||
      !GetItemDouble(TEV_IDC_PROJECT_BASE_AREA, &base, false, TevSizeOrZeroRange()) ||
      !GetItemDouble(TEV_IDC_PROJECT_FLOORS_AREA, &floors, false, TevSizeOrZeroRange()) ||
      !GetItemInt(TEV_IDC_PROJECT_TOTAL_STORIES, &total, TevCountRange()) ||
      !GetItemInt(TEV_IDC_PROJECT_STORIES_ABOVE, &above, TevCountRange(0)))
    return;
  for (int i = 0; i < TEV_INFO_COUNT; ++i) project_.SetInfo(i, window->ItemText(kInfoEdits[i]));
  project_.constructionArea = construction;
  project_.baseArea = base;
  project_.floorsArea = floors;
  project_.totalStories = total;
  project_.storiesAboveGround = above;
  project_.SetModified(true);
}
