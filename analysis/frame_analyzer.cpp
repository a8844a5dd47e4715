// The frame's nodes and members, their lookups and splits, the level
// table and the numbering of the equations (TEV_FRAME_ANALYZER).
#include "analysis/frame_analyzer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// The tolerance grows with b, the value looked for: 1e-7 near zero, about 1e-4 at 1000.
bool NearCoordinate(double a, double b) { return std::fabs(a - b) <= 1e-7 * (1 + std::fabs(b)); }

}  // namespace

TEV_FRAME_ANALYZER::TEV_FRAME_ANALYZER(uint8_t order, bool shear) : storyLastOrder(order), shearDeformation(shear) {}
TEV_FRAME_ANALYZER::~TEV_FRAME_ANALYZER() = default;

// Returns the first node within 1e-7 on each axis, or appends one whose id is its list position,
// which the equation table relies on. A new node has the default level and kind until the caller
// sets them. The pointer stays valid as the list grows, because each node is held by its own
// unique_ptr.
TevFrameNode* TEV_FRAME_ANALYZER::FindOrAddNode(double x, double y, double z) {
  for (auto& node : nodes)
    if (std::fabs(node->x - x) <= 1e-7 && std::fabs(node->y - y) <= 1e-7 && std::fabs(node->z - z) <= 1e-7)
      return node.get();
  auto node = std::make_unique<TevFrameNode>();
  node->id = nextNodeId++;
  node->x = x, node->y = y, node->z = z;
  nodes.push_back(std::move(node));
  // The array indexed by id is now out of date; while it is empty GetNode searches the list and so
  // finds the new node.
  nodeArray_.clear();
  return nodes.back().get();
}

// Searches the key map, which only this method fills. A new member's nodes stay at -55 until the
// caller sets them.
TevFrameMember* TEV_FRAME_ANALYZER::FindOrAddMember(int32_t key) {
  auto found = memberByKey_.find(key);
  if (found != memberByKey_.end()) return found->second;
  auto member = std::make_unique<TevFrameMember>();
  member->key = key;
  member->number = nextMemberNumber++;
  members.push_back(std::move(member));
  memberByKey_[key] = members.back().get();
  return members.back().get();
}

// Direction counts: a member running from nodeJ to nodeI is no match.
TevFrameMember* TEV_FRAME_ANALYZER::FindMember(int32_t nodeI, int32_t nodeJ) {
  for (auto& member : members)
    if (member->nodeI == nodeI && member->nodeJ == nodeJ) return member.get();
  return nullptr;
}

// Height is not compared, so a node made by SplitMember can match too; the first in the list wins.
TevFrameNode* TEV_FRAME_ANALYZER::FindNodeAtLevel(int32_t level, int32_t kind, double x, double y) {
  for (auto& node : nodes)
    if (node->level == level && node->kind == kind && NearCoordinate(node->x, x) && NearCoordinate(node->y, y)) return node.get();
  return nullptr;
}

TevFrameNode* TEV_FRAME_ANALYZER::GetNode(int32_t id) {
  return const_cast<TevFrameNode*>(static_cast<const TEV_FRAME_ANALYZER*>(this)->GetNode(id));
}

// Reads by index once FinishModel has filled the array and searches the list before that. An
// unknown id, such as the -55 of an unset end, gives null.
const TevFrameNode* TEV_FRAME_ANALYZER::GetNode(int32_t id) const {
  if (!nodeArray_.empty()) return id >= 0 && id < static_cast<int32_t>(nodeArray_.size()) ? nodeArray_[id] : nullptr;
  for (auto& node : nodes)
    if (node->id == id) return node.get();
  return nullptr;
}

// Measures in plan only. With analysis points at x = 0 and 6 and end offsets of 0.2 and -0.2 the
// length is 5.6. On failure the old length stays.
bool TEV_FRAME_ANALYZER::MeasureBeam(TevFrameMember& member) const {
  const TevFrameNode* ni = GetNode(member.nodeI);
  const TevFrameNode* nj = GetNode(member.nodeJ);
  if (!ni || !nj) return false;
  const GeoPoint2 a = ni->Analysis(), b = nj->Analysis();
  member.length = std::hypot(b.x + member.endJ[0] - a.x - member.endI[0], b.y + member.endJ[1] - a.y - member.endI[1]);
  return true;
}

void TEV_FRAME_ANALYZER::GetStoryDofs(int32_t level, int32_t* x, int32_t* y, int32_t* rotation) const {
  *x = *y = *rotation = 0;
  for (const auto& node : nodes) {
    // A node with ownLateral set may carry numbers of its own, not the floor's. Restrained nodes
    // yield zeros, so the search goes on past them.
    if (node->level != level || node->ownLateral) continue;
    *x = Equation(node->id, 0), *y = Equation(node->id, 1), *rotation = Equation(node->id, 5);
    if (*x && *y && *rotation) return;
  }
}

void TEV_FRAME_ANALYZER::FinishModel() {
  nodeArray_.clear();
  for (auto& node : nodes) nodeArray_.push_back(node.get());
  int32_t lowest = 30000, highest = -30000;
  for (auto& node : nodes) lowest = std::min(lowest, node->level), highest = std::max(highest, node->level);
  levelTopBound = highest + 1;
  levelBottomBound = std::abs(lowest);
  // One record per level, highest first: levels -1 to 3 give bounds 4 and 1, hence five records,
  // with level 3 at index 0 and level -1 at index 4.
  levels.assign(static_cast<size_t>(levelTopBound + levelBottomBound), TevFrameLevel{});
  for (auto& node : nodes) {
    TevFrameLevel& record = levels[LevelRecord(node->level)];
    ++record.nodes;
    if (node->kind == TEV_FRAME_NODE_BASE) ++record.restrained;
    record.lowestId = std::min(record.lowestId, node->id);
    record.highestId = std::max(record.highestId, node->id);
  }
  int32_t restrained = 0, all = 0;
  for (TevFrameLevel& record : levels) {
    // Stored before this level is added, so the counts cover only higher levels; NumberDofs turns
    // them into equation offsets.
    record.restrainedAbove = restrained, record.nodesAbove = all;
    restrained += record.restrained, all += record.nodes;
  }
  NumberDofs();
}

void TEV_FRAME_ANALYZER::NumberDofs() {
  // Slots that get no number below stay 0, which marks them as restrained.
  equations_.assign(nodes.size() * 6, 0);
  equationCount = 0;
  int32_t freeTotal = 0;
  for (auto& node : nodes) freeTotal += node->kind != TEV_FRAME_NODE_BASE;
  auto give = [&](const TevFrameNode& node, int slot, int32_t number) {
    equations_[static_cast<size_t>(node.id) * 6 + slot] = number;
    equationCount = std::max(equationCount, number);
  };
  for (size_t k = 0; k < levels.size(); ++k) {
    const int32_t level = levelTopBound - 1 - static_cast<int32_t>(k);
    const int32_t above = levels[k].nodesAbove - levels[k].restrainedAbove;  // free nodes above
    const int32_t rec = static_cast<int32_t>(k);
    int32_t f = 0;
    // Ids are list positions, so list order is id order.
    for (auto& node : nodes) {
      if (node->level != level || node->kind == TEV_FRAME_NODE_BASE) continue;
      if (storyLastOrder == 0) {
        // Each level takes three floor equations, then three per free node. With two free nodes on
        // top, the floor has 1 to 3, the nodes 4 to 9, and the next floor starts at 3 * (1 + 2) +
        // 1 = 10.
        const int32_t story = 3 * (rec + above);
        give(*node, 0, story + 1), give(*node, 1, story + 2), give(*node, 5, story + 3);
        const int32_t own = 3 * (rec + above + 1 + f);
        give(*node, 3, own + 1), give(*node, 4, own + 2), give(*node, 2, own + 3);
      } else {
        const int32_t own = 3 * (above + f);
        give(*node, 3, own + 1), give(*node, 4, own + 2), give(*node, 2, own + 3);
        // Floors follow all the nodes: with five free nodes in the frame the top floor gets 16 to
        // 18 and the next 19 to 21.
        const int32_t story = 3 * (freeTotal + rec + 1);
        give(*node, 0, story - 2), give(*node, 1, story - 1), give(*node, 5, story);
      }
      ++f;
    }
  }
  if (storyLastOrder == 0) {
    for (auto& node : nodes) {
      if (!node->ownLateral) continue;
      // Read once beforehand, because give raises equationCount with each new number.
      const int32_t base = equationCount;
      give(*node, 0, base + 1), give(*node, 1, base + 2), give(*node, 5, base + 3);
    }
  }
}

// Takes the largest gap between two equations of one member, the diagonal not counted, so the
// numbering must be done first. Without any free equation the negative start value remains.
void TEV_FRAME_ANALYZER::ComputeBandWidth() {
  halfBand = -2147483000;
  for (auto& member : members) {
    int32_t numbers[12];
    for (int s = 0; s < 6; ++s) numbers[s] = Equation(member->nodeI, s), numbers[6 + s] = Equation(member->nodeJ, s);
    // A beam's lateral slots at both ends are left out, as its floor is rigid in plane; counting
    // them could only widen the band.
    if (member->IsBeam())
      for (int s : {0, 1, 5, 6, 7, 11}) numbers[s] = 0;
    for (int a = 0; a < 12; ++a)
      for (int b = 0; b < 12; ++b)
        if (numbers[a] && numbers[b]) halfBand = std::max(halfBand, std::abs(numbers[a] - numbers[b]));
  }
}

// Keeps m as the lower part and appends a copy as the upper one, which the key map does not learn
// of. The node at end j must exist. A member from 0 to 3 cut at 1.2 becomes 1.2 and 1.8 long.
// Number the equations afterwards, since the new node has none yet.
TevFrameMember* TEV_FRAME_ANALYZER::SplitMember(TevFrameMember& m, double z) {
  TevFrameNode* oldTop = GetNode(m.nodeJ);
  const double topLevel = oldTop->z;
  auto node = std::make_unique<TevFrameNode>(*oldTop);
  node->id = nextNodeId++;
  node->z = z;
  node->ownLateral = 1;
  auto upper = std::make_unique<TevFrameMember>(m);
  upper->number = nextMemberNumber++;
  upper->nodeI = node->id;
  upper->nodeJ = m.nodeJ;
  upper->length = topLevel - z;
  upper->wholeEndI = 0, upper->wholeEndJ = 1;
  // Only now that the copy holds the old top may m end at the new node.
  m.nodeJ = node->id;
  m.length -= upper->length;
  m.wholeEndI = 1, m.wholeEndJ = 0;
  nodes.push_back(std::move(node));
  nodeArray_.clear();
  members.push_back(std::move(upper));
  return members.back().get();
}
