// The operations the generators build blocks with. Degenerate pieces, and
// with the unique variants pieces the block already holds, are dropped
// silently: the generators emit overlapping lines without checking them.
#include <cmath>
#include <memory>

#include "annotation/block_entity.h"
#include "annotation/block_target.h"
#include "annotation/line_entity.h"
#include "core/line_types.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/entity_lookup.h"
#include "model/entity_walk.h"

namespace {

constexpr double kBuildRadiansPerDegree = 0.01745329252;

// The tolerance grows with the second value: at b = 1000 it is 1e-7 + 1e-4, about 0.0001, while
// near zero it is 1e-7.
bool BuildNear(double a, double b) { return std::fabs(a - b) <= 1e-7 + 1e-7 * std::fabs(b); }

}  // namespace

void TEV_BLOCK_ENTITY::AddSegment(const GeoSegment2& segment, int32_t color) {
  if (GeoPointsEqual2(segment.p1, segment.p2)) return;
  segments.push_back({segment.p1, segment.p2, color});
}

void TEV_BLOCK_ENTITY::AddLine(double x1, double y1, double x2, double y2, int color) {
  if (BuildNear(x1, x2) && BuildNear(y1, y2)) return;
  AddSegment({{x1, y1}, {x2, y2}}, color);
}

// Drops the line only when a single held segment of the same colour covers both its ends. With 0
// to 10 held on the x axis, 2 to 5 is dropped but 5 to 12 is added whole, and a shorter segment
// already held stays when a longer one comes.
void TEV_BLOCK_ENTITY::AddLineUnique(double x1, double y1, double x2, double y2, int32_t color) {
  for (const TevBlockSegment& s : segments) {
    if (s.color != color) continue;
    const GeoSegment2 held{s.p1, s.p2};
    if (GeoPointOnSegment(held, {x1, y1}) && GeoPointOnSegment(held, {x2, y2})) return;
  }
  AddLine(x1, y1, x2, y2, color);
}

// The ends are drawing coordinates, unlike those of AddLine, which count from the block's point 0.
void TEV_BLOCK_ENTITY::AddLineEntity(double x1, double y1, double x2, double y2, int32_t color,
                                     const std::string& lineType) {
  // The line stands on no node: it is the block's, not the drawing's.
  auto* line = new TEV_LINE_ENTITY(drawing);
  line->SetPoint(0, x1, y1, 0);
  line->SetPoint(1, x2, y2, 0);
  line->AssignHandle();
  line->color = color;
  line->layer = layer;
  line->SetLineType(TevFindLineType(lineType));
  // The block measures a line by the box it carries, so that box is taken once both ends are set.
  line->ComputeExtents();
  AddSubEntity(line);
}

void TEV_BLOCK_ENTITY::AddSymbol(double x, double y, double radius, int32_t color) {
  symbols.push_back({{x, y}, radius, color});
}

void TEV_BLOCK_ENTITY::AddSymbolUnique(double x, double y, double radius, int32_t color) {
  for (const TevBlockSymbol& s : symbols)
    if (s.color == color && GeoPointsEqual2(s.centre, {x, y}) && BuildNear(radius, s.radius)) return;
  AddSymbol(x, y, radius, color);
}

void TEV_BLOCK_ENTITY::AddText(const std::string& text, double x, double y, double height, const std::string& face,
                               double angle, int color, int horizontalAlign, int verticalAlign) {
  TevBlockText item;
  item.position = {x, y};
  item.angle = angle;
  item.text = text;
  // Cut at a whole character, so that a long name never ends in half of a UTF-8 sequence.
  item.face = face.substr(0, TevUtf8PrefixBytes(face, TEV_BLOCK_FACE_BYTES));
  item.height = height;
  item.color = color;
  item.horizontalAlign = horizontalAlign;
  item.verticalAlign = verticalAlign;
  texts.push_back(std::move(item));
}

// Shifts the text across its reading direction: a distance of 0.5 moves a text at angle 0 up by
// 0.5, and one at 90 degrees to the left by 0.5.
void TEV_BLOCK_ENTITY::OffsetLastText(double distance) {
  if (texts.empty()) return;
  TevBlockText& t = texts.back();
  const double a = (t.angle + 90) * kBuildRadiansPerDegree;
  t.position.x += distance * std::cos(a);
  t.position.y += distance * std::sin(a);
}

// The block becomes the owner and deletes the entity in its destructor, so the drawing's list must
// let go of it first; the loop repeats until no entry for it is left.
void TEV_BLOCK_ENTITY::AddSubEntity(TEV_ENTITY* entity) {
  if (drawing)
    while (drawing->RemoveEntity(entity)) {
    }
  ListInsert(subEntities_, TEV_LIST_TAIL, entity);
}

void TEV_BLOCK_ENTITY::MoveSubEntitiesTo(double x, double y) {
  // The shift has to be taken before point 0 changes. The block's own items follow point 0 by
  // themselves; sub-entities stand in drawing coordinates and are moved one by one.
  const double dx = x - X[0], dy = y - Y[0];
  for (TEV_ENTITY* entity : TevEntities(subEntities_)) entity->Move(dx, dy);
  SetPointXY(0, x, y);
  ComputeExtents();
}

void TEV_BLOCK_ENTITY::PlaceAt(double x, double y) {
  const GeoPoint2 base = Base();
  // With point 0 at the origin the box measures the items by their stored offsets. A lower left
  // corner at (2, 3) and a target of (10, 10) then shift all contents by (8, 7), after which point
  // 0 is put back.
  SetPointXY(0, 0, 0);
  ComputeExtents();
  const double dx = x - box.x1, dy = y - box.y1;
  for (TevBlockSegment& s : segments) {
    s.p1 = {s.p1.x + dx, s.p1.y + dy};
    s.p2 = {s.p2.x + dx, s.p2.y + dy};
  }
  for (TevBlockSymbol& s : symbols) s.centre = {s.centre.x + dx, s.centre.y + dy};
  for (TevBlockText& t : texts) t.position = {t.position.x + dx, t.position.y + dy};
  for (TEV_ENTITY* entity : TevEntities(subEntities_)) entity->Move(dx, dy);
  SetPointXY(0, base.x, base.y);
  ComputeExtents();
}

// The target owns the block until Append. Each block has its own allocation, so the reference
// stays good while further blocks are added.
TevBlockBuilder& TevDrawingBlockTarget::NewBlock() {
  blocks_.push_back(std::make_unique<TEV_BLOCK_ENTITY>(&drawing_));
  return *blocks_.back();
}

// Ownership passes from the target to the drawing, with the handle and the box set before the
// block enters the list. A builder not waiting here, such as one already appended, is ignored.
void TevDrawingBlockTarget::Append(TevBlockBuilder& built) {
  for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
    if (it->get() != &built) continue;
    TEV_BLOCK_ENTITY* block = it->release();
    blocks_.erase(it);
    block->AssignHandle();
    block->ComputeExtents();
    drawing_.AddEntity(block);
    appended_.push_back(block);
    return;
  }
}

TevDrawingBlockTarget::~TevDrawingBlockTarget() = default;
