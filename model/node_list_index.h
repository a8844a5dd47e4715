#pragma once
// The entities of a drawing's entity list that go to one of a node's lists
// (its columns, its axes), in list order, so that code after one kind walks
// those rather than every entity of the story. Like the keyed indexes it
// follows the changes made through it and rebuilds itself on its next use
// when the list changed behind it. It counts the entities of each type
// code, so a kind registered after its entities joined is noticed as well.
// Type codes are set before an entity joins the list.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/list.h"

class TEV_ENTITY;

class TevNodeListIndex {
 public:
  // nodeList: the node list (TEV_NODE_COLUMNS, TEV_NODE_AXES, ...) whose
  // entities it keeps.
  TevNodeListIndex(TevList* entities, int nodeList) : list_(entities), nodeList_(nodeList) {}

  // Tells of an entity just appended at the tail or taken out;
  // changesBefore is the list's change count before that.
  void Appended(TEV_ENTITY* entity, uint32_t changesBefore);
  void Removed(TEV_ENTITY* entity, uint32_t changesBefore);
  // Tells of an entity just linked into the middle of the list, whose
  // order (model/entity_places.h) is current, as are those of the rest.
  void Inserted(TEV_ENTITY* entity, uint32_t changesBefore);
  // The entities, in list order.
  const std::vector<TEV_ENTITY*>& Entities();

 private:
  struct TypeTally {
    int count = 0;
    bool listed = false;  // what the kind registry said when counted
  };
  bool Current(uint32_t changes) const { return valid_ && seen_ == changes; }
  bool Listed(int typeCode) const;
  bool KindsChanged() const;
  void Rebuild();
  // Counts the entity in (by 1) or out (by -1); true when it is kept.
  bool Tally(const TEV_ENTITY& entity, int by);

  TevList* list_;
  int nodeList_;
  std::vector<TEV_ENTITY*> entities_;
  std::unordered_map<int, TypeTally> types_;
  uint32_t seen_ = 0;  // the list's change count the index matches
  bool valid_ = false;
};
