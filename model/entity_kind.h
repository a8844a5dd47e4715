#pragma once
// The record of an entity kind: everything the program asks of a kind
// without knowing its class. A kind declares its record in its own files
// and registers it with one call (TevRegisterEntityKind,
// model/entity_registry.h) when it is built into the program; the file
// readers, the nodes, the pickers, the member names, the duplicate checks,
// the settings dialogs, the object edit and the mode table all look it up
// there. What a kind does that TEV_ENTITY need not dispatch as a virtual
// function (moving its settings, its own duplicate rule, plan points that
// are not its stored points) is a function of its record too. A class may
// serve several reported kinds (the beam class serves beams, panels, tie
// beams and structural slab edges): each is one code of its record.
//
// Adding a kind takes its own files and one registration: the class,
// deriving from TEV_ENTITY and the small kind interfaces it takes part in,
// with its Fields list (model/entity_fields.h), its records and clone
// through the field visitors and a filled maker; a *_kind.cpp holding its
// record and the function that registers it (annotation/dimension_kind.cpp);
// and that function called where its folder registers its kinds
// (TevRegisterElementKinds, TevRegisterStructureKinds,
// TevRegisterAnnotationKinds, which app/main.cpp calls). The kinds' table
// test (tests/model/kind_table_test.cpp) then checks both records.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "model/structural_settings.h"
#include "platform/user_interface.h"

class GPD_FILE;
class TEV_ENTITY;
class TEV_FILE;
class TevDrawing;
class TevGeneralSettings;

// The node lists, in their file and walking order: the group of a node
// that an entity of a code joins.
enum : int {
  TEV_NODE_WALLS = 0,
  TEV_NODE_COLUMNS = 1,
  TEV_NODE_BEAMS = 2,
  TEV_NODE_AXES = 3,
  TEV_NODE_OTHERS = 4,
  TEV_NODE_FOUNDATIONS = 5,
  TEV_NODE_STAIRS = 6,
  TEV_NODE_LIST_COUNT = 7,
};

// When two entities of one code stand on the same place.
enum class TevSamePlace {
  Never,       // never (lines, arcs, stairs, blocks may lie on one another)
  SamePoints,  // every point of one is a point of the other
  SameEnds,    // the same two ends, in either direction
  SameLine,    // the same infinite line (axes)
  Own,         // the class's own FindDuplicate decides
};

// The chain of members drawn piece by piece along a line that the
// selection of linked members follows (model/member_chains.h).
enum class TevChain {
  None,
  Members,      // beams and panels: the next member of the same kind in line
  Foundations,  // continuous foundations: the next piece of the same name and section
};

// The members the naming in series (command 1296, tools/order_name_mode.h)
// takes after a first member of a code.
enum class TevNamingSeries {
  None,     // not named in series
  OwnType,  // those of its stored type code (a beam's series takes panels too)
  Columns,  // columns and panels, in one series
};

// One reported kind a class serves.
struct TevKindCode {
  int kind = 0;                        // reported kind (TevEntityKind)
  int typeCode = 0;                    // stored type code
  int subtype = 0;                     // the class's subtype; 0 when it has none
  const char* recordName = nullptr;    // keyword record name; null for none
  int nodeGroup = TEV_NODE_OTHERS;     // the node list it joins
  int pickGroup = 5;                   // pick priority, higher wins (TevEntityKindGroup)
  const char* namePrefix = nullptr;    // the letters of member names ("K"), null for unnamed
  int nameCounter = -1;                // the drawing's naming counter; -1 for none
  bool inExtents = true;               // counts for the drawing's extents
  bool selectable = true;              // picked and selected (stair edges are not)
  TevSamePlace onAdd = TevSamePlace::SamePoints;  // refused when added onto an equal one
  TevSamePlace afterMove = TevSamePlace::Never;   // a node move may not leave two on a place
  bool sameElevation = false;          // duplicates also share their elevation (beams)
  // A slab edge's class's main code: a slab edge drawn with the mouse is
  // refused on the same two ends as one of its own code or of this code (a
  // free edge over the wall, beam or foundation already there); 0 for none.
  int edgeOf = 0;
  bool endOffsets = false;             // keeps end offsets (model/member_end_offsets.h; not slab edges)
  TevChain linked = TevChain::None;    // the chain its linked selection follows
  bool stepLines = false;              // rebuilds its steps in a story's regeneration (TevFoundationSteps)
  bool holdsParents = false;           // as a child, keeps its parents on their nodes (slabs)
  bool cutsParents = false;            // cuts its parents' outlines, so a change of it rebuilds them (doors)
  bool formworkReference = false;      // faces and end nodes shown under the formwork plan below (walls)
  bool animationPath = false;          // an animation runs along a selected one (camera paths)
  bool erasedWithFirstChild = false;   // erased only together with its first child (a stair edge with its stair)
  // Its points are a reference that follows its first parent, the host (a
  // library object on its slab): carried along with the host, it is not
  // carried again (model/entity_dependents.h).
  bool followsHost = false;
  int convertCommand = 0;              // the command turning curves into its members (view/curve_members.h)
  TevNamingSeries namingSeries = TevNamingSeries::None;  // the series it is named in, begun on it
  // The chain whose pieces all take the name it is given in series (tie
  // beams too, whose linked selection follows none).
  TevChain namingChain = TevChain::None;
  // A fast copy's erase of the old takes it even where the working mode
  // hides it (single footings).
  bool erasedWhenHidden = false;
};

// Builds an entity of the code from the binary record (the code is handed
// on to classes that serve several); null, with the file marked failed,
// when the record is bad.
using TevEntityLoader = std::function<TEV_ENTITY*(TEV_FILE& file, TevDrawing* drawing, int code)>;
// Builds an entity of a keyword record (the current record of gpd) with the
// code, reads its keys, appends it at the tail of the drawing's entity list
// and runs what the kind runs after reading (OnAdded, OnRestored...).
using TevGpdLoader = std::function<TEV_ENTITY*(GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode& code)>;
// A new entity of a reported kind with the current settings of its kind
// and its next name, not yet in the drawing (the caller owns it); the
// drawing's naming counter of the kind moves on.
using TevEntityMaker = std::function<TEV_ENTITY*(TevDrawing* drawing, int kind)>;
// The structural kind of an entity (TevStructuralKind) where it is not
// simply its type code.
using TevStructuralClassifier = std::function<int(const TevStructSettings& settings, const TEV_ENTITY& entity)>;
// Runs the modal dialog of the kind's settings record on parent. entity is
// the entity being edited, null when a mode's settings command runs it (a
// kind may choose its dialog by the entity); name is its name buffer or
// null; drawing is the drawing whose naming counters the dialog shows (the
// entity's when there is one), or null. True when the user pressed OK.
using TevKindSettingsDialogFn =
    std::function<bool(TevWindowHandle parent, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing)>;
// For a class whose reported kinds have dialogs of their own (beams,
// panels, tie beams): the dialog of the reported kind, null for a kind
// without one. A mode's settings command names the kind, not an entity.
using TevKindSettingsDialogFor = std::function<TevKindSettingsDialogFn(int kind)>;
// The object edit of an entity whose kind edits something other than its
// own settings record (a slab that edits its room, a footing...); true
// after OK. Kinds without one take the common object edit.
using TevObjectEditHook = std::function<bool(TEV_ENTITY& entity, TevWindowHandle parent)>;
// The entities the kind's object edit changes besides the entity itself
// (an architectural slab's room label), so that its undo step keeps them
// too; null or empty for none.
using TevObjectEditAlsoFn = std::function<std::vector<TEV_ENTITY*>(const TEV_ENTITY& entity)>;
// Gives an entity of the kind the room name it shows (a room label's), cut
// to its field; kinds that show none leave it null.
using TevRoomNameSetter = std::function<void(TEV_ENTITY& entity, const std::string& name)>;
// The width and offset the kind's settings record gives a member, read
// from settings, for keeping its alignment through an edit; false for a
// kind that keeps none.
using TevMemberBandFn =
    std::function<bool(const TEV_ENTITY& entity, TevGeneralSettings& settings, double* width, double* offset)>;
// The letters of an entity's member names where they follow more than its
// code (a wall-like column is named as a panel); null for unnamed.
using TevNamePrefixFn = std::function<const char*(const TevStructSettings& settings, const TEV_ENTITY& entity)>;
// An entity of the code with every stored field set to a value unlike its
// default (the kinds' table test); null when the kind offers none.
using TevFilledMaker = std::function<TEV_ENTITY*(TevDrawing* drawing, const TevKindCode& code)>;
// Moves the settings an entity keeps between it and the current settings of
// its kind (TEV_ENTITY::StoreAsCurrentSettings, ApplyCurrentSettings).
using TevSettingsMoveFn = std::function<void(TEV_ENTITY& entity)>;
// The entity of the drawing on the same place by the class's own rule (a
// code whose rule is TevSamePlace::Own), or null; no answer for an entity
// of another class with the code (a test's stand-in), which then compares
// points.
using TevSameAsFn = std::function<std::optional<TEV_ENTITY*>(TEV_ENTITY& entity, TevDrawing& drawing)>;
// The points of an entity in plan where they are not its stored points
// (TEV_ENTITY::PlanPoints).
using TevPlanPointsFn = std::function<std::vector<GeoPoint2>(const TEV_ENTITY& entity)>;

// The entity that shows an entity's name as its own (a slab's room label,
// whose room name is the slab's identifier), so that a new name reaches it
// too; null for none.
using TevNameShownByFn = std::function<TEV_ENTITY*(const TEV_ENTITY& entity)>;

// Whether the kind's binary reader takes the entity's record back: every
// value the reader checks is one it accepts. The entity list's writer
// refuses a record the reader would refuse, so a save never makes a file
// that cannot be opened again.
using TevStorableFn = std::function<bool(const TEV_ENTITY& entity)>;

// The entities an entity of the kind owns outside the drawing's list (a
// block's sub-entities), which follow it to another drawing.
using TevOwnedEntitiesFn = std::function<std::vector<TEV_ENTITY*>(const TEV_ENTITY& entity)>;

struct TevKindRecord {
  std::string className;           // the class, as the mode table and messages name it
  std::vector<TevKindCode> codes;  // every reported kind the class serves
  TevEntityLoader load;
  TevGpdLoader loadGpd;
  TevEntityMaker make;             // null when nothing builds it by kind
  TevStructuralClassifier classify;
  TevKindSettingsDialogFn settingsDialog;
  TevKindSettingsDialogFor settingsDialogFor;  // taken before settingsDialog
  TevObjectEditHook objectEdit;
  TevObjectEditAlsoFn objectEditAlso;
  TevRoomNameSetter setRoomName;
  TevMemberBandFn memberBand;
  TevNamePrefixFn namePrefixOf;    // null: the code's namePrefix
  TevFilledMaker makeFilled;
  TevSettingsMoveFn storeSettings;  // null for a kind that keeps no settings
  TevSettingsMoveFn applySettings;
  TevSameAsFn sameAs;               // for the codes whose rule is TevSamePlace::Own
  TevPlanPointsFn planPoints;       // null: the stored points
  TevOwnedEntitiesFn ownedEntities; // null: it owns none
  TevStorableFn storable;           // null: its reader takes back every record
  TevNameShownByFn nameShownBy;     // null: no other entity shows its name
  // Puts the kind's mode classes into the drawing window's mode table
  // (view/mode_factory.h), which lies above the model; run by the
  // registration.
  std::function<void()> registerModes;
};

// The record's settings functions through the class's own
// StoreAsCurrentSettings and ApplyCurrentSettings; an entity of another
// class with the kind's code (a test's stand-in) is left alone.
template <class Kind>
void TevMoveSettingsThrough(TevKindRecord& record) {
  record.storeSettings = [](TEV_ENTITY& entity) {
    if (auto* own = dynamic_cast<Kind*>(&entity)) own->StoreAsCurrentSettings();
  };
  record.applySettings = [](TEV_ENTITY& entity) {
    if (auto* own = dynamic_cast<Kind*>(&entity)) own->ApplyCurrentSettings();
  };
}

// The record's storable check through the class's own Storable; an entity
// of another class with the kind's code (a test's stand-in) is storable.
template <class Kind>
TevStorableFn TevStorableThrough() {
  return [](const TEV_ENTITY& entity) {
    const auto* own = dynamic_cast<const Kind*>(&entity);
    return !own || own->Storable();
  };
}

// The record's duplicate rule through the class's own FindDuplicate.
template <class Kind>
TevSameAsFn TevSameAsThrough() {
  return [](TEV_ENTITY& entity, TevDrawing& drawing) -> std::optional<TEV_ENTITY*> {
    if (auto* own = dynamic_cast<Kind*>(&entity)) return own->FindDuplicate(&drawing);
    return std::nullopt;
  };
}
