#pragma once
// The document of one story or general drawing, with no window: its entity
// list (in drawing order) inside its DXF-style drawing document, its nodes,
// its layer table, the lookups of entities by handle and of nodes by
// number, its extents, its selection and the counters that name new
// members. The drawing window wraps it and adds the screen;
// without a window it loads, edits and saves all the same. It knows no
// output: whoever draws it hands each entity and node the output
// (TevDrawingView) to draw into.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/dxf_document.h"
#include "core/geometry2d.h"
#include "core/list.h"
#include "model/drawing_aids.h"
#include "model/drawing_change.h"
#include "model/entity_extents.h"
#include "model/entity_places.h"
#include "model/keyed_list_index.h"
#include "model/layer_table.h"
#include "model/node_index.h"
#include "model/node_list_index.h"
#include "model/selection.h"
#include "model/structural_settings.h"

class TEV_ENTITY;
class TEV_NODE;
class TevEditTransaction;
class TevDrawingHost;
class TevStory;
class TevUndoList;

// Counters shared by the stories of a project: handles and node numbers are
// unique across the project, and the project decides the working mode. A
// drawing without a project keeps its own.
struct TevProjectCounters {
  int32_t nextHandle = 1;
  int32_t nextNodeNumber = 1;
  int32_t workingMode = 0;  // TEV_MODE_ARCHITECTURAL or TEV_MODE_FORMWORK
};

// Widening of the contour's bounding box into the axis border, in metres.
struct TevBorderMargins {
  double left = 4.0, right = 4.0, top = 4.0, bottom = 4.0;
};

// What a drawing holds beside its entities and nodes that an edit can
// change: the contour of the plan, the axis border's margins round it and
// the border they give.
struct TevDrawingState {
  std::vector<GeoPoint2> contour;
  TevBorderMargins margins;
  std::array<GeoPoint2, 4> border{};
};

// What became of an entity of the list, noted as it happened, so that
// what is built from the entities' boxes (the window's entity index) can
// take in a few changes without reading the whole list again.
struct TevContentNote {
  enum Kind : uint8_t { Joined, Left, Measured };
  // A Left one may be freed since: its address only names it.
  const TEV_ENTITY* entity;
  uint32_t order;  // its order then (model/entity_places.h)
  Kind kind;
};

// Naming counters of a drawing, in file order.
enum : int {
  TEV_NAME_COLUMN, TEV_NAME_WINDOW, TEV_NAME_SINGLE_FOOTING, TEV_NAME_TIE_BEAM, TEV_NAME_BEAM,
  TEV_NAME_PANEL, TEV_NAME_FOUNDATION, TEV_NAME_SLAB, TEV_NAME_RAFT, TEV_NAME_COUNTER_COUNT,
};

class TevDrawing {
 public:
  // counters: the project's shared counters, or null for a drawing of its own.
  explicit TevDrawing(TevProjectCounters* counters = nullptr);
  virtual ~TevDrawing();
  TevDrawing(const TevDrawing&) = delete;
  TevDrawing& operator=(const TevDrawing&) = delete;

  DxfDocument* Document() const { return document_; }
  // Entities in drawing order; the drawing owns them. Add and remove them
  // through the drawing, which keeps its indexes up to date as it goes (a
  // change made with the list routines directly costs a rebuild of the
  // indexes on their next use).
  TevList* Entities() const { return document_->entities; }
  // Nodes; the drawing owns them. The same holds as for the entities.
  TevList* Nodes() const { return nodes_; }
  TevLayerTable& Layers() { return layers_; }
  const TevLayerTable& Layers() const { return layers_; }
  bool LayerOn(int layer) const { return layers_.IsOn(layer); }

  // The first entity (node) of the list with the handle (number), or null;
  // through the indexes, without a walk.
  TEV_ENTITY* GetEntityById(int32_t handle) const;
  TEV_NODE* GetNodeById(int32_t number) const;
  // The entities that go to a node's column list, in list order; through an
  // index beside the list.
  const std::vector<TEV_ENTITY*>& Columns() const { return columnIndex_.Entities(); }
  // The entities that go to a node's axis list, in list order, the same way.
  const std::vector<TEV_ENTITY*>& Axes() const { return axisIndex_.Entities(); }
  // The place (from 0) of the node in the node list, or -1 when it is not
  // there; read off the nodes' orders where they run without gaps.
  int PlaceOfNode(const TEV_NODE& node) const;
  // The place (from 0) of the entity in the entity list, or -1 when it is
  // not there; through the place index, without a walk.
  int PlaceOfEntity(const TEV_ENTITY& entity) const;
  // The first active node in list order within 1e-7 + 1e-7 |v| of (x, y)
  // per coordinate, or a new one there with a new number, added to the
  // node list.
  TEV_NODE* FindOrAddNode(double x, double y);
  // Appends an entity at the tail of the entity list; the drawing owns it.
  void AddEntity(TEV_ENTITY* entity);
  // Puts an entity at the place (from 0) in the entity list, at the tail
  // when the place is beyond it; the drawing owns it. Neither the place
  // nor the indexes take a walk of the list.
  void InsertEntity(int place, TEV_ENTITY* entity);
  // Takes an entity out of the entity list (not freed); false if absent.
  bool RemoveEntity(TEV_ENTITY* entity);
  // Appends a node at the tail of the node list; the drawing owns it. False,
  // nothing changed, when memory is exhausted.
  bool AddNode(TEV_NODE* node);
  // Takes a node out of the node list (not freed); false if absent.
  bool RemoveNode(TEV_NODE* node);
  // Keeps the position index right after a node of the drawing moved from
  // (oldX, oldY) (TEV_NODE::SetPosition calls it).
  void NodeMoved(TEV_NODE* node, double oldX, double oldY);
  // Removes nodes that nothing refers to any longer and frees them.
  int PurgeFreeNodes();
  // The first node within 1e-7 + 1e-7 |v| of (x, y) per coordinate, or null.
  TEV_NODE* FindNodeAt(double x, double y) const;
  // Every node within rx, ry of (x, y) per coordinate, in list order;
  // through the position index.
  std::vector<TEV_NODE*> NodesNear(double x, double y, double rx, double ry) const;
  // The same into near, emptied first; for searches at every mouse move,
  // which keep one vector.
  void NodesNear(double x, double y, double rx, double ry, std::vector<TEV_NODE*>* near) const;
  // Merges every other node at the node's position into it (their entities
  // and defining entities move over) and frees them; returns the node.
  TEV_NODE* MergeCoincidentNodes(TEV_NODE* node);
  // Moves the other node's entities to the node: their node numbers follow,
  // and the node attaches them. The other's defining entities come along
  // when it has any.
  void TransferNodeAttachments(TEV_NODE* node, TEV_NODE* other);
  // Frees every entity and every node.
  void Clear();

  // Project-wide counters.
  TevProjectCounters& Counters() { return *counters_; }
  // A counter that a file raised to the top stays there rather than overflow.
  int32_t TakeHandle() { return Take(counters_->nextHandle); }
  int32_t TakeNodeNumber() { return Take(counters_->nextNodeNumber); }
  // Raises the counter past a handle (or node number) read from a file.
  void NoteHandle(int32_t handle);
  void NoteNodeNumber(int32_t number);
  int WorkingMode() const { return counters_->workingMode; }
  // Switches the project to the other working mode: through the host when
  // the drawing has one, else the shared counter alone.
  void ToggleWorkingMode();

  // The window and project behind the drawing, or null (see drawing_host.h).
  TevDrawingHost* Host() const { return host_; }
  void SetHost(TevDrawingHost* host) { host_ = host; }
  // Rebuilds the derived geometry through the host; nothing without one.
  void Regenerate();

  // A story plan (true) or a general drawing that belongs to no story.
  bool IsStory() const { return story_; }
  void SetStory(bool story) { story_ = story; }
  // The story whose drawing this is, with or without a window; null for a
  // general drawing or a story plan made without a story. The story that
  // makes the drawing sets it and clears it when it lets the drawing go.
  TevStory* Story() const { return owner_; }
  void SetOwningStory(TevStory* story) { owner_ = story; }

  // The structural settings the entities compute with as they regenerate
  // (a slab's dead load from its thickness): those of the analysis that
  // has the drawing (TevDrawingSettingsLoan), else the program's.
  const TevStructSettings& StructuralSettings() const;

  // The drawing aids the window shows and the drawing file keeps
  // (model/drawing_aids.h). A drawing has none until its story, its first
  // window or TevStartDrawingAids gives them; a file read replaces them.
  TevDrawingAids& Aids() { return aids_; }
  const TevDrawingAids& Aids() const { return aids_; }
  bool HasAids() const { return hasAids_; }
  void SetAids(const TevDrawingAids& aids) {
    aids_ = aids;
    hasAids_ = true;
  }

  // The undo history of the drawing.
  TevUndoList& UndoList() { return *undo_; }

  // The contour polygon of the plan and the axis border around it.
  std::vector<GeoPoint2>& Contour() { return contour_; }
  TevBorderMargins& BorderMargins() { return margins_; }
  // The four corners of the axis border, kept by UpdateBorderRectangle.
  const GeoPoint2* BorderPoints() const { return border_; }
  // The border := the contour's bounding box widened by the margins.
  void UpdateBorderRectangle();
  // The contour, margins and border together, as an edit step keeps them,
  // and put back just as they were.
  TevDrawingState State() const;
  void SetState(const TevDrawingState& state);

  // The extents in the header: the boxes of the entities that count for
  // them (TevEntityInExtents), widened by 1.003 about their centre; an
  // empty drawing leaves them inverted, far beyond any coordinate.
  // UpdateExtents takes them from what the drawing keeps as entities come,
  // go and are measured again (model/entity_extents.h), measuring the list
  // only when that cannot tell; MeasureExtents measures the whole list.
  // Both give the same extents.
  void UpdateExtents();
  void MeasureExtents();
  // An entity's box was measured again: the kept extents follow it, and
  // the header's grow to hold it.
  void EntityMeasured(const TEV_ENTITY& entity);

  // The selected entities; an entity leaving the list leaves it too.
  TevSelection& Selection() { return selection_; }
  const TevSelection& Selection() const { return selection_; }

  int32_t NamingCounter(int which) const { return namingCounters_[which]; }
  void SetNamingCounter(int which, int32_t value) { namingCounters_[which] = value; }

  // Rises whenever an entity is added or removed, or measures its box
  // again (TEV_ENTITY::GrowDrawingExtents), so what is built from the
  // entity boxes knows when it is stale.
  // Changes made with the list routines directly count as well.
  uint64_t ContentVersion() const { return contentVersion_ + Entities()->changes; }
  void NoteContentChanged() { ++contentVersion_; }
  // An entity's box was measured again: the content changed, and it is
  // noted. Entities out of the list may tell it too.
  void NoteMeasured(const TEV_ENTITY& entity);
  // The entities joining, leaving and measured through the drawing are
  // noted in turn, each note numbered. The notes from number first to
  // ContentNotesEnd, or none when the content changed since without a
  // note (NoteContentChanged, the list changed with the list routines) or
  // those notes were let go; a reader then reads the whole list again.
  std::optional<std::span<const TevContentNote>> ContentNotesSince(uint64_t first) const;
  uint64_t ContentNotesEnd() const { return notesStart_ + notes_.size(); }
  // How many times the entities' orders were all numbered again
  // (TevEntityPlaces::Numbering), after bringing them up to date.
  uint64_t EntityNumbering() const {
    entityPlaces_.CatchUp();
    return entityPlaces_.Numbering();
  }

  // The open edit hears of every node of the drawing about to change (a
  // move, an entity attached or detached, a list sorted), so its step holds
  // the node as it was whatever code changes it. Returns the edit watching
  // before, which the edit puts back when it closes.
  TevEditTransaction* WatchNodes(TevEditTransaction* edit);
  void NodeWillChange(TEV_NODE& node);

  // -- the change event (drawing_change.h)
  // A listener hears of every change until it is removed; the drawing
  // does not own it, and one that goes first removes itself.
  void AddListener(TevDrawingListener* listener);
  void RemoveListener(TevDrawingListener* listener);
  // Tells every listener once, in the order added; inside a change group
  // the change joins the group's one event instead. An empty change is
  // told to nobody.
  void TellChange(TevDrawingChange change);

 private:
  friend class TevDrawingChangeGroup;
  friend class TevDrawingSettingsLoan;
  static int32_t Take(int32_t& counter) { return counter < INT32_MAX ? counter++ : counter; }
  // Takes out and frees the nodes for which unwanted holds, in list order.
  template <class Unwanted>
  int FreeNodesWhere(Unwanted unwanted);
  // Notes what became of the entity; versionBefore: the content version
  // before the change.
  void Note(TevContentNote::Kind kind, const TEV_ENTITY& entity, uint32_t order, uint64_t versionBefore);

  TevProjectCounters ownCounters_;
  TevProjectCounters* counters_;
  DxfDocument* document_;
  TevList* nodes_;
  // Lookups of the lists; they follow the lists even when these change
  // behind them (see keyed_list_index.h).
  mutable TevKeyedListIndex entityIndex_;
  mutable TevNodeIndex nodeIndex_;
  mutable TevNodeListIndex columnIndex_;
  mutable TevNodeListIndex axisIndex_;
  mutable TevEntityPlaces entityPlaces_;
  TevEntityExtents extents_;
  TevLayerTable layers_;
  TevDrawingHost* host_ = nullptr;
  bool story_ = true;
  TevStory* owner_ = nullptr;
  const TevStructSettings* structuralSettings_ = nullptr;  // null: the program's
  TevDrawingAids aids_;
  bool hasAids_ = false;
  std::unique_ptr<TevUndoList> undo_;
  std::vector<GeoPoint2> contour_{{0, 0}, {22, 0}, {22, 16}, {0, 16}};
  TevBorderMargins margins_;
  GeoPoint2 border_[4] = {};
  TevSelection selection_{*this};
  int32_t namingCounters_[TEV_NAME_COUNTER_COUNT];
  uint64_t contentVersion_ = 0;
  std::vector<TevContentNote> notes_;
  uint64_t notesStart_ = 0;     // the number of the first note kept
  uint64_t notedVersion_ = 0;   // the content version after the last note
  TevEditTransaction* nodeWatcher_ = nullptr;
  std::vector<TevDrawingListener*> listeners_;
  int changeGroups_ = 0;  // change groups open
  std::optional<TevDrawingChange> gathered_;  // what the open groups were told
  TevChangeCause groupCause_ = TevChangeCause::Commit;
};

// For its lifetime the drawing's entities compute with the settings given
// (an analysis' own), then with those they had before.
class TevDrawingSettingsLoan {
 public:
  TevDrawingSettingsLoan(TevDrawing& drawing, const TevStructSettings& settings);
  ~TevDrawingSettingsLoan();
  TevDrawingSettingsLoan(const TevDrawingSettingsLoan&) = delete;
  TevDrawingSettingsLoan& operator=(const TevDrawingSettingsLoan&) = delete;

 private:
  TevDrawing& drawing_;
  const TevStructSettings* previous_;
};
