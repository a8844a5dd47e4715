// The continuous foundation itself: construction by kind, the settings
// transfer, the direction rule, its nodes, cloning and the object
// information.
#include "structure/foundation_entity.h"

#include "core/control_helpers.h"
#include "core/messages.h"
#include "core/segment_record.h"
#include "model/byte_block.h"
#include "model/drawing.h"
#include "model/entity_relations.h"
#include "model/entity_types.h"
#include "model/keep_alignment.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/two_node_member.h"

namespace {

// Layers by their string-table texts.
constexpr int kFoundationLayer = 43800;            // "SÜREKLİ TEMEL"
constexpr int kFoundationProjectionLayer = 43801;  // "SÜREKLİ TEMEL AMPATMANI"
constexpr int kFoundationNameLayer = 44003;        // "SÜREKLİ TEMEL ADI"
constexpr int kFoundationSizeLayer = 44004;        // "SÜREKLİ TEMEL BOYUTU"
// The first of the object information's projection lines.
// The info lines of the section's projections and thicknesses, from
// "ÜstH1\t\t\t= %f" on.
constexpr int kFoundationInfoTexts[] = {12170, 12180, 12190, 12200, 12210, 12220};

using FoundF = TevContinuousFoundationSettings;

}  // namespace

TEV_FOUNDATION_ENTITY::TEV_FOUNDATION_ENTITY(TevDrawing* owner, int typeCode, Bare)
    : TEV_ENTITY(owner, 2), projections(&projectionPieces_) {
  outline = &outlinePieces_.list;
  InitType(typeCode);
  TevInitLogFont(&nameFont);
  TevInitLogFont(&sizeFont);
  TevDesignExtremesInit(designExtremes);
  rebar.Init();
  notAllowedWorkingMode = TEV_MODE_FORMWORK;
  if (!owner) return;
  const TevLayerTable& layers = owner->Layers();
  layer = layers.FindByStringId(kFoundationLayer);
  projectionLayer = layers.FindByStringId(kFoundationProjectionLayer);
  nameLayer = layers.FindByStringId(kFoundationNameLayer);
  sizeLayer = layers.FindByStringId(kFoundationSizeLayer);
}

TEV_FOUNDATION_ENTITY::TEV_FOUNDATION_ENTITY(TevDrawing* owner, int typeCode)
    : TEV_FOUNDATION_ENTITY(owner, typeCode, Bare{}) {
  if (owner) SetEntityId("TK" + std::to_string(owner->NamingCounter(TEV_NAME_FOUNDATION)));
  ApplyCurrentSettings();
  if (IsRaftEdge()) {
    // A line between two nodes: the heights, colours and texts of the
    // settings, but no section.
    thickness = delta = upperThickness = underThickness = 0;
    KeepDrawnValues();
    SetEntityId("");
  }
  AddNodeSlots(2);
}

TEV_FOUNDATION_ENTITY::~TEV_FOUNDATION_ENTITY() { TevListFreeSegments(projections); }

bool TEV_FOUNDATION_ENTITY::IsRaftEdge() const { return typeCode == TEV_TYPE_RAFT_EDGE; }

void TEV_FOUNDATION_ENTITY::KeepDrawnValues() {
  drawnDelta = delta;
  drawnUnderThickness = underThickness;
  drawnUpperThickness = upperThickness;
}

// -- direction

void TEV_FOUNDATION_ENTITY::NormalizeDirection() { TevNormalizeMemberDirection(*this, *this); }

// -- settings

void TEV_FOUNDATION_ENTITY::ApplyCurrentSettings() {
  TevByteView s = TevGS().ContinuousFoundation();
  // The option bit, the common record's fields and the kept alignment are
  // no fields of the list.
  double oldWidth = thickness, oldOffset = delta;
  SetOptionFlags(TEV_OPT_CIFT_PILYE, s.Flag(FoundF::DoubleBentBars));
  thickness = s.Double(FoundF::Width);
  delta = s.Double(FoundF::Offset);
  if (TevKeepAlignment()) delta = TevKeptMemberOffset(oldWidth, oldOffset, thickness, delta);
  elevation = s.Double(FoundF::Elevation);
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
  KeepDrawnValues();
}

void TEV_FOUNDATION_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = TevGS().ContinuousFoundation();
  s.SetFlag(FoundF::DoubleBentBars, (optionFlags & TEV_OPT_CIFT_PILYE) != 0);
  s.SetDouble(FoundF::Width, thickness);
  s.SetDouble(FoundF::Offset, delta);
  s.SetDouble(FoundF::Elevation, elevation);
  TevSettingsFieldStore store(s);
  Fields(*this, store);
}

// -- nodes

void TEV_FOUNDATION_ENTITY::GetEndOffset(int end, double* dx, double* dy) const {
  if (end < 0 || end > 1) return;
  *dx = deltaX[end];
  *dy = deltaY[end];
}

void TEV_FOUNDATION_ENTITY::SetEndOffset(int end, double dx, double dy) {
  if (end < 0 || end > 1) return;
  deltaX[end] = dx;
  deltaY[end] = dy;
}

int32_t TEV_FOUNDATION_ENTITY::AttachPointToNode(int end) { return TevAttachMemberEnd(*this, *this, end); }

TEV_NODE* TEV_FOUNDATION_ENTITY::ResolveNode(int end) {
  if (!AttachPointToNode(end)) return nullptr;
  TEV_NODE* node = GetNode(end);
  if (node) node->Attach(this);
  return node;
}

void TEV_FOUNDATION_ENTITY::LeaveNodes() {
  for (int end = 0; end < 2; ++end)
    if (TEV_NODE* node = GetNode(end)) node->Detach(this);
}

void TEV_FOUNDATION_ENTITY::DetachFromNodes() { LeaveNodes(); }

void TEV_FOUNDATION_ENTITY::AttachToNodes() { TevAttachMemberToNodes(*this); }

void TEV_FOUNDATION_ENTITY::UpdateFromNodes() {
  for (int end = 0; end < 2; ++end)
    if (TEV_NODE* node = GetNode(end)) SetPointXY(end, node->x + deltaX[end], node->y + deltaY[end]);
  NormalizeDirection();
  ComputeExtents();
}

void TEV_FOUNDATION_ENTITY::Arrive(TevArrival) {
  for (int end = 0; end < 2; ++end) ResolveNode(end);
}

void TEV_FOUNDATION_ENTITY::ReattachNodes() {
  if (!TevHasNoSlabChild(*this)) return;  // a raft keeps the foundation where it is
  LeaveNodes();
  Arrive(TevArrival::Added);
}

void TEV_FOUNDATION_ENTITY::RelinkNodes() {
  RebuildOutline();  // built afresh: pieces left from before would be drawn twice
  TevJoinMemberAtNodes(*this);
}

// -- copies and information

TEV_ENTITY* TEV_FOUNDATION_ENTITY::Clone() const {
  auto* copy = new TEV_FOUNDATION_ENTITY(drawing, typeCode, Bare{});
  copy->AddNodeSlots(2);
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  // The layers and the as-drawn values are no stored fields; the outlines
  // are rebuilt by the next regeneration.
  copy->projectionLayer = projectionLayer;
  copy->nameLayer = nameLayer;
  copy->sizeLayer = sizeLayer;
  copy->drawnDelta = drawnDelta;
  copy->drawnUnderThickness = drawnUnderThickness;
  copy->drawnUpperThickness = drawnUpperThickness;
  copy->namePosition = namePosition;
  copy->sizePosition = sizePosition;
  return copy;
}

void TEV_FOUNDATION_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  TevMemberInfoLines(*this, height, text, false);
  const double projection[] = {upperH1, upperH2, underH1, underH2, upperThickness, underThickness};
  std::string line;
  for (int i = 0; i < 6; ++i) {
    TevFormatStringId(line, kFoundationInfoTexts[i], projection[i]);
    TevEditAppendLine(text, line);
  }
}
