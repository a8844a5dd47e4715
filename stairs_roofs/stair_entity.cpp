// The stair: construction from the settings, its record, its clone, its
// nodes and edges, its outline rebuild, extents and picking.
#include "stairs_roofs/stair_entity.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/control_helpers.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/point_in_polygon.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "stairs_roofs/stair_edge_entity.h"

namespace {

constexpr int TEV_LAYER_STAIR = 44504;         // "MERDİVEN"
constexpr int TEV_LAYER_STAIR_WALK = 44506;    // "MERDİVEN YURUME HATTI"
constexpr int TEV_LAYER_STAIR_NUMBER = 44507;  // "MERDİVEN BASAMAK NUMARASI"
constexpr int TEV_STR_STAIR_RISE_INFO = 12070;  // "Yükseklik\t\t= %f"
constexpr double kStairDegree = 0.01745329252;
// The double of the settings that gives a new stair its riser.
constexpr size_t kStairSettingsRiser = 48;

// The story's height, or fallback for a drawing of no story.
double StairStoryHeight(const TevDrawing* drawing, double fallback) {
  const TevStory* story = drawing ? drawing->Story() : nullptr;
  return story ? story->Height() : fallback;
}

bool StairFinite(double v) { return std::isfinite(v); }

// Every double the stair stores is a number, and its type one of the four.
struct StairDoublesCheck {
  template <class T>
  void operator()(const T& value, const TevField&) {
    if constexpr (std::is_same_v<T, double>) ok = ok && StairFinite(value);
    else if constexpr (std::is_same_v<T, std::array<double, TEV_STAIR_DIM_COUNT>>)
      for (double d : value) ok = ok && StairFinite(d);
  }
  bool ok = true;
};

}  // namespace

TEV_STAIR_ENTITY::TEV_STAIR_ENTITY(TevDrawing* owner) : TEV_ENTITY(owner, 0) {
  InitType(TEV_TYPE_STAIR);
  notAllowedWorkingMode = 1;  // hidden in the formwork plan
  FindLayers();
  TevByteView s = TevGS().Stair();
  using S = TevStairSettings;
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
  for (int i = 0; i < TEV_STAIR_DIM_COUNT; ++i) dims[i] = s.Double(S::TypeDimensions + 8 * i);
  // The winder steps are doubles in the settings: a stair keeps their
  // whole part.
  auto whole = [](double v) {
    return std::isfinite(v) && std::fabs(v) < 1e9 ? static_cast<int32_t>(v) : 0;
  };
  winderStart = whole(s.Double(S::FirstCount));
  winderEnd = whole(s.Double(S::SecondCount));
  riser = s.Double(kStairSettingsRiser);
  riserGiven = 0;
  autoOffset = 1;
  topFollowsStory = 1;
  bottomLevel = 0;
  topLevel = rise = StairStoryHeight(owner, 0);
  mirrored = 0;
  mirroredLeftRight = 0;
  double slope = std::tan(s.Double(S::IdealSlope) * kStairDegree);
  double run = slope != 0 ? rise / slope : 0;
  quadrilateral = 0;
  switch (s.Int(S::Type)) {
    case 2:
      stairType = TEV_STAIR_WINDERS;
      walkLength = run;
      quadrilateral = s.Flag(S::Type2Rectangular);
      break;
    case 3:
      stairType = TEV_STAIR_LANDING;
      walkLength = 0.5 * run;
      break;
    case 103:
      stairType = TEV_STAIR_SPIRAL;
      walkLength = run;
      spiralWalkRadius = 0.5 * spiralWidth + spiralInnerRadius;
      AddPoints(1);
      break;
    default:  // 1, or a damaged value: a straight flight
      stairType = TEV_STAIR_STRAIGHT;
      walkLength = run;
      break;
  }
}

void TEV_STAIR_ENTITY::FindLayers() {
  if (!drawing) return;
  layer = drawing->Layers().FindByStringId(TEV_LAYER_STAIR);
  walkLayer = drawing->Layers().FindByStringId(TEV_LAYER_STAIR_WALK);
  stepLayer = drawing->Layers().FindByStringId(TEV_LAYER_STAIR_NUMBER);
}

bool TEV_STAIR_ENTITY::LayerOn(int layerIndex) const {
  return !drawing || drawing->Layers().IsOn(layerIndex);
}

int TEV_STAIR_ENTITY::CornerCount() const {
  switch (stairType) {
    case TEV_STAIR_STRAIGHT: return 4;
    case TEV_STAIR_WINDERS:
    case TEV_STAIR_LANDING: return 10;
    default: return 0;
  }
}

TEV_STAIR_ENTITY* TEV_STAIR_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* stair = new TEV_STAIR_ENTITY(owner);
  stair->RemovePoints(stair->PointCount());
  bool read = stair->ReadCommon(file) && TevReadFields(*stair, file) && !file.Failed();
  // A flight's points follow its nodes, wherever a drag or another file put
  // them: a walking line past the step bound lays out no steps rather than
  // making the story's file one that cannot be opened again.
  if (!read || !stair->Storable()) {
    file.Fail();
    delete stair;
    return nullptr;
  }
  return stair;
}

bool TEV_STAIR_ENTITY::Storable() const {
  StairDoublesCheck numbers;
  Fields(*this, numbers);
  bool sound = numbers.ok;
  for (int i = 0; sound && i < PointCount(); ++i) sound = StairFinite(X[i]) && StairFinite(Y[i]);
  sound = sound && stairType >= TEV_STAIR_STRAIGHT && stairType <= TEV_STAIR_SPIRAL;
  sound = sound && tread > 0;
  sound = sound && std::fabs(spiralAngle) <= TEV_STAIR_MAX_SPIRAL_ANGLE;
  if (sound && stairType == TEV_STAIR_SPIRAL) {
    // The spiral's steps follow from its stored sizes alone.
    double radius = spiralInnerRadius + (autoOffset ? 0.5 * spiralWidth : walkOffset);
    double steps = std::fabs(radius * spiralAngle * kStairDegree) / tread;
    sound = PointCount() >= 1 && std::isfinite(steps) && steps <= TEV_STAIR_MAX_STEPS;
  }
  return sound;
}

// -- edges

std::vector<TEV_STAIR_EDGE_ENTITY*> TEV_STAIR_ENTITY::Edges() const {
  std::vector<TEV_STAIR_EDGE_ENTITY*> edges;
  for (int i = 0; i < static_cast<int>(parents.size()); ++i)
    if (auto* edge = dynamic_cast<TEV_STAIR_EDGE_ENTITY*>(GetParent(i))) edges.push_back(edge);
  return edges;
}

TEV_STAIR_EDGE_ENTITY* TEV_STAIR_ENTITY::EdgeAt(int index) const {
  return dynamic_cast<TEV_STAIR_EDGE_ENTITY*>(GetParent(index));
}

// -- nodes

void TEV_STAIR_ENTITY::AttachToNodes() {
  if (!drawing) return;
  if (nodeIds.size() < X.size()) nodeIds.resize(X.size(), 0);
  for (int k = 0; k < PointCount(); ++k) {
    TEV_NODE* node = drawing->FindOrAddNode(X[k], Y[k]);
    nodeIds[k] = node->number;
    node->Attach(this);
  }
}

void TEV_STAIR_ENTITY::Arrive(TevArrival how) {
  if (how == TevArrival::Placed) return;
  if (how == TevArrival::Added) AttachToNodes();
  else RelinkNodes();
  for (TEV_STAIR_EDGE_ENTITY* edge : Edges()) edge->AddChild(this);
}

void TEV_STAIR_ENTITY::DetachFromNodes() {
  for (int k = 0; k < static_cast<int>(nodeIds.size()); ++k)
    if (TEV_NODE* node = GetNode(k)) node->Detach(this);
  for (TEV_STAIR_EDGE_ENTITY* edge : Edges()) edge->RemoveChild(this);
}

void TEV_STAIR_ENTITY::ReattachNodes() {
  for (int k = 0; k < static_cast<int>(nodeIds.size()); ++k)
    if (TEV_NODE* node = GetNode(k)) node->Detach(this);
  AttachToNodes();
}

void TEV_STAIR_ENTITY::RelinkNodes() {
  if (!drawing) return;
  if (stairType == TEV_STAIR_SPIRAL) {
    for (int k = 0; k < static_cast<int>(nodeIds.size()); ++k)
      if (TEV_NODE* node = GetNode(k)) node->Attach(this);
    LayOutSpiral();
    ComputeExtents();
    return;
  }
  if (!nodeIds.empty()) {
    // Linked before (a read or a copy): on the nodes it names.
    for (int k = 0; k < static_cast<int>(nodeIds.size()); ++k)
      if (TEV_NODE* node = GetNode(k)) node->Attach(this);
    return;
  }
  // A new stair: the first node of each edge, in the edges' order.
  std::vector<TEV_STAIR_EDGE_ENTITY*> edges = Edges();
  for (TEV_STAIR_EDGE_ENTITY* edge : edges) {
    if (edge->edgeKind == TEV_STAIR_EDGE_SKIPPED) continue;
    if (TEV_NODE* node = edge->GetNode(0)) AddNode(node, true);
  }
  if (!storyLanding || nodeIds.size() < 4) return;
  int dim = stairType == TEV_STAIR_STRAIGHT ? TEV_STAIR_DIM_STRAIGHT_STORY_LANDING
            : stairType == TEV_STAIR_WINDERS ? TEV_STAIR_DIM_WINDERS_STORY_LANDING
                                               : TEV_STAIR_DIM_LANDING_STORY_LANDING;
  double d = dims[dim];
  // The landing's two front corners: node 0 and the start line's other
  // end, each moved on by the landing depth away from the flight.
  int a = 0, fromA = 8, b = 5, fromB = 7;
  if (stairType == TEV_STAIR_STRAIGHT) fromA = 3, b = 1, fromB = 2;
  if (static_cast<int>(nodeIds.size()) <= std::max({fromA, b, fromB})) return;
  auto landingNode = [&](int at, int from) {
    TEV_NODE* p = GetNode(at);
    TEV_NODE* q = GetNode(from);
    if (!p || !q) return static_cast<TEV_NODE*>(nullptr);
    double angle = TevLineAngle(q->x, q->y, p->x, p->y) * kStairDegree;
    return drawing->FindOrAddNode(p->x + d * std::cos(angle), p->y + d * std::sin(angle));
  };
  TEV_NODE* first = landingNode(a, fromA);
  TEV_NODE* second = landingNode(b, fromB);
  if (!first || !second) return;
  nodeIds.push_back(first->number);
  nodeIds.push_back(second->number);
  first->Attach(this);
  second->Attach(this);
}

void TEV_STAIR_ENTITY::MarkDependentsForErase(TevUserPolicy&) {
  for (int i = 0; i < static_cast<int>(parents.size()); ++i)
    if (TEV_ENTITY* parent = GetParent(i); parent && parent->typeCode == TEV_TYPE_STAIR_EDGE)
      parent->SetStateFlags(TEV_STATE_SELECTED, true);
}

// -- rebuilds

void TEV_STAIR_ENTITY::Rebuild(TevRebuild step) {
  switch (step) {
    case TevRebuild::Outline: RebuildOutlineStep(); break;
    case TevRebuild::Related: break;
    case TevRebuild::Own:
      if (stairType == TEV_STAIR_SPIRAL) {
        if (autoOffset) walkOffset = 0.5 * spiralWidth;
      } else {
        LayOutSteps();
      }
      break;
  }
}

void TEV_STAIR_ENTITY::RebuildOutlineStep() {
  if (topFollowsStory) topLevel = StairStoryHeight(drawing, topLevel);
  rise = topLevel - bottomLevel;
  if (stairType == TEV_STAIR_SPIRAL) {
    if (TEV_NODE* centre = GetNode(0); centre && PointCount() > 0) SetPointXY(0, centre->x, centre->y);
    LayOutSpiral();
  } else {
    if (PointCount() < static_cast<int>(nodeIds.size())) AddPoints(static_cast<int>(nodeIds.size()) - PointCount());
    for (int k = 0; k < static_cast<int>(nodeIds.size()); ++k)
      if (TEV_NODE* node = GetNode(k)) SetPointXY(k, node->x, node->y);
    if (nodeDependency == 0) PlaceDependentNodes();
    // The exits that lie inside the stair are not drawn.
    if (stairType == TEV_STAIR_WINDERS || stairType == TEV_STAIR_LANDING)
      if (TEV_STAIR_EDGE_ENTITY* edge = EdgeAt(4)) edge->drawn = false;
    if (stairType == TEV_STAIR_LANDING)
      if (TEV_STAIR_EDGE_ENTITY* edge = EdgeAt(10)) edge->drawn = false;
  }
  ComputeExtents();
}

// -- extents and picking

void TEV_STAIR_ENTITY::ComputeExtents() {
  if (PointCount() == 0) return;
  if (stairType == TEV_STAIR_SPIRAL) {
    double r = spiralWidth + spiralInnerRadius;
    box = {X[0] - r, Y[0] - r, X[0] + r, Y[0] + r};
  } else {
    box = {X[0], Y[0], X[0], Y[0]};
    for (int i = 1; i < PointCount(); ++i) {
      if (GeoTolBelow(X[i], box.x1)) box.x1 = X[i];
      if (GeoTolAbove(X[i], box.x2)) box.x2 = X[i];
      if (GeoTolBelow(Y[i], box.y1)) box.y1 = Y[i];
      if (GeoTolAbove(Y[i], box.y2)) box.y2 = Y[i];
    }
  }
  GrowDrawingExtents();
}

bool TEV_STAIR_ENTITY::HitTest(const GeoPoint2& p, double) {
  if (PointCount() == 0) return false;
  if (stairType == TEV_STAIR_SPIRAL) {
    double r = spiralWidth + spiralInnerRadius;
    return std::hypot(p.x - X[0], p.y - Y[0]) <= r + GeoTol(r);
  }
  std::vector<GeoPoint2> polygon(X.size());
  for (size_t i = 0; i < polygon.size(); ++i) {
    polygon[i] = {X[i], Y[i]};
    if (GeoPointsEqual2(polygon[i], p)) return true;
  }
  return TevPointInPolygon(p, polygon.data(), static_cast<int>(polygon.size()));
}

double TEV_STAIR_ENTITY::DistanceTo(const GeoPoint2& point) { return HitTest(point, 0) ? 0 : TEV_FAR_AWAY; }

void TEV_STAIR_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected() || PointCount() == 0 || (drawing && drawing->WorkingMode() == 1)) return;
  if (stairType == TEV_STAIR_SPIRAL) {
    double r = spiralWidth + spiralInnerRadius;
    double xs[4] = {X[0] - r, X[0] + r, X[0] + r, X[0] - r};
    double ys[4] = {Y[0] - r, Y[0] - r, Y[0] + r, Y[0] + r};
    DrawPolygonGrips(out, xs, ys, 4);
    return;
  }
  DrawPolygonGrips(out, X.data(), Y.data(), PointCount());
}

void TEV_STAIR_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_HIDDEN) return;
  if (stairType == TEV_STAIR_SPIRAL) {
    if (PointCount() == 0) return;
    out.DrawWorldCircle(X[0], Y[0], spiralInnerRadius);
    out.DrawWorldCircle(X[0], Y[0], spiralInnerRadius + spiralWidth);
    return;
  }
  int corners = std::min(CornerCount(), PointCount());
  for (int i = 0; i < corners; ++i) {
    int j = (i + 1) % corners;
    out.DrawWorldLine(X[i], Y[i], X[j], Y[j]);
  }
}

void TEV_STAIR_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  planAngle = map.ApplyToAngle(planAngle);
  TevNormalizeAngle(&planAngle);
  if (map.Mirrors()) mirrored = mirrored ? 0 : 1;
}

void TEV_STAIR_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  TevFormatStringId(line, TEV_STR_STAIR_RISE_INFO, rise);
  TevEditAppendLine(text, line);
}

// -- copies and records

TEV_ENTITY* TEV_STAIR_ENTITY::Clone() const {
  auto* copy = new TEV_STAIR_ENTITY(drawing);
  copy->RemovePoints(copy->PointCount());
  CopyCommonTo(copy);
  int32_t currentOutline = copy->outlineColor;
  TevCopyFields(*this, *copy);
  copy->outlineColor = currentOutline;  // a copy takes the current settings' outline colour
  copy->turn = turn;
  return copy;
}

bool TEV_STAIR_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

// No keyword record: stairs are kept in binary story files only.
void TEV_STAIR_ENTITY::Write(TEV_FILE* file, GPD_FILE*) { TevWriteEntityRecords(*this, file, nullptr); }

TEV_STAIR_ENTITY* TEV_STAIR_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* stair = new TEV_STAIR_ENTITY(owner);
  TevFillFields(*stair);
  // A laid-out stair of sound values: a spiral, whose steps follow from
  // its own sizes.
  stair->stairType = TEV_STAIR_SPIRAL;
  if (stair->PointCount() == 0) stair->AddPoints(1);
  // A clone takes the current outline colour, which the table's clone
  // comparison expects unchanged.
  stair->outlineColor = TevGS().Stair().Int(TevStairSettings::FrameColor);
  return stair;
}
