#pragma once
// The columns of a drawing's entity list (the entities that go to a node's
// column list), in list order, so that finding a column by place walks the
// columns rather than every entity. Like the keyed indexes it follows the
// changes made through it and rebuilds itself on its next use when the list
// changed behind it. It counts the entities of each type code, so a kind
// registered as a column after its entities joined is noticed as well.
// Type codes are set before an entity joins the list.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/list.h"

class TEV_ENTITY;

class TevColumnIndex {
 public:
  explicit TevColumnIndex(TevList* entities) : list_(entities) {}

  // Tells of an entity just appended at the tail or taken out;
  // changesBefore is the list's change count before that.
  void Appended(TEV_ENTITY* entity, uint32_t changesBefore);
  void Removed(TEV_ENTITY* entity, uint32_t changesBefore);
  // The columns, in list order.
  const std::vector<TEV_ENTITY*>& Columns();

 private:
  struct TypeTally {
    int count = 0;
    bool column = false;  // what the kind registry said when counted
  };
  bool Current(uint32_t changes) const { return valid_ && seen_ == changes; }
  bool KindsChanged() const;
  void Rebuild();
  // Counts the entity in (by 1) or out (by -1); true when it is a column.
  bool Tally(const TEV_ENTITY& entity, int by);

  TevList* list_;
  std::vector<TEV_ENTITY*> columns_;
  std::unordered_map<int, TypeTally> types_;
  uint32_t seen_ = 0;  // the list's change count the index matches
  bool valid_ = false;
};
