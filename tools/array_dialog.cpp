/*
 * Asks for a count and two spacings and lays out a row of copies of the selection. Accepting the
 * dialog checks the input, stores it in the settings, widens the selection to the entities it
 * needs, and turns the spacings into one step. The copies are then made in a single transaction
 * and the originals deselected. The free functions do the work without the dialog, so they can be
 * called on a drawing alone.
 */
#include "tools/array_dialog.h"

#include <cmath>
#include <unordered_set>

#include "core/list.h"
#include "core/messages.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_transfer.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/user_interface.h"
#include "tools/copy_mode.h"
#include "view/graph_window.h"
#include "view/small_modes.h"

namespace {

using F = TevDrawingAidsSettings;

}  // namespace

// With count 4 and x = 10, the copies lie 10 apart when perCopy is set, else 2.5 apart with the
// last at 10. A count of 0 or less returns the spacings undivided, which avoids a division by
// zero.
GeoPoint2 TevArrayStep(int32_t count, double x, double y, bool perCopy) {
  if (perCopy || count <= 0) return {x, y};
  return {x / count, y / count};
}

std::vector<const TEV_ENTITY*> TevArraySources(const TevDrawing& drawing, const std::vector<TEV_ENTITY*>& selected) {
  std::vector<TEV_ENTITY*> taken = TevEntitiesToCopy(drawing, selected);
  // The set only answers whether an entity is wanted. The order comes from walking the drawing's
  // list, and an entity named twice still appears once.
  std::unordered_set<const TEV_ENTITY*> wanted(taken.begin(), taken.end());
  std::vector<const TEV_ENTITY*> sources;
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next)
    if (auto* entity = static_cast<const TEV_ENTITY*>(n->item); wanted.count(entity)) sources.push_back(entity);
  return sources;
}

void TevMakeArray(TevDrawing& drawing, const std::vector<const TEV_ENTITY*>& sources, int32_t count,
                  const GeoPoint2& step) {
  // Every transfer is handed this one transaction, which is what makes a single undo step of the
  // row. For count 3 and step (2, 0) the copies land at 2, 4 and 6 along x.
  TevEditTransaction edit(drawing, TEV_STR_UNDO_ARRAY);
  edit.RecordEvenIfEmpty();  // a row whose copies all stood there is still one to undo
  // Every copy is made from the selection itself, not from the copy
  // before it: the offsets are exact and no copy names another's handles.
  for (int32_t k = 1; k <= count; ++k)
    TevEntityTransfer(drawing, {k * step.x, k * step.y}, &edit).Run(sources);
  edit.Commit();
}

CTevArrayDialog::CTevArrayDialog(TevWindowHandle parent, CTevGraphWindow& window, unsigned templateId)
    : CTevDialog(parent, templateId), graph_(window) {}

void CTevArrayDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  // A dialog built on another template gets just the base setup, and the array's controls are left
  // alone.
  if (TemplateId() != TEV_DLG_ARRAY) return;
  count_.SubclassWithCharSet(window, TEV_IDC_ARRAY_COUNT, TEV_CHARS_WHOLE);
  // A comma is a decimal point as everywhere else: left out of the
  // spacings' characters it would be dropped, "2,5" becoming 25.
  x_.SubclassWithCharSet(window, TEV_IDC_ARRAY_X, TEV_CHARS_SIGNED);
  y_.SubclassWithCharSet(window, TEV_IDC_ARRAY_Y, TEV_CHARS_SIGNED);
  TevByteView settings = TevGS().DrawingAids();
  window.SetItemText(TEV_IDC_ARRAY_COUNT, std::to_string(settings.Int(F::ArrayCount)));
  SetItemDouble(TEV_IDC_ARRAY_X, settings.Double(F::ArraySpacingX));
  SetItemDouble(TEV_IDC_ARRAY_Y, settings.Double(F::ArraySpacingY));
  const bool perCopy = settings.Flag(F::ArrayType);
  window.SetCheck(TEV_IDC_ARRAY_PER_COPY, perCopy ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  window.SetCheck(TEV_IDC_ARRAY_TO_LAST, perCopy ? TEV_BST_UNCHECKED : TEV_BST_CHECKED);
}

void CTevArrayDialog::OnOK(TevDialogWindow& window) {
  BeginReading();
  int32_t count = 0;
  if (!GetItemInt(TEV_IDC_ARRAY_COUNT, &count)) return;
  if (count <= 0) {
    TevMessageBoxIdEx(window.Handle(), TEV_STR_ARRAY_BAD_COUNT, TEV_MB_OK | TEV_MB_ICONERROR);
    FocusItem(TEV_IDC_ARRAY_COUNT);
    return;
  }
  double x = 0, y = 0;
  if (!GetItemDouble(TEV_IDC_ARRAY_X, &x, false) || !GetItemDouble(TEV_IDC_ARRAY_Y, &y, false)) return;
  // Refused only when both spacings are practically 0, which would stack the copies on the
  // originals. One of them may be 0: the row then runs along the other axis.
  if (std::fabs(x) < 1e-7 && std::fabs(y) < 1e-7) {
    TevMessageBoxIdEx(window.Handle(), TEV_STR_ARRAY_BAD_SPACING, TEV_MB_OK | TEV_MB_ICONERROR);
    FocusItem(TEV_IDC_ARRAY_X);
    return;
  }
  const bool perCopy = window.CheckState(TEV_IDC_ARRAY_PER_COPY) == TEV_BST_CHECKED;
  // Stored after all checks have passed, so refused input leaves the remembered values as they
  // were.
  TevByteView settings = TevGS().DrawingAids();
  settings.SetInt(F::ArrayCount, count);
  settings.SetDouble(F::ArraySpacingX, x);
  settings.SetDouble(F::ArraySpacingY, y);
  settings.SetFlag(F::ArrayType, perCopy);
  {
    TevWaitCursor wait;
    // Brings the selection lists up to date before they are read for the sources.
    graph_.RebuildSelectionLists();
    const std::vector<TEV_ENTITY*> selected = graph_.SelectedEntities();
    TevMakeArray(graph_.Drawing(), TevArraySources(graph_.Drawing(), selected), count,
                 TevArrayStep(count, x, y, perCopy));
    graph_.Screen().BeginDraw();
    for (TEV_ENTITY* entity : graph_.SelectedEntities()) entity->Deselect(true);
    graph_.Screen().EndDraw();
  }
  window.EndDialog(TEV_IDOK);
}

void TevRegisterArrayCommand() {
  TevSetSmallCommand(TEV_CMD_ARRAY, [](CTevGraphWindow& window) {
    CTevArrayDialog dialog(TevUI().MainWindow(), window);
    dialog.RunModal();
  });
}
