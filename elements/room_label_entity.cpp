// The room label: construction, its link to the slab, the texts and their
// places, anchoring through the slab, moving, copies and the settings.
#include "elements/room_label_entity.h"

#include <cstdio>

#include "core/geo_tolerance.h"
#include "core/utf8_text.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/program_settings.h"
#include "view/text_record.h"

namespace {

constexpr int TEV_LAYER_ROOM = 44509;       // "MAHAL"
constexpr int TEV_LAYER_ROOM_NAME = 44601;  // "MAHAL ADI"
constexpr int TEV_LAYER_ROOM_AREA = 44602;  // "MAHAL METREKARESİ"

// The room label shows in the architectural plan only.
constexpr int32_t kRoomLabelHiddenIn = 1;

}  // namespace

// The two escaped bytes are the UTF-8 form of the superscript two, so 12.5 gives "12.50m²". A
// number too long for the buffer is cut, still with its closing NUL.
std::string TevRoomAreaText(double area) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2fm\xC2\xB2", area);
  return text;
}

TEV_SARCHI_TEXT_ENTITY::TEV_SARCHI_TEXT_ENTITY(TevDrawing* owner) : TEV_ENTITY(owner, 1) {
  InitType(TEV_TYPE_ROOM_LABEL);
  drawPass = 2;
  notAllowedWorkingMode = kRoomLabelHiddenIn;
  TevInitLogFont(&nameFont);
  TevInitLogFont(&areaFont);
  // Without a drawing there is no layer table, and the layer indexes keep their defaults.
  if (owner) {
    const TevLayerTable& layers = owner->Layers();
    layer = layers.FindByStringId(TEV_LAYER_ROOM);
    nameLayer = layers.FindByStringId(TEV_LAYER_ROOM_NAME);
    areaLayer = layers.FindByStringId(TEV_LAYER_ROOM_AREA);
  }
  // Comes last because the settings replace the initial fonts set above.
  ApplyCurrentSettings();
}

// -- the slab

void TEV_SARCHI_TEXT_ENTITY::AttachToSlab(TEV_SLAB_ENTITY* slab) {
  // An existing handle is kept, so attaching again does not change the label's identity. A null
  // slab just leaves the label without parents.
  if (handle == 0) AssignHandle();
  ClearParents();
  if (slab) AddParent(slab, true);
}

TEV_SLAB_ENTITY* TEV_SARCHI_TEXT_ENTITY::Slab() const { return dynamic_cast<TEV_SLAB_ENTITY*>(GetParent(0)); }

// Children of other kinds fail the cast and are passed over; the first label found is the answer.
TEV_SARCHI_TEXT_ENTITY* TevRoomLabelOf(const TEV_SLAB_ENTITY& slab) {
  for (int i = 0; i < static_cast<int>(slab.children.size()); ++i)
    if (auto* label = dynamic_cast<TEV_SARCHI_TEXT_ENTITY*>(slab.GetChild(i))) return label;
  return nullptr;
}

// Takes the label out of its parents' child lists but leaves its own parents list alone. Arrive
// relies on that list to enter the label again when it is added back.
void TEV_SARCHI_TEXT_ENTITY::DetachFromNodes() {
  for (int i = 0; i < static_cast<int>(parents.size()); ++i)
    if (TEV_ENTITY* parent = GetParent(i)) parent->RemoveChild(this);
}

void TEV_SARCHI_TEXT_ENTITY::Arrive(TevArrival how) {
  if (how != TevArrival::Added) return;
  for (int i = 0; i < static_cast<int>(parents.size()); ++i)
    if (TEV_ENTITY* parent = GetParent(i)) parent->AddChild(this);
}

// -- point and texts

void TEV_SARCHI_TEXT_ENTITY::SetLabelPoint(const GeoPoint2& point) { SetPointXY(0, point.x, point.y); }

GeoPoint2 TEV_SARCHI_TEXT_ENTITY::LabelPoint() const { return X.empty() ? GeoPoint2{0, 0} : GeoPoint2{X[0], Y[0]}; }

void TEV_SARCHI_TEXT_ENTITY::SetRoomName(const std::string& name) {
  // The limit is 49 bytes, not characters: 48 plain letters followed by a two-byte letter make 50,
  // so that last letter is dropped whole.
  roomName = name.substr(0, TevUtf8PrefixBytes(name, TEV_ROOM_NAME_FIELD - 1));
}

void TEV_SARCHI_TEXT_ENTITY::StepAlignment() {
  alignment = (alignment + 1) % TEV_ROOM_ALIGNMENTS;
  // The remainder of a negative number is negative or zero in C++, so a bad stored alignment such
  // as -3 gives -2 and is brought back to 0 here.
  if (alignment < 0) alignment = 0;
}

void TEV_SARCHI_TEXT_ENTITY::MeasureTexts() {
  nameWidth = TevTextWidth(nameFont, nameHeight, roomName.c_str(), 0, -1);
  areaWidth = TevTextWidth(areaFont, areaHeight, areaText.c_str(), 0, -1);
  coveringWidth = TevTextWidth(areaFont, areaHeight, coveringName.c_str(), 0, -1);
}

double TEV_SARCHI_TEXT_ENTITY::BlockWidth() const {
  double w = nameWidth;
  if (areaWidth > w) w = areaWidth;
  if (coveringWidth > w) w = coveringWidth;
  return w;
}

// The order matters: the widths depend on the area text, and the left alignments place the lines
// by the widths. Call it after changing the name, point, alignment or a text height. Without a
// slab the area text stays as it was, but the widths and places are still renewed.
void TEV_SARCHI_TEXT_ENTITY::UpdateTexts() {
  if (TEV_SLAB_ENTITY* slab = Slab()) areaText = TevRoomAreaText(slab->area);
  MeasureTexts();
  PlaceLines();
}

void TEV_SARCHI_TEXT_ENTITY::PlaceLines() {
  GeoPoint2 p = LabelPoint();
  double w = BlockWidth();
  double h1 = nameHeight, h2 = areaHeight, g = lineGap;
  bool left = alignment == TEV_ROOM_ALIGN_ABOVE_LEFT || alignment == TEV_ROOM_ALIGN_BELOW_LEFT;
  // All lines share this left edge. For the left alignments only the widest line ends at the
  // point; the shorter ones end before it.
  double x = left ? p.x - w : p.x;
  // Each place is the lower left corner of its line. With p.y = 10, h1 = 0.3, h2 = 0.2 and g =
  // 0.1, the above cases put name, area and covering at 10.3, 10 and 9.7; the below cases put them
  // at 9.7, 9.4 and 9.1.
  switch (alignment) {
    case TEV_ROOM_ALIGN_ABOVE_RIGHT:
    case TEV_ROOM_ALIGN_ABOVE_LEFT:
      namePoint = {x, p.y + h2 + g};
      areaPoint = {x, p.y};
      coveringPoint = {x, p.y - h2 - g};
      break;
    case TEV_ROOM_ALIGN_BELOW_LEFT:
    case TEV_ROOM_ALIGN_BELOW_RIGHT:
      namePoint = {x, p.y - h1};
      areaPoint = {x, p.y - h1 - h2 - g};
      coveringPoint = {x, p.y - h1 - 2 * h2 - 2 * g};
      break;
    default:
      break;  // an alignment from a damaged file keeps the places it had
  }
}

// -- anchoring and moving

void TEV_SARCHI_TEXT_ENTITY::Rebuild(TevRebuild step) {
  if (step != TevRebuild::Own) return;
  TEV_SLAB_ENTITY* slab = Slab();
  if (!slab) return;  // without its slab the label keeps its last texts and place
  slab->CheckBaseEnd();
  double bx, by;
  // The place is the slab's base point plus its text offset: base (10, 4) and offset (2, 1) give
  // (12, 5). The nearest node is chosen for that place before the offset is set, since the offset
  // is measured from the chosen node. With no base point the label keeps its place, and only texts
  // and extents are renewed.
  if (slab->GetBasePoint(&bx, &by)) {
    GeoPoint2 p{bx + slab->textDisp.x, by + slab->textDisp.y};
    slab->SelectNearestNode(p);
    slab->SetTextOffset(p);
    SetLabelPoint(p);
  }
  UpdateTexts();
  ComputeExtents();
}

void TEV_SARCHI_TEXT_ENTITY::Move(double dx, double dy, bool moveSlabOffset) {
  Move(dx, dy);
  if (!moveSlabOffset) return;
  if (TEV_SLAB_ENTITY* slab = Slab()) {
    // Rebuild computes the place from the slab's offset, so without the same shift here the next
    // rebuild would put the label back.
    slab->textDisp.x += dx;
    slab->textDisp.y += dy;
  }
}

// -- settings

void TEV_SARCHI_TEXT_ENTITY::StoreAsCurrentSettings() {
  // Fields pairs the members with their setting offsets. Alignment, room name and area text carry
  // none: they belong to the single label.
  TevSettingsFieldStore store(TevGS().Slab());
  Fields(*this, store);
}

void TEV_SARCHI_TEXT_ENTITY::ApplyCurrentSettings() {
  TevSettingsFieldApply apply(TevGS().Slab());
  Fields(*this, apply);
}

// -- copies

TEV_ENTITY* TEV_SARCHI_TEXT_ENTITY::Clone() const {
  auto* copy = new TEV_SARCHI_TEXT_ENTITY(drawing);
  CopyCommonTo(copy);
  // Overwrites the current settings that the constructor has just put into the copy.
  TevCopyFields(*this, *copy);
  // The derived fields go along: the copy shows where the source does.
  copy->nameLayer = nameLayer;
  copy->areaLayer = areaLayer;
  copy->nameWidth = nameWidth;
  copy->areaWidth = areaWidth;
  copy->coveringWidth = coveringWidth;
  copy->namePoint = namePoint;
  copy->areaPoint = areaPoint;
  copy->coveringPoint = coveringPoint;
  return copy;
}
