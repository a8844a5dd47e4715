#pragma once
// The project's name and its stories: names, elevations and heights, and
// adding, deleting and opening stories. The dialog works on a copy of the
// project; OK, "Aç" and "Hepsini Aç" put the copy's stories into the open
// project, Cancel drops it. The stories that were there before keep their
// objects, so their windows and drawings stay theirs.
//
// The list shows one row per story, top story first; the cells of the
// current row are edited in the three edits below it and taken by
// "Değiştir", as a finished cell edit.
#include <memory>
#include <string>
#include <vector>

#include "core/tev_dialog.h"

constexpr int TEV_DLG_STORY_SETTINGS = 10470;
enum : int {
  TEV_IDC_STORY_OPEN_ALL = 25102,
  TEV_IDC_STORY_LIST = 25103,
  TEV_IDC_STORY_NAME = 25104,
  TEV_IDC_STORY_ELEVATION = 25105,
  TEV_IDC_STORY_HEIGHT = 25106,
  TEV_IDC_STORY_CHANGE = 25107,
  TEV_IDC_STORY_ADD_ABOVE = 25300,
  TEV_IDC_STORY_ADD_BELOW = 25400,
  TEV_IDC_STORY_DELETE = 25500,
  TEV_IDC_STORY_OPEN = 25900,
  TEV_IDC_STORY_PROJECT_NAME = 26000,
};
enum : int {
  TEV_STR_DELETE_STORY_QUESTION = 20250,
  TEV_STR_FLOOR_NAME = 21360,     // "%d. KAT"
  TEV_STR_BASEMENT_NAME = 21370,  // "%d. BODRUM"
};
// Columns of the list.
enum : int { TEV_STORY_COLUMN_NUMBER, TEV_STORY_COLUMN_NAME, TEV_STORY_COLUMN_ELEVATION, TEV_STORY_COLUMN_HEIGHT };
constexpr size_t TEV_PROJECT_NAME_EDIT_CHARS = 127;

class TevProject;
class TevStory;
class TevStoryWindows;

// The default name of a story by its number: "ZEMİN KAT", "%d. KAT" or
// "%d. BODRUM".
std::string TevDefaultStoryName(int number);

class CTevStorySettingsDialog : public CTevDialog {
 public:
  // windows: the open stories' windows (null: stories have none).
  CTevStorySettingsDialog(TevWindowHandle parent, TevProject& project, TevStoryWindows* windows);
  ~CTevStorySettingsDialog() override;

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

  // A finished edit of a cell: the name, the elevation (the stories then
  // follow) or the height (the stories restacked). A value that cannot be
  // had (an elevation above the story's top) leaves the story as it was;
  // an elevation or height that is no number (a decimal comma is the
  // point) or lies outside its column's range changes nothing and gives
  // false.
  bool OnCellEdited(int row, int column, const std::string& text);
  // What the elevation and height columns take: an elevation within the
  // drawing's range, a height above zero up to the largest the analyses
  // accept.
  static TevNumberRange ColumnRange(int column);
  // A cell's text as the list shows it.
  std::string CellText(int row, int column) const;
  const TevProject& WorkingCopy() const { return *copy_; }

 private:
  int CurrentRow() const;
  void SetCurrentRow(int row);
  void FillGrid();
  void ShowCells();
  void OnChangeCells();
  void OnAddAbove();
  void OnAddBelow();
  // Inserts a new story at index; stories still called by the default
  // name of their number take that of their new number.
  void InsertStory(int index);
  void OnDelete();
  void OnOpen(bool all);
  // Puts the copy's stories into the open project and ends the dialog.
  void Apply();

  TevProject& project_;
  TevStoryWindows* windows_;
  std::unique_ptr<TevProject> copy_;
  // The open project's story behind each row; null for a new story.
  std::vector<TevStory*> origins_;
  bool filling_ = false;
};
