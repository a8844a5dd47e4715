#pragma once
// Entities that name nodes by number outside their node list: a slab keeps
// its reference node ("REFNODE") and the node its base count starts from
// ("BASECOUNTNODE"), and knows whether its edges are walls or beams
// ("WORKTYPE"). Node splits and node-edit undos re-point them. The slab kind
// offers this by deriving from the interface besides TEV_ENTITY.
#include <cstdint>

enum : int32_t {
  TEV_SLAB_ON_WALLS = 0,
  TEV_SLAB_ON_BEAMS = 1,
};

class TevNodeReferences {
 public:
  virtual ~TevNodeReferences() = default;

  // WORKTYPE: what the slab's edges are made of.
  virtual int32_t WorkType() const = 0;
  // REFNODE and BASECOUNTNODE, where they name node from, become to.
  virtual void ReplaceNodeReference(int32_t from, int32_t to) = 0;
  // Whether REFNODE or BASECOUNTNODE names the node.
  virtual bool RefersToNode(int32_t number) const = 0;
};
