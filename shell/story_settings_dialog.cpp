/*
 * Edits the project's name and stories on a copy and writes them back when the dialog is accepted.
 * copy_ holds the edited stories and origins_ runs parallel to it, with the project's own story
 * for each row or null for one added here, so adding and deleting must change both at the same
 * index. Edits of the stories refill the list and the cell boxes from the copy, with filling_ set
 * so that notifications caused by the filling are ignored. Apply then removes, inserts and
 * overwrites the project's stories to match the rows.
 */
#include "shell/story_settings_dialog.h"

#include <algorithm>

#include "core/messages.h"
#include "core/typed_number.h"
#include "core/utf8_text.h"
#include "design/model_check.h"
#include "model/project.h"
#include "model/story.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

// The sign picks the text and the number goes in without it: 3 gives the floor name with 3, -2 the
// basement name with 2.
std::string TevDefaultStoryName(int number) {
  std::string name;
  if (number == 0) TevLoadStringId(name, TEV_STR_GROUND_STORY);
  else if (number > 0) TevFormatStringId(name, TEV_STR_FLOOR_NAME, number);
  else TevFormatStringId(name, TEV_STR_BASEMENT_NAME, -number);
  return name;
}

CTevStorySettingsDialog::CTevStorySettingsDialog(TevWindowHandle parent, TevProject& project,
                                                 TevStoryWindows* windows)
    : CTevDialog(parent, TEV_DLG_STORY_SETTINGS), project_(project), windows_(windows) {}

CTevStorySettingsDialog::~CTevStorySettingsDialog() = default;

void CTevStorySettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  copy_ = project_.Copy();
  origins_.clear();
  for (int i = 0; i < project_.StoryCount(); ++i) origins_.push_back(project_.GetStory(i));
  FillGrid();
  // Set after FillGrid, which clears the flag at its end; the name put in below must not come back
  // as an edit.
  filling_ = true;
  window.LimitText(TEV_IDC_STORY_PROJECT_NAME, static_cast<int>(TEV_PROJECT_NAME_EDIT_CHARS));
  window.SetItemText(TEV_IDC_STORY_PROJECT_NAME, copy_->Name());
  filling_ = false;
  SetCurrentRow(0);
}

std::string CTevStorySettingsDialog::CellText(int row, int column) const {
  const TevStory* story = copy_->GetStory(row);
  if (!story) return {};
  switch (column) {
    case TEV_STORY_COLUMN_NUMBER:
      // Story 0 is marked with a star: it gives "* 0   ", while story -1 gives "  -1   ".
      return (story->Number() == 0 ? "* " : "  ") + std::to_string(story->Number()) + "   ";
    case TEV_STORY_COLUMN_NAME: return story->Name();
    case TEV_STORY_COLUMN_ELEVATION: return TevDialogDoubleText(story->Elevation());
    case TEV_STORY_COLUMN_HEIGHT: return TevDialogDoubleText(story->Height());
    default: return {};
  }
}

int CTevStorySettingsDialog::CurrentRow() const {
  TevListBox* list = Window() ? Window()->ListBox(TEV_IDC_STORY_LIST) : nullptr;
  return list ? list->GetCurSel() : TEV_LB_ERR;
}

void CTevStorySettingsDialog::SetCurrentRow(int row) {
  if (TevListBox* list = Window()->ListBox(TEV_IDC_STORY_LIST)) list->SetCurSel(row);
  ShowCells();
}

void CTevStorySettingsDialog::FillGrid() {
  TevListBox* list = Window()->ListBox(TEV_IDC_STORY_LIST);
  if (!list) return;
  filling_ = true;
  list->ResetContent();
  for (int row = 0; row < copy_->StoryCount(); ++row)
    list->AddString(CellText(row, TEV_STORY_COLUMN_NUMBER) + "\t" + CellText(row, TEV_STORY_COLUMN_NAME) + "\t" +
                    CellText(row, TEV_STORY_COLUMN_ELEVATION) + "\t" + CellText(row, TEV_STORY_COLUMN_HEIGHT));
  filling_ = false;
}

void CTevStorySettingsDialog::ShowCells() {
  int row = CurrentRow();
  filling_ = true;
  Window()->SetItemText(TEV_IDC_STORY_NAME, CellText(row, TEV_STORY_COLUMN_NAME));
  Window()->SetItemText(TEV_IDC_STORY_ELEVATION, CellText(row, TEV_STORY_COLUMN_ELEVATION));
  Window()->SetItemText(TEV_IDC_STORY_HEIGHT, CellText(row, TEV_STORY_COLUMN_HEIGHT));
  filling_ = false;
}

void CTevStorySettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (filling_) return;
  if (id == TEV_IDC_STORY_PROJECT_NAME && notification == TEV_EN_CHANGE) {
    // Each change goes straight to the copy, so Apply takes the name from there without reading
    // the box.
    copy_->SetName(TevUtf8Truncate(window.ItemText(id), TEV_PROJECT_NAME_EDIT_CHARS));
    return;
  }
  if (id == TEV_IDC_STORY_LIST && notification == TEV_LBN_SELCHANGE) return ShowCells();
  if (notification != TEV_BN_CLICKED) return;
  switch (id) {
    case TEV_IDC_STORY_CHANGE: return OnChangeCells();
    case TEV_IDC_STORY_ADD_ABOVE: return OnAddAbove();
    case TEV_IDC_STORY_ADD_BELOW: return OnAddBelow();
    case TEV_IDC_STORY_DELETE: return OnDelete();
    case TEV_IDC_STORY_OPEN: return OnOpen(false);
    case TEV_IDC_STORY_OPEN_ALL: return OnOpen(true);
    default: CTevDialog::OnCommand(window, id, notification);
  }
}

// Puts one edited text into the copy. False means a refused number, with nothing changed; a row
// without a story counts as done.
bool CTevStorySettingsDialog::OnCellEdited(int row, int column, const std::string& text) {
  TevStory* story = copy_->GetStory(row);
  if (!story) return true;
  TevTypedNumber number = TevReadTypedNumber(text);
  bool numeric = column == TEV_STORY_COLUMN_ELEVATION || column == TEV_STORY_COLUMN_HEIGHT;
  if (numeric && !(number.IsNumber() && ColumnRange(column).Holds(number.value))) return false;
  if (column == TEV_STORY_COLUMN_NAME) {
    story->SetName(text);
  } else if (column == TEV_STORY_COLUMN_ELEVATION) {
    story->SetElevation(number.value);
  } else if (column == TEV_STORY_COLUMN_HEIGHT && story->SetHeight(number.value)) {
    copy_->UpdateElevations();
  }
  FillGrid();
  SetCurrentRow(row);
  return true;
}

TevNumberRange CTevStorySettingsDialog::ColumnRange(int column) {
  // The analyses take a story above 1e-7 m high (less is none).
  if (column == TEV_STORY_COLUMN_HEIGHT) return {1e-7, TEV_MODEL_SIZE_LIMIT, true};
  return {};
}

void CTevStorySettingsDialog::OnChangeCells() {
  int row = CurrentRow();
  if (row < 0) return;
  // Only the cells whose text was changed count as edited; all are read
  // before the first edit fills them again.
  struct Edit {
    int column, id;
    std::string text;
  };
  std::vector<Edit> edits;
  for (auto [column, id] : {std::pair{TEV_STORY_COLUMN_NAME, TEV_IDC_STORY_NAME},
                            std::pair{TEV_STORY_COLUMN_ELEVATION, TEV_IDC_STORY_ELEVATION},
                            std::pair{TEV_STORY_COLUMN_HEIGHT, TEV_IDC_STORY_HEIGHT}}) {
    std::string text = Window()->ItemText(id);
    // Comparing with the displayed text keeps an untouched box from writing back a value that was
    // formatted for display.
    if (text != CellText(row, column)) edits.push_back({column, id, text});
  }
  // An elevation or height that is no number, or one the stories cannot
  // have, changes nothing of the row.
  for (const Edit& edit : edits) {
    if (edit.column == TEV_STORY_COLUMN_NAME) continue;
    TevTypedNumber number = TevReadTypedNumber(edit.text);
    if (!number.IsNumber()) {
      RefuseItem(edit.id);
      return;
    }
    if (!ColumnRange(edit.column).Holds(number.value)) {
      RefuseItemRange(edit.id, ColumnRange(edit.column));
      return;
    }
  }
  // The height comes last, so the elevations are updated after a new elevation has been stored.
  for (const Edit& edit : edits) OnCellEdited(row, edit.column, edit.text);
}

void CTevStorySettingsDialog::InsertStory(int index) {
  // Recorded before the insertion, because the comparison needs the old numbers; once a story is
  // renumbered, its old default name would look like one the user gave.
  std::vector<bool> defaultNamed;
  for (int i = 0; i < copy_->StoryCount(); ++i) {
    const TevStory* story = copy_->GetStory(i);
    defaultNamed.push_back(story->Name() == TevDefaultStoryName(story->Number()));
  }
  TevStory* added = copy_->InsertStory(index);
  copy_->UpdateElevations();
  // Null marks a story the project does not have yet. Inserting at 1 turns origins A, B into A,
  // null, B, in step with the copy's rows.
  origins_.insert(origins_.begin() + index, nullptr);
  defaultNamed.insert(defaultNamed.begin() + index, true);
  // A name the user gave is kept; a default name follows the new number.
  for (int i = 0; i < copy_->StoryCount(); ++i) {
    TevStory* story = copy_->GetStory(i);
    if (defaultNamed[i] || story == added) story->SetName(TevDefaultStoryName(story->Number()));
  }
  FillGrid();
}

void CTevStorySettingsDialog::OnAddAbove() {
  int row = std::max(CurrentRow(), 0);
  // Rows run from the top story down, so above means inserting at the row itself: with row 2
  // selected, the new story takes row 2 and the selected one moves to 3.
  InsertStory(row);
  SetCurrentRow(row + 1);
}

void CTevStorySettingsDialog::OnAddBelow() {
  int row = std::max(CurrentRow(), 0);
  InsertStory(row + 1);
  SetCurrentRow(row);
}

void CTevStorySettingsDialog::OnDelete() {
  TevDialogWindow& window = *Window();
  if (TevMessageBoxIdEx(window.Handle(), TEV_STR_DELETE_STORY_QUESTION, TEV_MB_YESNO | TEV_MB_ICONQUESTION) !=
      TEV_IDYES)
    return;
  int row = CurrentRow();
  // The base story and a sole remaining story stay, so there is at least one row, which the clamp
  // in OnOpen relies on.
  if (row < 0 || copy_->StoryCount() == 1 || row == copy_->BaseStoryIndex()) return;
  // An open window is closed the way the user closes it: its unsaved
  // edits are offered for saving, and Cancel keeps the story.
  TevStory* origin = origins_[row];
  if (origin && origin->HasDrawing()) {
    CTevGraphWindow* graph = windows_ ? windows_->WindowOf(*origin) : nullptr;
    bool cancelled = false;
    if (graph && !graph->Document().QueryClose(&cancelled)) return;
    origin->DropDrawing();
  }
  // Only the copy loses the story here; the project's object goes in Apply, which no longer finds
  // it in origins_.
  copy_->RemoveStoryAt(row);
  copy_->UpdateElevations();
  origins_.erase(origins_.begin() + row);
  FillGrid();
  // Deleting row 3 of four selects row 2, the new last one.
  SetCurrentRow(std::min(row, copy_->StoryCount() - 1));
}

void CTevStorySettingsDialog::OnOK(TevDialogWindow& window) {
  (void)window;
  // Apply ends the dialog itself, so the base class is not called.
  Apply();
}

// Makes the project's story list match the copy's rows. Removal runs backwards so that the indexes
// still to be visited do not shift. Insertion runs from row 0 up, so InsertStory(row) finds the
// rows before it in place: project A, B, C with origins A, null, C becomes A, C and then A, new,
// C.
void CTevStorySettingsDialog::Apply() {
  copy_->analysisFlags = project_.analysisFlags;
  // The stories deleted here go; the others keep their objects.
  for (int i = project_.StoryCount() - 1; i >= 0; --i)
    if (std::find(origins_.begin(), origins_.end(), project_.GetStory(i)) == origins_.end()) {
      project_.GetStory(i)->DropDrawing();
      project_.RemoveStoryAt(i);
    }
  for (int row = 0; row < copy_->StoryCount(); ++row) {
    TevStory* story = origins_[row] ? origins_[row] : project_.InsertStory(row);
    copy_->GetStory(row)->CopyTo(*story);
    story->SetProject(&project_);
    origins_[row] = story;
  }
  // The index counts in the copy's rows, so it is set only once the project has the same rows.
  project_.SetBaseStoryIndex(copy_->BaseStoryIndex());
  project_.SetName(copy_->Name());
  project_.SetModified(true);
  for (int i = 0; windows_ && i < project_.StoryCount(); ++i)
    if (CTevGraphWindow* graph = windows_->WindowOf(*project_.GetStory(i)))
      graph->SetTitle(project_.GetStory(i)->WindowTitle());
  if (TevApp() && TevApp()->MainFrame()) TevApp()->MainFrame()->UpdateTitle();
  Window()->EndDialog(TEV_IDOK);
}

void CTevStorySettingsDialog::OnOpen(bool all) {
  // Read before Apply, which ends the dialog; no selection becomes row 0. The row still fits
  // afterwards, since Apply gives the project the copy's rows.
  int row = std::clamp(CurrentRow(), 0, copy_->StoryCount() - 1);
  Apply();
  for (int i = 0; i < project_.StoryCount(); ++i) {
    if (!all && i != row) continue;
    TevStory& story = *project_.GetStory(i);
    // A loaded story gets its window; a shown one comes to the front.
    story.OpenWindow(false);
  }
}
