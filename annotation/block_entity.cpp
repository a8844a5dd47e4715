/*
 * Keeps a group of pieces as one entity: segments, circles and texts stored as offsets from point
 * 0, and owned sub-entities that stand in drawing coordinates. Moving point 0 therefore carries
 * the items along, while sub-entities must be moved or transformed themselves. Drawing, picking
 * and measuring go through the items first and then the sub-entities, and a text is measured as
 * the rectangle TevBlockTextCorners gives. HitTest and the grips rely on the stored box, so
 * ComputeExtents has to run after the contents change. A nested block passes through the same
 * methods, and Load bounds how deep that may go.
 */
#include "annotation/block_entity.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "annotation/steel_entity.h"
#include "core/geo_intersect.h"
#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "core/segment_clip.h"
#include "core/utf8_text.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_lookup.h"
#include "model/entity_records.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "view/text_record.h"

namespace {

constexpr double kBlockRadiansPerDegree = 0.01745329252;
// Below this minimum x the box grew by nothing.
constexpr double kBlockEmptyBox = 44433333;
// The width of the face name in the stored record; another value would put every field after it
// out of step with existing files.
constexpr size_t kBlockFaceField = 36;

// A negative answer from the search, like a missing drawing, ends as layer number 0.
int BlockLayerZero(TevDrawing* drawing) { return drawing ? std::max(0, drawing->Layers().FindByName("0")) : 0; }

// The depth of blocks being read now, on this thread.
thread_local int gBlockReadDepth = 0;

// The count must not exceed the 8 bytes of the local buffer; the same holds for BlockSkip.
bool BlockWriteZeros(TEV_FILE& file, size_t count) {
  const uint8_t zeros[8] = {};
  return file.WriteBytes(zeros, count);
}

bool BlockSkip(TEV_FILE& file, size_t count) {
  uint8_t ignored[8];
  return file.ReadBytes(ignored, count);
}

GeoPoint2 BlockAt(const GeoPoint2& base, const GeoPoint2& relative) {
  return {base.x + relative.x, base.y + relative.y};
}

// Segments and circles are hit along their lines, texts anywhere inside their rectangle and
// without the aperture. For a circle of radius 2 and an aperture of 0.1, a point 2.05 from the
// centre hits, but the centre itself, 2 away from the rim, does not.
bool BlockHitsItems(TEV_BLOCK_ENTITY& block, const GeoPoint2& point, double aperture) {
  const GeoPoint2 base = block.Base();
  const double reach = aperture + 1e-7 + 1e-7 * aperture;
  for (const TevBlockSegment& s : block.segments)
    if (TevPointSegmentDistance(point, {BlockAt(base, s.p1), BlockAt(base, s.p2)}) <= reach) return true;
  for (const TevBlockSymbol& s : block.symbols) {
    GeoPoint2 c = BlockAt(base, s.centre);
    if (std::fabs(std::hypot(point.x - c.x, point.y - c.y) - s.radius) <= reach) return true;
  }
  for (const TevBlockText& t : block.texts) {
    GeoPoint2 corners[4];
    TevBlockTextCorners(base, t, corners);
    if (TevPointInPolygon(point, corners, 4)) return true;
  }
  return false;
}

// What a sub-entity shows, for the block's extents: a nested block is
// measured afresh (built after its box was last taken, it may hold more
// now); a bar counts with its labels and mark, which its own box leaves
// out; any other entity by its box. False for an empty block or bar,
// which adds nothing.
bool SubEntityShownBox(TEV_ENTITY& entity, GeoBox* shown) {
  if (entity.typeCode == TEV_TYPE_BLOCK) {
    auto& block = static_cast<TEV_BLOCK_ENTITY&>(entity);
    if (block.ItemCount() == 0) return false;
    block.ComputeExtents();
    *shown = block.box;
    return true;
  }
  if (entity.typeCode == TEV_TYPE_STEEL) {
    const auto& bar = static_cast<const TEV_STEEL_ENTITY&>(entity);
    if (bar.PointCount() == 0) return false;
    *shown = bar.ShownBox();
    return true;
  }
  *shown = entity.box;
  return true;
}

}  // namespace

// -- item records

bool TevFieldIO<TevBlockSegment>::Read(TEV_FILE& file, TevBlockSegment& item) {
  // The four bytes after the colour carry nothing. Write fills them with zeros, and both sides
  // must keep the same count or the next item is read from the wrong place.
  return file.ReadPoint2(item.p1) && file.ReadPoint2(item.p2) && file.ReadInt(item.color) && BlockSkip(file, 4);
}

bool TevFieldIO<TevBlockSegment>::Write(TEV_FILE& file, const TevBlockSegment& item) {
  return file.WritePoint2(item.p1) && file.WritePoint2(item.p2) && file.WriteInt(item.color) &&
         BlockWriteZeros(file, 4);
}

void TevFieldIO<TevBlockSegment>::Fill(TevBlockSegment& item, int seed) {
  item = {{0.5 + seed, 1.25}, {2.5, -0.75 - seed}, 3 + seed};
}

bool TevFieldIO<TevBlockSymbol>::Read(TEV_FILE& file, TevBlockSymbol& item) {
  return file.ReadPoint2(item.centre) && file.ReadDouble(item.radius) && file.ReadInt(item.color) &&
         BlockSkip(file, 4);
}

bool TevFieldIO<TevBlockSymbol>::Write(TEV_FILE& file, const TevBlockSymbol& item) {
  return file.WritePoint2(item.centre) && file.WriteDouble(item.radius) && file.WriteInt(item.color) &&
         BlockWriteZeros(file, 4);
}

void TevFieldIO<TevBlockSymbol>::Fill(TevBlockSymbol& item, int seed) { item = {{1.5, -2.5 + seed}, 0.125, 9 + seed}; }

bool TevFieldIO<TevBlockText>::Read(TEV_FILE& file, TevBlockText& item) {
  char face[kBlockFaceField];
  // The order is the file's: the vertical alignment comes before the horizontal one, with unused
  // bytes after the angle and after the alignments. Write must match it field by field.
  bool ok = file.ReadPoint2(item.position) && file.ReadDouble(item.angle) && BlockSkip(file, 4) &&
            file.ReadBytes(face, sizeof face) && file.ReadDouble(item.height) && file.ReadInt(item.color) &&
            file.ReadInt(item.verticalAlign) && file.ReadInt(item.horizontalAlign) && BlockSkip(file, 4) &&
            file.ReadString(item.text);
  if (!ok) return false;
  // A face without its NUL in the file ends at the field's end, cut to
  // whole characters.
  std::string name(face, strnlen(face, sizeof face));
  item.face = name.substr(0, TevUtf8PrefixBytes(name, TEV_BLOCK_FACE_BYTES));
  return true;
}

bool TevFieldIO<TevBlockText>::Write(TEV_FILE& file, const TevBlockText& item) {
  char face[kBlockFaceField] = {};
  // The field starts as zeros, so a short name is followed by NULs and no stray memory reaches the
  // file.
  std::memcpy(face, item.face.data(), std::min(item.face.size(), TEV_BLOCK_FACE_BYTES));
  return file.WritePoint2(item.position) && file.WriteDouble(item.angle) && BlockWriteZeros(file, 4) &&
         file.WriteBytes(face, sizeof face) && file.WriteDouble(item.height) && file.WriteInt(item.color) &&
         file.WriteInt(item.verticalAlign) && file.WriteInt(item.horizontalAlign) && BlockWriteZeros(file, 4) &&
         file.WriteString(item.text);
}

void TevFieldIO<TevBlockText>::Fill(TevBlockText& item, int seed) {
  item.position = {3.25, 4.5 + seed};
  item.angle = 30 + seed;
  item.text = "Ölçü 12";
  item.face = "Arial";
  item.height = 0.35;
  item.color = 12;
  item.verticalAlign = TEV_ALIGN_TOP;
  item.horizontalAlign = TEV_ALIGN_CENTRE;
}

// Gives the corners counter-clockwise from the lower left of the text as it reads, u running along
// the line and v up from it. A centred, top-aligned text at (10, 5), 4 wide, 1 high and at angle
// 0, is set back by dh = 2 and dv = 1, so its corners are (8, 4), (12, 4), (12, 5) and (8, 5).
void TevBlockTextCorners(const GeoPoint2& base, const TevBlockText& text, GeoPoint2 (&corners)[4]) {
  TevLogFont font;
  TevSetFaceName(&font, text.face);
  const double w = TevTextWidth(font, text.height, text.text.c_str(), text.angle, -1);
  const double h = text.height;
  const double a = text.angle * kBlockRadiansPerDegree;
  const GeoPoint2 u{std::cos(a), std::sin(a)}, v{-std::sin(a), std::cos(a)};
  // Alignments the builders never use count as left and baseline.
  const double dv = text.verticalAlign == TEV_ALIGN_TOP ? h : 0;
  const double dh = text.horizontalAlign == TEV_ALIGN_RIGHT    ? w
                    : text.horizontalAlign == TEV_ALIGN_CENTRE ? w * 0.5
                                                               : 0;
  const GeoPoint2 p0{base.x + text.position.x - dh * u.x - dv * v.x, base.y + text.position.y - dh * u.y - dv * v.y};
  corners[0] = p0;
  corners[1] = {p0.x + w * u.x, p0.y + w * u.y};
  corners[2] = {corners[1].x + h * v.x, corners[1].y + h * v.y};
  corners[3] = {corners[2].x - w * u.x, corners[2].y - w * u.y};
}

// -- the entity

TEV_BLOCK_ENTITY::TEV_BLOCK_ENTITY(TevDrawing* owner) : TEV_BLOCK_ENTITY(owner, FromRecord{}) {
  // Only a block made new starts on layer "0"; Load and Clone use the other constructor and fill
  // the common fields themselves.
  layer = BlockLayerZero(owner);
}

TEV_BLOCK_ENTITY::TEV_BLOCK_ENTITY(TevDrawing* owner, FromRecord) : TEV_ENTITY(owner, 1) {
  InitType(TEV_TYPE_BLOCK);
  drawPass = 2;
  subEntities_ = ListCreate();
}

// Sub-entities belong to this block alone. One that is also held by another list would be deleted
// twice.
TEV_BLOCK_ENTITY::~TEV_BLOCK_ENTITY() {
  while (auto* entity = static_cast<TEV_ENTITY*>(ListRemove(subEntities_, TEV_LIST_HEAD, TEV_LIST_HEAD)))
    delete entity;
  ListDestroy(subEntities_);
}

TEV_BLOCK_ENTITY* TEV_BLOCK_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* block = new TEV_BLOCK_ENTITY(owner, FromRecord{});
  if (block->ReadCommon(file)) TevReadFields(*block, file);
  // Set again after the common record is read, so a block keeps its drawing pass whatever the
  // record brought.
  block->drawPass = 2;
  if (!file.Failed() && !block->Storable()) file.Fail();
  if (!file.Failed()) {
    // The counter holds how many enclosing blocks are having their lists read on this thread: 0
    // for the outermost block, 1 for its child. A block already inside TEV_BLOCK_MAX_NESTING
    // others marks the file damaged, which keeps a hostile or broken file from recursing without
    // end.
    if (gBlockReadDepth >= TEV_BLOCK_MAX_NESTING) {
      file.Fail(TEV_STR_FILE_DAMAGED);
    } else {
      // Reading the list comes back into Load for each nested block, so the count must be raised
      // before the call and lowered after it.
      ++gBlockReadDepth;
      TevReadEntityList(block->subEntities_, file, owner);
      --gBlockReadDepth;
    }
  }
  if (file.Failed()) {
    // Deleting the block also frees the sub-entities read before the failure.
    delete block;
    return nullptr;
  }
  return block;
}

bool TEV_BLOCK_ENTITY::WriteRecord(TEV_FILE& file) const {
  // The fields come first and the list after them, the order in which Load reads; the list is not
  // written once the fields have failed.
  return TevWriteFields(*this, file) && TevWriteEntityList(subEntities_, file);
}

void TEV_BLOCK_ENTITY::Write(TEV_FILE* file, GPD_FILE*) {
  // Blocks have no keyword record.
  if (file) TevWriteEntityRecords(*this, file, nullptr);
}

std::vector<TEV_ENTITY*> TEV_BLOCK_ENTITY::SubEntities() const {
  // The vector is a copy of the list, but the entities in it still belong to the block.
  std::vector<TEV_ENTITY*> out;
  for (TEV_ENTITY* entity : TevEntities(subEntities_)) out.push_back(entity);
  return out;
}

int TEV_BLOCK_ENTITY::ItemCount() const {
  // A sub-entity counts as one whatever it holds, so a block that contains only an empty block is
  // not itself empty.
  return static_cast<int>(segments.size() + symbols.size() + texts.size()) + SubEntityCount();
}

// With ownPens each item is drawn in its own colour and texts as real text. Without it the pen
// chosen by the caller stays in use and a text is drawn as the outline of its rectangle.
void TEV_BLOCK_ENTITY::DrawItems(TevDrawingView& out, bool ownPens) {
  const GeoPoint2 base = Base();
  for (const TevBlockSegment& s : segments) {
    if (ownPens) out.SelectPen(s.color);
    out.DrawWorldLine(base.x + s.p1.x, base.y + s.p1.y, base.x + s.p2.x, base.y + s.p2.y);
  }
  for (const TevBlockSymbol& s : symbols) {
    if (ownPens) out.SelectPen(s.color);
    out.DrawWorldCircle(base.x + s.centre.x, base.y + s.centre.y, s.radius);
  }
  for (const TevBlockText& t : texts) {
    if (ownPens) {
      TevTextRecord record;
      TevInitTextRecord(&record);
      TevSetFaceName(&record.font, t.face);
      record.color = t.color;
      record.x = base.x + t.position.x;
      record.y = base.y + t.position.y;
      record.text = t.text.c_str();
      record.height = t.height;
      record.angle = t.angle;
      record.horizontalAlign = t.horizontalAlign;
      record.verticalAlign = t.verticalAlign;
      out.DrawTextRecord(record);
      continue;
    }
    GeoPoint2 c[4];
    TevBlockTextCorners(base, t, c);
    // The remainder joins the last corner to the first and closes the outline.
    for (int i = 0; i < 4; ++i) out.DrawWorldLine(c[i].x, c[i].y, c[(i + 1) % 4].x, c[(i + 1) % 4].y);
  }
}

void TEV_BLOCK_ENTITY::Draw(TevDrawingView& out) {
  if (HiddenInWorkingMode()) return;
  out.SelectLayer(layer);
  out.SelectLineType(nullptr);
  DrawItems(out, true);
  // A sub-entity is drawn here only when the view has not taken a copy of it, so it does not
  // appear twice.
  for (TEV_ENTITY* entity : TevEntities(subEntities_))
    if (!out.AddEntityCopy(*entity)) entity->Draw(out);
}

bool TEV_BLOCK_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  const GeoPoint2 base = Base();
  for (const TevBlockSegment& s : segments)
    if (TevIntersectSegmentBox({BlockAt(base, s.p1), BlockAt(base, s.p2)}, sides)) return true;
  for (const TevBlockSymbol& s : symbols) {
    GeoPoint2 c = BlockAt(base, s.centre);
    // A circle counts only when its rim meets one of the sides; one lying wholly inside them gives
    // no intersection here.
    GeoArc circle{c.x, c.y, s.radius, GEO_ARC_DEGREES, 0, 0};
    for (const GeoSegment2& side : sides) {
      GeoPoint2 p1, p2;
      int count = 0;
      GeoIntersectCircleSegment(circle, side, &p1, &p2, &count);
      if (count > 0) return true;
    }
  }
  for (const TevBlockText& t : texts) {
    GeoPoint2 c[4];
    TevBlockTextCorners(base, t, c);
    for (int i = 0; i < 4; ++i)
      if (TevIntersectSegmentBox({c[i], c[(i + 1) % 4]}, sides)) return true;
  }
  for (TEV_ENTITY* entity : TevEntities(subEntities_))
    if (entity->IntersectsPolygon(sides)) return true;
  return false;
}

void TEV_BLOCK_ENTITY::DrawGeometry(TevDrawingView& out) {
  // An exact comparison, not a test of one flag: a block that carries a further state flag as well
  // is still drawn.
  if (stateFlags == TEV_STATE_FOLLOWING_NODE) return;
  DrawItems(out, false);
  for (TEV_ENTITY* entity : TevEntities(subEntities_)) {
    // Hatches are left out of this outline, although Draw shows them.
    if (entity->typeCode == TEV_TYPE_HATCH) continue;
    entity->SetStateFlags(TEV_STATE_FOLLOWING_NODE, false);
    entity->DrawGeometry(out);
  }
}

void TEV_BLOCK_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected()) return;
  // The grips stand on the corners of the stored box rather than on point 0, so they are only as
  // current as the last ComputeExtents.
  DrawGrip(out, {box.x1, box.y1});
  DrawGrip(out, {box.x2, box.y1});
  DrawGrip(out, {box.x2, box.y2});
  DrawGrip(out, {box.x1, box.y2});
}

// Items are copied by value and each sub-entity is cloned in turn, so the two blocks share nothing
// that either destructor deletes. Inserting at the tail keeps the drawing order.
TEV_ENTITY* TEV_BLOCK_ENTITY::Clone() const {
  auto* copy = new TEV_BLOCK_ENTITY(drawing, FromRecord{});
  CopyCommonTo(copy);
  copy->drawPass = 2;
  copy->segments = segments;
  copy->symbols = symbols;
  copy->texts = texts;
  for (TEV_ENTITY* entity : TevEntities(subEntities_)) ListInsert(copy->subEntities_, TEV_LIST_TAIL, entity->Clone());
  return copy;
}

// The distance to a circle is measured to its rim. A text gives 0 when the point is inside its
// rectangle and otherwise adds nothing, so a block of texts alone, like an empty one, answers
// TEV_FAR_AWAY for a point outside them.
double TEV_BLOCK_ENTITY::DistanceTo(const GeoPoint2& point) {
  const GeoPoint2 base = Base();
  double best = TEV_FAR_AWAY;
  for (const TevBlockSegment& s : segments)
    best = std::min(best, TevPointSegmentDistance(point, {BlockAt(base, s.p1), BlockAt(base, s.p2)}));
  for (const TevBlockSymbol& s : symbols) {
    GeoPoint2 c = BlockAt(base, s.centre);
    best = std::min(best, std::fabs(std::hypot(point.x - c.x, point.y - c.y) - s.radius));
  }
  for (const TevBlockText& t : texts) {
    GeoPoint2 c[4];
    TevBlockTextCorners(base, t, c);
    if (TevPointInPolygon(point, c, 4)) best = 0;
  }
  for (TEV_ENTITY* entity : TevEntities(subEntities_)) best = std::min(best, entity->DistanceTo(point));
  return best;
}

void TEV_BLOCK_ENTITY::ComputeExtents() {
  // The box starts inside out, so the first point sets all four sides. With point 0 at (10, 0), a
  // circle of radius 1 centred at (3, 4) gives x from 12 to 14 and y from 3 to 5.
  GeoBox grown{1e300, 1e300, -1e300, -1e300};
  auto extend = [&grown](const GeoPoint2& p) {
    grown.x1 = std::min(grown.x1, p.x);
    grown.y1 = std::min(grown.y1, p.y);
    grown.x2 = std::max(grown.x2, p.x);
    grown.y2 = std::max(grown.y2, p.y);
  };
  const GeoPoint2 base = Base();
  for (const TevBlockSegment& s : segments) {
    extend(BlockAt(base, s.p1));
    extend(BlockAt(base, s.p2));
  }
  for (const TevBlockSymbol& s : symbols) {
    GeoPoint2 c = BlockAt(base, s.centre);
    extend({c.x - s.radius, c.y - s.radius});
    extend({c.x + s.radius, c.y + s.radius});
  }
  for (const TevBlockText& t : texts) {
    GeoPoint2 c[4];
    TevBlockTextCorners(base, t, c);
    for (const GeoPoint2& p : c) extend(p);
  }
  for (TEV_ENTITY* entity : TevEntities(subEntities_)) {
    GeoBox shown{0, 0, 0, 0};
    // An empty block or bar is passed over; its zero box would stretch this one to the drawing's
    // origin.
    if (!SubEntityShownBox(*entity, &shown)) continue;
    extend({shown.x1, shown.y1});
    extend({shown.x2, shown.y2});
  }
  // Nothing was measured, so x1 still has its huge starting value. The block gets a zero box and
  // returns before the drawing's extents are grown by it.
  if (!(grown.x1 <= kBlockEmptyBox)) {
    box = {0, 0, 0, 0};
    return;
  }
  box = grown;
  GrowDrawingExtents();
}

bool TEV_BLOCK_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  // The box is a quick first refusal and must be current: an item added since the last
  // ComputeExtents cannot be hit where it sticks out of the old box.
  if (ItemCount() == 0 || !BoxContains(point)) return false;
  if (BlockHitsItems(*this, point, aperture)) return true;
  for (TEV_ENTITY* entity : TevEntities(subEntities_))
    if (entity->HitTest(point, aperture)) return true;
  return false;
}

void TEV_BLOCK_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  // Under a plain shift the offsets stay as they are, since point 0 carries them. Otherwise they
  // are mapped as vectors, without the shift: a quarter turn makes the offset (2, 0) into (0, 2)
  // whatever the centre of rotation.
  if (map.Turns() || map.TurnsDirections()) {
    for (TevBlockSegment& s : segments) {
      s.p1 = map.ApplyToVector(s.p1);
      s.p2 = map.ApplyToVector(s.p2);
    }
    for (TevBlockSymbol& s : symbols) {
      s.centre = map.ApplyToVector(s.centre);
      s.radius = map.ApplyToLength(s.radius);
    }
    for (TevBlockText& t : texts) {
      t.position = map.ApplyToVector(t.position);
      t.angle = map.ApplyToAngle(t.angle);
      t.height = map.ApplyToLength(t.height);
    }
  }
  // Sub-entities hold drawing coordinates, so they take the full map even when the offsets above
  // were left alone.
  for (TEV_ENTITY* entity : TevEntities(subEntities_)) entity->Transform(map);
  ComputeExtents();
}

void TEV_BLOCK_ENTITY::Rebuild(TevRebuild step) {
  for (TEV_ENTITY* entity : TevEntities(subEntities_)) {
    entity->Rebuild(step);
    // A hatch follows its region only when it is made again.
    if (step == TevRebuild::Related && entity->typeCode == TEV_TYPE_HATCH) entity->Regenerate();
  }
  // Done after every step and not just the outline one, because rebuilding a sub-entity may change
  // what the block encloses.
  ComputeExtents();
}

void TEV_BLOCK_ENTITY::SetOwner(TevDrawing& owner) { TevSetEntityOwner(*this, owner); }

TEV_BLOCK_ENTITY* TEV_BLOCK_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* block = new TEV_BLOCK_ENTITY(owner);
  TevFillFields(*block);
  // The nested block gives the filled one a sub-entity, so its record has a list to write and read
  // back through Load. It was never in the drawing's list and goes in directly, without the
  // removal AddSubEntity does.
  auto* nested = new TEV_BLOCK_ENTITY(owner);
  nested->AddLine(0.25, 0.5, 1.75, 0.5, 6);
  nested->AddText("İç", 1, 1, 0.2, "Times New Roman", 0, 2, TEV_ALIGN_LEFT, TEV_ALIGN_BASELINE);
  ListInsert(block->subEntities_, TEV_LIST_TAIL, nested);
  return block;
}
