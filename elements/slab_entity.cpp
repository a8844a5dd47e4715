// The slab itself: construction, the parameter texts, the settings
// transfer, its nodes, moving, the duplicate test, cloning and the object
// information.
#include "elements/slab_entity.h"

#include <cmath>
#include <limits>

#include "core/control_helpers.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"

namespace {

// Layers of a floor slab and of a raft: main, name, parameters, circle, line.
struct SlabLayers {
  int main, name, parameters, circle, line;
};
// The numbers are string ids, not layer numbers; FindByStringId turns each one into a layer of the
// slab's own drawing.
constexpr SlabLayers kFloorLayers{43200, 43201, 43202, 43203, 43205};
constexpr SlabLayers kRaftLayers{44200, 44201, 44204, 44203, 44205};

constexpr int TEV_STR_INFO_ELEVATION = 12080;
constexpr int TEV_STR_INFO_THICKNESS = 12090;

// The texture a slab starts with before any settings reach it.
constexpr const char* kSlabStartTexture = "zz.bmp";

using SlabF = TevSlabSettings;

// Truncation toward zero that stays defined for any double a damaged file
// may hold: NaN gives 0, values beyond the int32 range the nearest end.
int32_t TruncateToInt32(double value) {
  // Both range tests below are false for NaN, so without this line it would reach the cast, whose
  // result is undefined for it.
  if (std::isnan(value)) return 0;
  if (value <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (value >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

// The fallback covers both a missing drawing and a number that names no node, so a caller that
// passes its saved point keeps that point unchanged.
GeoPoint2 NodePoint(const TevDrawing* drawing, int32_t number, GeoPoint2 fallback) {
  const TEV_NODE* node = drawing ? drawing->GetNodeById(number) : nullptr;
  return node ? GeoPoint2{node->x, node->y} : fallback;
}

}  // namespace

// The view refers to the shared settings block: what StoreAsCurrentSettings writes through it is
// what the next slab's constructor reads.
TevByteView TevSlabSettingsView() { return TevGS().Slab(); }

TEV_SLAB_ENTITY::TEV_SLAB_ENTITY(TevDrawing* owner, int32_t kind, Bare) : TEV_ENTITY(owner, 0) {
  InitType(TEV_TYPE_SLAB);
  subtype = kind;
  drawPass = 2;
  SetTexture(kSlabStartTexture);
  referenceLines = {GeoLine2{1, 0, 0}, GeoLine2{1, 0, 0}};
  // The index 0 would name the first parent, so "no member" needs a value of its own and the
  // array's zero default will not do.
  referenceMembers = {TEV_SLAB_NO_MEMBER, TEV_SLAB_NO_MEMBER};
  TevInitLogFont(&font);
}

// The delegated constructor sets the subtype first, which every IsRaft test here depends on.
// Without an owner the slab gets no layers and no name; with a counter of 3 a raft is named "RD3"
// and a floor slab "D3".
TEV_SLAB_ENTITY::TEV_SLAB_ENTITY(TevDrawing* owner, int32_t kind) : TEV_SLAB_ENTITY(owner, kind, Bare{}) {
  TevByteView s = TevSlabSettingsView();
  plasterDeduction = s.Flag(SlabF::PlasterDeduction);
  if (owner) layer = owner->Layers().FindByStringId(IsRaft() ? kRaftLayers.main : kFloorLayers.main);
  SetSubtypeLayers();
  thickness = s.Double(SlabF::Thickness);
  SetTexture(s.Text(SlabF::Texture, SlabF::TextureSize));
  TakeStructuralSettings(s);
  labelLayout = 1;
  if (owner) {
    int32_t counter = owner->NamingCounter(IsRaft() ? TEV_NAME_RAFT : TEV_NAME_SLAB);
    SetEntityId((IsRaft() ? "RD" : "D") + std::to_string(counter));
  }
  // Comes last because the texts are made from the thickness and loads read above.
  FormatParameters(SettingsInForce());
}

TEV_SLAB_ENTITY::~TEV_SLAB_ENTITY() = default;

void TEV_SLAB_ENTITY::SetSubtypeLayers() {
  if (!drawing || (subtype != TEV_SLAB_FLOOR && subtype != TEV_SLAB_RAFT)) return;
  const SlabLayers& ids = IsRaft() ? kRaftLayers : kFloorLayers;
  const TevLayerTable& layers = drawing->Layers();
  nameLayer = layers.FindByStringId(ids.name);
  parameterLayer = layers.FindByStringId(ids.parameters);
  circleLayer = layers.FindByStringId(ids.circle);
  lineLayer = layers.FindByStringId(ids.line);
}

void TEV_SLAB_ENTITY::SetTexture(const std::string& name) {
  texture = name.substr(0, TevUtf8PrefixBytes(name, TEV_SLAB_TEXTURE_BYTES));
}

// -- parameter texts

int32_t TEV_SLAB_ENTITY::ThicknessCentimetres() const {
  // Adding half a centimetre away from zero before truncation does the rounding: 0.125 m gives
  // 12.5, then 13.0, then 13, and -0.125 m gives -13. Zero takes the second branch, and -0.5
  // truncates to 0.
  double cm = thickness * 100;
  return TruncateToInt32(cm > 0 ? cm + 0.5 : cm - 0.5);
}

const TevStructSettings& TEV_SLAB_ENTITY::SettingsInForce() const {
  return drawing ? drawing->StructuralSettings() : TevSS();
}

void TEV_SLAB_ENTITY::FormatParameters(const TevStructSettings& settings) {
  // A floor slab's G is worked out anew on each call, replacing whatever deadLoad held. With a
  // unit weight of 2.5, a thickness of 0.125 m and an extra load of 150, it is 312.5 + 150 =
  // 462.5, truncated to 462.
  if (!IsRaft()) {
    double unitWeight = TevStructSubView(settings, TevStructSub::kMaterials).Double(TevMaterials::kConcreteUnitWeight);
    deadLoad = TruncateToInt32(unitWeight * 1000 * thickness + extraDeadLoad);
  }
  thicknessText = "d=" + std::to_string(ThicknessCentimetres());
  deadLoadText = "G=" + std::to_string(deadLoad);
  liveLoadText = "Q=" + std::to_string(liveLoad);
}

// -- settings

void TEV_SLAB_ENTITY::TakeStructuralSettings(const TevByteView& s) {
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
  // The settings keep the display as a flag byte, the slab as a number.
  rebarLineDisplay = s.Flag(SlabF::RebarLineDisplay) ? 1.0 : 0.0;
}

// A plain slab stores only texture, thickness, colour, elevation and the plaster flag. Colour and
// elevation have separate slots for plain and structural slabs, so storing one kind leaves the
// other's values alone, while texture and thickness are shared. ApplyCurrentSettings reads the
// same slots and must change together with this method.
void TEV_SLAB_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = TevSlabSettingsView();
  s.SetText(SlabF::Texture, SlabF::TextureSize, texture.str());
  if (!IsStructural()) {
    s.SetInt(SlabF::PlainColor, color);
    s.SetDouble(SlabF::Thickness, thickness);
    s.SetDouble(SlabF::PlainElevation, elevation);
    s.SetFlag(SlabF::PlasterDeduction, plasterDeduction);
    return;
  }
  // Has to run before the raft's line at the end: Fields puts extraDeadLoad into the ExtraDeadLoad
  // slot, and a raft then overwrites it with its G.
  TevSettingsFieldStore store(s);
  Fields(*this, store);
  s.SetByte(SlabF::RebarLineDisplay, TruncateToInt32(rebarLineDisplay));  // a byte there, a number here
  s.SetInt(SlabF::RibbedColor, color);
  s.SetDouble(SlabF::Thickness, thickness);
  s.SetDouble(SlabF::RibbedElevation, elevation);
  // A raft's G is what the next raft takes as its extra dead load.
  if (IsRaft()) s.SetInt(SlabF::ExtraDeadLoad, deadLoad);
}

void TEV_SLAB_ENTITY::ApplyCurrentSettings() {
  TevByteView s = TevSlabSettingsView();
  SetTexture(s.Text(SlabF::Texture, SlabF::TextureSize));
  thickness = s.Double(SlabF::Thickness);
  if (!IsStructural()) {
    color = s.Int(SlabF::PlainColor);
    elevation = s.Double(SlabF::PlainElevation);
    plasterDeduction = s.Flag(SlabF::PlasterDeduction);
  } else {
    TakeStructuralSettings(s);
    color = s.Int(SlabF::RibbedColor);
    elevation = s.Double(SlabF::RibbedElevation);
    // TakeStructuralSettings has just refreshed extraDeadLoad. A raft must take its G from it
    // here, since FormatParameters computes G for floor slabs only.
    if (IsRaft()) deadLoad = extraDeadLoad;
    textHeight = 0;
  }
  // The texts show the new thickness and loads at once.
  FormatParameters(SettingsInForce());
}

// -- nodes

void TEV_SLAB_ENTITY::SaveNodePoints() {
  savedRefPoint = NodePoint(drawing, refNode, savedRefPoint);
  savedBasePoint = NodePoint(drawing, baseCountNode, savedBasePoint);
}

// Nodes are found by position, not by their old numbers, and made where none exists, so the saved
// points must be current before this is called.
void TEV_SLAB_ENTITY::ResolveSavedNodes() {
  if (!drawing) return;
  refNode = drawing->FindOrAddNode(savedRefPoint.x, savedRefPoint.y)->number;
  baseCountNode = drawing->FindOrAddNode(savedBasePoint.x, savedBasePoint.y)->number;
}

void TEV_SLAB_ENTITY::DetachFromNodes() {
  // Only the members' child lists change. The slab keeps its own parents list, from which Arrive
  // enters it in those child lists again.
  for (int i = 0; i < static_cast<int>(parents.size()); ++i)
    if (TEV_ENTITY* member = GetParent(i)) member->RemoveChild(this);
  SaveNodePoints();
}

// baseCountParent picks the member in the chain and baseCount the node on it: 2 and 1 mean the
// second node of the third parent. A missing member or an index out of range leaves the old node
// number in place.
void TEV_SLAB_ENTITY::AttachToNodes() {
  if (const TEV_ENTITY* first = GetParent(0); first && !first->nodeIds.empty()) refNode = first->nodeIds[0];
  const TEV_ENTITY* anchor = GetParent(baseCountParent);
  if (anchor && baseCount >= 0 && baseCount < static_cast<int>(anchor->nodeIds.size()))
    baseCountNode = anchor->nodeIds[baseCount];
}

// Placed changes nothing, Added restores the links from the members and then the anchor nodes, and
// any other arrival restores the anchor nodes alone.
void TEV_SLAB_ENTITY::Arrive(TevArrival how) {
  if (how == TevArrival::Placed) return;
  if (how == TevArrival::Added)
    for (int i = 0; i < static_cast<int>(parents.size()); ++i)
      if (TEV_ENTITY* member = GetParent(i)) member->AddChild(this);
  ResolveSavedNodes();
}

// The mark is the ordinary selected flag, set on each child that still resolves to an entity, such
// as a hole.
void TEV_SLAB_ENTITY::MarkDependentsForErase(TevUserPolicy&) {
  for (int i = 0; i < static_cast<int>(children.size()); ++i)
    if (TEV_ENTITY* child = GetChild(i)) child->SetStateFlags(TEV_STATE_SELECTED, true);
}

void TEV_SLAB_ENTITY::ReplaceNodeReference(int32_t from, int32_t to) {
  // Two separate tests, because both references may name the same node and then both must change.
  if (refNode == from) refNode = to;
  if (baseCountNode == from) baseCountNode = to;
}

bool TEV_SLAB_ENTITY::RefersToNode(int32_t number) const {
  return refNode == number || baseCountNode == number;
}

// -- editing

void TEV_SLAB_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  // The anchors go along, so a moved copy finds its nodes where it lands.
  for (GeoPoint2* p : {&savedRefPoint, &savedBasePoint}) *p = map.Apply(*p);
  for (GeoPoint2& p : axisPolygon) p = map.Apply(p);
  // textDisp is an offset from the anchor, not a position, so it is mapped as a vector: a pure
  // shift leaves it as it is, a rotation turns it.
  textDisp = map.ApplyToVector(textDisp);
}

void TEV_SLAB_ENTITY::Move(double dx, double dy, bool moveLabel) {
  // This is the inherited two-argument Move, which the using declaration in the class keeps
  // visible beside this overload.
  Move(dx, dy);
  if (moveLabel && IsStructural()) {
    textDisp.x += dx;
    textDisp.y += dy;
  }
}

// Polygons match whatever their starting point or direction, since each point is looked up among
// all the other slab's points within tolerance. The subtype is not compared, so a raft can match a
// floor slab of the same plan.
TEV_ENTITY* TEV_SLAB_ENTITY::FindDuplicate(TevDrawing* target) {
  if (!target) return nullptr;
  for (TEV_SLAB_ENTITY* other : TevEntitiesOf<TEV_SLAB_ENTITY>(target->Entities())) {
    if (other == this || other->typeCode != typeCode || other->workType != workType ||
        other->axisPolygon.size() != axisPolygon.size())
      continue;
    bool same = true;
    for (size_t i = 0; same && i < axisPolygon.size(); ++i) {
      // The flag is both the result and the loop condition: it stays false when no point matches,
      // which ends the outer loop at the first unmatched point.
      same = false;
      for (const GeoPoint2& q : other->axisPolygon)
        if (GeoTolEqual(axisPolygon[i].x, q.x) && GeoTolEqual(axisPolygon[i].y, q.y)) {
          same = true;
          break;
        }
    }
    if (same) return other;
  }
  return nullptr;
}

// -- copies and information

TEV_ENTITY* TEV_SLAB_ENTITY::Clone() const {
  // The floor subtype is only a start value; TevCopyFields replaces it along with the other stored
  // fields. The derived ribLines and outlineSegments are not in Fields, so they have to be built
  // again for the copy. The caller receives a raw pointer from new.
  auto* copy = new TEV_SLAB_ENTITY(drawing, TEV_SLAB_FLOOR);
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  // Not stored: the label layers follow the subtype.
  copy->nameLayer = nameLayer;
  copy->parameterLayer = parameterLayer;
  copy->circleLayer = circleLayer;
  copy->lineLayer = lineLayer;
  // The anchors where their nodes are now, not where they were last left.
  copy->savedRefPoint = NodePoint(drawing, refNode, savedRefPoint);
  copy->savedBasePoint = NodePoint(drawing, baseCountNode, savedBasePoint);
  return copy;
}

void TEV_SLAB_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  TevFormatStringId(line, TEV_STR_INFO_ELEVATION, elevation);
  TevEditAppendLine(text, line);
  // The thickness is passed in metres here, whereas the "d=" text shows whole centimetres.
  TevFormatStringId(line, TEV_STR_INFO_THICKNESS, thickness);
  TevEditAppendLine(text, line);
}
