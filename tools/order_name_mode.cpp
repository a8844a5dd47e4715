#include "tools/order_name_mode.h"

#include <algorithm>
#include <memory>

#include "core/input_dialog.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_kind.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/member_chains.h"
#include "platform/user_interface.h"
#include "tools/name_series.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

constexpr int kOrderNameCursor = 24450;
constexpr int kOrderPanelSubtype = 17;
constexpr int kOrderNoKind = 1000;

bool OrderNameable(int type) {
  switch (type) {
    case TEV_TYPE_COLUMN:
    case TEV_TYPE_BEAM:
    case TEV_TYPE_AXIS:
    case TEV_TYPE_SLAB:
    case TEV_TYPE_FOUNDATION:
    case TEV_TYPE_TIE_BEAM:
    case TEV_TYPE_SINGLE_FOOTING:
      return true;
    default:
      return false;
  }
}

bool IsPanel(const TEV_ENTITY& entity) {
  return entity.typeCode == TEV_TYPE_BEAM && entity.Subtype() == kOrderPanelSubtype;
}

// A room's label shows its slab's identifier as the room's name, and the
// slab's and the label's own edits keep the two one: the last label of a
// renamed slab takes the new name. It is noted whole (a name it shows sets
// its widths) and built again around it when the edit ends.
void RenameRoomLabel(TevEditTransaction& edit, TEV_ENTITY& slab) {
  TEV_ENTITY* label = nullptr;
  const TevKindRecord* labelKind = nullptr;
  for (int i = 0; i < static_cast<int>(slab.children.size()); ++i)
    if (TEV_ENTITY* child = slab.GetChild(i))
      if (const TevKindRecord* kind = TevKindOf(*child); kind && kind->setRoomName) label = child, labelKind = kind;
  if (!label) return;
  edit.Change(*label);
  labelKind->setRoomName(*label, slab.entityId.str());
}

}  // namespace

TEV_ORDER_OBJECT_NAME::TEV_ORDER_OBJECT_NAME(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_ORDER_NAME;
  cursorId = kOrderNameCursor;
  horizontalLock = verticalLock = false;
  nodeCaptureAllowed = false;
  gridSnapApplies = false;
}

TEV_ORDER_OBJECT_NAME::~TEV_ORDER_OBJECT_NAME() = default;

void TEV_ORDER_OBJECT_NAME::Begin() {
  std::string text = name_;
  text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
  CInputDialog input(TEV_STR_ORDER_FIRST_NAME, text, TEV_ORDER_NAME_INPUT_SIZE, TevUI().MainWindow());
  if (input.RunModal() != TEV_IDOK) {
    Cancel();
    return;
  }
  TevNameSeries series(text);
  name_ = series.Next();
  TevShowPrompt(TEV_STR_ORDER_FIRST_MEMBER);
}

bool TEV_ORDER_OBJECT_NAME::ChainStart(TEV_ENTITY& member) const {
  if (member.typeCode == TEV_TYPE_BEAM || member.typeCode == TEV_TYPE_TIE_BEAM) return TevChainFirst(&member) == &member;
  if (member.typeCode == TEV_TYPE_FOUNDATION) return TevFoundationChainFirst(&member) == &member;
  return true;
}

void TEV_ORDER_OBJECT_NAME::Take(TEV_ENTITY& member) {
  member.Select();
  picked_.push_back(&member);
  pointCount = 1;
  TevShowPrompt(TEV_STR_ORDER_NEXT_MEMBER);
}

void TEV_ORDER_OBJECT_NAME::FirstPoint() {
  TEV_ENTITY* member = View()->PickEntityAt(current);
  if (!member) return;
  if (!OrderNameable(member->typeCode)) {
    kind_ = kOrderNoKind;
    return;
  }
  kind_ = member->typeCode;
  panelMarker_ = IsPanel(*member) ? kOrderPanelSubtype : kOrderNoKind;
  if (!ChainStart(*member)) return;
  Take(*member);
}

void TEV_ORDER_OBJECT_NAME::NextPoint() {
  std::vector<int> types{kind_};
  if (kind_ == TEV_TYPE_COLUMN || panelMarker_ == kOrderPanelSubtype) types = {TEV_TYPE_BEAM, TEV_TYPE_COLUMN};
  TEV_ENTITY* member = View()->PickEntityAt(current, types);
  if (!member) return;
  if (kind_ == TEV_TYPE_COLUMN && member->typeCode == TEV_TYPE_BEAM && !IsPanel(*member)) return;
  if (panelMarker_ == kOrderPanelSubtype && member->typeCode != TEV_TYPE_COLUMN && !IsPanel(*member)) return;
  if (!ChainStart(*member)) return;
  auto at = std::find(picked_.begin(), picked_.end(), member);
  if (at != picked_.end()) {
    member->Deselect(true);
    picked_.erase(at);
    if (picked_.empty()) pointCount = 0;  // the next click starts again
    return;
  }
  Take(*member);
}

void TEV_ORDER_OBJECT_NAME::OnChar(int ch) {
  if (ch != 13) {
    TEV_BASE_MODE::OnChar(ch);
    return;
  }
  NameMembers();
}

bool TevNameMembersInSeries(TevEditTransaction& edit, const std::vector<TEV_ENTITY*>& members,
                            const std::string& first, int kind) {
  TevNameSeries series(first);
  bool anyCut = false;
  for (TEV_ENTITY* member : members) {
    bool cut = false;
    const std::string name = series.Next(&cut);
    anyCut = anyCut || cut;
    TevChainStep step = nullptr;
    if (member->typeCode == TEV_TYPE_BEAM || kind == TEV_TYPE_TIE_BEAM) step = TevNextMemberAt;
    else if (kind == TEV_TYPE_FOUNDATION) step = TevFoundationNextAt;
    // The whole chain is found before any piece changes its name, which
    // the chain walks compare.
    std::vector<TEV_ENTITY*> pieces = step ? TevChainPiecesFrom(*member, step) : std::vector<TEV_ENTITY*>{member};
    for (TEV_ENTITY* piece : pieces) {
      edit.Rename(*piece, name);
      if (piece->typeCode == TEV_TYPE_SLAB) RenameRoomLabel(edit, *piece);
    }
  }
  return anyCut;
}

void TEV_ORDER_OBJECT_NAME::NameMembers() {
  TevEditTransaction edit(View()->Drawing(), TEV_STR_UNDO_ORDER_NAME);
  edit.RecordEvenIfEmpty();
  if (TevNameMembersInSeries(edit, picked_, name_, kind_)) TevShowPrompt(TEV_STR_ORDER_NAME_TOO_LONG);
  for (TEV_ENTITY* member : picked_) member->Deselect(true);
  picked_.clear();
  pointCount = 0;
  edit.Commit();
  finished = true;
}

void TEV_ORDER_OBJECT_NAME::Cancel() {
  for (TEV_ENTITY* member : picked_) member->Deselect(true);
  picked_.clear();
  TEV_BASE_MODE::Cancel();
  finished = true;
}

void TevRegisterOrderNameMode() {
  TevRegisterModeClass("TEV_ORDER_OBJECT_NAME", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_ORDER_OBJECT_NAME>(&window, keyword);
  });
}
