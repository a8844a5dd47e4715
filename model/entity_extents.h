#pragma once
// The extents of a drawing's entities (the boxes of those that count for
// them, TevEntityInExtents), kept as entities join, leave and are measured
// again, so that a change of the drawing costs no walk of its list.
//
// Each side is the plain minimum or maximum of the boxes, which no order of
// the list changes, so what is kept equals a measure of the whole list.
// Each side remembers the entities whose box reached it; when one of them
// leaves or is measured back from the side, the side is no longer known and
// the next question measures the whole list again. Like the other indexes
// beside the list it notices a change made behind it (the list's change
// count moved) and measures again then too.
#include <cstdint>
#include <unordered_set>

#include "core/geometry2d.h"
#include "core/list.h"

class TEV_ENTITY;

class TevEntityExtents {
 public:
  explicit TevEntityExtents(TevList* entities) : list_(entities) {}

  // Tells of an entity just appended at the tail or taken out;
  // changesBefore is the list's change count before that.
  void Appended(const TEV_ENTITY& entity, uint32_t changesBefore);
  void Removed(const TEV_ENTITY& entity, uint32_t changesBefore);
  // An entity of the list measured its box again.
  void Measured(const TEV_ENTITY& entity);
  // Whether the kept box is the list's, with no measure needed.
  bool Known() const { return valid_ && seen_ == list_->changes; }
  // The box (x1, y1 the minimum); with nothing counted inverted, 1.7e200
  // beyond zero on each side. Measured again first when not known.
  GeoBox Box();
  // Measures the whole list, whatever was kept.
  GeoBox MeasureAll();

 private:
  static constexpr double kFar = 1.7e200;
  void Count(const TEV_ENTITY& entity);
  void Forget();

  TevList* list_;
  GeoBox box_{kFar, kFar, -kFar, -kFar};
  // The entities at each side: x1, y1, x2, y2.
  std::unordered_set<const TEV_ENTITY*> reached_[4];
  uint32_t seen_ = 0;  // the list's change count the box matches
  bool valid_ = false;
};
