#pragma once
// What an entity does that stands on nodes of its drawing or hangs on
// entities that do: members, columns, axes, lines, arcs and circles stand
// on nodes; slabs, openings, slab holes, room labels, dimensions and
// footings hang on their parents. It joins them when it comes into the
// drawing and leaves them when it goes, follows its nodes when they move,
// is joined again at them, takes its dependents along when it is erased,
// and a member may be split at a node on it.
//
// Reached through TEV_ENTITY::OnNodes(), which the kinds that stand free
// (texts, loads) leave null: the loops over a drawing's entities (the
// regeneration, a node's move, the edit transaction, the tools) ask it
// rather than cast.
class TEV_ENTITY;
class TEV_NODE;
class TevJoinableMember;
class TevUserPolicy;

// How an entity comes into its drawing.
enum class TevArrival {
  // Read with its file (TEV_ENTITY::OnRestored): it stands on its nodes;
  // the lists of its parents and children name it already.
  Read,
  // Brought in otherwise, by a paste or a kind's own placing
  // (TEV_ENTITY::OnAdded): it also puts itself back in those lists.
  Added,
  // Put in by TEV_ENTITY::AddToDrawing where no equal entity stands:
  // members stand on the nodes found or made at their points.
  Placed,
};

class TevEntityOnNodes {
 public:
  virtual ~TevEntityOnNodes() = default;

  virtual void Arrive(TevArrival how) { (void)how; }
  // Into its nodes' lists (an edit's add); nothing is joined.
  virtual void AttachToNodes() {}
  // Out of its nodes' and parents' lists, as it leaves the drawing.
  virtual void DetachFromNodes() {}
  // Its points and direction from where its nodes stand now.
  virtual void UpdateFromNodes() {}
  // On its nodes again, its outline built afresh and joined there.
  virtual void RelinkNodes() {}
  // On the nodes at its points, once it was carried away from its old ones.
  virtual void ReattachNodes() {}
  // Marks what goes with it when it is erased (a wall's doors, a column's
  // footing); questions (erase a slab too?) go to the caller's policy.
  virtual void MarkDependentsForErase(TevUserPolicy& policy) { (void)policy; }
  // Splits a member at a node on it: it ends at the node and the new piece
  // (added to the drawing, returned) runs on to its old end; null where it
  // cannot be split there. The caller's edit transaction records it all.
  virtual TEV_ENTITY* SplitAtNode(TEV_NODE* node, TevUserPolicy& policy) {
    (void)node, (void)policy;
    return nullptr;
  }
  // A member's side of the joins at its nodes (model/member_joins.h), or
  // null: the joins ask it for each pair at a node, where a cast would
  // search the class's bases every time.
  virtual TevJoinableMember* Joinable() { return nullptr; }
};
