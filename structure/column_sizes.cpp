/*
 * Resizes the selected rectangular columns by two typed entries, one for the longer and one for
 * the shorter side, or exchanges the sides. TevEditSelectedColumnSizes runs the dialog, turns its
 * texts into a Change and takes the columns' node positions; these positions, not the column
 * pointers, carry the choice to each target story. ChangeStory looks up a column at each position
 * and resizes it through TevApplyColumnXSize and TevApplyColumnYSize, which hold the size limits
 * and the growth rule. Lengths are in metres once TevReadSizeEntry has read them.
 */
#include "structure/column_sizes.h"

#include <memory>
#include <vector>

#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/typed_number.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/user_interface.h"
#include "structure/column_entity.h"
#include "view/graph_window.h"
#include "view/hosting_window.h"

namespace {

// Sizes typed in centimetres.
constexpr double TEV_CENTIMETRE = 0.01;

// The result is not checked here: 0.3 less 0.4 gives -0.1, which TevApplyColumnXSize and
// TevApplyColumnYSize then ignore, leaving that side as it was.
double Resize(double size, const TevSizeEntry& entry) {
  switch (entry.mode) {
    case TevSizeMode::Add: return size + entry.value;
    case TevSizeMode::Subtract: return size - entry.value;
    default: return entry.value;
  }
}

// Only a size to set can be too small; a change of zero such as "+0" passes and leaves the side
// alone. An empty entry reads as Set with 0 and is refused.
bool Refused(const TevSizeEntry& entry) { return entry.mode == TevSizeMode::Set && entry.value <= GEO_EPS; }

// A null entity gives false, which ChangeStory relies on for a position without a node or a
// column.
bool IsRectangular(const TEV_ENTITY* e) {
  auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(e);
  return column && column->columnType == TEV_COLUMN_RECTANGULAR;
}

// The windows the change goes to: the window's own story, or every open
// story in order.
std::vector<CTevGraphWindow*> TargetWindows(CTevGraphWindow& window, bool allStories) {
  TevStory* own = window.Document().Story();
  TevProject* project = own ? own->Project() : nullptr;
  if (!project) return {&window};
  std::vector<CTevGraphWindow*> out;
  for (int i = 0; i < project->StoryCount(); ++i) {
    TevStory* story = project->GetStory(i);
    // Stories without a drawing are passed over, and below also those no window hosts.
    if (!story || !story->HasDrawing() || (!allStories && story != own)) continue;
    if (auto* target = TevHostingWindow(*story->Drawing())) out.push_back(target);
  }
  return out;
}

struct Change {
  TevSizeEntry longSide, shortSide;
  bool swap;
};

// Both lengths are read first, since the first apply overwrites xLength. When the sides are equal
// within the tolerance, X counts as the long one. For 0.3 by 0.6 with long "+10" and short "40", Y
// is the long side: X becomes 0.4 and Y 0.7.
void Resize(TEV_COLUMN_ENTITY& column, const Change& change) {
  double x = column.xLength, y = column.yLength;
  if (change.swap) {
    TevApplyColumnXSize(column, y);
    TevApplyColumnYSize(column, x);
    return;
  }
  bool longIsY = x + GeoTol(x) < y;
  const TevSizeEntry& forX = longIsY ? change.shortSide : change.longSide;
  const TevSizeEntry& forY = longIsY ? change.longSide : change.shortSide;
  TevApplyColumnXSize(column, Resize(x, forX));
  TevApplyColumnYSize(column, Resize(y, forY));
}

void ChangeStory(CTevGraphWindow& window, const std::vector<GeoPoint2>& positions, const Change& change) {
  TevDrawing& drawing = window.Drawing();
  // Nothing of this story changed: no step, the transaction has nothing.
  TevEditTransaction edit(drawing, TEV_STR_COLUMN_SIZE_UNDO);
  for (const GeoPoint2& p : positions) {
    TEV_NODE* node = drawing.FindNodeAt(p.x, p.y);
    TEV_ENTITY* first = node ? node->FirstColumn() : nullptr;
    if (!IsRectangular(first)) continue;
    auto* column = static_cast<TEV_COLUMN_ENTITY*>(first);
    // Handed to the transaction before the resize, so that undo has the old sizes.
    edit.Change(*column);
    Resize(*column, change);
  }
  edit.Commit();
}

}  // namespace

TevSizeEntry TevReadSizeEntry(const std::string& text) {
  TevSizeEntry entry;
  size_t at = 0;
  // The sign is cut off and kept as the mode, so value is the bare amount: "-10" gives Subtract
  // with 0.1.
  if (at < text.size() && text[at] == '+') entry.mode = TevSizeMode::Add, ++at;
  if (at < text.size() && text[at] == '-') entry.mode = TevSizeMode::Subtract, ++at;
  TevTypedNumber read = TevReadTypedNumber(std::string_view(text).substr(at));
  entry.readable = read.IsNumber() || (read.IsEmpty() && at == 0);  // a bare sign is no entry
  entry.value = read.value * TEV_CENTIMETRE;
  return entry;
}

CTevColumnLengthDialog::CTevColumnLengthDialog(TevWindowHandle parent) : CTevDialog(parent, TEV_DLG_COLUMN_LENGTH) {}

void CTevColumnLengthDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  longEdit_.SubclassWithCharSet(window, TEV_IDC_COLUMN_LONG_SIDE, TEV_CHARS_EITHER_SIGN);
  shortEdit_.SubclassWithCharSet(window, TEV_IDC_COLUMN_SHORT_SIDE, TEV_CHARS_EITHER_SIGN);
  window.SetItemText(TEV_IDC_COLUMN_LONG_SIDE, longSide);
  window.SetItemText(TEV_IDC_COLUMN_SHORT_SIDE, shortSide);
  window.SetCheck(TEV_IDC_COLUMN_SWAP, swap ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  window.SetCheck(TEV_IDC_COLUMN_ALL_STORIES, allStories ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  swapTicked_ = swap;
  EnableEntries(window);
}

void CTevColumnLengthDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_COLUMN_SWAP && notification == TEV_BN_CLICKED) {
    // Flipped per click from the state OnInitDialog set; OnOK takes the final state from the box
    // itself.
    swapTicked_ = !swapTicked_;
    EnableEntries(window);
    return;
  }
  CTevDialog::OnCommand(window, id, notification);
}

void CTevColumnLengthDialog::EnableEntries(TevDialogWindow& window) {
  for (int id : {TEV_IDC_COLUMN_LONG_SIDE, TEV_IDC_COLUMN_SHORT_SIDE}) window.EnableItem(id, !swapTicked_);
}

void CTevColumnLengthDialog::OnOK(TevDialogWindow& window) {
  // An amount (after its sign) below zero or beyond the largest member
  // size is no size a column can take or grow by; a zero size is refused
  // after the dialog, as the command does.
  constexpr TevNumberRange kMetres = {0, TEV_MODEL_SIZE_LIMIT};
  // Both entries are checked before a field is written, so a refusal leaves the previous texts and
  // ticks.
  for (int id : {TEV_IDC_COLUMN_LONG_SIDE, TEV_IDC_COLUMN_SHORT_SIDE}) {
    TevSizeEntry entry = TevReadSizeEntry(window.ItemText(id));
    if (!entry.readable) {
      RefuseItem(id);
      return;
    }
    if (!kMetres.Holds(entry.value)) {
      RefuseItemRange(id, {0, TEV_MODEL_SIZE_LIMIT / TEV_CENTIMETRE});  // as typed, in centimetres
      return;
    }
  }
  longSide = window.ItemText(TEV_IDC_COLUMN_LONG_SIDE);
  shortSide = window.ItemText(TEV_IDC_COLUMN_SHORT_SIDE);
  swap = window.CheckState(TEV_IDC_COLUMN_SWAP) == TEV_BST_CHECKED;
  allStories = window.CheckState(TEV_IDC_COLUMN_ALL_STORIES) == TEV_BST_CHECKED;
  CTevDialog::OnOK(window);
}

// deltaX moves only by what the section grows on its minus side. From 0.3 to 0.4 it gains 0.1 with
// minus alone, 0.05 with both sides and nothing with plus alone. With neither side enabled even
// the size stays.
void TevApplyColumnXSize(TEV_COLUMN_ENTITY& column, double xLength) {
  if (xLength <= GEO_EPS || xLength > TEV_MODEL_SIZE_LIMIT) return;
  bool plus = column.optionFlags & TEV_OPT_COL_PX_ENABLED, minus = column.optionFlags & TEV_OPT_COL_NX_ENABLED;
  if (!plus && !minus) return;
  double grown = xLength - column.xLength;
  column.xLength = xLength;
  if (minus) column.deltaX += plus ? 0.5 * grown : grown;
}

// The mirror of X: here growth on the plus side moves deltaY, so 0.3 to 0.4 adds 0.1 with plus
// alone and 0.05 with both.
void TevApplyColumnYSize(TEV_COLUMN_ENTITY& column, double yLength) {
  if (yLength <= GEO_EPS || yLength > TEV_MODEL_SIZE_LIMIT) return;
  bool plus = column.optionFlags & TEV_OPT_COL_PY_ENABLED, minus = column.optionFlags & TEV_OPT_COL_NY_ENABLED;
  if (!plus && !minus) return;
  double grown = yLength - column.yLength;
  column.yLength = yLength;
  if (plus) column.deltaY += minus ? 0.5 * grown : grown;
}

void TevEditSelectedColumnSizes(CTevGraphWindow& window) {
  TevDrawing& drawing = window.Drawing();
  std::vector<TEV_COLUMN_ENTITY*> selected;
  for (TEV_COLUMN_ENTITY* column : TevEntitiesOf<TEV_COLUMN_ENTITY>(drawing.Entities()))
    if (column->Selected() && column->columnType == TEV_COLUMN_RECTANGULAR) selected.push_back(column);
  if (selected.empty()) {
    TevMessageBoxId(TEV_STR_NO_SELECTED_COLUMN, TEV_MB_ICONINFORMATION);
    return;
  }
  CTevColumnLengthDialog dialog(TevUI().MainWindow());
  if (dialog.RunModal() != TEV_IDOK) return;
  Change change{TevReadSizeEntry(dialog.longSide), TevReadSizeEntry(dialog.shortSide), dialog.swap};
  if (Refused(change.longSide) || Refused(change.shortSide)) {
    TevMessageBoxId(TEV_STR_BAD_ENTRY, TEV_MB_ICONINFORMATION);
    return;
  }
  // A column without a first node has no position and is passed over.
  std::vector<GeoPoint2> positions;
  for (TEV_COLUMN_ENTITY* column : selected)
    if (TEV_NODE* node = column->GetNode(0)) positions.push_back({node->x, node->y});
  window.Screen().BeginDraw();
  // This clears every selected column, also those that are not rectangular; the selection lists
  // are rebuilt after it.
  for (TEV_COLUMN_ENTITY* column : TevEntitiesOf<TEV_COLUMN_ENTITY>(drawing.Entities()))
    if (column->Selected()) column->Deselect(true);
  window.Screen().EndDraw();
  window.RebuildSelectionLists();
  for (CTevGraphWindow* target : TargetWindows(window, dialog.allStories)) ChangeStory(*target, positions, change);
}
