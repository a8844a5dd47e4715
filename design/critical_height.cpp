/*
 * Follows a wall through the stories to find its total height, its critical height and the
 * earthquake moments to design it for. The walk starts at the given member and goes story by story
 * down and then up, each member found being the start of the next search. The height less the
 * basement decides whether the wall is tall; a tall wall takes its moments from the ends of the
 * whole stack, any other keeps its own. The queries at the end rerun this calculation on each
 * call, as nothing is cached. The stories must be ordered from the top down.
 */
#include "design/critical_height.h"

#include <algorithm>
#include <cmath>

#include "design/design_helpers.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_kind.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

namespace {

// The tolerance grows with the level: at 10 m it is 1.1e-6 m.
bool StackNear(double a, double b) { return std::fabs(a - b) <= 1e-7 * (1 + std::fabs(b)); }

// Narrower than a cast: the type code must be that of a beam and the beam must be a panel, so
// ordinary beams give null.
const TEV_BEAM_ENTITY* AsPanel(const TEV_ENTITY& e) {
  auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(&e);
  return beam && beam->typeCode == TEV_TYPE_BEAM && beam->IsPanel() ? beam : nullptr;
}

// A column's height is derived from its story's height, while a panel carries its own. Other
// members count as 0.
double MemberHeight(const TEV_ENTITY& member, const TevStory& story) {
  if (auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&member)) return column->GetHeight(story.Height());
  if (const TEV_BEAM_ENTITY* panel = AsPanel(member)) return panel->height;
  return 0;
}

// The two ends of a panel's chain.
void ChainEnds(const TEV_ENTITY& panel, GeoPoint2* from, GeoPoint2* to) {
  TevChainEnds ends = TevMemberChainEnds(panel);
  *from = {ends.first->X[0], ends.first->Y[0]};
  *to = {ends.last->X[1], ends.last->Y[1]};
}

// Measures the distance from the endless line through a and b, not from the segment: with a = (0,
// 0) and b = (4, 0) the point (9, 0) passes. When a and b coincide there is no direction, so p
// must coincide with them.
bool OnLine(const GeoPoint2& p, const GeoPoint2& a, const GeoPoint2& b) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  if (length <= 1e-7) return std::hypot(p.x - a.x, p.y - a.y) <= 1e-7;
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length <= 1e-7;
}

// Drawings are compared by identity. A larger index means a lower story, and -1 means the member
// is in none of them.
int StoryIndex(const std::vector<TevStoryDrawing>& stories, const TEV_ENTITY& member) {
  for (size_t i = 0; i < stories.size(); ++i)
    if (stories[i].drawing == member.drawing) return static_cast<int>(i);
  return -1;
}

}  // namespace

// For lw = 3 and hw = 24 the result is max(3, 4) = 4; for hw = 60 it would be 10, but 2 lw caps it
// at 6.
double TevCriticalHeight(double lw, double hw) { return std::min(std::max(lw, hw / 6), 2 * lw); }

// With f = 100, o = 10, hw = 20, hcr = 4 and e = 0, level 3 returns 100 and level 12 returns 90 *
// (24 - 12) / 20 = 54. A zero height returns f, which avoids the division.
double TevCriticalHeightMoment(double f, double o, double hw, double hcr, double e, double z) {
  const double limit = e + hcr;
  if (z <= limit + 1e-7 * (1 + std::fabs(limit))) return f;
  return hw != 0 ? (f - o) * (hw + hcr - z) / hw : f;
}

// Columns are matched by node position alone, so own and above matter only for panels, whose
// stories must both be set.
TEV_ENTITY* TevStackMemberAt(const TEV_ENTITY& member, const TevStoryDrawing& own, const TevStoryDrawing& other,
                             bool above) {
  if (!other.drawing) return nullptr;
  if (dynamic_cast<const TEV_COLUMN_ENTITY*>(&member)) {
    const TEV_NODE* node = member.GetNode(0);
    const TEV_NODE* there = node ? other.drawing->FindNodeAt(node->x, node->y) : nullptr;
    return there ? there->FirstColumn() : nullptr;
  }
  const TEV_BEAM_ENTITY* panel = AsPanel(member);
  if (!panel) return nullptr;
  GeoPoint2 a, b;
  ChainEnds(*panel, &a, &b);
  const double lower = own.story->Elevation() + panel->elevation;
  // The level where the two panels must meet: the member's top when looking up, its bottom when
  // looking down. A panel from 3 m to 6 m needs one starting at 6 or one ending at 3.
  const double level = above ? lower + panel->height : lower;
  for (TEV_BEAM_ENTITY* candidate : TevEntitiesOf<TEV_BEAM_ENTITY>(other.drawing->Entities())) {
    if (!AsPanel(*candidate)) continue;
    GeoPoint2 c, d;
    ChainEnds(*candidate, &c, &d);
    if (!OnLine(c, a, b) || !OnLine(d, a, b)) continue;
    const double candidateLower = other.story->Elevation() + candidate->elevation;
    // The first panel that fits, in the drawing's entity order, is taken.
    if (StackNear(above ? candidateLower : candidateLower + candidate->height, level)) return candidate;
  }
  return nullptr;
}

// Needs a column or panel with a result table in one of the stories; otherwise it returns false
// before touching the output.
bool TevWallCriticalHeight(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                           const TEV_ENTITY& member, TevWallHeights* out) {
  const int own = StoryIndex(stories, member);
  const TevMemberResultTable* results = TevResultTableOf(member);
  const auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&member);
  if (own < 0 || !results || (!column && !AsPanel(member))) return false;
  *out = TevWallHeights{};
  // Down the stack (the stories below come later), then up.
  double total = MemberHeight(member, *stories[own].story);
  const TEV_ENTITY* lowest = &member;
  // The index at trails i by one and names the story of the last member found. The first story
  // without a match ends the stack, so members beyond a gap are not counted.
  for (size_t i = own + 1, at = own; i < stories.size(); at = i++) {
    TEV_ENTITY* next = TevStackMemberAt(*lowest, stories[at], stories[i], false);
    if (!next) break;
    total += MemberHeight(*next, *stories[i].story);
    lowest = next;
  }
  const TEV_ENTITY* topmost = &member;
  for (int i = own - 1, at = own; i >= 0; at = i--) {
    TEV_ENTITY* next = TevStackMemberAt(*topmost, stories[at], stories[i], true);
    if (!next) break;
    total += MemberHeight(*next, *stories[i].story);
    topmost = next;
  }
  out->lw = column ? std::max(column->xLength, column->yLength) : TevChainLength(member);

  // The basement: up to the top of the highest basement story.
  double e = 0, d = 0;
  const TevProject* project = stories[own].story->Project();
  if (const TevStory* basement = project ? project->FindStoryAtOrBelow(settings) : nullptr) {
    // e is a level and d a height. A basement from -3 to 0 gives e = 0 and d = 3, so a stack of 27
    // m has hw = 24. Without a basement both stay 0.
    e = basement->Top();
    const TevStory* ground = project->GetStoryFromBottom(1);
    d = e - (ground ? ground->Elevation() : 0);
  }
  out->hw = total - d;
  out->hcr = TevCriticalHeight(out->lw, out->hw);
  // A wall of exactly twice its length is not tall; the relative tolerance keeps rounding from
  // tipping it over.
  out->tall = out->hw > 2 * out->lw + 1e-7 * std::fabs(2 * out->lw);

  const double b = stories[own].story->Elevation() + member.elevation;
  const double c = b + MemberHeight(member, *stories[own].story);
  out->lowerLevel = b;
  const TevMemberResultTable* base = TevResultTableOf(*lowest);
  const TevMemberResultTable* top = TevResultTableOf(*topmost);
  for (int lc = 0; lc < 4; ++lc) {
    if (!out->tall) {
      out->moments[lc] = results->GetResult(3, lc);
      out->moments[4 + lc] = results->GetResult(9, lc);
      continue;
    }
    // The stack's base moment comes from end i of the lowest member and its top moment from end j
    // of the topmost, whichever member was asked about.
    const double f = base->GetResult(3, lc), o = top->GetResult(9, lc);
    // The member's own lower and upper levels pick its two moments from the stack's shared
    // diagram.
    out->moments[lc] = TevCriticalHeightMoment(f, o, out->hw, out->hcr, e, b);
    out->moments[4 + lc] = TevCriticalHeightMoment(f, o, out->hw, out->hcr, e, c);
  }
  return true;
}

bool TevMemberBelowCriticalHeight(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                                  const TEV_ENTITY& member) {
  TevWallHeights h;
  // The heights are read only after the calculation succeeds, so a member it does not cover counts
  // as not below.
  return TevWallCriticalHeight(settings, stories, member, &h) && h.lowerLevel < h.hcr;
}

bool TevIsTallWall(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                   const TEV_ENTITY& member) {
  TevWallHeights h;
  return TevWallCriticalHeight(settings, stories, member, &h) && h.tall;
}

double TevPanelMinimumRatio(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                            const TEV_ENTITY* member, bool flag) {
  // The end-zone share of tall walls, percent (the column and panel
  // sub-record's int at 140).
  const double share =
      TevStructSubView(settings, TevStructSub::kColumnPanel).Int(TevColumnPanelDesign::kDesign140) * 0.01;
  // The flag matters only without a member; otherwise the wall's own heights decide. The setting
  // is in percent, so 50 becomes 0.5.
  if (!member) return flag ? share : 0;
  return TevIsTallWall(settings, stories, *member) ? share : 0;
}
