/*
 * Decides which end of a beam or foundation overhangs and records it in the member's option flags,
 * LCONSOLE for the start and RCONSOLE for the end. Support is judged on the whole chain: the start
 * node of its first member and the end node of its last. Aligned or same-named members at an
 * unsupported end keep the flag off.
 */
#include "analysis/cantilever_ends.h"

#include <vector>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_chains.h"
#include "model/node.h"

namespace {

// A column or a panel stands at the node.
bool Supported(const TEV_NODE* node) {
  if (!node) return false;
  if (node->CountColumns() > 0) return true;
  // Panels are looked up among the handles the node lists as beams.
  for (int32_t handle : node->ListedHandles(TEV_NODE_BEAMS))
    if (const TEV_ENTITY* e = node->drawing->GetEntityById(handle); e && TevIsPanel(*e)) return true;
  return false;
}

TEV_NODE* NodeAt(const TEV_ENTITY* member, int end) {
  return member && static_cast<int>(member->nodeIds.size()) > end ? member->GetNode(end) : nullptr;
}

void Mark(TEV_ENTITY& member) {
  bool foundation = member.typeCode == TEV_TYPE_FOUNDATION;
  // Old marks go first, so a repeated run does not keep a stale one.
  member.SetOptionFlags(TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE, false);
  TEV_ENTITY* first = foundation ? TevFoundationChainFirst(&member) : TevChainFirst(&member);
  TEV_ENTITY* last = foundation ? TevFoundationChainLast(&member) : TevChainLast(&member);
  bool start = Supported(NodeAt(first, 0)), end = Supported(NodeAt(last, 1));
  // The two cases exclude each other: with both chain ends supported, or neither, no flag is set.
  if (!start && end) {
    bool aligned = foundation ? TevAlignedFoundationAtStart(&member) : TevAlignedChainAtStart(&member);
    if (!aligned) member.SetOptionFlags(TEV_OPT_LCONSOLE, true);
    if (TevSameNameMembersAt(&member, 0)) member.SetOptionFlags(TEV_OPT_LCONSOLE, false);
  }
  if (!end && start) {
    bool aligned = foundation ? TevAlignedFoundationAtEnd(&member) : TevAlignedChainAtEnd(&member);
    if (!aligned) member.SetOptionFlags(TEV_OPT_RCONSOLE, true);
    if (TevSameNameMembersAt(&member, 1)) member.SetOptionFlags(TEV_OPT_RCONSOLE, false);
  }
  // A foundation with neither neighbour loses both flags here.
  if (foundation) {
    if (!TevHasNextFoundation(&member)) member.SetOptionFlags(TEV_OPT_LCONSOLE, false);
    if (!TevHasPreviousFoundation(&member)) member.SetOptionFlags(TEV_OPT_RCONSOLE, false);
  }
}

}  // namespace

void TevMarkCantileverEnds(TevDrawing& drawing) {
  std::vector<TEV_ENTITY*> members;
  for (TEV_ENTITY* e : TevEntities(drawing.Entities()))
    if (e->typeCode == TEV_TYPE_BEAM || e->typeCode == TEV_TYPE_FOUNDATION) members.push_back(e);
  for (TEV_ENTITY* member : members)
    if (!(member->optionFlags & TEV_OPT_USERCONSOLE)) Mark(*member);
  // Mark leaves at most one flag set, so both together can only come from a USERCONSOLE member,
  // which it skipped; such a member ends with neither.
  constexpr int32_t both = TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE;
  for (TEV_ENTITY* member : members)
    if ((member->optionFlags & both) == both) member->SetOptionFlags(both, false);
}
