#pragma once
// A spatial index of a drawing's entities by their boxes, so that painting
// a part of a large drawing visits only the entities near it. It answers
// in list order, so draw order is kept.
//
// It is built from the entity list on the first query, and afterwards
// takes in what the drawing noted since its last query (entities joining,
// leaving, measured again; TevDrawing::ContentNotesSince): those leave
// their cells and stand beside the grid, checked at every query, until
// they are too many and the next query builds again. So an edit and its
// undo cost what they touched, not what the drawing holds. A change the
// drawing could not note, or the list numbered again, builds it again.
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;
class TevDrawing;
struct TevContentNote;

class TevEntityIndex {
 public:
  // The entities of the drawing whose box meets the rectangle
  // (TEV_ENTITY::BoxCrossesRect), in list order. The result lives until
  // the next query.
  const std::vector<TEV_ENTITY*>& Query(const TevDrawing& drawing, double x1, double y1,
                                        double x2, double y2);
  // The same entities in draw order: passes 0, 1 and 2, each in list
  // order, then those of no pass. The passes are the entities' when the
  // index took them in (a kind keeps its pass); DrawItem::pass tells
  // which, listIndex a number rising along the list (the place in a list
  // numbered afresh). Lives until the next query.
  static constexpr uint8_t kNoPass = 3;
  struct DrawItem {
    TEV_ENTITY* entity;
    uint32_t listIndex;
    uint8_t pass;
  };
  const std::vector<DrawItem>& QueryInDrawOrder(const TevDrawing& drawing, double x1, double y1,
                                                double x2, double y2);
  // Forgets what was built; the next query builds again.
  void Invalidate() { built_ = false; }
  // Takes the entities of these handles in again on the next query, for a
  // change that may have moved one without a note (an edit names what it
  // touched).
  void Refresh(const std::vector<int32_t>& handles);

 private:
  static constexpr uint32_t kNoSlot = UINT32_MAX;
  void Build(const TevDrawing& drawing);
  // Up to date with the drawing: what it noted taken in, or built again.
  void Sync(const TevDrawing& drawing);
  // False when the notes cannot be taken in; the index is then to be
  // built again.
  bool TakeIn(const TevDrawing& drawing, std::span<const TevContentNote> notes);
  // The standing slot of the entity at the order, or kNoSlot.
  uint32_t SlotOf(const TEV_ENTITY* entity, uint32_t order) const;
  void Kill(uint32_t slot);
  void AddLate(TEV_ENTITY* entity);
  bool InGrid(const GeoBox& box) const;
  bool Meets(uint32_t slot, double x1, double y1, double x2, double y2) const;
  // The slots meeting the rectangle, into found_ in list order.
  void Find(const TevDrawing& drawing, double x1, double y1, double x2, double y2);
  // The same of the built slots alone.
  void FindBuilt(double x1, double y1, double x2, double y2);
  void CellRange(double lo, double hi, double origin, double size, int count, int* first,
                 int* last) const;

  bool built_ = false;
  const TevDrawing* drawing_ = nullptr;
  uint64_t version_ = 0;    // the drawing's content version taken in
  uint64_t notesEnd_ = 0;   // the number of the next note to take in
  uint64_t numbering_ = 0;  // the numbering of the orders the slots hold
  // Slots: one per entity taken in, those below base_ built into the grid
  // in list order, the later ones (late_) beside it. A slot whose entity
  // left or was taken in again stands no more and is never read.
  std::vector<TEV_ENTITY*> entities_;
  std::vector<GeoBox> boxes_;
  std::vector<uint32_t> orders_;     // the entities' orders, rising along the list
  std::vector<uint8_t> passes_;
  std::vector<uint8_t> gridded_;     // measured and small enough for the grid
  std::vector<uint8_t> standing_;
  std::vector<uint32_t> slotOfOrder_;  // by order; kNoSlot where none stands
  uint32_t base_ = 0;
  std::vector<uint32_t> late_;  // standing slots from base_ on, by order
  size_t standingCount_ = 0;
  std::vector<int32_t> refresh_;
  std::unordered_map<const TEV_ENTITY*, bool> touched_;  // while taking notes in: in the list after them
  // Cells of a uniform grid over the boxes, as ranges into cellItems_.
  GeoBox bounds_{0, 0, 0, 0};
  int columns_ = 0, rows_ = 0;
  double cellWidth_ = 1, cellHeight_ = 1;
  // An entity's entry in a cell: its box kept beside it so a query reads
  // the cells straight through, and its first cell, so an entity that
  // spans several cells is reported from one of them only.
  struct Item {
    uint32_t index;
    uint16_t firstColumn, firstRow;
    GeoBox box;
  };
  std::vector<uint32_t> cellStart_;
  std::vector<Item> cellItems_;
  // Built slots too large (or too odd) for the grid, checked at every query.
  std::vector<uint32_t> wide_;
  std::vector<uint32_t> stamp_;  // built slots: last query that found the entity
  uint32_t query_ = 0;
  std::vector<uint32_t> hits_;
  std::vector<uint32_t> lateHits_;
  std::vector<uint32_t> found_;
  std::vector<TEV_ENTITY*> result_;
  std::vector<DrawItem> drawOrder_;
};
