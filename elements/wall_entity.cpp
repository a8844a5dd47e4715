// The wall itself: construction, the settings transfer, the direction rule,
// its nodes, cloning and the object information.
#include "elements/wall_entity.h"

#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/control_helpers.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/segment_record.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/entity_relations.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/keep_alignment.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/two_node_member.h"

namespace {

// String ids by which the constructor finds the wall's layers in the drawing.
constexpr int TEV_STR_LAYER_WALL = 43400;         // "DUVAR"
constexpr int TEV_STR_LAYER_WALL_PLASTER = 43401; // "DUVAR SIVASI"
constexpr int TEV_STR_LAYER_WALL_HATCH = 44603;   // "DUVAR TARAMASI"

// The texture a wall starts with before any settings reach it; slab edges
// keep it.
constexpr const char* kWallStartTexture = "zz.bmp";

using WallF = TevWallSettings;

}  // namespace

TevByteView TevWallSettingsView() { return TevGS().Wall(); }

// Any kind but the slab edge's becomes a plain wall. Both list pointers aim at members of the wall
// itself, so they stay valid as long as it does. Without a drawing the plaster and hatch layers
// stay 0.
TEV_WALL_ENTITY::TEV_WALL_ENTITY(TevDrawing* owner, int kind, Bare)
    : TEV_ENTITY(owner, 2), plasterEdges(&plasterPieces_) {
  outline = &outlinePieces_.list;
  SetTexture(kWallStartTexture);
  InitType(kind == TEV_TYPE_WALL_SLAB_EDGE ? TEV_TYPE_WALL_SLAB_EDGE : TEV_TYPE_WALL);
  if (owner) {
    layer = owner->Layers().FindByStringId(TEV_STR_LAYER_WALL);
    plasterLayer = owner->Layers().FindByStringId(TEV_STR_LAYER_WALL_PLASTER);
    hatchLayer = owner->Layers().FindByStringId(TEV_STR_LAYER_WALL_HATCH);
  }
}

TEV_WALL_ENTITY::TEV_WALL_ENTITY(TevDrawing* owner, int kind) : TEV_WALL_ENTITY(owner, kind, Bare{}) {
  // A slab edge takes just its two colours from the settings; thickness, height, plaster and hatch
  // are not read for it.
  if (IsSlabEdge()) {
    TevByteView settings = TevWallSettingsView();
    color = settings.Int(WallF::Color);
    plasterColor = settings.Int(WallF::PlasterColor);
  } else {
    ApplyCurrentSettings();
  }
  AddNodeSlots(2);
  notAllowedWorkingMode = TEV_MODE_FORMWORK;
}

// plasterEdges points at a member, so its pieces are freed here but not the list itself.
TEV_WALL_ENTITY::~TEV_WALL_ENTITY() { TevListFreeSegments(plasterEdges); }

bool TEV_WALL_ENTITY::IsSlabEdge() const { return typeCode == TEV_TYPE_WALL_SLAB_EDGE; }

// The limit counts bytes, not characters, so the name still fits its settings field with the NUL.
void TEV_WALL_ENTITY::SetTexture(const std::string& name) {
  texture = name.substr(0, TevUtf8PrefixBytes(name, TEV_WALL_TEXTURE_BYTES));
}

// Averages the heights at the two ends: with HEIGHT 3, LEFTELEV2 0.4 and the other offsets 0 it is
// (3.4 + 3) / 2 = 3.2.
double TEV_WALL_ENTITY::MeanHeight() const {
  return ((height + leftElev2 - leftElev1) + (height + rightElev2 - rightElev1)) / 2;
}

// -- direction

void TEV_WALL_ENTITY::NormalizeDirection() { TevNormalizeMemberDirection(*this, *this); }

// Reversing a wall turns its right face into its left one. With thickness 0.2 and reference offset
// 0.05, a wall drawn backwards gets DELTA 0.15, the distance of its right face as drawn. Call it
// while the points are still in drawing order: after NormalizeDirection the angle no longer tells
// that the wall was reversed.
void TEV_WALL_ENTITY::ApplyReferenceOffset() {
  double angle = TevLineAngle(X[0], Y[0], X[1], Y[1]);
  delta = TevMemberRunsBackwards(angle) ? thickness - referenceOffset : referenceOffset;
}

// -- settings

void TEV_WALL_ENTITY::ApplyCurrentSettings() {
  TevByteView s = TevWallSettingsView();
  // Kept before the settings overwrite them, as the alignment rule below needs the old thickness
  // and offset beside the new.
  double oldThickness = thickness, oldDelta = delta;
  elevation = s.Double(WallF::Elevation);
  thickness = s.Double(WallF::Thickness);
  delta = s.Double(WallF::Offset);
  if (TevKeepAlignment()) delta = TevKeptMemberOffset(oldThickness, oldDelta, thickness, delta);
  // Takes the setting itself, even when DELTA was adjusted to keep the alignment.
  referenceOffset = s.Double(WallF::Offset);
  bool plaster = s.Flag(WallF::Plaster);
  SetOptionFlags(TEV_OPT_PLASTER, plaster);
  // Zero without plaster, so the thickness agrees with the option flag.
  plasterThick = plaster ? s.Double(WallF::PlasterThickness) : 0;
  color = s.Int(WallF::Color);
  // The remaining settings come through the setting entries in Fields; the values set by hand
  // above have none there.
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
}

void TEV_WALL_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = TevWallSettingsView();
  s.SetDouble(WallF::Elevation, elevation);
  s.SetDouble(WallF::Thickness, thickness);
  s.SetDouble(WallF::PlasterThickness, plasterThick);
  s.SetInt(WallF::Color, color);
  // Stores the DELTA in use, not referenceOffset.
  s.SetDouble(WallF::Offset, delta);
  s.SetFlag(WallF::Plaster, (optionFlags & TEV_OPT_PLASTER) != 0);
  TevSettingsFieldStore store(s);
  Fields(*this, store);
}

// -- nodes

void TEV_WALL_ENTITY::GetEndOffset(int end, double* dx, double* dy) const {
  // Another index leaves *dx and *dy untouched, so the caller must not count on them being set.
  if (end < 0 || end > 1) return;
  *dx = deltaX[end];
  *dy = deltaY[end];
}

void TEV_WALL_ENTITY::SetEndOffset(int end, double dx, double dy) {
  if (end < 0 || end > 1) return;
  deltaX[end] = dx;
  deltaY[end] = dy;
}

int32_t TEV_WALL_ENTITY::AttachPointToNode(int end) { return TevAttachMemberEnd(*this, *this, end); }

// AttachPointToNode only stores the node's number; the Attach here makes the node know the wall. A
// result of 0, as without a drawing, stops before any node is fetched.
TEV_NODE* TEV_WALL_ENTITY::ResolveNode(int end) {
  if (!AttachPointToNode(end)) return nullptr;
  TEV_NODE* node = GetNode(end);
  if (node) node->Attach(this);
  return node;
}

bool TEV_WALL_ENTITY::IsDimension(const TEV_ENTITY& entity) {
  return entity.typeCode == TEV_TYPE_INNER_DIMENSION || entity.typeCode == TEV_TYPE_OUTER_DIMENSION;
}

// Leaves the dimensions alone, which ReattachNodes relies on; DetachFromNodes deals with them
// itself.
void TEV_WALL_ENTITY::LeaveNodes() {
  for (int end = 0; end < 2; ++end)
    if (TEV_NODE* node = GetNode(end)) node->Detach(this);
}

void TEV_WALL_ENTITY::AttachToNodes() { TevAttachMemberToNodes(*this); }

void TEV_WALL_ENTITY::DetachFromNodes() {
  LeaveNodes();
  // A dimension that stays (not all its parents go) stops measuring this wall.
  for (int i = 0; i < static_cast<int>(children.size()); ++i)
    if (TEV_ENTITY* child = GetChild(i); child && IsDimension(*child) && !TevAllParentsSelected(*this, *child))
      child->RemoveParent(this);
}

// The reverse of AttachPointToNode: a node at (4, 3) with end offset (0.1, 0) puts the point at
// (4.1, 3). Both points must be set before the direction is normalised, since that may swap the
// ends, and the extents come last so that they see the final geometry. An end without a node keeps
// its point.
void TEV_WALL_ENTITY::UpdateFromNodes() {
  for (int end = 0; end < 2; ++end)
    if (TEV_NODE* node = GetNode(end)) SetPointXY(end, node->x + deltaX[end], node->y + deltaY[end]);
  NormalizeDirection();
  ComputeExtents();
}

void TEV_WALL_ENTITY::Arrive(TevArrival how) {
  for (int end = 0; end < 2; ++end) ResolveNode(end);
  // Other arrivals need only the nodes. The children list still names the dimensions whose parent
  // link DetachFromNodes removed, so it serves to restore them.
  if (how != TevArrival::Added) return;
  // Dimensions measuring the wall list it among their parents again.
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    if (TEV_ENTITY* child = GetChild(i); child && IsDimension(*child)) child->AddParent(this, false);
  }
}

void TEV_WALL_ENTITY::ReattachNodes() {
  if (!TevHasNoSlabChild(*this)) return;  // a slab keeps the wall where it is
  // Must come before ResolveNode stores new node numbers: afterwards GetNode could no longer reach
  // the old nodes to detach from them.
  LeaveNodes();  // its dimensions go on measuring it
  for (int end = 0; end < 2; ++end)
    if (TEV_NODE* node = ResolveNode(end)) node->JoinMembers();
}

// -- copies and information

TEV_ENTITY* TEV_WALL_ENTITY::Clone() const {
  // The constructor fills the copy from the current settings; the copying below then replaces
  // those values with this wall's.
  auto* copy = new TEV_WALL_ENTITY(drawing, TEV_TYPE_WALL);
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  // These members are not listed in Fields, so TevCopyFields does not carry them over.
  copy->referenceOffset = referenceOffset;
  copy->leftFace = leftFace;
  copy->plasterLayer = plasterLayer;
  copy->hatchLayer = hatchLayer;
  return copy;
}

// Passes the nominal HEIGHT, without the end offsets that MeanHeight takes in.
void TEV_WALL_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  TevMemberInfoLines(*this, height, text);
}
