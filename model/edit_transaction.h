#pragma once
// An edit of a drawing in the making. The edit goes into the drawing as it
// is made (modes show it); the transaction notes, before each change, the
// state of what the change touches. Commit makes it one undo step and
// regenerates around what it touched; Cancel puts everything back as it
// was, byte for byte. The step's undo and redo, the commit and the cancel
// all go through TevEditStep::Apply.
//
// The drawing's contour and axis border are part of an edit once noted
// (ChangeDrawingState).
//
// Entities added by other code during the transaction (the piece a split
// cuts off) and nodes made on the way are found by their new handles and
// numbers. Every node of the drawing tells the open transaction before it
// changes (TevDrawing::NodeWillChange), so the nodes entities attach to or
// leave are noted whatever code attaches them.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/geometry2d.h"
#include "model/flat_multi_table.h"

class TEV_ENTITY;
class TEV_NODE;
class TevDrawing;
class TevEditStep;
class TevUserPolicy;

class TevEditTransaction {
 public:
  // message: the prompt of the step's undo (its redo's at message + 10);
  // 0 for none.
  explicit TevEditTransaction(TevDrawing& drawing, int message = 0);
  // A transaction neither committed nor cancelled is cancelled.
  ~TevEditTransaction();
  TevEditTransaction(const TevEditTransaction&) = delete;
  TevEditTransaction& operator=(const TevEditTransaction&) = delete;

  // Adds the entity (handle and nodes set) at the tail and attaches it to
  // its nodes; the drawing owns it.
  void Add(TEV_ENTITY* entity);
  // Notes the entity and its nodes before a change made in place (its
  // settings, properties or geometry).
  void Change(TEV_ENTITY& entity);
  // The same for many entities.
  void Change(std::span<TEV_ENTITY* const> entities);
  // Gives the entity the name (SetEntityId), noting only its name when
  // nothing else of it changes in the edit: its nodes, geometry and
  // neighbours stay, and only its labels are built again, now and by the
  // step's undo, redo and cancel.
  void Rename(TEV_ENTITY& entity, const std::string& name);
  // Puts after (same handle) in the entity's place; the entity is freed.
  void Replace(TEV_ENTITY& entity, TEV_ENTITY* after);
  // Takes the entity off its nodes and out of the drawing, and frees it.
  void Erase(TEV_ENTITY& entity);
  // Notes the node before a change: a move, entities attached or detached.
  void Touch(TEV_NODE& node);
  // Notes the drawing's own state (TevDrawing::State: the contour and the
  // axis border) before a change, and the axes, which are built from it.
  void ChangeDrawingState();
  // Notes a change the edit makes beside the drawing, already made: bring
  // puts in the state before (TEV_EDIT_BEFORE) or after (TEV_EDIT_AFTER)
  // when the step is undone, redone or cancelled. It must outlive nothing
  // the drawing does not.
  void ChangeOutside(std::function<void(int side)> bring);
  void MoveNode(TEV_NODE& node, double x, double y);
  // Splits the member at the node (TevEntityOnNodes::SplitAtNode); the member cut
  // off, found among what was added, or null.
  TEV_ENTITY* SplitAtNode(TEV_ENTITY& member, TEV_NODE& node, TevUserPolicy& policy);
  // Frees the nodes nothing uses (TEV_NODE::IsOrphan); how many.
  int PurgeUnusedNodes();
  // Merges every other node on the node's place into it
  // (TevDrawing::MergeCoincidentNodes), the nodes freed and the entities
  // re-pointed noted first; how many went.
  int MergeCoincidentNodes(TEV_NODE& node);

  // Regenerates what the edit has touched so far, around it as Commit
  // does, and leaves the edit open: modes show its interim result (the
  // door cut into its wall). Cancel and Commit after it are as without it.
  // The box touched so far, before and now; inverted when nothing was. The
  // drawing's listeners hear of it (TevChangeCause::Interim), so the window
  // shows it.
  GeoBox Refresh();
  // Records one undo step of the edit (none when nothing was touched) and
  // regenerates around it; the box it touched, inverted when empty. The
  // drawing's listeners hear of it once (nothing when nothing was touched).
  GeoBox Commit();
  // Brings back the drawing as it was at the start; the box it touched.
  // The listeners hear of it once, as of a commit.
  GeoBox Cancel();
  // Commit records the step even when the edit touched nothing: a command
  // the user gave whose every effect was refused (a paste of copies that
  // all stood there already) is still a step to undo.
  void RecordEvenIfEmpty() { recordEmpty_ = true; }
  // Ends an edit that changed nothing after all (a dialog cancelled):
  // nothing recorded, nothing put back, so every object stays the same one.
  void Abandon();
  bool Open() const { return step_ != nullptr; }
  TevDrawing& Drawing() const { return drawing_; }

 private:
  // The place the entity (node) had at the start, from its place now.
  int StartPlace(int now, const std::vector<int>& gone) const;
  void NoteGone(std::vector<int>& gone, int place);
  // The same for many places at once.
  void NoteGone(std::vector<int>& gone, std::vector<int> places);
  void NoteNew();
  // Change with the entity's place in the list now (-1: not in it).
  void ChangeAt(TEV_ENTITY& entity, int now);
  std::unique_ptr<TevEditStep> Close();

  TevDrawing& drawing_;
  int message_;
  std::unique_ptr<TevEditStep> step_;
  std::unordered_map<int32_t, size_t> entityRecords_, nodeRecords_;
  // A name record's place in the step plus one (a flat table holds no
  // zero); a chain of thousands renamed takes no heap block each.
  TevFlatMultiTable<int32_t, size_t> nameRecords_;
  std::vector<int> goneEntities_, goneNodes_;  // start places of what left the lists, ascending
  int32_t firstNewHandle_, firstNewNode_;
  TevEditTransaction* outerWatcher_ = nullptr;  // the edit watching the nodes before this one
  bool recordEmpty_ = false;
};
