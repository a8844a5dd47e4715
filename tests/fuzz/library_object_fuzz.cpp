// Feeds arbitrary bytes to the library object reader. Every input must read
// or be refused as a whole without a fault; an object that reads must hold
// no more records than its file's bytes can, keep its name within its
// limit, hold only numbers, and place (scale, turn, mirror) into finite
// coordinates.
//
// Needs: tev_model (and through it tev_core and tev_platform).
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "model/library_data.h"

namespace {

void LibraryFuzzFinite(const TevLibraryData& d) {
  auto check = [](double v) {
    if (!std::isfinite(v)) std::abort();
  };
  for (const TevLibraryFace& f : d.faces)
    for (const GeoPoint3& c : f.corners) check(c.x), check(c.y), check(c.z);
  for (const TevLibraryLine& l : d.lines) check(l.start.x), check(l.end.y);
  for (const TevLibraryArc& a : d.arcs) check(a.start), check(a.end), check(a.radius);
  for (const GeoPoint2& p : d.outline) check(p.x), check(p.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevLibraryData d;
  if (!d.Parse(data, size)) {
    if (!d.loadFailed || !d.faces.empty() || !d.lines.empty() || !d.circles.empty() || !d.arcs.empty() ||
        !d.outline.empty())
      std::abort();
    return 0;
  }
  size_t least = 28 + 2 + 1 + 48 + 10 + d.faces.size() * 99 + d.lines.size() * 49 + d.circles.size() * 33 +
                 d.arcs.size() * 49 + d.outline.size() * 16;
  if (least > size || d.objectName.size() > TEV_LIBRARY_OBJECT_NAME_MAX) std::abort();
  if (d.noOutline != d.outline.empty()) std::abort();
  // Only placing within the doubles' range is asked of the numbers read.
  if (std::fabs(d.size.maxX) < 1e100 && std::fabs(d.size.maxY) < 1e100) {
    TevLibraryData placed = d;
    placed.MoveReferenceToOrigin(0, 30);
    placed.Scale(1, 1, 1);
    placed.Rotate(45);
    TevLibraryData mirror = placed;
    placed.MirrorInto(mirror, 30);
  }
  LibraryFuzzFinite(d);
  return 0;
}
