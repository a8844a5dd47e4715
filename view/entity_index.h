#pragma once
// A spatial index of a drawing's entities by their boxes, so that painting
// a part of a large drawing visits only the entities near it. It is built
// from the entity list on the first query after the drawing's content
// changed (entities added, removed or measured again) and answers in list
// order, so draw order is kept.
#include <cstdint>
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;
class TevDrawing;

class TevEntityIndex {
 public:
  // The entities of the drawing whose box meets the rectangle
  // (TEV_ENTITY::BoxCrossesRect), in list order. The result lives until
  // the next query.
  const std::vector<TEV_ENTITY*>& Query(const TevDrawing& drawing, double x1, double y1,
                                        double x2, double y2);
  // The same entities in draw order: passes 0, 1 and 2, each in list
  // order, then those of no pass. The passes are the entities' when the
  // index was built (a kind keeps its pass); DrawItem::pass tells which,
  // listIndex the entity's place in the list. Lives until the next query.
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

 private:
  void Build(const TevDrawing& drawing);
  // The list positions of the entities meeting the rectangle, into found_
  // in list order.
  void Find(const TevDrawing& drawing, double x1, double y1, double x2, double y2);
  void CellRange(double lo, double hi, double origin, double size, int count, int* first,
                 int* last) const;

  bool built_ = false;
  const TevDrawing* drawing_ = nullptr;
  uint64_t version_ = 0;
  std::vector<TEV_ENTITY*> entities_;  // list order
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
  // Entities too large (or too odd) for the grid, checked at every query.
  std::vector<uint32_t> wide_;
  std::vector<GeoBox> boxes_;         // list order, for the sweeps of large views
  std::vector<uint8_t> gridded_;      // in the grid, not among the wide ones
  std::vector<uint32_t> stamp_;       // last query that found the entity
  uint32_t query_ = 0;
  std::vector<uint32_t> hits_;
  std::vector<uint8_t> passes_;  // list order
  std::vector<uint32_t> found_;
  std::vector<TEV_ENTITY*> result_;
  std::vector<DrawItem> drawOrder_;
};
