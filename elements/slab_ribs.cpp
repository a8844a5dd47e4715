// The rib lines of ribbed and waffle slabs (the strip lines of their
// outline along the reference lines), the cutting of lines at the rib
// strips, and the reinforcement lines cut again to a rebuilt outline.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/entity_outline.h"
#include "core/geo_intersect.h"
#include "core/point_sort.h"
#include "core/prompt_line.h"
#include "core/segment_crosses.h"
#include "core/segment_record.h"
#include "core/strip_lines.h"
#include "elements/slab_entity.h"
#include "model/entity_points.h"

namespace {

constexpr int TEV_STR_RIB_SPACING_TOO_SMALL = 23065;

// The strip lines' nudges, which the cutting shares so that its strips
// fall on the rib faces.
constexpr double kRibNudgeFirst = 7.6e-06;
constexpr double kRibNudgeClear = 7.7e-06;
constexpr double kRibNudgeWidth = 7.8e-06;

struct RibDirection {
  int k;
  double first, clear, width;
  int typical1, typical2;
};

// Spacings the strip stepping refuses for their size.
bool RibSpacingTooSmall(double clear, double width) {
  return !(clear >= 0 && width >= 0 && clear + width > GEO_EPS);
}

// The faces of one direction into the list; false when none could be laid.
bool LayRibLines(const TevEntityOutline& outline, const RibDirection& d, std::vector<TevRibLine>* lines,
                 bool* tooSmall) {
  lines->clear();
  TevList strips{};
  int result = TevStripLines(outline, d.k, &strips, d.first, d.clear, d.width, d.typical1, d.typical2, true, true);
  for (TevListNode* n = strips.head; n; n = n->next) {
    const auto* r = static_cast<const TevSegmentRecord*>(n->item);
    lines->push_back({{{r->x1, r->y1}, {r->x2, r->y2}}, r->colour == 1});
  }
  TevListFreeSegments(&strips);
  if (result == TEV_STRIP_TOO_MANY || (result == TEV_STRIP_BAD_ARGUMENT && RibSpacingTooSmall(d.clear, d.width)))
    *tooSmall = true;
  return result == TEV_STRIP_OK;
}

// The rib strips of a direction: side 0 from c + first upwards, side 1
// from c - first downwards, each strip width wide and period apart. Along a
// side a point's place is u: the line value, negated on side 0, so both
// sides' strips lie at u in [first + n period, first + n period + width].
class RibStrips {
 public:
  RibStrips(const GeoLine2& line, const RibDirection& d, const GeoBox& box)
      : line_(line), first_(d.first + kRibNudgeFirst), width_(d.width + kRibNudgeWidth),
        period_(d.clear + kRibNudgeClear + width_) {
    GeoPoint2 corners[4] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}};
    double largest = 0;
    for (int side = 0; side < 2; ++side) {
      double ahead = 0;
      for (const GeoPoint2& c : corners) ahead = std::max(ahead, U(side, c) - first_);
      // Bounded as the strip lines are: a side needing more is not cut.
      double steps = std::ceil(ahead / period_) + 4.0;
      valid_ = valid_ && steps <= TEV_STRIP_MAX_STEPS;
      limit_[side] = valid_ ? static_cast<int64_t>(steps) : 0;
    }
    for (const GeoPoint2& c : corners) largest = std::max({largest, std::fabs(c.x), std::fabs(c.y)});
    margin_ = 2 * GeoTol(largest) * std::hypot(line.a, line.b);
  }

  bool Valid() const { return valid_; }
  int64_t Limit(int side) const { return limit_[side]; }

  double U(int side, const GeoPoint2& p) const {
    double g = GeoLineValue(p, line_);
    return side == 0 ? -g : g;
  }
  // The strips the segment may meet on the side: [*from, *to].
  void Reach(int side, const GeoSegment2& s, int64_t* from, int64_t* to) const {
    double u1 = U(side, s.p1), u2 = U(side, s.p2);
    double low = std::floor((std::min(u1, u2) - margin_ - first_ - width_) / period_);
    double high = std::floor((std::max(u1, u2) + margin_ - first_) / period_);
    if (std::isnan(low) || std::isnan(high)) {
      *from = 0;
      *to = -1;
      return;
    }
    *from = static_cast<int64_t>(std::clamp(low, 0.0, double(limit_[side])));
    *to = static_cast<int64_t>(std::clamp(high, -1.0, double(limit_[side] - 1)));
  }
  void Lines(int side, int64_t n, GeoLine2* l1, GeoLine2* l2) const {
    double sign = side == 0 ? 1.0 : -1.0;
    double c = line_.c + sign * (first_ + static_cast<double>(n) * period_);
    *l1 = {line_.a, line_.b, c};
    *l2 = {line_.a, line_.b, c + sign * width_};
  }

 private:
  GeoLine2 line_;
  double first_, width_, period_;
  int64_t limit_[2] = {0, 0};
  double margin_ = 0;
  bool valid_ = true;
};

// Cuts one piece by the strip between l1 and l2; a second piece beyond the
// strip, when the strip splits it, goes to *beyond.
bool RibCutPiece(TevRibLine* piece, const GeoLine2& l1, const GeoLine2& l2, TevRibLine* beyond) {
  GeoSegment2& s = piece->segment;
  GeoPoint2 c1, c2;
  bool cross1 = GeoIntersectLineSegment(l1, s, &c1) != 0;
  bool cross2 = GeoIntersectLineSegment(l2, s, &c2) != 0;
  if (cross1 && cross2) {
    GeoPoint2 p[4] = {s.p1, s.p2, c1, c2};
    TevSortPoints(p, 4);
    s = {p[0], p[1]};
    *beyond = {{p[2], p[3]}, piece->typical};
    return true;
  }
  if (!cross1 && !cross2) return false;
  // Of the ends and the crossing, the one nearest both lines goes.
  GeoPoint2 p[3] = {s.p1, s.p2, cross1 ? c1 : c2};
  int drop = 0;
  double best = TEV_FAR_AWAY;
  for (int i = 0; i < 3; ++i) {
    double sum = std::fabs(GeoLineValue(p[i], l1)) + std::fabs(GeoLineValue(p[i], l2));
    if (GeoTolBelow(sum, best)) {
      best = sum;
      drop = i;
    }
  }
  GeoPoint2 kept[2];
  for (int i = 0, j = 0; i < 3; ++i)
    if (i != drop) kept[j++] = p[i];
  s = {kept[0], kept[1]};
  return false;
}

// Every line of the list less the rib strips of the direction, as the
// stepping from strip to strip (side 0, then side 1) would cut it; each
// piece meets only the strips its ends reach, so the work grows with the
// pieces made, not with pieces times strips.
void RibCutLines(std::vector<TevRibLine>& lines, const RibStrips& strips) {
  if (!strips.Valid()) return;
  struct Job {
    size_t index;
    int side;
    int64_t next;
  };
  std::vector<Job> jobs;
  for (size_t i = 0; i < lines.size(); ++i) jobs.push_back({i, 0, 0});
  while (!jobs.empty()) {
    Job job = jobs.back();
    jobs.pop_back();
    for (int side = job.side; side < 2; ++side) {
      int64_t from, to;
      strips.Reach(side, lines[job.index].segment, &from, &to);
      for (int64_t n = std::max(from, side == job.side ? job.next : 0); n <= to; ++n) {
        GeoLine2 l1, l2;
        strips.Lines(side, n, &l1, &l2);
        TevRibLine beyond;
        if (RibCutPiece(&lines[job.index], l1, l2, &beyond)) {
          lines.push_back(beyond);
          jobs.push_back({lines.size() - 1, side, n + 1});
        }
        strips.Reach(side, lines[job.index].segment, &from, &to);
      }
    }
  }
}

}  // namespace

void TEV_SLAB_ENTITY::BuildRibLines() {
  ribLines[0].clear();
  ribLines[1].clear();
  bool waffle = constructionType == TEV_SLAB_WAFFLE;
  if (constructionType != TEV_SLAB_RIBBED && !waffle) return;
  const auto& r = ribDoubles;
  const auto& t = ribInts;
  RibDirection directions[2] = {
      {0, r[TEV_RIB_D1], r[TEV_RIB_D2], r[TEV_RIB_W], t[TEV_RIB_TYPICAL1], t[TEV_RIB_TYPICAL2]},
      {1, r[TEV_WAFFLE_D1B], r[TEV_WAFFLE_D2B], r[TEV_WAFFLE_WB], t[TEV_WAFFLE_TYPICAL_X], t[TEV_WAFFLE_TYPICAL_X]},
  };
  if (waffle)
    directions[0] = {0, r[TEV_WAFFLE_D1A], r[TEV_WAFFLE_D2A], r[TEV_WAFFLE_WA], t[TEV_WAFFLE_TYPICAL_Y],
                     t[TEV_WAFFLE_TYPICAL_Y]};
  std::vector<GeoPoint2> points = TevGetEntityPoints(*this);
  TevEntityOutline outline{points.data(), static_cast<int>(points.size()), box, referenceLines.data(), 2};
  int count = waffle ? 2 : 1;
  bool laid[2] = {false, false};
  bool tooSmall = false;
  for (int k = 0; k < count; ++k) laid[k] = LayRibLines(outline, directions[k], &ribLines[k], &tooSmall);
  if (tooSmall) TevShowPrompt(TEV_STR_RIB_SPACING_TOO_SMALL);

  std::vector<TevRibLine> edges;
  for (const GeoSegment2& s : outlineSegments) edges.push_back({s, false});
  for (int k = 0; k < count; ++k) {
    if (!laid[k]) continue;
    RibStrips strips(referenceLines[k], directions[k], box);
    RibCutLines(edges, strips);
    if (waffle) RibCutLines(ribLines[1 - k], strips);
  }
  outlineSegments.clear();
  for (const TevRibLine& e : edges) outlineSegments.push_back(e.segment);
}

void TEV_SLAB_ENTITY::ReclipRebarLines() {
  if (rebarLines.empty()) return;
  std::vector<GeoPoint2> points = TevGetEntityPoints(*this);
  TevEntityOutline outline{points.data(), static_cast<int>(points.size()), box, nullptr, 0};
  for (TevSlabRebarLine& line : rebarLines) {
    GeoSegment2 segment = line.Segment();
    if (TevSegmentCrossesEntity(line.Line(), &segment, outline)) line.SetSegment(segment);
  }
}
