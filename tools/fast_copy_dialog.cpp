/*
 * Lets the user tick open stories and copies the active drawing into each of them. OnInitDialog
 * fills the option boxes from the settings and builds the table and targets_ side by side; OnOK
 * stores the options and ticks, gathers the source entities once and runs the copy row by row.
 * Windows are looked up again in OnOK, because one that was open when the table was filled may be
 * gone by then.
 */
#include "tools/fast_copy_dialog.h"

#include "core/messages.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/user_interface.h"
#include "tools/fast_copy.h"
#include "view/graph_window.h"
#include "view/hosting_window.h"
#include "view/window_document.h"
#include "view/small_modes.h"

namespace {

using F = TevDrawingAidsSettings;

// Pairs each check box with its settings flag; filling the boxes and storing them both walk this
// table, so a new option needs a row here and its own line in OnOK.
constexpr struct {
  int id;
  size_t field;
} kOptions[] = {
    {TEV_IDC_FAST_COPY_ERASE, F::FastCopyDeletes},
    {TEV_IDC_FAST_COPY_MODE_ONLY, F::FastCopyWorkingMode},
    {TEV_IDC_FAST_COPY_CONTOUR, F::FastCopyContours},
};

}  // namespace

CTevFastCopyDialog::CTevFastCopyDialog(TevWindowHandle parent, CTevGraphWindow& window)
    : CTevArrayDialog(parent, window, TEV_DLG_FAST_COPY) {}

void CTevFastCopyDialog::OnInitDialog(TevDialogWindow& window) {
  CTevArrayDialog::OnInitDialog(window);
  TevByteView settings = TevGS().DrawingAids();
  for (const auto& option : kOptions)
    window.SetCheck(option.id, settings.Flag(option.field) ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  table_.Attach(window, *this, TEV_IDC_FAST_COPY_TABLE);
  // Cleared before the early return, so a window without a story or project leaves no rows to copy
  // into.
  targets_.clear();
  TevStory* source = Graph().Document().Story();
  TevProject* project = source ? source->Project() : nullptr;
  if (!project) return;
  for (int i = 0; i < project->StoryCount(); ++i) {
    TevStory* story = project->GetStory(i);
    if (story == source || !story->HasDrawing()) continue;
    // Only windows the user has open: a drawing no window shows is lent
    // for another use and may be dropped when that ends, with the copy.
    CTevGraphWindow* target = TevHostingWindow(*story->Drawing());
    if (!target || target->Hidden()) continue;
    // The table row and the index in targets_ are the same number; OnOK relies on this, so a
    // skipped story must add to neither.
    const int row = static_cast<int>(targets_.size());
    targets_.push_back(story);
    table_.AppendRow();
    table_.SetCellText(row, 0, story->Name());
    table_.SetCellBool(row, 1, target->Aids().fastCopyTarget);
  }
}

void CTevFastCopyDialog::OnOK(TevDialogWindow& window) {
  TevWaitCursor wait;
  TevByteView settings = TevGS().DrawingAids();
  for (const auto& option : kOptions) settings.SetFlag(option.field, window.CheckState(option.id) == TEV_BST_CHECKED);
  TevFastCopyOptions options;
  options.eraseOld = settings.Flag(F::FastCopyDeletes);
  options.modeOnly = settings.Flag(F::FastCopyWorkingMode);
  options.contour = settings.Flag(F::FastCopyContours);
  // Moving the current cell commits a tick still being edited.
  if (table_.RowCount() > 0) table_.SetCurrentCell(0, 0);
  // If the current cell was already the first one, the call above moves nothing; going on to the
  // second row makes a real move.
  if (table_.RowCount() > 1) table_.SetCurrentCell(1, 0);

  TevDrawing& source = Graph().Drawing();
  // The list stays valid through all the copies because the source story never gets a row, so no
  // erase below touches its entities.
  const std::vector<const TEV_ENTITY*> sources = TevFastCopySources(source, options.modeOnly);
  std::string failed;
  for (size_t row = 0; row < targets_.size(); ++row) {
    const uint8_t tick = table_.GetCellBool(static_cast<int>(row), 1);
    TevDrawing* drawing = targets_[row]->Drawing();
    CTevGraphWindow* target = drawing ? TevHostingWindow(*drawing) : nullptr;
    if (!target || target->Hidden()) {
      // Closed meanwhile: a copy into a drawing no window shows could go
      // unsaved with it. It stays as it was.
      if (tick) failed += "\n" + targets_[row]->Name();
      continue;
    }
    // Stored for unticked rows too, so that a removed tick is also remembered the next time the
    // table is filled.
    target->Aids().fastCopyTarget = tick;
    if (tick) TevFastCopyInto(target->Drawing(), source, sources, options);
  }
  if (!failed.empty()) {
    std::string text;
    TevLoadStringId(text, TEV_STR_FAST_COPY_FAILED);
    TevMessageBoxTextEx(window.Handle(), text + failed, TEV_MB_OK | TEV_MB_ICONERROR);
  }
  window.EndDialog(TEV_IDOK);
}

void TevRegisterFastCopyCommand() {
  // The main window is the dialog's parent, while the window the command came from supplies the
  // source drawing.
  TevSetSmallCommand(TEV_CMD_FAST_COPY, [](CTevGraphWindow& window) {
    CTevFastCopyDialog dialog(TevUI().MainWindow(), window);
    dialog.RunModal();
  });
}
