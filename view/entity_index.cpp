#include "view/entity_index.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "core/list.h"
#include "model/drawing.h"
#include "model/entity.h"

namespace {

// Boxes that span more cells than this go to the list checked every time.
constexpr double kMaxCellsPerEntity = 64;
// Boxes beyond this are unmeasured or unbounded (TEV_FAR_AWAY).
constexpr double kFar = 1e100;
// Notes taken in at one query at most; more are read faster as the list.
constexpr size_t kMaxNotesTakenIn = 4096;

bool Measured(const GeoBox& b) {
  return std::isfinite(b.x1) && std::isfinite(b.y1) && std::isfinite(b.x2) && std::isfinite(b.y2) &&
         b.x1 <= b.x2 && b.y1 <= b.y2 && std::fabs(b.x1) < kFar && std::fabs(b.x2) < kFar &&
         std::fabs(b.y1) < kFar && std::fabs(b.y2) < kFar;
}

}  // namespace

void TevEntityIndex::CellRange(double lo, double hi, double origin, double size, int count,
                               int* first, int* last) const {
  double a = std::floor((lo - origin) / size), b = std::floor((hi - origin) / size);
  *first = static_cast<int>(std::clamp(a, 0.0, count - 1.0));
  *last = static_cast<int>(std::clamp(b, 0.0, count - 1.0));
}

bool TevEntityIndex::InGrid(const GeoBox& b) const {
  if (!Measured(b)) return false;
  double spanned = (std::floor((b.x2 - b.x1) / cellWidth_) + 1) * (std::floor((b.y2 - b.y1) / cellHeight_) + 1);
  return spanned <= kMaxCellsPerEntity;
}

void TevEntityIndex::Build(const TevDrawing& drawing) {
  // The orders brought up to date first: the slots keep them.
  numbering_ = drawing.EntityNumbering();
  entities_.clear();
  orders_.clear();
  wide_.clear();
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
    auto* e = static_cast<TEV_ENTITY*>(n->item);
    entities_.push_back(e);
    orders_.push_back(e->order);
  }

  bool any = false;
  for (TEV_ENTITY* e : entities_) {
    if (!Measured(e->box)) continue;
    if (!any) bounds_ = e->box, any = true;
    bounds_.x1 = std::min(bounds_.x1, e->box.x1);
    bounds_.y1 = std::min(bounds_.y1, e->box.y1);
    bounds_.x2 = std::max(bounds_.x2, e->box.x2);
    bounds_.y2 = std::max(bounds_.y2, e->box.y2);
  }
  // About two entities a cell, the cells as square as the bounds allow.
  double width = any ? std::max(bounds_.x2 - bounds_.x1, 1e-9) : 1;
  double height = any ? std::max(bounds_.y2 - bounds_.y1, 1e-9) : 1;
  double cells = std::clamp(entities_.size() / 2.0, 1.0, double(1 << 20));
  double side = std::sqrt(width * height / cells);
  columns_ = static_cast<int>(std::clamp(std::ceil(width / side), 1.0, 4096.0));
  rows_ = static_cast<int>(std::clamp(std::ceil(height / side), 1.0, 4096.0));
  cellWidth_ = width / columns_;
  cellHeight_ = height / rows_;

  // Two passes: count per cell, then place (compressed rows).
  size_t cellCount = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  cellStart_.assign(cellCount + 1, 0);
  auto forCells = [&](const GeoBox& b, auto&& visit) {
    int c1, c2, r1, r2;
    CellRange(b.x1, b.x2, bounds_.x1, cellWidth_, columns_, &c1, &c2);
    CellRange(b.y1, b.y2, bounds_.y1, cellHeight_, rows_, &r1, &r2);
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) visit(static_cast<size_t>(r) * columns_ + c);
  };
  passes_.clear();
  for (TEV_ENTITY* e : entities_)
    passes_.push_back(e->drawPass >= 0 && e->drawPass < kNoPass ? static_cast<uint8_t>(e->drawPass) : kNoPass);
  gridded_.assign(entities_.size(), 0);
  boxes_.clear();
  for (TEV_ENTITY* e : entities_) boxes_.push_back(e->box);
  for (uint32_t i = 0; i < entities_.size(); ++i) {
    if (InGrid(boxes_[i])) {
      gridded_[i] = 1;
      forCells(boxes_[i], [&](size_t cell) { ++cellStart_[cell + 1]; });
    } else {
      wide_.push_back(i);
    }
  }
  for (size_t c = 0; c < cellCount; ++c) cellStart_[c + 1] += cellStart_[c];
  cellItems_.assign(cellStart_[cellCount], Item{});
  std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (uint32_t i = 0; i < entities_.size(); ++i) {
    if (!gridded_[i]) continue;
    const GeoBox& b = boxes_[i];
    int c1, c2, r1, r2;
    CellRange(b.x1, b.x2, bounds_.x1, cellWidth_, columns_, &c1, &c2);
    CellRange(b.y1, b.y2, bounds_.y1, cellHeight_, rows_, &r1, &r2);
    Item item{i, static_cast<uint16_t>(c1), static_cast<uint16_t>(r1), b};
    forCells(b, [&](size_t cell) { cellItems_[fill[cell]++] = item; });
  }

  base_ = static_cast<uint32_t>(entities_.size());
  standing_.assign(base_, 1);
  standingCount_ = base_;
  late_.clear();
  slotOfOrder_.assign(orders_.empty() ? 1 : orders_.back() + 1, kNoSlot);
  for (uint32_t i = 0; i < base_; ++i) slotOfOrder_[orders_[i]] = i;
  refresh_.clear();
  stamp_.assign(base_, 0);
  query_ = 0;
  drawing_ = &drawing;
  version_ = drawing.ContentVersion();
  notesEnd_ = drawing.ContentNotesEnd();
  built_ = true;
}

void TevEntityIndex::Refresh(const std::vector<int32_t>& handles) {
  if (!built_) return;
  // A window not asked for a long while builds again rather than keep them.
  if (refresh_.size() + handles.size() > kMaxNotesTakenIn) {
    refresh_.clear();
    built_ = false;
    return;
  }
  refresh_.insert(refresh_.end(), handles.begin(), handles.end());
}

void TevEntityIndex::Sync(const TevDrawing& drawing) {
  if (!built_ || drawing_ != &drawing) return Build(drawing);
  if (version_ == drawing.ContentVersion() && refresh_.empty()) return;
  std::optional<std::span<const TevContentNote>> notes = drawing.ContentNotesSince(notesEnd_);
  if (!notes || drawing.EntityNumbering() != numbering_ || !TakeIn(drawing, *notes)) return Build(drawing);
  refresh_.clear();
  version_ = drawing.ContentVersion();
  notesEnd_ = drawing.ContentNotesEnd();
}

uint32_t TevEntityIndex::SlotOf(const TEV_ENTITY* entity, uint32_t order) const {
  uint32_t slot = order < slotOfOrder_.size() ? slotOfOrder_[order] : kNoSlot;
  return slot != kNoSlot && entities_[slot] == entity && standing_[slot] ? slot : kNoSlot;
}

void TevEntityIndex::Kill(uint32_t slot) {
  standing_[slot] = 0;
  if (slotOfOrder_[orders_[slot]] == slot) slotOfOrder_[orders_[slot]] = kNoSlot;
  --standingCount_;
  if (slot < base_) return;
  auto byOrder = [this](uint32_t a, uint32_t b) { return orders_[a] < orders_[b]; };
  auto it = std::lower_bound(late_.begin(), late_.end(), slot, byOrder);
  if (it != late_.end() && *it == slot) late_.erase(it);
}

void TevEntityIndex::AddLate(TEV_ENTITY* entity) {
  auto slot = static_cast<uint32_t>(entities_.size());
  entities_.push_back(entity);
  boxes_.push_back(entity->box);
  orders_.push_back(entity->order);
  passes_.push_back(entity->drawPass >= 0 && entity->drawPass < kNoPass ? static_cast<uint8_t>(entity->drawPass)
                                                                        : kNoPass);
  gridded_.push_back(InGrid(entity->box));
  standing_.push_back(1);
  if (entity->order >= slotOfOrder_.size()) slotOfOrder_.resize(entity->order + 1, kNoSlot);
  slotOfOrder_[entity->order] = slot;
  auto byOrder = [this](uint32_t a, uint32_t b) { return orders_[a] < orders_[b]; };
  late_.insert(std::upper_bound(late_.begin(), late_.end(), slot, byOrder), slot);
  ++standingCount_;
}

bool TevEntityIndex::TakeIn(const TevDrawing& drawing, std::span<const TevContentNote> notes) {
  if (notes.size() + refresh_.size() > kMaxNotesTakenIn) return false;
  // In turn, each entity's last word decides whether it stands in the list
  // now; only those that do are read, at the end: one that left may be
  // freed, or its address taken by another.
  touched_.clear();
  for (const TevContentNote& note : notes) {
    auto it = touched_.find(note.entity);
    switch (note.kind) {
      case TevContentNote::Joined:
        touched_[note.entity] = true;
        break;
      case TevContentNote::Left:
        if (uint32_t slot = SlotOf(note.entity, note.order); slot != kNoSlot) Kill(slot);
        touched_[note.entity] = false;
        break;
      case TevContentNote::Measured:
        // Out of the list (a copy, one being built), it changes nothing.
        if (it == touched_.end() && SlotOf(note.entity, note.order) != kNoSlot) touched_[note.entity] = true;
        break;
    }
  }
  for (int32_t handle : refresh_) {
    TEV_ENTITY* e = drawing.GetEntityById(handle);
    if (!e || touched_.count(e)) continue;
    if (SlotOf(e, e->order) == kNoSlot) return false;  // in the list, unknown here
    touched_[e] = true;
  }
  for (const auto& [entity, standing] : touched_) {
    if (!standing) continue;
    auto* e = const_cast<TEV_ENTITY*>(entity);
    if (uint32_t slot = SlotOf(e, e->order); slot != kNoSlot) Kill(slot);
    AddLate(e);
  }
  touched_.clear();
  // Too many beside the grid make each query slow: built again.
  size_t late = entities_.size() - base_;
  return standingCount_ == static_cast<size_t>(ListCount(drawing.Entities())) && late <= 256 + base_ / 256;
}

bool TevEntityIndex::Meets(uint32_t slot, double x1, double y1, double x2, double y2) const {
  // A measured box meets the rectangle exactly when their ranges overlap
  // on both axes (what BoxCrossesRect answers for it).
  const GeoBox& b = boxes_[slot];
  return gridded_[slot] ? b.x1 <= x2 && b.x2 >= x1 && b.y1 <= y2 && b.y2 >= y1
                        : entities_[slot]->BoxCrossesRect(x1, y1, x2, y2);
}

const std::vector<TEV_ENTITY*>& TevEntityIndex::Query(const TevDrawing& drawing, double x1,
                                                      double y1, double x2, double y2) {
  Find(drawing, x1, y1, x2, y2);
  result_.clear();
  for (uint32_t i : found_) result_.push_back(entities_[i]);
  return result_;
}

const std::vector<TevEntityIndex::DrawItem>& TevEntityIndex::QueryInDrawOrder(const TevDrawing& drawing,
                                                                              double x1, double y1,
                                                                              double x2, double y2) {
  Find(drawing, x1, y1, x2, y2);
  // A counting sort by pass keeps list order within each pass.
  size_t start[kNoPass + 2] = {};
  for (uint32_t i : found_) ++start[passes_[i] + 1];
  for (int p = 0; p <= kNoPass; ++p) start[p + 1] += start[p];
  drawOrder_.resize(found_.size());
  // Orders count from 1 along a list numbered afresh.
  for (uint32_t i : found_) drawOrder_[start[passes_[i]]++] = {entities_[i], orders_[i] - 1, passes_[i]};
  return drawOrder_;
}

void TevEntityIndex::Find(const TevDrawing& drawing, double x1, double y1, double x2, double y2) {
  Sync(drawing);
  found_.clear();
  lateHits_.clear();
  for (uint32_t i : late_)
    if (Meets(i, x1, y1, x2, y2)) lateHits_.push_back(i);
  FindBuilt(x1, y1, x2, y2);
  if (lateHits_.empty()) return;
  // The late ones into their places along the list.
  size_t built = found_.size();
  found_.insert(found_.end(), lateHits_.begin(), lateHits_.end());
  auto byOrder = [this](uint32_t a, uint32_t b) { return orders_[a] < orders_[b]; };
  std::inplace_merge(found_.begin(), found_.begin() + static_cast<std::ptrdiff_t>(built), found_.end(), byOrder);
}

void TevEntityIndex::FindBuilt(double x1, double y1, double x2, double y2) {
  // A view over a good part of the drawing: one sweep of the boxes in list
  // order reads less than the cells would.
  double w = std::min(x2, bounds_.x2) - std::max(x1, bounds_.x1);
  double h = std::min(y2, bounds_.y2) - std::max(y1, bounds_.y1);
  double area = (bounds_.x2 - bounds_.x1) * (bounds_.y2 - bounds_.y1);
  if (w > 0 && h > 0 && w * h > 0.25 * area) {
    for (uint32_t i = 0; i < base_; ++i)
      if (standing_[i] && Meets(i, x1, y1, x2, y2)) found_.push_back(i);
    return;
  }
  if (++query_ == 0) {  // the stamps wrapped: start them over
    std::fill(stamp_.begin(), stamp_.end(), 0);
    query_ = 1;
  }
  hits_.clear();
  auto hit = [&](uint32_t i) {
    stamp_[i] = query_;
    hits_.push_back(i);
  };
  for (uint32_t i : wide_)
    if (standing_[i] && entities_[i]->BoxCrossesRect(x1, y1, x2, y2)) hit(i);
  bool overlaps = x2 >= bounds_.x1 && x1 <= bounds_.x2 && y2 >= bounds_.y1 && y1 <= bounds_.y2;
  if (overlaps && !cellItems_.empty()) {
    int c1, c2, r1, r2;
    CellRange(x1, x2, bounds_.x1, cellWidth_, columns_, &c1, &c2);
    CellRange(y1, y2, bounds_.y1, cellHeight_, rows_, &r1, &r2);
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) {
        size_t cell = static_cast<size_t>(r) * columns_ + c;
        for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
          const Item& item = cellItems_[k];
          // Reported from the first of its cells that the query visits.
          if (std::max<int>(item.firstColumn, c1) != c || std::max<int>(item.firstRow, r1) != r) continue;
          const GeoBox& b = item.box;
          if (b.x1 <= x2 && b.x2 >= x1 && b.y1 <= y2 && b.y2 >= y1 && standing_[item.index]) hit(item.index);
        }
      }
  }
  // Back into list order: a sort for a few hits, a sweep for many.
  if (hits_.size() * 16 < base_) {
    std::sort(hits_.begin(), hits_.end());
    found_ = hits_;
  } else {
    for (uint32_t i = 0; i < base_; ++i)
      if (stamp_[i] == query_) found_.push_back(i);
  }
}
