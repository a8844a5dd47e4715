/*
 * Keeps a roof as a list of eave edges and covers its storage, drawing, picking, moving and
 * settings. Each edge holds the segment as drawn, its slope, and an eave and face lines that are
 * derived from these and the offset. Generate does that derivation, so loading, cloning, arriving
 * in a drawing and turning or mirroring all end in it. AddEdge and SetEdgeSlope change just the
 * list; Generate must follow before the roof is drawn, picked or meshed.
 */
#include "stairs_roofs/roof_entity.h"

#include <algorithm>
#include <cmath>

#include "core/control_helpers.h"
#include "core/geo_affine.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/point_projection.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "model/program_settings.h"

namespace {

constexpr int TEV_STR_ROOF_OFFSET = 12290;

TevByteView RoofSettings() { return TevGS().Roof(); }

bool ReadSegment(TEV_FILE& file, GeoSegment2& s) {
  return file.ReadDouble(s.p1.x) && file.ReadDouble(s.p1.y) && file.ReadDouble(s.p2.x) && file.ReadDouble(s.p2.y);
}

bool WriteSegment(TEV_FILE& file, const GeoSegment2& s) {
  return file.WriteDouble(s.p1.x) && file.WriteDouble(s.p1.y) && file.WriteDouble(s.p2.x) && file.WriteDouble(s.p2.y);
}

bool FiniteSegment(const GeoSegment2& s) {
  return std::isfinite(s.p1.x) && std::isfinite(s.p1.y) && std::isfinite(s.p2.x) && std::isfinite(s.p2.y);
}

// Drops the height, which is 0 for an eave.
GeoSegment2 EaveSegment(const TevRoofEdge& e) {
  return {{e.eave.start.x, e.eave.start.y}, {e.eave.end.x, e.eave.end.y}};
}

// A slope or a corner that is no number would spread through every plane
// of the roof.
bool EdgeStorable(const GeoSegment2& eave, double slope, const GeoSegment2& drawn) {
  return std::isfinite(slope) && FiniteSegment(eave) && FiniteSegment(drawn);
}

}  // namespace

// Reads into locals, so a failed read leaves the caller's edge as it was. The order of eave, slope
// and drawn segment must match Write.
bool TevFieldIO<TevRoofEdge>::Read(TEV_FILE& file, TevRoofEdge& edge) {
  GeoSegment2 eave{}, drawn{};
  double slope = 0;
  if (!ReadSegment(file, eave) || !file.ReadDouble(slope) || !ReadSegment(file, drawn)) return false;
  if (!EdgeStorable(eave, slope, drawn)) {
    // The numbers were read without trouble, so the file has to be marked as failed by hand; Load
    // looks at that mark to throw the roof away.
    file.Fail();
    return false;
  }
  edge = TevMakeRoofEdge(eave, slope);
  // Must follow TevMakeRoofEdge, which sets the drawn segment to the eave.
  edge.drawn = drawn;
  return true;
}

// The hips and ridges are not written, since Generate finds them again after loading.
bool TevFieldIO<TevRoofEdge>::Write(TEV_FILE& file, const TevRoofEdge& edge) {
  return WriteSegment(file, EaveSegment(edge)) && file.WriteDouble(edge.slope) && WriteSegment(file, edge.drawn);
}

// Seed 2 gives an eave from (1, 1) to (4, 3) with slope 22 and a drawn segment from (0.5, 1.25) to
// (3.75, 2.75), so the two segments can be told apart.
void TevFieldIO<TevRoofEdge>::Fill(TevRoofEdge& edge, int seed) {
  edge = TevMakeRoofEdge({{0.5 * seed, 1.0}, {2.0 + seed, 3.0}}, 20.0 + seed);
  edge.drawn = {{0.25 * seed, 1.25}, {1.75 + seed, 2.75}};
}

// A new roof starts from the current settings, which are read here once; later changes to them do
// not reach it.
TEV_ROOF_ENTITY::TEV_ROOF_ENTITY(TevDrawing* owner) : TEV_ENTITY(owner, 1) {
  InitType(TEV_TYPE_ROOF);
  UseRoofLayer();
  ApplyCurrentSettings();
  notAllowedWorkingMode = 1;
}

// Used by Load: takes no current settings, as the values come from the record, and leaves the
// layer for Load to set.
TEV_ROOF_ENTITY::TEV_ROOF_ENTITY(TevDrawing* owner, FromRecord) : TEV_ENTITY(owner, 1) {
  InitType(TEV_TYPE_ROOF);
  notAllowedWorkingMode = 1;
}

void TEV_ROOF_ENTITY::UseRoofLayer() {
  // A negative index from the search becomes layer 0, as does a roof without a drawing.
  layer = drawing ? std::max(0, drawing->Layers().FindByStringId(TEV_STR_ROOF_LAYER)) : 0;
}

// The caller owns the roof returned; null means the file failed. The fields are skipped when the
// common part cannot be read, and the file's failed state alone decides the outcome.
TEV_ROOF_ENTITY* TEV_ROOF_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* roof = new TEV_ROOF_ENTITY(owner, FromRecord{});
  if (roof->ReadCommon(file)) TevReadFields(*roof, file);
  if (file.Failed()) {
    delete roof;
    return nullptr;
  }
  roof->UseRoofLayer();  // whatever the file held
  roof->Generate();
  return roof;
}

// On false the roof keeps the edges read so far with no faces generated, so the caller should not
// go on using it.
bool TEV_ROOF_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  TevReadGpdFields(*this, gpd);
  UseRoofLayer();
  edges_.clear();
  int32_t count = gpd.GetInt("EDGECOUNT");
  // Every edge but one of zeros alone leaves at least one key, so a count
  // beyond the record's keys is a damaged record.
  if (count < 0 || static_cast<size_t>(count) > gpd.Pairs().size()) return false;
  for (int32_t i = 0; i < count; ++i) {
    GeoSegment2 eave{}, drawn{};
    gpd.GetIndexedSegment(i, "EDGELINE", &eave);
    gpd.GetIndexedSegment(i, "EDGEORIGLINE", &drawn);
    double slope = gpd.GetIndexedDouble(i, "EDGEANGLE");
    if (!EdgeStorable(eave, slope, drawn)) return false;
    AddEdge(eave.p1.x, eave.p1.y, eave.p2.x, eave.p2.y, slope);
    // AddEdge took the eave for the drawn segment. The stored one has to replace it before
    // Generate, which places the eaves anew from the drawn segments and the offset.
    edges_.back().drawn = drawn;
  }
  Generate();
  return true;
}

// Applies the same test as the two readers, so an edge they would refuse is found before it is
// written.
bool TEV_ROOF_ENTITY::Storable() const {
  for (const TevRoofEdge& e : edges_)
    if (!EdgeStorable(EaveSegment(e), e.slope, e.drawn)) return false;
  return true;
}

// Returns the new number of edges, so the added edge's index is one less: the first edge returns 1
// and sits at 0.
int TEV_ROOF_ENTITY::AddEdge(double x1, double y1, double x2, double y2, double slope) {
  edges_.push_back(TevMakeRoofEdge({{x1, y1}, {x2, y2}}, slope));
  return static_cast<int>(edges_.size());
}

// An index past the end is ignored. The face lines keep the old slope until Generate runs.
void TEV_ROOF_ENTITY::SetEdgeSlope(size_t index, double slope) {
  if (index < edges_.size()) edges_[index].slope = slope;
}

void TEV_ROOF_ENTITY::SetGutter(bool on, double height, double width, int32_t colorIndex) {
  gutter_ = on ? 1 : 0;
  gutterHeight_ = height;
  gutterThick_ = width;
  gutterColor_ = colorIndex;
}

// Rebuilds eaves, planes, hips and ridges from the drawn edges, then brings the entity's points in
// line with the eave corners, one at each eave's start. Fewer than three edges still give corners
// but no face lines, so nothing is drawn.
void TEV_ROOF_ENTITY::Generate() {
  std::vector<GeoPoint2> corners;
  TevGenerateRoof(edges_, offset_, &corners);
  // Without edges there are no corners, and the points stay as they were.
  if (!corners.empty()) {
    // Adds or removes just the difference, then overwrites all positions: 4 points for 6 corners
    // gain 2, 6 points for 4 corners lose 2.
    if (PointCount() < static_cast<int>(corners.size())) AddPoints(static_cast<int>(corners.size()) - PointCount());
    if (PointCount() > static_cast<int>(corners.size())) RemovePoints(PointCount() - static_cast<int>(corners.size()));
    for (size_t i = 0; i < corners.size(); ++i) SetPoint(static_cast<int>(i), corners[i].x, corners[i].y, 0);
  }
  ComputeExtents();
}

void TEV_ROOF_ENTITY::Arrive(TevArrival) { Generate(); }

void TEV_ROOF_ENTITY::Rebuild(TevRebuild step) {
  if (step == TevRebuild::Outline) Generate();
}

void TEV_ROOF_ENTITY::Draw(TevDrawingView& out) {
  if (HiddenInWorkingMode()) return;
  out.SelectPen(color);
  DrawGeometry(out);
}

void TEV_ROOF_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_HIDDEN) return;
  out.SelectLayer(layer);
  for (const TevRoofEdge& e : edges_)
    for (const TevRoofLine& l : e.lines)
      if (l.visible) out.DrawEntityLine(l.start.x, l.start.y, l.end.x, l.end.y);
}

void TEV_ROOF_ENTITY::DrawGrips(TevDrawingView& out) {
  if (HiddenInWorkingMode() || !Selected()) return;
  // One grip per edge is enough for a closed outline, where each eave ends at the next one's
  // start.
  for (const TevRoofEdge& e : edges_) DrawGrip(out, {e.eave.start.x, e.eave.start.y});
}

// Looks for crossings in plan with any of the four sides; a roof lying wholly within them crosses
// none and gives false.
bool TEV_ROOF_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  GeoPoint2 crossing{};
  for (const TevRoofEdge& e : edges_)
    for (const TevRoofLine& l : e.lines) {
      if (!l.visible) continue;
      GeoSegment2 plan{{l.start.x, l.start.y}, {l.end.x, l.end.y}};
      for (const GeoSegment2& side : sides)
        if (GeoCrossSegments(plan, side, &crossing)) return true;
    }
  return false;
}

// The constructor fills in the current settings, so both copying steps must come after it to put
// this roof's values in their place. The caller owns the copy.
TEV_ENTITY* TEV_ROOF_ENTITY::Clone() const {
  auto* copy = new TEV_ROOF_ENTITY(drawing);
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  copy->Generate();
  return copy;
}

// Measured in plan, without heights. A roof with no lines stays at TEV_FAR_AWAY.
double TEV_ROOF_ENTITY::DistanceTo(const GeoPoint2& point) {
  double nearest = TEV_FAR_AWAY;
  for (const TevRoofEdge& e : edges_)
    for (const TevRoofLine& l : e.lines) nearest = std::min(nearest, TevPointSegmentDistance(point, {TevRoofPlan(l.start), TevRoofPlan(l.end)}));
  return nearest;
}

void TEV_ROOF_ENTITY::ComputeExtents() {
  // Starts inside out, so the first corner sets all four sides. With no edges it stays that way,
  // which is why the drawing's extents are not grown from it below.
  box = {TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};
  for (const TevRoofEdge& e : edges_)
    for (const GeoPoint3& p : {e.eave.start, e.eave.end}) {
      box.x1 = std::min(box.x1, p.x);
      box.y1 = std::min(box.y1, p.y);
      box.x2 = std::max(box.x2, p.x);
      box.y2 = std::max(box.y2, p.y);
    }
  if (!edges_.empty()) GrowDrawingExtents();
}

bool TEV_ROOF_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  return DistanceTo(point) <= aperture + GeoTol(aperture);
}

void TEV_ROOF_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  // Moves x and y and leaves the height alone.
  auto carry = [&map](GeoPoint3& p) { map.Apply(&p.x, &p.y); };
  for (TevRoofEdge& e : edges_) {
    carry(e.eave.start);
    carry(e.eave.end);
    map.Apply(&e.drawn.p1.x, &e.drawn.p1.y);
    map.Apply(&e.drawn.p2.x, &e.drawn.p2.y);
    for (TevRoofLine& l : e.lines) carry(l.start), carry(l.end);
  }
  if (map.Mirrors() && !edges_.empty()) {
    // A mirror turns the footprint clockwise, which would make every plane
    // rise outwards: the edges are taken the other way round, each with
    // its own slope, and the roof is built again.
    std::reverse(edges_.begin(), edges_.end());
    // Reversing the list is not enough, as each edge must also run the other way to join its new
    // neighbour: A-B, B-C, C-A becomes A-C, C-B, B-A.
    for (TevRoofEdge& e : edges_) {
      std::swap(e.eave.start, e.eave.end);
      std::swap(e.drawn.p1, e.drawn.p2);
    }
    Generate();
    return;
  }
  if (map.Turns()) Generate();
  else ComputeExtents();
}

void TEV_ROOF_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  TevFormatStringId(line, TEV_STR_ROOF_OFFSET, offset_);
  TevEditAppendLine(text, line);
}

// Lengths held here in metres go into the record in centimetres, so a thickness of 0.2 is stored
// as 20; the elevation is stored unscaled. ApplyCurrentSettings must undo exactly these factors,
// so change the two together.
void TEV_ROOF_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = RoofSettings();
  s.SetDouble(TevRoofSettings::Elevation, elevation);
  s.SetDouble(TevRoofSettings::ThicknessCm, thickness * 100);
  s.SetInt(TevRoofSettings::Color, color);
  s.SetDouble(TevRoofSettings::GutterHeight, gutterHeight_ * 100);
  s.SetDouble(TevRoofSettings::GutterThickness, gutterThick_ * 100);
  TevSettingsFieldStore store(s);
  Fields(*this, store);
}

void TEV_ROOF_ENTITY::ApplyCurrentSettings() {
  TevByteView s = RoofSettings();
  elevation = s.Double(TevRoofSettings::Elevation);
  thickness = s.Double(TevRoofSettings::ThicknessCm) * 0.01;
  color = s.Int(TevRoofSettings::Color);
  gutterHeight_ = s.Double(TevRoofSettings::GutterHeight) * 0.01;
  gutterThick_ = s.Double(TevRoofSettings::GutterThickness) * 0.01;
  // The remaining settings go through the same Fields list that StoreAsCurrentSettings uses, so
  // they need no lines of their own here.
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
}

bool TEV_ROOF_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

// The edges are written by hand after the listed fields. ReadGpd looks for these same keys, and
// needs the count to know how many indexed entries to read.
void TEV_ROOF_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const {
  TevWriteGpdFields(*this, gpd);
  gpd.WriteInt("EDGECOUNT", static_cast<int32_t>(edges_.size()));
  for (size_t i = 0; i < edges_.size(); ++i) {
    int index = static_cast<int>(i);
    gpd.WriteIndexedSegment(index, "EDGELINE", EaveSegment(edges_[i]));
    gpd.WriteIndexedDouble(index, "EDGEANGLE", edges_[i].slope);
    gpd.WriteIndexedSegment(index, "EDGEORIGLINE", edges_[i].drawn);
  }
}

void TEV_ROOF_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }

// The filled fields replace the constructor's settings, and Generate then makes the lines match
// the filled edges. The caller owns the result.
TEV_ROOF_ENTITY* TEV_ROOF_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* roof = new TEV_ROOF_ENTITY(owner);
  TevFillFields(*roof);
  roof->Generate();
  return roof;
}
