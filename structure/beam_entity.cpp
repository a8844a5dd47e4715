// The beam itself: construction by kind, the settings transfer, the
// direction rule, its nodes, cloning and the object information.
#include "structure/beam_entity.h"

#include "core/geo_tolerance.h"
#include "core/utf8_text.h"
#include "model/byte_block.h"
#include "model/drawing.h"
#include "model/entity_relations.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/keep_alignment.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/two_node_member.h"

namespace {

// Layers by their string-table texts.
constexpr int kBeamLayer = 43300;       // "KİRİŞ"
constexpr int kBeamNameLayer = 43301;   // "KİRİŞ ADI"
constexpr int kBeamSizeLayer = 43302;   // "KİRİŞ BOYUTU"
constexpr int kPanelLayer = 43700;      // "PERDE"
constexpr int kTieLayer = 44100;        // "BAĞ KIRIŞİ"
// The tie beam's name and size numbers run the other way round from the beam's, so neither can be
// derived from the layer number by a common step.
constexpr int kTieNameLayer = 44102;    // "BAĞ KİRİŞ İSMİ"
constexpr int kTieSizeLayer = 44101;    // "BAĞ KİRİŞ BOYUTU"
constexpr int kBeamHatchLayer = 44604;      // "KİRİŞ TARAMASI"

// The texture a member starts with; only slab edges keep it.
constexpr const char* kStartTexture = "zz.bmp";

using BeamF = TevBeamSettings;

// The option bit behind each flag byte of the settings.
struct OptionFlag {
  size_t offset;
  int32_t bit;
};
// Both settings transfers walk this table, so a new row is applied and stored without further
// code.
constexpr OptionFlag kOptionFlags[] = {
    {BeamF::DoubleBentBars, TEV_OPT_CIFT_PILYE},
    {BeamF::DoubleStirrups, TEV_OPT_CIFT_ETRIYE},
    {BeamF::Dummy, TEV_OPT_DUMMY},
};

}  // namespace

// Shared by the public constructor and Clone. It points outline at the member's own list, which
// the drawing loop walks, and leaves node slots, name and settings to its callers. Without an
// owner the layers are not looked up.
TEV_BEAM_ENTITY::TEV_BEAM_ENTITY(TevDrawing* owner, int typeCode, Bare) : TEV_ENTITY(owner, 2) {
  outline = &outlinePieces_.list;
  InitType(typeCode);
  SetTexture(kStartTexture);
  TevInitLogFont(&nameFont);
  TevInitLogFont(&sizeFont);
  TevDesignExtremesInit(designExtremes);
  rebar.Init();
  // Only the type code is known here; the public constructor replaces this for panels once the
  // subtype is set.
  notAllowedWorkingMode = typeCode == TEV_TYPE_TIE_BEAM ? TEV_MODE_FORMWORK : TEV_MODE_ARCHITECTURAL;
  if (!owner) return;
  const TevLayerTable& layers = owner->Layers();
  bool tie = typeCode == TEV_TYPE_TIE_BEAM;
  layer = layers.FindByStringId(tie ? kTieLayer : kBeamLayer);
  nameLayer = layers.FindByStringId(tie ? kTieNameLayer : kBeamNameLayer);
  sizeLayer = layers.FindByStringId(tie ? kTieSizeLayer : kBeamSizeLayer);
  hatchLayer = layers.FindByStringId(kBeamHatchLayer);
}

TEV_BEAM_ENTITY::TEV_BEAM_ENTITY(TevDrawing* owner, int typeCode, int kindSubtype)
    : TEV_BEAM_ENTITY(owner, typeCode, Bare{}) {
  AddNodeSlots(2);
  // Must precede the IsPanel test and ApplyCurrentSettings, which both choose by the subtype.
  subtype = kindSubtype;
  int counter = TEV_NAME_BEAM;
  std::string prefix = "K";
  if (typeCode == TEV_TYPE_TIE_BEAM) counter = TEV_NAME_TIE_BEAM, prefix = "BK";
  if (IsPanel()) {
    counter = TEV_NAME_PANEL, prefix = "P";
    notAllowedWorkingMode = TEV_MODE_BOTH;
    drawPass = 1;
    if (owner) layer = owner->Layers().FindByStringId(kPanelLayer);
  }
  if (IsSlabEdge()) {
    // A line of no width with the beam's colour and height only.
    TevByteView s = TevGS().Beam();
    color = s.Int(BeamF::Color);
    height = s.Double(BeamF::Height);
    return;
  }
  // The counter is only read, so two members built without advancing it in between get the same
  // name: at 12, both beams are "K12".
  if (owner) SetEntityId(prefix + std::to_string(owner->NamingCounter(counter)));
  ApplyCurrentSettings();
}

TEV_BEAM_ENTITY::~TEV_BEAM_ENTITY() = default;

bool TEV_BEAM_ENTITY::IsSlabEdge() const { return typeCode == TEV_TYPE_BEAM_SLAB_EDGE; }

TevByteView TevBeamClassSettings(TevGeneralSettings& settings, int typeCode, int subtype) {
  // The subtype is tested first because a panel shares type code 5 with the beam; going by the
  // type code alone would give it the beam's record.
  if (subtype == TEV_BEAM_SUBTYPE_PANEL) return settings.Panel();
  if (typeCode == TEV_TYPE_TIE_BEAM) return settings.TieBeam();
  return settings.Beam();
}

TevByteView TEV_BEAM_ENTITY::GetKindSettings() const { return TevBeamClassSettings(TevGS(), typeCode, subtype); }

void TEV_BEAM_ENTITY::SetTexture(const std::string& name) {
  texture = name.substr(0, TevUtf8PrefixBytes(name, TEV_BEAM_TEXTURE_BYTES));
}

// -- direction

void TEV_BEAM_ENTITY::NormalizeDirection() { TevNormalizeMemberDirection(*this, *this); }

// -- settings

void TEV_BEAM_ENTITY::ApplyCurrentSettings() {
  TevByteView s = GetKindSettings();
  // Option bits, the common record's fields and the kept alignment are no
  // fields of the list.
  double oldWidth = thickness, oldOffset = delta;
  for (const OptionFlag& f : kOptionFlags) SetOptionFlags(f.bit, s.Flag(f.offset));
  thickness = s.Double(BeamF::Width);
  delta = s.Double(BeamF::Offset);
  // Kept before the next line may move delta to hold the alignment. That step also needs the old
  // width and offset, which is why they were saved before being overwritten.
  chosenOffset = delta;
  if (TevKeepAlignment()) delta = TevKeptMemberOffset(oldWidth, oldOffset, thickness, delta);
  color = s.Int(BeamF::Color);
  // Fields ties members to their places in the settings record, and the store below uses the same
  // list, so the two directions stay matched. Only values change here; outline and label texts are
  // not rebuilt.
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
}

void TEV_BEAM_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = GetKindSettings();
  // Clear bits are written too, so an option that is off on this member is also turned off in the
  // settings.
  for (const OptionFlag& f : kOptionFlags) s.SetFlag(f.offset, (optionFlags & f.bit) != 0);
  s.SetDouble(BeamF::Width, thickness);
  s.SetDouble(BeamF::Offset, delta);
  s.SetInt(BeamF::Color, color);
  TevSettingsFieldStore store(s);
  Fields(*this, store);
}

// -- nodes

void TEV_BEAM_ENTITY::GetEndOffset(int end, double* dx, double* dy) const {
  // For an end other than 0 or 1 the outputs stay untouched, so the caller cannot rely on them
  // being set.
  if (end < 0 || end > 1) return;
  *dx = deltaX[end];
  *dy = deltaY[end];
}

void TEV_BEAM_ENTITY::SetEndOffset(int end, double dx, double dy) {
  if (end < 0 || end > 1) return;
  deltaX[end] = dx;
  deltaY[end] = dy;
}

int32_t TEV_BEAM_ENTITY::AttachPointToNode(int end) { return TevAttachMemberEnd(*this, *this, end); }

// Works in two steps: the end's node is found or made and its number stored, then the member
// enters itself in that node's list. Without the second step the node would not count it among its
// beams. Returns null when no node could be had.
TEV_NODE* TEV_BEAM_ENTITY::ResolveNode(int end) {
  if (!AttachPointToNode(end)) return nullptr;
  TEV_NODE* node = GetNode(end);
  if (node) node->Attach(this);
  return node;
}

void TEV_BEAM_ENTITY::LeaveNodes() {
  for (int end = 0; end < 2; ++end)
    if (TEV_NODE* node = GetNode(end)) node->Detach(this);
}

void TEV_BEAM_ENTITY::DetachFromNodes() { LeaveNodes(); }

void TEV_BEAM_ENTITY::AttachToNodes() { TevAttachMemberToNodes(*this); }

void TEV_BEAM_ENTITY::UpdateFromNodes() {
  // A node at (100, 200) with an end offset of (0, 15) puts the point at (100, 215). An end
  // without a node keeps its point.
  for (int end = 0; end < 2; ++end)
    if (TEV_NODE* node = GetNode(end)) SetPointXY(end, node->x + deltaX[end], node->y + deltaY[end]);
  // Runs only after both ends have moved, since the direction depends on the two points together;
  // the extents follow from the result.
  NormalizeDirection();
  ComputeExtents();
}

void TEV_BEAM_ENTITY::Arrive(TevArrival) {
  for (int end = 0; end < 2; ++end) ResolveNode(end);
}

void TEV_BEAM_ENTITY::ReattachNodes() {
  if (!TevHasNoSlabChild(*this)) return;  // a slab keeps the member where it is
  // The old nodes must be left first: Arrive may store other node numbers, and the former nodes
  // could then no longer be reached from here to drop the member.
  LeaveNodes();
  Arrive(TevArrival::Added);
}

void TEV_BEAM_ENTITY::RelinkNodes() {
  RebuildOutline();  // built afresh: pieces left from before would be drawn twice
  TevJoinMemberAtNodes(*this);
}

bool TEV_BEAM_ENTITY::IsHighestAtNode(int end) const {
  TEV_NODE* node = GetNode(end);
  // No node, or no second beam on it, leaves nothing to compare with.
  if (!node || node->CountBeams() <= 1) return true;
  for (int32_t handle : node->ListedHandles(TEV_NODE_BEAMS)) {
    const TEV_ENTITY* other = drawing ? drawing->GetEntityById(handle) : nullptr;
    auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(other);
    // Slab edges and handles that lead to no beam are passed over. Panels share the beam's type
    // code, so they do take part.
    if (!beam || beam == this || beam->typeCode != TEV_TYPE_BEAM) continue;
    // The lead must exceed the tolerance, so a tie counts against both: of two beams 60 high,
    // neither is the highest.
    if (!(height - GeoTol(height) > beam->height)) return false;
  }
  return true;
}

// -- copies and information

TEV_ENTITY* TEV_BEAM_ENTITY::Clone() const {
  // The bare constructor keeps the copy from drawing a name from the counter or picking up the
  // current settings.
  auto* copy = new TEV_BEAM_ENTITY(drawing, typeCode, Bare{});
  copy->AddNodeSlots(2);
  CopyCommonTo(copy);
  // Copies what Fields lists. A member in neither Fields nor the common copy has to be carried
  // over by hand, as below.
  TevCopyFields(*this, *copy);
  // The pass is not in the common copy; the label places are derived.
  copy->drawPass = drawPass;
  copy->namePosition = namePosition;
  copy->sizePosition = sizePosition;
  return copy;
}

void TEV_BEAM_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  TevMemberInfoLines(*this, height, text);
}
