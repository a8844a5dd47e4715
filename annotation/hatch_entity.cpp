// The hatch: construction, settings, the boundary and its segments,
// drawing and picking.
#include "annotation/hatch_entity.h"

#include <algorithm>
#include <cmath>

#include "annotation/hatch_lines.h"
#include "annotation/library_entity.h"
#include "core/control_helpers.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "core/polygon_offset.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/program_settings.h"

namespace {

constexpr int TEV_LAYER_HATCH = 44502;  // "TARAMA"
constexpr int TEV_STR_HATCH_ANGLE = 12040;
constexpr int TEV_STR_HATCH_FILE = 12140;
constexpr int TEV_STR_HATCH_SPACING1 = 12300;
constexpr int TEV_STR_HATCH_SPACING2 = 12310;
constexpr int TEV_STR_HATCH_TOO_DENSE = 22615;

TevByteView HatchSettings() { return TevGS().Hatch(); }

// Absolute plus relative tolerance, measured on b: near 0 it is 1e-7, near 90 about 9.1e-6.
bool SameValue(double a, double b) { return std::fabs(a - b) <= 1e-7 + 1e-7 * std::fabs(b); }

}  // namespace

TevHatchLoop TevHatchLoopFromEntity(const TEV_ENTITY& entity) { return {entity.PlanPoints()}; }

TevHatchLoop TevHatchLoopFromLibraryObject(const TEV_LIBRARY_ENTITY& object) {
  TevHatchLoop loop;
  if (object.geometry.outline.empty()) {
    // The box corners are already in world coordinates, so unlike the outline below they are not
    // shifted by the effective point.
    const GeoBox& b = object.box;
    loop.points = {{b.x1, b.y1}, {b.x2, b.y1}, {b.x2, b.y2}, {b.x1, b.y2}};
    return loop;
  }
  GeoPoint2 at = object.EffectivePoint();
  for (const GeoPoint2& p : object.geometry.outline) loop.points.push_back({p.x + at.x, p.y + at.y});
  return loop;
}

// Clone, Load and MakeFilled start here because they fill the fields themselves; going through the
// current settings would read a style file for nothing.
TEV_HATCH_ENTITY::TEV_HATCH_ENTITY(TevDrawing* owner, Bare) : TEV_ENTITY(owner, 0) {
  InitType(TEV_TYPE_HATCH);
  // A failed layer lookup gives a negative index, which becomes layer 0.
  if (owner) layer = std::max(0, owner->Layers().FindByStringId(TEV_LAYER_HATCH));
  drawPass = 0;
}

TEV_HATCH_ENTITY::TEV_HATCH_ENTITY(TevDrawing* owner) : TEV_HATCH_ENTITY(owner, Bare{}) {
  ApplyCurrentSettings();
}

TEV_HATCH_ENTITY::~TEV_HATCH_ENTITY() = default;

// -- settings and the pattern

void TEV_HATCH_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = HatchSettings();
  // The colour is not among the members listed in Fields, so it is moved by hand here and in
  // ApplyCurrentSettings.
  s.SetInt(TevHatchSettings::Color, color);
  TevSettingsFieldStore store(s);
  Fields(*this, store);
}

void TEV_HATCH_ENTITY::ApplyCurrentSettings() {
  // Kept before Fields overwrites them, to tell below whether the built pattern still fits.
  double oldAngle = angle, oldScale = scale;
  TevByteView s = HatchSettings();
  color = s.Int(TevHatchSettings::Color);
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
  std::string name = TevHatchStyleName(styleFile);
  if (name != loaded.fileName) {
    loaded.fileName = name;
    TevLoadHatchStyle(loaded);
  }
  // builtName tells which style the built lines came from. Turning the angle from 0 to 45 with the
  // same style rebuilds the lines without reading the file again.
  if (name != builtName || !SameValue(oldAngle, angle) || !SameValue(oldScale, scale)) BuildPatternLines();
  // Set without a test, since a new spacing or cross angle changes neither the pattern nor the
  // boundary, and Rebuild would otherwise keep the old segments.
  regenerate = true;
}

void TEV_HATCH_ENTITY::BuildPatternLines() {
  // The two scales multiply: a hatch scale of 2 on a style with default scale 0.5 builds at 1.
  // GenerateStyleLines passes the same product, so the two must stay alike.
  built = TevBuildPatternLines(loaded.lines, angle, scale * loaded.defaultScale);
  builtName = loaded.fileName;
}

// -- the region and its segments

std::vector<GeoPoint2> TEV_HATCH_ENTITY::Outline() const {
  std::vector<GeoPoint2> points(X.size());
  for (size_t i = 0; i < points.size(); ++i) points[i] = {X[i], Y[i]};
  return points;
}

TevHatchBoundary TEV_HATCH_ENTITY::BuildBoundary() const {
  TevHatchBoundary b;
  b.outer = Outline();
  // Only the outer loop is offset; the holes keep their size. Offsets within 1e-7 of zero leave
  // the outline as it is.
  if (std::fabs(offsetDistance) > 1e-7)
    TevOffsetPointPolygon(b.outer.data(), static_cast<int>(b.outer.size()), offsetDistance);
  b.holes = storedLoops;
  TEV_ENTITY* slab = GetParent(0);
  // Stored loops count for every hatch, but children are searched for holes only when the first
  // parent is a slab.
  if (!slab || slab->typeCode != TEV_TYPE_SLAB) return b;
  for (int i = 0;; ++i) {
    if (i >= static_cast<int>(slab->children.size())) break;
    TEV_ENTITY* child = slab->GetChild(i);
    // The hatch is itself a child of its slab and must not become its own hole. Children that are
    // neither slab holes nor library objects, such as a second hatch, are ignored too.
    if (!child || child == this) continue;
    if (child->typeCode == TEV_TYPE_SLAB_HOLE) b.holes.push_back(TevHatchLoopFromEntity(*child));
    else if (auto* object = dynamic_cast<const TEV_LIBRARY_ENTITY*>(child))
      b.holes.push_back(TevHatchLoopFromLibraryObject(*object));
  }
  return b;
}

void TEV_HATCH_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  // Only the stored loops need mapping, as holes taken from a slab are read from it again in
  // BuildBoundary. The cached boundary stays behind, so the next Rebuild sees the difference and
  // makes new segments.
  for (TevHatchLoop& loop : storedLoops)
    for (GeoPoint2& p : loop.points) p = map.Apply(p);
}

void TEV_HATCH_ENTITY::Rebuild(TevRebuild step) {
  if (step != TevRebuild::Own) return;
  if (TEV_ENTITY* parent = GetParent(0)) {
    std::vector<GeoPoint2> points = parent->PlanPoints();
    // The point count follows the parent, so the old points are all removed before the new ones
    // are added. Changes made to the hatch's own points do not survive this.
    RemovePoints(PointCount());
    AddPoints(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) SetPointXY(static_cast<int>(i), points[i].x, points[i].y);
  }
  // Comes before generation because both generators take box as the area to cover. It also runs
  // when the segments are kept.
  ComputeExtents();
  TevHatchBoundary fresh = BuildBoundary();
  // The flag covers changed settings and the comparison covers changed geometry; either one is
  // enough to go on.
  if (!regenerate && TevHatchBoundaryEqual(fresh, boundary)) return;
  regenerate = false;
  boundary = std::move(fresh);
  // A bitmap hatch needs only the boundary, which DrawBitmapFill reads directly.
  if (hatchKind == TEV_HATCH_BITMAP) return;
  segments.clear();
  tooDense = false;
  bool made = true;
  if (hatchKind == TEV_HATCH_PARAMETRIC) made = GenerateParametricLines();
  else if (hatchKind == TEV_HATCH_STYLE) made = GenerateStyleLines();
  if (!made) {
    // The hatch stays in the drawing without lines. As the flag is already cleared and the
    // boundary stored, generation is not tried again until one of them changes.
    segments.clear();
    tooDense = true;
    TevShowPrompt(TEV_STR_HATCH_TOO_DENSE);
  }
}

bool TEV_HATCH_ENTITY::GenerateParametricLines() {
  // Both families are collected here first, so if the second proves too dense nothing of the first
  // reaches segments. The cross angle is relative: angle 30 with cross angle 90 gives lines at 30
  // and 120.
  std::vector<GeoSegment2> made;
  if (!TevGenerateLineFamily(box, angle, spacing1, boundary, made) ||
      !TevGenerateLineFamily(box, angle + crossAngle, spacing2, boundary, made))
    return false;
  segments.insert(segments.end(), made.begin(), made.end());
  return true;
}

bool TEV_HATCH_ENTITY::GenerateStyleLines() {
  return TevGenerateStyleTiling(box, angle, scale * loaded.defaultScale, built, boundary, segments);
}

// -- drawing

void TEV_HATCH_ENTITY::Draw(TevDrawingView& out) {
  // The boundary is empty until the first Rebuild, so a hatch not yet regenerated draws nothing.
  if (HiddenInWorkingMode() || boundary.outer.size() < 3) return;
  out.SelectLayer(layer);
  out.SelectLineType(nullptr);
  out.SelectPen(color);
  if (hatchKind == TEV_HATCH_PARAMETRIC || hatchKind == TEV_HATCH_STYLE) DrawSegments(out);
  else if (hatchKind == TEV_HATCH_BITMAP) DrawBitmapFill(out);
}

void TEV_HATCH_ENTITY::DrawSegments(TevDrawingView& out) {
  for (const GeoSegment2& s : segments) out.DrawWorldLine(s.p1.x, s.p1.y, s.p2.x, s.p2.y);
}

void TEV_HATCH_ENTITY::DrawBitmapFill(TevDrawingView& out) {
  std::vector<GeoPoint2> points = boundary.outer;
  // All loops go into one point array, and counts tells where each ends: a four-cornered outline
  // with a triangular hole gives 7 points and counts 4, 3.
  std::vector<int> counts{static_cast<int>(points.size())};
  for (const TevHatchLoop& hole : boundary.holes) {
    points.insert(points.end(), hole.points.begin(), hole.points.end());
    counts.push_back(static_cast<int>(hole.points.size()));
  }
  TevHatchFill fill{.pattern = bitmapId & 0xFFFF, .colorIndex = color, .backgroundIndex = background, .layer = layer};
  out.FillHatchRegion(points.data(), counts.data(), static_cast<int>(counts.size()), fill);
}

void TEV_HATCH_ENTITY::DrawGeometry(TevDrawingView& out) {
  size_t n = X.size();
  if (n < 2) return;
  for (size_t i = 0; i < n; ++i) {
    // The modulo joins the last vertex to the first. The points drawn are the hatch's own, without
    // the offset distance.
    size_t j = (i + 1) % n;
    out.DrawWorldLine(X[i], Y[i], X[j], Y[j]);
  }
}

void TEV_HATCH_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!drawing || drawing->WorkingMode() == 1 || !Selected() || X.empty()) return;
  DrawPolygonGrips(out, X.data(), Y.data(), PointCount());
}

// -- picking and extents

bool TEV_HATCH_ENTITY::HitTest(const GeoPoint2& point, double) {
  // Tests the outline from the points, not the offset boundary, and makes no use of the aperture.
  std::vector<GeoPoint2> outline = Outline();
  return TevPointInPolygon(point, outline.data(), static_cast<int>(outline.size()));
}

double TEV_HATCH_ENTITY::DistanceTo(const GeoPoint2& point) {
  if (X.empty()) return TEV_FAR_AWAY;
  // Inside counts as distance 0, also over a hole. Outside, the nearest edge decides, the closing
  // one included.
  if (HitTest(point, 0)) return 0;
  std::vector<GeoPoint2> outline = Outline();
  double best = TEV_FAR_AWAY;
  for (size_t i = 0; i < outline.size(); ++i)
    best = std::fmin(best, TevPointSegmentDistance(point, {outline[i], outline[(i + 1) % outline.size()]}));
  return best;
}

// Looks for crossing edges only: an outline lying wholly within the four sides, or wholly around
// them, gives false.
bool TEV_HATCH_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  std::vector<GeoPoint2> outline = Outline();
  for (size_t i = 0; i < outline.size(); ++i) {
    GeoSegment2 edge{outline[i], outline[(i + 1) % outline.size()]};
    for (const GeoSegment2& side : sides) {
      GeoPoint2 at;
      if (GeoCrossSegments(edge, side, &at)) return true;
    }
  }
  return false;
}

void TEV_HATCH_ENTITY::ComputeExtents() {
  if (X.empty()) return;
  GeoBox b{X[0], Y[0], X[0], Y[0]};
  for (size_t i = 1; i < X.size(); ++i) {
    b.x1 = std::min(b.x1, X[i]), b.x2 = std::max(b.x2, X[i]);
    b.y1 = std::min(b.y1, Y[i]), b.y2 = std::max(b.y2, Y[i]);
  }
  double d = offsetDistance;
  // The offset moves all four sides: x from 0 to 10 with offset 0.5 becomes -0.5 to 10.5, and a
  // negative offset shrinks the box. Without points the old box stays.
  box = {b.x1 - d, b.y1 - d, b.x2 + d, b.y2 + d};
  GrowDrawingExtents();
}

bool TEV_HATCH_ENTITY::Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) {
  if (kind != TevSnapKind::Endpoint || X.empty()) return false;
  GeoPoint2 best{X[0], Y[0]};
  double bestDistance = GeoDistance2(*point, best);
  for (size_t i = 1; i < X.size(); ++i) {
    double d = GeoDistance2(*point, {X[i], Y[i]});
    // A later vertex must be nearer by more than the tolerance, so of equally near vertices the
    // first wins. The point passed in is overwritten only after the loop, as the distances are
    // measured from it.
    if (d < bestDistance - (1e-7 + 1e-7 * bestDistance)) best = {X[i], Y[i]}, bestDistance = d;
  }
  *point = best;
  if (request.makeNode) CaptureNodeAt(best);
  return true;
}

// -- parents

void TEV_HATCH_ENTITY::Arrive(TevArrival how) {
  if (how != TevArrival::Added) return;
  for (int i = 0; i < static_cast<int>(parents.size()); ++i)
    if (TEV_ENTITY* parent = GetParent(i)) parent->AddChild(this);
}

// The counterpart of Arrive: the hatch leaves its parents' child lists, while its own parents list
// is not touched here.
void TEV_HATCH_ENTITY::DetachFromNodes() {
  for (int i = 0; i < static_cast<int>(parents.size()); ++i)
    if (TEV_ENTITY* parent = GetParent(i)) parent->RemoveChild(this);
}

// -- information, copies and records

void TEV_HATCH_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  if (hatchKind == TEV_HATCH_PARAMETRIC) {
    TevFormatStringId(line, TEV_STR_HATCH_ANGLE, crossAngle);
    TevEditAppendLine(text, line);
    TevFormatStringId(line, TEV_STR_HATCH_SPACING1, spacing1);
    TevEditAppendLine(text, line);
    TevFormatStringId(line, TEV_STR_HATCH_SPACING2, spacing2);
    TevEditAppendLine(text, line);
  } else if (hatchKind == TEV_HATCH_STYLE) {
    TevFormatStringId(line, TEV_STR_HATCH_ANGLE, angle);
    TevEditAppendLine(text, line);
    TevFormatStringId(line, TEV_STR_HATCH_FILE, loaded.fileName.c_str());
    TevEditAppendLine(text, line);
  }
}

TEV_ENTITY* TEV_HATCH_ENTITY::Clone() const {
  auto* copy = new TEV_HATCH_ENTITY(drawing, Bare{});
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  // The built lines are not a stored field, so they are made again from the copied style. The copy
  // starts with an empty boundary and the regenerate flag set, and its first Rebuild makes its
  // segments.
  copy->BuildPatternLines();
  return copy;
}

void TEV_HATCH_ENTITY::Write(TEV_FILE* file, GPD_FILE*) { TevWriteEntityRecords(*this, file, nullptr); }

TEV_HATCH_ENTITY* TEV_HATCH_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* hatch = new TEV_HATCH_ENTITY(owner, Bare{});
  // The common part precedes the fields in the record, so the order of the reads matters. Any
  // failure marks the file and deletes the half-read hatch.
  if (!hatch->ReadCommon(file) || !TevReadFields(*hatch, file) || file.Failed()) {
    file.Fail();
    delete hatch;
    return nullptr;
  }
  hatch->BuildPatternLines();
  return hatch;
}

TEV_HATCH_ENTITY* TEV_HATCH_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* hatch = new TEV_HATCH_ENTITY(owner, Bare{});
  TevFillFields(*hatch);
  // Has to follow the filling, since the pattern depends on the style, angle and scale just set.
  hatch->BuildPatternLines();
  return hatch;
}
