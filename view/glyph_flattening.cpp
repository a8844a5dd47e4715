#include "view/glyph_flattening.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A bound on the chords of one piece against a tolerance of no size or a
// curve of no number; a glyph at the tolerance of its height needs tens.
constexpr int kMostChords = 4096;
// The share of the tolerance the chords of each piece take; the rest is
// left for dropping corners that the lines around them pass close to.
constexpr double kChordShare = 0.25;

double Length(const GeoPoint2& v) { return std::hypot(v.x, v.y); }

// p0 - 2 p1 + p2: half a quadratic's second derivative.
GeoPoint2 Bend(const GeoPoint2& p0, const GeoPoint2& p1, const GeoPoint2& p2) {
  return {p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y};
}

// The fewest equal steps whose chords stray at most tolerance from a curve
// whose second derivative never exceeds bend in length.
int Chords(double bend, double tolerance) {
  if (!(tolerance > 0) || !std::isfinite(bend)) return kMostChords;
  double steps = std::ceil(std::sqrt(bend / (8 * tolerance)));
  return std::clamp(static_cast<int>(steps), 1, kMostChords);
}

GeoPoint2 Quadratic(const GeoPoint2* p, double t) {
  double s = 1 - t;
  return {s * s * p[0].x + 2 * s * t * p[1].x + t * t * p[2].x, s * s * p[0].y + 2 * s * t * p[1].y + t * t * p[2].y};
}

GeoPoint2 Cubic(const GeoPoint2* p, double t) {
  double s = 1 - t;
  double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
  return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x, a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

// Adds the corners after p[0] of one piece from p[0] through its control
// points to p[count - 1].
void AddPiece(const GeoPoint2* p, size_t count, double tolerance, std::vector<GeoPoint2>* corners) {
  int chords = 1;
  GeoPoint2 (*at)(const GeoPoint2*, double) = nullptr;
  if (count == 3) {
    chords = Chords(2 * Length(Bend(p[0], p[1], p[2])), tolerance);
    at = Quadratic;
  } else if (count == 4) {
    chords = Chords(6 * std::max(Length(Bend(p[0], p[1], p[2])), Length(Bend(p[1], p[2], p[3]))), tolerance);
    at = Cubic;
  }
  if (!at) {
    corners->insert(corners->end(), p + 1, p + count);
    return;
  }
  for (int k = 1; k < chords; ++k) corners->push_back(at(p, static_cast<double>(k) / chords));
  corners->push_back(p[count - 1]);
}

double DistanceToSegment(const GeoPoint2& p, const GeoPoint2& a, const GeoPoint2& b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double squared = dx * dx + dy * dy;
  double t = squared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Marks the corners between first and last to keep: the farthest from the
// line joining them while it is farther than the tolerance, on each side
// of it again. Every corner dropped then lies within the tolerance of a
// line kept, and so does every line between two of them.
void KeepCorners(const std::vector<GeoPoint2>& corners, size_t first, size_t last, double tolerance,
                 std::vector<bool>* keep) {
  std::vector<std::pair<size_t, size_t>> spans{{first, last}};
  while (!spans.empty()) {
    auto [a, b] = spans.back();
    spans.pop_back();
    double farthest = tolerance;
    size_t at = 0;
    for (size_t k = a + 1; k < b; ++k) {
      double d = DistanceToSegment(corners[k], corners[a], corners[b]);
      if (d > farthest) farthest = d, at = k;
    }
    if (at == 0) continue;
    (*keep)[at] = true;
    spans.push_back({a, at});
    spans.push_back({at, b});
  }
}

}  // namespace

void TevFlattenContour(const TevOutlineContour& contour, const TevGlyphPlacement& place, double tolerance,
                       const TevChordSink& line) {
  if (contour.empty()) return;
  double chordTolerance = kChordShare * tolerance;
  // Every chord's corner around the contour, the start again at the end.
  std::vector<GeoPoint2> corners{place(contour.front())};
  std::vector<GeoPoint2> piece = corners;
  for (size_t k = 1; k <= contour.size(); ++k) {
    bool closing = k == contour.size();
    const TevOutlinePoint& point = contour[closing ? 0 : k];
    piece.push_back(place(point));
    if (point.control && !closing) continue;
    AddPiece(piece.data(), piece.size(), chordTolerance, &corners);
    piece.assign(1, piece.back());
  }
  // The start and the corner farthest from it stay; between them only the
  // corners the lines cannot pass by within the rest of the tolerance.
  size_t last = corners.size() - 1, far = 0;
  double farthest = -1;
  for (size_t k = 1; k < last; ++k) {
    double d = Length({corners[k].x - corners[0].x, corners[k].y - corners[0].y});
    if (d > farthest) farthest = d, far = k;
  }
  std::vector<bool> keep(corners.size(), false);
  keep[0] = keep[last] = true;
  if (far != 0) {
    keep[far] = true;
    KeepCorners(corners, 0, far, tolerance - chordTolerance, &keep);
    KeepCorners(corners, far, last, tolerance - chordTolerance, &keep);
  }
  size_t from = 0;
  for (size_t k = 1; k <= last; ++k) {
    if (!keep[k]) continue;
    line(corners[from], corners[k]);
    from = k;
  }
}
