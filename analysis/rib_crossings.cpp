#include "analysis/rib_crossings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "core/geo_intersect.h"

namespace rib_crossings {

double Largest(const GeoSegment2& s) {
  return std::max({std::fabs(s.p1.x), std::fabs(s.p1.y), std::fabs(s.p2.x), std::fabs(s.p2.y)});
}

// The slack of the search around a segment, in lengths: the pair test
// takes a crossing up to 2e-7 of a segment's length beyond its ends and
// rounds at the scale of the coordinates; this is far wider than both and
// far narrower than any rib spacing.
double Slack(double extent, const GeoSegment2& s) {
  return 1e-6 * (extent + GeoDistance2(s.p1, s.p2) + Largest(s) + 1);
}

}  // namespace rib_crossings

using namespace rib_crossings;

TevRibCrossings::TevRibCrossings(const std::vector<TevRibAxis>& pieces, const GeoLine2& own, const GeoLine2& other)
    : pieces_(pieces), ownA_(own.a), ownB_(own.b), otherA_(other.a), otherB_(other.b),
      ownNorm_(std::hypot(own.a, own.b)), otherNorm_(std::hypot(other.a, other.b)) {
  const size_t n = pieces.size();
  double longest = 0, largest = 0;
  std::vector<double> place(n), from(n), to(n);
  for (size_t i = 0; i < n; ++i) {
    const GeoSegment2& s = pieces[i].segment;
    longest = std::max(longest, GeoDistance2(s.p1, s.p2));
    largest = std::max(largest, Largest(s));
    place[i] = ownA_ * (s.p1.x + s.p2.x) * 0.5 + ownB_ * (s.p1.y + s.p2.y) * 0.5;
    const double a1 = otherA_ * s.p1.x + otherB_ * s.p1.y, a2 = otherA_ * s.p2.x + otherB_ * s.p2.y;
    from[i] = std::min(a1, a2);
    to[i] = std::max(a1, a2);
    if (!std::isfinite(place[i]) || !std::isfinite(from[i]) || !std::isfinite(to[i])) pairwise_ = true;
  }
  extent_ = longest + largest;
  // Pieces of one line differ in place by rounding alone.
  const double gap = ownNorm_ * 1e-6 * (extent_ + 1);
  if (pairwise_ || !std::isfinite(gap) || !std::isfinite(otherNorm_)) {
    pairwise_ = true;
    return;
  }
  order_.resize(n);
  std::iota(order_.begin(), order_.end(), size_t{0});
  std::sort(order_.begin(), order_.end(), [&](size_t x, size_t y) { return place[x] < place[y]; });
  // Runs of nearly equal places: the pieces of one line. Along a line
  // they are sorted by where they start.
  for (size_t begin = 0; begin < n;) {
    size_t end = begin + 1;
    while (end < n && place[order_[end]] - place[order_[end - 1]] <= gap) ++end;
    std::sort(order_.begin() + begin, order_.begin() + end, [&](size_t x, size_t y) { return from[x] < from[y]; });
    runs_.push_back({begin, end, place[order_[begin]], place[order_[end - 1]]});
    begin = end;
  }
  for (size_t i = 0; i < n; ++i) {
    place_.push_back(place[order_[i]]);
    from_.push_back(from[order_[i]]);
    to_.push_back(to[order_[i]]);
  }
  for (const Run& run : runs_)
    for (size_t i = run.begin; i < run.end; ++i)
      reach_.push_back(i == run.begin ? to_[i] : std::max(reach_[i - 1], to_[i]));
}

void TevRibCrossings::Candidates(const GeoSegment2& segment, Found* found) const {
  found->clear();
  const double slack = Slack(extent_, segment);
  if (pairwise_ || !std::isfinite(slack)) {
    for (size_t i = 0; i < pieces_.size(); ++i) found->push_back(i);
    return;
  }
  const double placeSlack = ownNorm_ * slack, alongSlack = otherNorm_ * slack;
  const double p1 = ownA_ * segment.p1.x + ownB_ * segment.p1.y, p2 = ownA_ * segment.p2.x + ownB_ * segment.p2.y;
  const double a1 = otherA_ * segment.p1.x + otherB_ * segment.p1.y;
  const double a2 = otherA_ * segment.p2.x + otherB_ * segment.p2.y;
  const double lowPlace = std::min(p1, p2) - placeSlack, highPlace = std::max(p1, p2) + placeSlack;
  const double lowAlong = std::min(a1, a2) - alongSlack, highAlong = std::max(a1, a2) + alongSlack;
  auto run = std::partition_point(runs_.begin(), runs_.end(), [&](const Run& r) { return r.highPlace < lowPlace; });
  for (; run != runs_.end() && run->lowPlace <= highPlace; ++run) {
    auto first = std::partition_point(reach_.begin() + static_cast<std::ptrdiff_t>(run->begin),
                                      reach_.begin() + static_cast<std::ptrdiff_t>(run->end),
                                      [&](double reach) { return reach < lowAlong; });
    for (size_t i = static_cast<size_t>(first - reach_.begin()); i < run->end && from_[i] <= highAlong; ++i)
      if (to_[i] >= lowAlong && place_[i] >= lowPlace && place_[i] <= highPlace) found->push_back(order_[i]);
  }
  // The layout numbers each side's lines outwards, so on one side of the
  // reference line the places run with the pieces' order or against it.
  if (std::is_sorted(found->begin(), found->end(), std::greater<size_t>()))
    std::reverse(found->begin(), found->end());
  else
    std::sort(found->begin(), found->end());
}

void TevRibCrossings::Along(const GeoSegment2& segment, std::vector<GeoPoint2>* points) const {
  Found found;
  Candidates(segment, &found);
  for (size_t i : found) {
    GeoPoint2 p;
    if (GeoCrossSegments(segment, pieces_[i].segment, &p)) points->push_back(p);
  }
}
