/*
 * Runs the slab conversion as a sequence of clicks. FirstPoint toggles slabs while choosing,
 * EndChoice gathers the convertible ones with a copy of each, and NextPoint then goes by
 * pointCount to TakeReference at 1 and GiveDirection at 2. Once as many directions are given as
 * kind_ says, all slabs are noted in one edit, converted and committed. slabs_ and copies_ run
 * parallel by index and have to be filled together.
 */
#include "structure/slab_transform_mode.h"

#include <algorithm>

#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/edit_step.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "structure/slab_conversion.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_SLAB_TRANSFORM_CURSOR = 24100,
  TEV_SLAB_REFERENCE_CURSOR = 24040,
  TEV_STR_TRANSFORM_PICK_RIBBED = 22120,   // "Nervüre çevirilecek döşemeleri seçin."
  TEV_STR_TRANSFORM_PICK_WAFFLE = 22130,   // "Kasete çevirilecek döşemeleri seçin."
  TEV_STR_TRANSFORM_REFERENCE = 22140,     // "Referans kirişini veya başlangıç noktası seçin."
  TEV_STR_TRANSFORM_RIB_ANGLE = 22150,     // "Nervürün açısını belirleyin."
  TEV_STR_TRANSFORM_WAFFLE_ANGLE = 22160,  // "Kasetin açısını belirleyin."
  TEV_STR_TRANSFORM_SECOND = 22170,        // "İkinci kirişi veya başlangıç noktası seçin."
  TEV_STR_TRANSFORM_END_CHOICE = 22180,    // "Bitirmek için sağ tuş."
  TEV_STR_TRANSFORM_NOT_CONVERTIBLE = 22190,  // empty: the prompt line is cleared
  TEV_STR_UNDO_RIBBED = 3440,              // "Nervüre dönüştürme geri alındı." (redo 3450)
  TEV_STR_UNDO_WAFFLE = 3460,              // "Kasete dönüştürme geri alındı." (redo 3470)
};

// The member's place in the slab's chain of parents; none when it does
// not bound the slab.
int32_t ChainPosition(const TEV_SLAB_ENTITY& slab, const TEV_ENTITY& member) {
  for (size_t i = 0; i < slab.parents.size(); ++i)
    if (slab.parents[i] == member.handle) return static_cast<int32_t>(i);
  return TEV_SLAB_NO_MEMBER;
}

}  // namespace

TEV_SLAB_TRANSFORM_MODE::TEV_SLAB_TRANSFORM_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_SELECT_CURSOR;
  nodeCaptureAllowed = false;
}

TEV_SLAB_TRANSFORM_MODE::~TEV_SLAB_TRANSFORM_MODE() = default;

void TEV_SLAB_TRANSFORM_MODE::Begin() {
  copies_.clear();
  // A keyword word other than CASETTE gives ribbed. The kind, 1 or 2, also serves later as the
  // number of directions to ask for.
  kind_ = TevModeWord(1, name) == "CASETTE" ? TEV_SLAB_WAFFLE : TEV_SLAB_RIBBED;
  TevShowPrompt(kind_ == TEV_SLAB_WAFFLE ? TEV_STR_TRANSFORM_PICK_WAFFLE : TEV_STR_TRANSFORM_PICK_RIBBED);
  cursorId = TEV_SLAB_TRANSFORM_CURSOR;
  SetCursor();
  choosing_ = true;
  lineIndex_ = 0;
}

void TEV_SLAB_TRANSFORM_MODE::FirstPoint() {
  rubberEnd_ = current;
  feedbackHidden = true;
  TEV_ENTITY* slab = View()->PickEntityAt(current, {TEV_TYPE_SLAB});
  if (!slab) return;
  View()->Screen().BeginDraw();
  // A slab that cannot be converted is also deselected, so it drops out of a selection made
  // earlier.
  if (!TevSlabConvertible(*slab)) {
    TevShowPrompt(TEV_STR_TRANSFORM_NOT_CONVERTIBLE);
    slab->Deselect(true);
  } else {
    if (slab->Selected()) slab->Deselect(true);
    else slab->Select();
    TevShowPrompt(TEV_STR_TRANSFORM_END_CHOICE);
  }
  View()->Screen().EndDraw();
}

void TEV_SLAB_TRANSFORM_MODE::EndChoice() {
  TevShowPrompt(TEV_STR_TRANSFORM_REFERENCE);
  pointCount = 1;
  CTevGraphWindow& window = *View();
  window.RebuildSelectionLists();
  slabs_.clear();
  copies_.clear();
  for (TEV_ENTITY* entity : window.SelectedEntities()) {
    if (!TevSlabConvertible(*entity)) continue;
    // No check is needed on the cast: TevSlabConvertible has already tested the type with
    // dynamic_cast.
    slabs_.push_back(static_cast<TEV_SLAB_ENTITY*>(entity));
    copies_.emplace_back(TevRecordCopy(*entity, window.Drawing()));
  }
  if (slabs_.empty()) {
    pointCount = 0;
    finished = true;
    return;
  }
  choosing_ = false;
  cursorId = TEV_SLAB_REFERENCE_CURSOR;
  SetCursor();
}

void TEV_SLAB_TRANSFORM_MODE::Cancel() {
  // The first right click closes the choice; one after that abandons the mode.
  if (choosing_) {
    EndChoice();
    return;
  }
  // Nothing converted: the slabs stay selected, a first waffle direction
  // already given stays on them.
  EraseFeedback();
  pointCount = 0;
  finished = true;
}

void TEV_SLAB_TRANSFORM_MODE::Track() {
  EraseFeedback();
  rubberEnd_ = current;
  ShowFeedback();
}

void TEV_SLAB_TRANSFORM_MODE::DrawFeedback() {
  // Only a free line has a moving end; after a member pointCount is 2 just for the length of one
  // call.
  if (pointCount == 2) DrawInvertedLine(start_, rubberEnd_);
}

void TEV_SLAB_TRANSFORM_MODE::NextPoint() {
  EraseFeedback();
  rubberEnd_ = current;
  if (pointCount == 1) TakeReference();
  else if (pointCount == 2) GiveDirection();
}

void TEV_SLAB_TRANSFORM_MODE::TakeReference() {
  freeLine_ = false;
  TEV_ENTITY* member = View()->PickEntityAt(current, {TEV_TYPE_BEAM, TEV_TYPE_FOUNDATION});
  GeoLine2 line{};
  bool accepted = member && member->GetLine(&line);
  for (TEV_SLAB_ENTITY* slab : slabs_) {
    // Cleared for a free line too, so no slab keeps following a member from an earlier reference.
    slab->referenceMembers[lineIndex_] = TEV_SLAB_NO_MEMBER;
    if (!accepted) continue;
    slab->referenceMembers[lineIndex_] = ChainPosition(*slab, *member);
    slab->referenceLines[lineIndex_] = line;
  }
  if (accepted) {
    if (kind_ == TEV_SLAB_WAFFLE && lineIndex_ == 0) TevShowPrompt(TEV_STR_TRANSFORM_SECOND);
    ++lineIndex_;
    // A waffle's first member leaves lineIndex_ at 1, below 2, and pointCount at 1, so the next
    // click is taken as a new reference.
    if (lineIndex_ < kind_) return;
    pointCount = 2;
    feedbackHidden = true;
    // A member gives the whole direction in one click, so the step for the second point is run at
    // once.
    NextPoint();
    return;
  }
  feedbackHidden = true;
  freeLine_ = true;
  TevShowPrompt(kind_ == TEV_SLAB_WAFFLE ? TEV_STR_TRANSFORM_WAFFLE_ANGLE : TEV_STR_TRANSFORM_RIB_ANGLE);
  pointCount = 2;
  start_ = current;
}

void TEV_SLAB_TRANSFORM_MODE::GiveDirection() {
  pointCount = 1;
  // lineIndex_ already counts members but not the free line being finished: a waffle's second free
  // line gives 1 + 1 = 2, which equals kind_ and converts.
  int given = lineIndex_ + (freeLine_ ? 1 : 0);
  GeoLine2 line{};
  // Two clicks on the same spot define no line; the slabs then keep the reference line they had,
  // and the direction still counts as given.
  bool newLine = freeLine_ && !(GeoTolEqual(start_.x, current.x) && GeoTolEqual(start_.y, current.y)) &&
                 GeoLineThroughPoints(start_, current, &line) == GEO_OK;
  if (newLine) GeoNormalizeLine(&line);
  if (freeLine_ && newLine)
    for (TEV_SLAB_ENTITY* slab : slabs_) slab->referenceLines[lineIndex_] = line;
  ++lineIndex_;
  if (given != kind_) {
    if (kind_ == TEV_SLAB_WAFFLE && lineIndex_ == 1) TevShowPrompt(TEV_STR_TRANSFORM_SECOND);
    return;
  }
  TevEditTransaction edit(View()->Drawing(), kind_ == TEV_SLAB_WAFFLE ? TEV_STR_UNDO_WAFFLE : TEV_STR_UNDO_RIBBED);
  // All slabs are noted before the first is converted, since the edit has to see them unconverted.
  for (size_t i = 0; i < slabs_.size(); ++i) NoteAsChosen(edit, *slabs_[i], i);
  View()->Screen().BeginDraw();
  for (TEV_SLAB_ENTITY* slab : slabs_) TevConvertSlab(*slab, kind_, View()->Output());
  View()->Screen().EndDraw();
  Record(edit);
}

void TEV_SLAB_TRANSFORM_MODE::NoteAsChosen(TevEditTransaction& edit, TEV_SLAB_ENTITY& slab, size_t index) {
  // The reference lines given since the choice are the edit's, so the
  // undo puts back the slab as the copy holds it.
  const auto* copy = dynamic_cast<const TEV_SLAB_ENTITY*>(copies_[index].get());
  // Set aside because the new directions are needed again for the conversion; only the call to
  // Change sees the old ones.
  auto lines = slab.referenceLines;
  auto members = slab.referenceMembers;
  if (copy) {
    slab.referenceLines = copy->referenceLines;
    slab.referenceMembers = copy->referenceMembers;
  }
  edit.Change(slab);
  slab.referenceLines = lines;
  slab.referenceMembers = members;
}

// Called last: NoteAsChosen needs copies_ and the conversion needs slabs_, and both are emptied
// here.
void TEV_SLAB_TRANSFORM_MODE::Record(TevEditTransaction& edit) {
  // The copies served their turn: the step holds the slabs as chosen.
  copies_.clear();
  slabs_.clear();
  edit.Commit();
  pointCount = 0;
  finished = true;
}

void TevRegisterSlabTransformMode() {
  TevRegisterModeClass("TEV_SLAB_TRANSFORM_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_SLAB_TRANSFORM_MODE>(&window, keyword);
  });
}
