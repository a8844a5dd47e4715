// The column itself: construction, the outline and label positions, the
// settings transfer, moving and turning, cloning and the object
// information.
#include "structure/column_entity.h"

#include <cmath>

#include "core/control_helpers.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/segment_record.h"
#include "core/utf8_text.h"
#include "model/byte_block.h"
#include "model/drawing.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "structure/polygon_column_file.h"

namespace {

// Layers: main, name label, size label, hatch, plaster.
constexpr int kMainLayer = 43100, kNameLayer = 43101, kSizeLayer = 43102, kHatchLayer = 44605, kPlasterLayer = 43103;

constexpr int TEV_STR_INFO_ANGLE = 12040;
constexpr int TEV_STR_INFO_HEIGHT = 12070;
constexpr int TEV_STR_INFO_ELEVATION = 12080;
constexpr int TEV_STR_INFO_ORIGIN = 12160;

using ColumnF = TevColumnSettings;

// Settings byte of each growth flag.
struct GrowthFlag {
  size_t offset;
  int32_t bit;
};
constexpr GrowthFlag kGrowthFlags[] = {
    {ColumnF::GrowPlusX, TEV_OPT_COL_PX_ENABLED},
    {ColumnF::GrowPlusY, TEV_OPT_COL_PY_ENABLED},
    {ColumnF::GrowMinusX, TEV_OPT_COL_NX_ENABLED},
    {ColumnF::GrowMinusY, TEV_OPT_COL_NY_ENABLED},
};

}  // namespace

TevByteView TevColumnSettingsView() { return TevGS().Column(); }

TEV_COLUMN_ENTITY::TEV_COLUMN_ENTITY(TevDrawing* owner, Bare) : TEV_ENTITY(owner, 0), plasterEdges(ListCreate()) {
  InitType(TEV_TYPE_COLUMN);
  drawPass = 2;
  TevInitLogFont(&nameFont);
  TevInitLogFont(&sizeFont);
  TevColumnExtremeClear(&designExtreme);
  rebar.Init();
  if (!owner) return;
  const TevLayerTable& layers = owner->Layers();
  layer = layers.FindByStringId(kMainLayer);
  nameLayer = layers.FindByStringId(kNameLayer);
  sizeLayer = layers.FindByStringId(kSizeLayer);
  hatchLayer = layers.FindByStringId(kHatchLayer);
  plasterLayer = layers.FindByStringId(kPlasterLayer);
}

TEV_COLUMN_ENTITY::TEV_COLUMN_ENTITY(TevDrawing* owner) : TEV_COLUMN_ENTITY(owner, Bare{}) {
  AddPoints(1);
  ApplyCurrentSettings();
  if (owner) SetEntityId("S" + std::to_string(owner->NamingCounter(TEV_NAME_COLUMN)));
  AddNodeSlots(1);
  // Every creator replaces these with the sizes it wants.
  deltaX = deltaY = xLength = yLength = 1.0;
}

TEV_COLUMN_ENTITY::~TEV_COLUMN_ENTITY() {
  TevListFreeSegments(plasterEdges);
  ListDestroy(plasterEdges);
}

void TEV_COLUMN_ENTITY::SetTexture(const std::string& name) {
  texture = name.substr(0, TevUtf8PrefixBytes(name, TEV_COLUMN_TEXTURE_BYTES));
}

// -- outline and labels

void TEV_COLUMN_ENTITY::BuildOutline() {
  PlaceOutline();
  UpdateLabelPosition();
  RebuildOutline();
}

void TEV_COLUMN_ENTITY::PlaceOutline() {
  TevPlanPoints points;
  if (columnType == TEV_COLUMN_POLYGON) {
    for (const GeoPoint2& p : polygon) points.push_back({origin.x + p.x, origin.y + p.y});
  } else {
    const double x0 = origin.x - deltaX, y0 = origin.y + deltaY;
    points = {{x0, y0}, {x0 + xLength, y0}, {x0 + xLength, y0 - yLength}, {x0, y0 - yLength}};
  }
  if (std::fabs(planAngle) > GEO_EPS)
    for (GeoPoint2& p : points) GeoRotatePoint2(planAngle, origin, p, &p);
  // Over the points already there when their number stays: a column placed
  // again on its node takes no memory.
  const size_t n = points.size();
  if (X.size() != n || Y.size() != n) {
    RemovePoints(PointCount());
    AddPoints(static_cast<int>(n));
  }
  for (size_t i = 0; i < n; ++i) X[i] = points[i].x, Y[i] = points[i].y;
  Z.Flatten();
  ComputeExtents();
}

void TEV_COLUMN_ENTITY::UpdateLabelPosition() {
  const int n = PointCount();
  if (n == 0) return;
  // The highest point; a later one wins only when clearly higher, so the
  // first of equal points stays.
  auto highest = [&](int skip) {
    int best = -1;
    for (int i = 0; i < n; ++i) {
      if (i == skip) continue;
      if (best < 0 || GeoTolAbove(Y[i], Y[best])) best = i;
    }
    return best;
  };
  int a = highest(-1);
  int b = n > 1 ? highest(a) : a;
  if (GeoTolAbove(X[b], X[a])) std::swap(a, b);
  namePosition = {X[b] - nameOffset.x, Y[b] + nameOffset.y};
  sizePosition = {X[a] + sizeOffset.x, Y[a] + sizeOffset.y};
}

std::string TEV_COLUMN_ENTITY::SizeLabel() const {
  return std::to_string(TevLabelCentimetres(xLength)) + "/" + std::to_string(TevLabelCentimetres(yLength));
}

bool TevLoadPolygonColumn(TEV_COLUMN_ENTITY& column, const std::string& definitionName, TevUserPolicy& policy) {
  std::vector<GeoPoint2> points;
  if (!TevLoadPolygonColumnPoints(definitionName, points, policy)) return false;
  column.polygon = std::move(points);
  column.columnType = TEV_COLUMN_POLYGON;
  column.BuildOutline();
  return true;
}

double TEV_COLUMN_ENTITY::StoryHeight() const {
  const TevStory* story = drawing ? drawing->Story() : nullptr;
  return story ? story->Height() : TevStory::kDefaultHeight;
}

void TEV_COLUMN_ENTITY::ComputeExtents() {
  if (PointCount() == 0) return;
  box = {X[0], Y[0], X[0], Y[0]};
  for (int i = 1; i < PointCount(); ++i) {
    box.x1 = std::min(box.x1, X[i]);
    box.y1 = std::min(box.y1, Y[i]);
    box.x2 = std::max(box.x2, X[i]);
    box.y2 = std::max(box.y2, Y[i]);
  }
  GrowDrawingExtents();
}

// -- moving and turning

void TEV_COLUMN_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  origin = map.Apply(origin);
  // A carried copy stands on the node where it lands, not where it was taken.
  nodePoint = map.Apply(nodePoint);
  planAngle = map.ApplyToAngle(planAngle);
  UpdateLabelPosition();
  RebuildOutline();
}

TEV_ENTITY* TEV_COLUMN_ENTITY::FindDuplicate(TevDrawing* target) {
  if (!target) return nullptr;
  for (TEV_ENTITY* other : TevEntities(target->Entities())) {
    if (other == this || other->typeCode != TEV_TYPE_COLUMN) continue;
    const auto* column = static_cast<const TEV_COLUMN_ENTITY*>(other);
    if (std::fabs(column->origin.x - origin.x) <= GEO_EPS && std::fabs(column->origin.y - origin.y) <= GEO_EPS)
      return other;
  }
  return nullptr;
}

// -- copies and settings

TEV_ENTITY* TEV_COLUMN_ENTITY::Clone() const {
  auto* copy = new TEV_COLUMN_ENTITY(drawing, Bare{});
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  copy->direction = 1;  // until its node's axes say otherwise
  // Not stored: where the node stood, and the label layers.
  copy->nodePoint = nodePoint;
  copy->nameLayer = nameLayer;
  copy->sizeLayer = sizeLayer;
  return copy;
}

void TEV_COLUMN_ENTITY::ApplyCurrentSettings() {
  TevByteView s = TevColumnSettingsView();
  // The common record's elevation, option bits and the plaster that only
  // counts when it is on are no fields of the list.
  elevation = s.Double(ColumnF::Elevation);
  for (const GrowthFlag& g : kGrowthFlags) SetOptionFlags(g.bit, s.Flag(g.offset));
  const bool plaster = s.Flag(ColumnF::Plaster);
  SetOptionFlags(TEV_OPT_PLASTER, plaster);
  plasterThickness = plaster ? s.Double(ColumnF::PlasterThickness) : 0;
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
}

void TEV_COLUMN_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = TevColumnSettingsView();
  s.SetDouble(ColumnF::Elevation, elevation);
  for (const GrowthFlag& g : kGrowthFlags) s.SetFlag(g.offset, (optionFlags & g.bit) != 0);
  s.SetFlag(ColumnF::Plaster, (optionFlags & TEV_OPT_PLASTER) != 0);
  s.SetDouble(ColumnF::PlasterThickness, plasterThickness);
  TevSettingsFieldStore store(s);
  Fields(*this, store);
}

void TEV_COLUMN_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  TevFormatStringId(line, TEV_STR_INFO_ORIGIN, origin.x, origin.y);
  TevEditAppendLine(text, line);
  TevFormatStringId(line, TEV_STR_INFO_ANGLE, planAngle);
  TevEditAppendLine(text, line);
  TevFormatStringId(line, TEV_STR_INFO_HEIGHT, GetHeight());
  TevEditAppendLine(text, line);
  TevFormatStringId(line, TEV_STR_INFO_ELEVATION, elevation);
  TevEditAppendLine(text, line);
}
