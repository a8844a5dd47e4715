/*
 * Keeps the bounding box of a list of entities up to date from single reports, and falls back to a
 * full walk when a report cannot settle a side. Count widens the box, Forget marks it unknown, and
 * Box measures again if needed. The reports hold only while seen_ keeps step with the list's
 * change count.
 */
#include "model/entity_extents.h"

#include "model/entity.h"
#include "model/entity_kind_group.h"

namespace {

// The sides of a box in the order of the reached sets; the first two are
// minima.
double Side(const GeoBox& b, int side) {
  switch (side) {
    case 0: return b.x1;
    case 1: return b.y1;
    case 2: return b.x2;
    default: return b.y2;
  }
}

double& Side(GeoBox& b, int side) {
  switch (side) {
    case 0: return b.x1;
    case 1: return b.y1;
    case 2: return b.x2;
    default: return b.y2;
  }
}

// Whether v lies beyond the side's value (or on it, with on).
bool Beyond(double v, double side, int which) { return which < 2 ? v < side : v > side; }

}  // namespace

void TevEntityExtents::Count(const TEV_ENTITY& entity) {
  if (!TevEntityInExtents(entity)) return;
  for (int s = 0; s < 4; ++s) {
    double v = Side(entity.box, s);
    double& side = Side(box_, s);
    // If x1 is 3 and a box brings 2, the set restarts with that entity; another box at 2 joins it.
    if (Beyond(v, side, s)) {
      side = v;
      reached_[s].clear();
      reached_[s].insert(&entity);
    } else if (v == side) {
      reached_[s].insert(&entity);
    }
  }
}

void TevEntityExtents::Forget() {
  valid_ = false;
  for (auto& reached : reached_) reached.clear();
}

void TevEntityExtents::Appended(const TEV_ENTITY& entity, uint32_t changesBefore) {
  // After an unreported change seen_ stays behind, so Known() remains false until MeasureAll.
  if (!valid_ || seen_ != changesBefore) return;
  Count(entity);
  seen_ = list_->changes;
}

void TevEntityExtents::Removed(const TEV_ENTITY& entity, uint32_t changesBefore) {
  if (!valid_ || seen_ != changesBefore) return;
  for (auto& reached : reached_)
    if (reached.count(&entity)) return Forget();  // a side may draw back
  seen_ = list_->changes;
}

void TevEntityExtents::Measured(const TEV_ENTITY& entity) {
  if (!Known()) return;
  for (int s = 0; s < 4; ++s)
    if (reached_[s].erase(&entity) && Beyond(Side(box_, s), Side(entity.box, s), s)) return Forget();
  Count(entity);
}

GeoBox TevEntityExtents::Box() { return Known() ? box_ : MeasureAll(); }

GeoBox TevEntityExtents::MeasureAll() {
  box_ = {kFar, kFar, -kFar, -kFar};
  for (auto& reached : reached_) reached.clear();
  for (TevListNode* n = list_->head; n; n = n->next) Count(*static_cast<const TEV_ENTITY*>(n->item));
  seen_ = list_->changes;
  valid_ = true;
  return box_;
}
