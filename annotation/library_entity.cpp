// The library object: construction from the settings, the host link and
// the node operations, carrying it and the settings transfer.
#include "annotation/library_entity.h"

#include <cmath>

#include "core/geo_tolerance.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/library_cache.h"
#include "model/node.h"

namespace {

constexpr int TEV_STR_LAYER_LIBRARY = 43900;  // "KÜTÜPHANE"

TevByteView LibrarySettings() { return TevGS().Library(); }

}  // namespace

// The part shared by both ways of making an object; it leaves the geometry empty. Clone starts
// from it too, so a copy does not depend on the current settings or the library cache.
TEV_LIBRARY_ENTITY::TEV_LIBRARY_ENTITY(TevDrawing* owner, Bare) : TEV_ENTITY(owner, 1) {
  InitType(TEV_TYPE_LIBRARY);
  AddNodeSlots(1);
  drawPass = 2;
  // An object belongs to the plan it was drawn in.
  if (owner && owner->IsStory())
    notAllowedWorkingMode =
        owner->WorkingMode() == TEV_MODE_ARCHITECTURAL ? TEV_MODE_FORMWORK : TEV_MODE_ARCHITECTURAL;
  if (owner) layer = owner->Layers().FindByStringId(TEV_STR_LAYER_LIBRARY);
}

// A failed build does not throw. The object exists with noGeometry set, and the caller has to ask
// before using it, as the placing mode does.
TEV_LIBRARY_ENTITY::TEV_LIBRARY_ENTITY(TevDrawing* owner) : TEV_LIBRARY_ENTITY(owner, Bare{}) {
  if (!BuildFromSettings()) noGeometry = true;
}

TEV_LIBRARY_ENTITY::~TEV_LIBRARY_ENTITY() = default;

bool TEV_LIBRARY_ENTITY::BuildFromSettings() {
  using F = TevLibrarySettings;
  TevByteView s = LibrarySettings();
  const TevLibraryData* cached =
      TevGetLibraryObject(s.Text(F::ObjectFile, F::ObjectFileSize), s.Text(F::GroupFile, F::GroupFileSize));
  // Leaves before any member is changed, so a failed build keeps what the object had.
  if (!cached) return false;
  // A copy, because the steps below change the geometry in place and the cached object must stay
  // as it was loaded.
  geometry = *cached;
  closedObject = s.Byte(F::Closed);
  referenceKind = s.Int(F::InsertionPoint);
  if (referenceKind < 0 || referenceKind > 8) referenceKind = 0;
  // The order matters: the reference point goes to the origin, then the shape is scaled, then
  // turned. Turned by 90 degrees first, the shape would have its y extent stretched by scaleX. The
  // angle passed is 0 because nothing has been turned yet.
  geometry.MoveReferenceToOrigin(referenceKind, 0);
  scaleX = s.Double(F::ScaleX), scaleY = s.Double(F::ScaleY), scaleZ = s.Double(F::ScaleZ);
  geometry.Scale(scaleX, scaleY, scaleZ);
  angle = s.Double(F::Angle);
  geometry.Rotate(angle);
  color = s.Int(F::Color);
  elevation = s.Double(F::Elevation);
  textureName = tev_fields::KeptText(s.Text(F::TextureName, F::TextureNameSize), TEV_LIBRARY_TEXTURE_BYTES);
  noGeometry = false;
  return true;
}

// The point where the shapes appear: with X[0] at 10, a link offset of 2 and a move offset of 0.5,
// x is 12.5.
GeoPoint2 TEV_LIBRARY_ENTITY::EffectivePoint() const {
  return {X[0] + linkOffset.x + moveOffset.x, Y[0] + linkOffset.y + moveOffset.y};
}

void TEV_LIBRARY_ENTITY::TurnGeometry(double turn) {
  // Geometry and angle must change together, since the angle records what was applied. It is not
  // wrapped: 350 turned by 20 becomes 370.
  geometry.Rotate(turn);
  angle += turn;
}

// -- the host link

GeoPoint2 TEV_LIBRARY_ENTITY::HostCentroid(const TEV_ENTITY& host) const {
  GeoPoint2 sum{0, 0};
  int n = host.PointCount();
  for (int i = 0; i < n; ++i) sum.x += host.X[i], sum.y += host.Y[i];
  // The plain mean of the host's corner points, not its centre of area, so crowded corners pull it
  // their way. A host without points gives the object's own point.
  return n > 0 ? GeoPoint2{sum.x / n, sum.y / n} : GeoPoint2{X[0], Y[0]};
}

// Ties point 0 to the nearest fixed point of the host: a node of one of the host's parents, or the
// host's centroid. Without a host, it takes the node at its own position.
void TEV_LIBRARY_ENTITY::AttachToReference(int index) {
  if (!drawing || index < 0 || index >= static_cast<int>(nodeIds.size())) return;
  TEV_ENTITY* host = GetParent(0);
  if (!host) {
    nodeIds[index] = drawing->FindOrAddNode(X[0], Y[0])->number;
    return;
  }
  const GeoPoint2 p{X[0], Y[0]};
  double best = TEV_FAR_AWAY;
  GeoPoint2 reference = p;
  int32_t referenceNode = 0;
  for (int k = 0; k < static_cast<int>(host->parents.size()); ++k) {
    const TEV_ENTITY* member = host->GetParent(k);
    if (!member) continue;
    // Only the first two node slots of a member are looked at.
    for (int slot = 0; slot < 2 && slot < static_cast<int>(member->nodeIds.size()); ++slot) {
      TEV_NODE* node = drawing->GetNodeById(member->nodeIds[slot]);
      if (!node) continue;
      double d = GeoDistance2(p, {node->x, node->y});
      if (d < best - GeoTol(best)) best = d, reference = {node->x, node->y}, referenceNode = node->number;
    }
  }
  nodeIds[index] = referenceNode;
  GeoPoint2 centre = HostCentroid(*host);
  // The centroid has to be clearly nearer than the best node. The flag then makes the node
  // operations pass over the node number stored above.
  if (GeoDistance2(centre, p) < best - GeoTol(best)) {
    centroidReference = 1;
    reference = centre;
  }
  // The object does not move on the screen: a point at 12 with its reference at 10 gets an offset
  // of 2, and point 0 becomes 10.
  linkOffset = {p.x - reference.x, p.y - reference.y};
  SetPointXY(0, reference.x, reference.y);
}

// -- on its nodes

void TEV_LIBRARY_ENTITY::Arrive(TevArrival how) {
  // Only a newly added object enters itself in the host's list of children.
  if (how == TevArrival::Added)
    if (TEV_ENTITY* host = GetParent(0)) host->AddChild(this);
  if (centroidReference || !drawing) return;
  TEV_NODE* node = drawing->FindOrAddNode(X[0], Y[0]);
  nodeIds[0] = node->number;
  node->Attach(this);
}

void TEV_LIBRARY_ENTITY::AttachToNodes() {
  if (TEV_NODE* node = GetNode(0)) node->Attach(this);
}

void TEV_LIBRARY_ENTITY::DetachFromNodes() {
  for (int k = 0; k < static_cast<int>(parents.size()); ++k)
    if (TEV_ENTITY* parent = GetParent(k)) parent->RemoveChild(this);
  if (TEV_NODE* node = GetNode(0)) node->Detach(this);
}

// An object tied to the centroid keeps its point here; Rebuild moves it instead.
void TEV_LIBRARY_ENTITY::UpdateFromNodes() {
  if (centroidReference) return;
  if (TEV_NODE* node = GetNode(0)) SetPointXY(0, node->x, node->y);
}

void TEV_LIBRARY_ENTITY::RelinkNodes() { AttachToNodes(); }

void TEV_LIBRARY_ENTITY::ReattachNodes() {
  // The old node is left before nodeIds[0] is overwritten, as GetNode(0) would find the new one
  // afterwards.
  if (TEV_NODE* node = GetNode(0)) node->Detach(this);
  if (centroidReference || !drawing) return;
  TEV_NODE* node = drawing->FindOrAddNode(X[0], Y[0]);
  nodeIds[0] = node->number;
  node->Attach(this);
}

void TEV_LIBRARY_ENTITY::Rebuild(TevRebuild step) {
  if (step != TevRebuild::Related) return;
  // Only an object that lost its host forgets the centroid; a host not
  // found for the moment (an edit swapping it) leaves the link as it is.
  if (parents.empty()) centroidReference = 0;
  // Point 0 follows the centroid or node while the link offset stays, so a reference that shifts
  // by 3 carries the object by 3. Without a host only the box is renewed.
  TEV_ENTITY* host = GetParent(0);
  if (!host) {
  } else if (centroidReference) {
    GeoPoint2 centre = HostCentroid(*host);
    SetPointXY(0, centre.x, centre.y);
  } else if (TEV_NODE* node = GetNode(0)) {
    SetPointXY(0, node->x, node->y);
  }
  ComputeExtents();
}

// The move tool's shift goes to the move offset, so the link to the host
// stays; a turn carries the insertion point only. A mirror turns the
// object over about the mirror line through its insertion point, and a
// scale grows it in height as in plan.
void TEV_LIBRARY_ENTITY::Transform(const GeoAffine2& map) {
  GeoPoint2 at = EffectivePoint();
  GeoPoint2 to = map.Apply(at);
  // Only a pure shift passes this test; any turn, mirror or scale takes the other branch. In both,
  // the effective point lands on the mapped position.
  if (!map.Turns() && !map.TurnsDirections() && map.Scale() == 1) {
    moveOffset.x += to.x - at.x;
    moveOffset.y += to.y - at.y;
  } else {
    SetPointXY(0, X[0] + (to.x - at.x), Y[0] + (to.y - at.y));
  }
  if (map.Mirrors()) {
    // A mirror's turn is twice its line's direction.
    TevLibraryData mirrored = geometry;
    // A mirror reporting a turn of 90 is therefore done about a line at 45 degrees.
    geometry.MirrorInto(mirrored, map.Turn() / 2);
    geometry = std::move(mirrored);
  }
  if (map.Scale() != 1) geometry.Scale(map.Scale(), map.Scale(), map.Scale());
  ComputeExtents();
}

// -- settings

void TEV_LIBRARY_ENTITY::StoreAsCurrentSettings() {
  TevSettingsFieldStore store(LibrarySettings());
  Fields(*this, store);
}

// Builds the geometry afresh from the cached library object, so earlier turns and mirrors of the
// old shape are dropped. If that fails, the old shape stays and noGeometry tells the caller.
void TEV_LIBRARY_ENTITY::ApplyCurrentSettings() {
  TevLibraryData kept = geometry;
  if (!BuildFromSettings()) {
    geometry = std::move(kept);
    noGeometry = true;
    return;
  }
  ComputeExtents();
}

// The caller owns the copy. Geometry and noGeometry are copied by hand after the common part and
// the fields.
TEV_ENTITY* TEV_LIBRARY_ENTITY::Clone() const {
  auto* copy = new TEV_LIBRARY_ENTITY(drawing, Bare{});
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  copy->geometry = geometry;
  copy->noGeometry = noGeometry;
  return copy;
}
