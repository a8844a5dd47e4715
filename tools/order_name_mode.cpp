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
#include "model/member_chains.h"
#include "platform/user_interface.h"
#include "tools/name_series.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

constexpr int kOrderNameCursor = 24450;
constexpr int kOrderNoKind = 1000;

TevNamingSeries SeriesOf(const TEV_ENTITY& entity) {
  return TevKindFact(entity, &TevKindCode::namingSeries, TevNamingSeries::None);
}

// The step along the chain whose pieces take the member's name; null for
// a member named alone.
TevChainStep NamingStep(const TEV_ENTITY& member) {
  return TevChainStepOf(TevKindFact(member, &TevKindCode::namingChain, TevChain::None));
}

// The stored type codes of the codes named in the series.
std::vector<int> TypeCodesOf(TevNamingSeries series) {
  std::vector<int> types;
  for (const TevKindRecord* kind : TevEntityKinds())
    for (const TevKindCode& code : kind->codes)
      if (code.namingSeries == series && std::find(types.begin(), types.end(), code.typeCode) == types.end())
        types.push_back(code.typeCode);
  return types;
}

// A room's label shows its slab's identifier as the room's name, and the
// slab's and the label's own edits keep the two one: the label of a
// renamed slab (its kind's nameShownBy) takes the new name. It is noted
// whole (a name it shows sets its widths) and built again around it when
// the edit ends.
void RenameShownName(TevEditTransaction& edit, TEV_ENTITY& named) {
  const TevKindRecord* kind = TevKindOf(named);
  TEV_ENTITY* shower = kind && kind->nameShownBy ? kind->nameShownBy(named) : nullptr;
  const TevKindRecord* showerKind = shower ? TevKindOf(*shower) : nullptr;
  if (!showerKind || !showerKind->setRoomName) return;
  edit.Change(*shower);
  showerKind->setRoomName(*shower, named.entityId.str());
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
  return TevChainFirstBy(&member, NamingStep(member)) == &member;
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
  if (SeriesOf(*member) == TevNamingSeries::None) {
    kind_ = kOrderNoKind;
    return;
  }
  kind_ = member->typeCode;
  series_ = SeriesOf(*member);
  if (!ChainStart(*member)) return;
  Take(*member);
}

void TEV_ORDER_OBJECT_NAME::NextPoint() {
  // A series of its own type takes whatever has the first member's stored
  // type code; one that codes of several types share, exactly those codes.
  const bool shared = series_ != TevNamingSeries::OwnType;
  TEV_ENTITY* member = View()->PickEntityAt(current, shared ? TypeCodesOf(series_) : std::vector<int>{kind_});
  if (!member) return;
  if (shared && SeriesOf(*member) != series_) return;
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
                            const std::string& first) {
  TevNameSeries series(first);
  bool anyCut = false;
  for (TEV_ENTITY* member : members) {
    bool cut = false;
    const std::string name = series.Next(&cut);
    anyCut = anyCut || cut;
    // The whole chain is found before any piece changes its name, which
    // the chain walks compare.
    const TevChainStep step = NamingStep(*member);
    std::vector<TEV_ENTITY*> pieces = step ? TevChainPiecesFrom(*member, step) : std::vector<TEV_ENTITY*>{member};
    for (TEV_ENTITY* piece : pieces) {
      edit.Rename(*piece, name);
      RenameShownName(edit, *piece);
    }
  }
  return anyCut;
}

void TEV_ORDER_OBJECT_NAME::NameMembers() {
  TevEditTransaction edit(View()->Drawing(), TEV_STR_UNDO_ORDER_NAME);
  edit.RecordEvenIfEmpty();
  if (TevNameMembersInSeries(edit, picked_, name_)) TevShowPrompt(TEV_STR_ORDER_NAME_TOO_LONG);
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
