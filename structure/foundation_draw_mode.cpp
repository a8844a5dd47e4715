/*
 * Draws continuous foundations in a chain, each by two points and a name. pointCount is the state:
 * FirstPoint makes a provisional entity and sets 1, PlaceFoundation checks the second point and
 * sets 2 for the naming step, and CommitFoundation hands the entity to the edit and calls
 * FirstPoint again from the end point. The mode owns foundation_ until that commit releases it;
 * Cancel drops the edit and the entity instead. Feedback is drawn by inverting, so it is erased
 * before the entity changes and shown again afterwards.
 */
#include "structure/foundation_draw_mode.h"

#include <utility>

#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "core/typed_name.h"
#include "model/column_ties.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/unique_entity.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "structure/foundation_entity.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/member_draw_edit.h"
#include "view/member_space_cycle.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_FOUNDATION = 1077,
  TEV_CMD_FOUNDATION_MULTI = 1078,
  TEV_CMD_FOUNDATION_SETTINGS = 1079,
  TEV_CMD_SINGLE_FOOTING = 1135,
  TEV_FOUNDATION_DRAW_CURSOR = 24250,
};

enum : int {
  TEV_STR_FOUNDATION_SAME_POINTS = 20360,  // "Başlangıç ve bitiş noktaları aynı olamaz !"
  TEV_STR_FOUNDATION_FIRST = 20410,        // "Temelin birinci noktasını belirleyin."
  TEV_STR_FOUNDATION_SECOND = 20420,       // "Temelin ikinci noktasını belirleyin."
  TEV_STR_FOUNDATION_NAME = 21180,         // "OBJENİN ADI:"
  TEV_STR_FOUNDATION_SAME_NODES = 24640,   // "1. ve 2. düğüm noktaları aynı olamaz !"
};

constexpr int kFoundationDrawSpace = 32;
constexpr int kFoundationDrawCancel = 3;
// A typed name holds the kind's letters and a short number.
constexpr size_t kFoundationTypedNameChars = 4;

bool FoundationDrawQuick() { return TevGS().DrawingAids().Flag(TevDrawingAidsSettings::FastDrawing); }

bool FoundationDrawSamePoint(const GeoPoint2& a, const GeoPoint2& b) {
  return GeoTolEqual(a.x, b.x) && GeoTolEqual(a.y, b.y);
}

}  // namespace

TEV_DRAW_FOUNDATION::TEV_DRAW_FOUNDATION(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword), edit_(std::make_unique<TevMemberDrawEdit>(*this)) {
  cursorId = TEV_FOUNDATION_DRAW_CURSOR;
  commandId = TEV_CMD_FOUNDATION;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  inputConstrained = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_FOUNDATION::~TEV_DRAW_FOUNDATION() = default;

void TEV_DRAW_FOUNDATION::AddModeButtons() {
  for (int command : {TEV_CMD_FOUNDATION_MULTI, TEV_CMD_SINGLE_FOOTING, TEV_CMD_FOUNDATION_SETTINGS})
    AddModeButton(command);
}

void TEV_DRAW_FOUNDATION::OpenSettings() {
  TevRunKindSettingsDialog(TEV_TYPE_FOUNDATION, TevUI().MainWindow(), nullptr, nullptr, &View()->Drawing());
  // The mode may have been started by the settings keyword; from here on it counts as the plain
  // drawing command, and Begin goes on to the first point.
  commandId = TEV_CMD_FOUNDATION;
  View()->Modes().SetLastCommand(TEV_CMD_FOUNDATION);
}

void TEV_DRAW_FOUNDATION::Begin() {
  typeFilter = TEV_TYPE_FOUNDATION;
  if (TevModeWord(1, name) == "SETTINGS") OpenSettings();
  foundation_.reset();
  edit_->Open();
  nameEdited_ = false;
  referenceState_ = TEV_MEMBER_REFERENCE_UNSET;
  TevShowPrompt(TEV_STR_FOUNDATION_FIRST);
}

// -- the clicks

void TEV_DRAW_FOUNDATION::FirstPoint() {
  // Nothing of the new entity is on the screen yet, so there is no feedback for Track to erase at
  // its first call.
  feedbackHidden = true;
  pointCount = 1;
  first_ = current;
  foundation_ = std::make_unique<TEV_FOUNDATION_ENTITY>(&View()->Drawing(), TEV_TYPE_FOUNDATION);
  foundation_->AssignHandle();
  foundation_->SetPointXY(0, current.x, current.y);
  // Both ends start at the same point; Track moves end 1 with the pointer.
  foundation_->SetPointXY(1, current.x, current.y);
  TevTieEndToColumn(*foundation_, 0);
  foundation_->AttachPointToNode(0);
  nameEdited_ = false;
  TevShowPrompt(TEV_STR_FOUNDATION_SECOND);
}

void TEV_DRAW_FOUNDATION::Track() {
  // Once the second point is placed, pointer moves must not stretch the foundation that is being
  // named.
  if (pointCount != 1 || !foundation_) return;
  EraseFeedback();
  foundation_->SetPointXY(1, current.x, current.y);
  ShowFeedback();
}

void TEV_DRAW_FOUNDATION::NextPoint() {
  if (!foundation_) return;
  // In the naming step a further click or Enter accepts the name as it stands.
  if (pointCount == 1) PlaceFoundation();
  else if (pointCount == 2) CommitFoundation();
}

void TEV_DRAW_FOUNDATION::PlaceFoundation() {
  // A refused second point leaves pointCount at 1, so the user can simply choose another.
  if (FoundationDrawSamePoint(current, first_)) {
    TevShowPrompt(TEV_STR_FOUNDATION_SAME_POINTS);
    return;
  }
  TevDrawing& drawing = View()->Drawing();
  if (TevFindDuplicateEntity(*foundation_, drawing)) return;
  second_ = current;
  int32_t tied = TevTieEndToColumn(*foundation_, 1);
  // A result of 0 means that end 1 was tied to no column. When both ends meet the same node, the
  // offset of end 1 is cleared so that the next attempt does not inherit it.
  if (tied != 0 && tied == foundation_->nodeIds[0]) {
    TevShowPrompt(TEV_STR_FOUNDATION_SAME_NODES);
    foundation_->SetEndOffset(1, 0, 0);
    return;
  }
  // The feedback has to go while the entity still has the geometry that was drawn. Inverting a
  // changed outline would leave traces of the old one.
  EraseFeedback();
  pointCount = 2;
  TEV_FOUNDATION_ENTITY& f = *foundation_;
  // The space bar changes drawnDelta alone, so the chosen reference line reaches the stored delta
  // only through this copy. It comes before the outline is rebuilt.
  f.delta = f.drawnDelta;
  f.underThickness = f.drawnUnderThickness;
  f.upperThickness = f.drawnUpperThickness;
  f.SetPointXY(1, second_.x, second_.y);
  f.ComputeExtents();
  f.AttachPointToNode(1);
  f.NormalizeDirection();
  f.RebuildOutline();
  f.UpdateFromRelated();
  f.Regenerate();
  View()->Screen().BeginDraw();
  f.Draw(View()->Output());
  View()->Screen().EndDraw();
  ShowNamePrompt();
  finished = false;
  // With fast drawing the proposed name is accepted at once: pointCount is already 2, so this call
  // commits. Afterwards foundation_ is the next entity of the chain, and f must not be taken for
  // it.
  if (FoundationDrawQuick()) NextPoint();
}

void TEV_DRAW_FOUNDATION::CommitFoundation() {
  TevShowPromptText("");  // the name is given: its question goes with this step
  TevDrawing& drawing = View()->Drawing();
  // Only a proposed name that was kept advances the counter; a typed one uses up no number.
  if (!nameEdited_) drawing.SetNamingCounter(TEV_NAME_FOUNDATION, drawing.NamingCounter(TEV_NAME_FOUNDATION) + 1);
  edit_->SplitSnapped([](const TEV_ENTITY& entity) { return entity.typeCode == TEV_TYPE_FOUNDATION; });
  // Ownership passes to the edit with the Add below. The plain pointer stays for reading
  // drawnDelta, which happens before the edit is settled.
  TEV_FOUNDATION_ENTITY* added = foundation_.release();
  // Attached to its nodes here; the commit's regeneration joins it there.
  edit_->Edit().Add(added);
  // The next foundation keeps the reference line chosen with the space bar.
  TevGS().ContinuousFoundation().SetDouble(TevContinuousFoundationSettings::Offset, added->drawnDelta);
  edit_->Settle();
  // Every command goes on from the end point.
  pointCount = 0;
  finished = false;
  // The pointer may have moved during naming, so current is put back to the placed end point
  // before FirstPoint reads it.
  current = second_;
  SnapPoint(false);
  FirstPoint();
}

// -- the name and the keys

void TEV_DRAW_FOUNDATION::ShowNamePrompt() {
  std::string text;
  TevLoadStringId(text, TEV_STR_FOUNDATION_NAME);
  TevShowPromptText(text + foundation_->entityId.str());
}

void TEV_DRAW_FOUNDATION::TypeName(int ch) {
  if (ch == TEV_KEY_ENTER) {
    NextPoint();
    return;
  }
  std::string name = foundation_->entityId.str();
  // A key that is not taken into the name leaves nameEdited_ unset, so the naming counter still
  // advances at the commit.
  if (!TevTypeIntoMemberName(name, ch, kFoundationTypedNameChars)) return;
  nameEdited_ = true;
  TevScreenOutput& screen = View()->Screen();
  TEV_FOUNDATION_ENTITY& f = *foundation_;
  screen.BeginDraw();
  // The labels go in the background colour, the outline stays.
  f.DrawLabelsErased(View()->Output());
  // The name changes only after the old labels were erased, because erasing them needs the old
  // text.
  f.SetEntityId(name);
  f.Draw(View()->Output());
  screen.EndDraw();
  ShowNamePrompt();
}

void TEV_DRAW_FOUNDATION::OnChar(int ch) {
  if (ch == kFoundationDrawCancel) {
    Cancel();
    finished = true;
    return;
  }
  // The naming step takes its keys before the commands below are tested, so a space or an S typed
  // there goes to the name and does not change the foundation.
  if (pointCount == 2 && foundation_) {
    TypeName(ch);
    return;
  }
  if (ch == kFoundationDrawSpace) {
    if (pointCount == 1 && foundation_ && !feedbackHidden) CycleReference();
    // The space bar is used up here even when there is nothing to cycle, whereas an S without a
    // foundation goes on to the base mode.
    return;
  }
  if ((ch == 'S' || ch == 's') && pointCount == 1 && foundation_) {
    SwapProjections();
    return;
  }
  TEV_BASE_MODE::OnChar(ch);
}

void TEV_DRAW_FOUNDATION::CycleReference() {
  EraseFeedback();
  // referenceState_ is reset in Begin and not between the foundations of a chain, so the next
  // press continues from the last choice.
  foundation_->drawnDelta = TevCycleMemberReference(&referenceState_, foundation_->thickness);
  ShowFeedback();
}

void TEV_DRAW_FOUNDATION::SwapProjections() {
  bool shown = !feedbackHidden;
  EraseFeedback();
  TEV_FOUNDATION_ENTITY& f = *foundation_;
  std::swap(f.upperThickness, f.underThickness);
  // Both pairs are exchanged because PlaceFoundation copies the drawn thicknesses over the stored
  // ones; swapping only the stored pair would be lost there.
  std::swap(f.drawnUpperThickness, f.drawnUnderThickness);
  if (shown) ShowFeedback();
}

void TEV_DRAW_FOUNDATION::Cancel() {
  // What is on the screen depends on the step: inverted feedback before the second point, a
  // normally drawn entity after it. Each needs its own way of erasing.
  if (pointCount == 1) {
    EraseFeedback();
  } else if (pointCount == 2 && foundation_) {
    View()->Screen().BeginDraw();
    foundation_->Erase(View()->Output());
    View()->Screen().EndDraw();
  }
  // The edit takes back the nodes made for the foundation.
  edit_->Drop();
  foundation_.reset();
  pointCount = 0;
  finished = true;
}

// -- feedback

void TEV_DRAW_FOUNDATION::DrawFeedback() {
  if (!foundation_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  // Inverting the same outline twice restores the screen, which is how feedback disappears. The
  // previous raster mode is put back below, so later drawing is not inverted.
  screen.SetRasterMode(TEV_ROP_INVERT);
  // End 1 may have moved since the last feedback, so the orientation is settled again before each
  // drawing.
  foundation_->OrientToDrawingDirection();
  foundation_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterFoundationDrawMode() {
  TevRegisterModeClass("TEV_DRAW_FOUNDATION", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_FOUNDATION>(&window, keyword);
  });
}
