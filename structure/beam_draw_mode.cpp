/*
 * Draws beams, tie beams and panels by two clicks and a naming step. The keyword's first word
 * picks the kind, its second the option, such as repeated drawing or settings first. The step_
 * field leads from idle through the second point to naming; the pending member is owned by beam_
 * until Commit hands it to the edit or Cancel drops it. In continuous mode Commit starts the next
 * member at the last end point. The two end points are tied to columns and attached to nodes on
 * the way, inside the edit that Cancel drops.
 */
#include "structure/beam_draw_mode.h"

#include "core/angles.h"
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
#include "model/two_node_member.h"
#include "model/unique_entity.h"
#include "model/user_policy.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "structure/beam_entity.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/member_draw_edit.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_BEAM_SINGLE = 1045,
  TEV_CMD_BEAM_SETTINGS = 1046,
  TEV_CMD_TIE_BEAM_MULTI = 1086,
  TEV_CMD_PANEL_MULTI = 1087,
  TEV_CMD_BEAM_MULTI = 1090,
  TEV_CMD_PANEL_SETTINGS = 1298,
  TEV_CMD_TIE_BEAM_SETTINGS = 1299,
  TEV_BEAM_CURSOR = 24120,
};

enum : int {
  TEV_STR_BEAM_SAME_POINTS = 20360,  // "Başlangıç ve bitiş noktaları aynı olamaz !"
  TEV_STR_BEAM_NAME = 21180,         // "OBJENİN ADI:"
  TEV_STR_BEAM_FIRST = 22010,        // "Kirişin ilk noktasını verin."
  TEV_STR_BEAM_SECOND = 22020,       // "Kirişin ikinci noktasını verin."
  TEV_STR_PANEL_FIRST = 22290,       // "Panelin ilk noktasını verin."
  TEV_STR_PANEL_SECOND = 22300,      // "Panelin ikinci noktasını verin."
  TEV_STR_BEAM_ELEVATION = 24530,    // "Sıfırdan farklı kotta kiriş(arakat) girilmek üzere, ..."
  TEV_STR_BEAM_SAME_NODES = 24640,   // "1. ve 2. düğüm noktaları aynı olamaz !"
};

constexpr int kBeamDrawSpace = 32;
constexpr int kBeamDrawCancelChar = 3;
// A typed name keeps to the length the labels are laid out for.
constexpr size_t kBeamTypedNameChars = 4;

// Read from the settings at each second click, so a change takes effect while the mode is running.
bool BeamDrawQuick() { return TevGS().DrawingAids().Flag(TevDrawingAidsSettings::FastDrawing); }

}  // namespace

TEV_DRAW_BEAM::TEV_DRAW_BEAM(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword), edit_(std::make_unique<TevMemberDrawEdit>(*this)) {
  cursorId = TEV_BEAM_CURSOR;
  commandId = TEV_CMD_BEAM_SINGLE;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  inputConstrained = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_BEAM::~TEV_DRAW_BEAM() = default;

void TEV_DRAW_BEAM::AddModeButtons() {
  AddModeButton(TEV_CMD_BEAM_MULTI);
  AddModeButton(TEV_CMD_PANEL_MULTI);
  // The keyword's first word decides which settings button is added; an unknown word gets none.
  std::string kind = TevModeWord(0, name);
  if (kind == "BEAM") AddModeButton(TEV_CMD_BEAM_SETTINGS);
  else if (kind == "PANEL") AddModeButton(TEV_CMD_PANEL_SETTINGS);
  else if (kind == "CONNECTION_BEAM") AddModeButton(TEV_CMD_TIE_BEAM_SETTINGS);
}

// Records the drawing command as the last one, so that repeating it draws again instead of
// reopening the settings.
void TEV_DRAW_BEAM::RunSettingsDialog(int kind, int repeatCommand) {
  TevRunKindSettingsDialog(kind, TevUI().MainWindow());
  View()->Modes().SetLastCommand(repeatCommand);
}

void TEV_DRAW_BEAM::Begin() {
  continuous_ = false;
  std::string option = TevModeWord(1, name);
  if (option == "SETTINGS") {
    RunSettingsDialog(TEV_TYPE_BEAM, TEV_CMD_BEAM_MULTI);
    continuous_ = true;
  } else if (option == "CSETTINGS") {
    RunSettingsDialog(TEV_TYPE_TIE_BEAM, TEV_CMD_TIE_BEAM_MULTI);
    continuous_ = true;
  } else if (option == "PSETTINGS") {
    // Continuous drawing is not set here because ChooseKind turns it on for panels.
    RunSettingsDialog(TEV_TYPE_PANEL, TEV_CMD_PANEL_MULTI);
  } else if (option == "MULTI") {
    continuous_ = true;
  }
  beam_.reset();
  edit_->Open();
  referenceState_ = TEV_MEMBER_REFERENCE_UNSET;
  step_ = TEV_BEAM_DRAW_IDLE;
  // The kind has to be chosen before the prompt, whose text depends on it. The flag tells
  // ChooseKind that the beam settings were just shown, so it does not offer them again.
  ChooseKind(TevModeWord(0, name), option == "SETTINGS");
  ShowPointPrompt(false);
}

void TEV_DRAW_BEAM::ChooseKind(const std::string& kind, bool settingsRun) {
  if (kind == "PANEL") {
    // A panel is stored as a beam with the panel subtype; only the filter uses the panel type.
    type_ = TEV_TYPE_BEAM, subtype_ = TEV_BEAM_SUBTYPE_PANEL, typeFilter = TEV_TYPE_PANEL;
    commandId = TEV_CMD_PANEL_MULTI;
    continuous_ = true;
  } else if (kind == "CONNECTION_BEAM") {
    type_ = TEV_TYPE_TIE_BEAM, subtype_ = TEV_BEAM_SUBTYPE_BEAM, typeFilter = TEV_TYPE_TIE_BEAM;
    commandId = TEV_CMD_TIE_BEAM_MULTI;
    continuous_ = true;
  } else {
    type_ = TEV_TYPE_BEAM, subtype_ = TEV_BEAM_SUBTYPE_BEAM, typeFilter = TEV_TYPE_BEAM;
    // Beams above the story's base are rarely meant: the user may set the
    // elevation first.
    double elevation = TevGS().Beam().Double(TevBeamSettings::Elevation);
    // The order matters: the question is the last test, so it is put only when the elevation is
    // not zero and the settings have not just been open.
    if (!settingsRun && !GeoIsZero(elevation) &&
        View()->UserPolicy().Ask({TEV_STR_BEAM_ELEVATION, {}, false})) {
      RunSettingsDialog(TEV_TYPE_BEAM, TEV_CMD_BEAM_MULTI);
      continuous_ = true;
    }
  }
}

void TEV_DRAW_BEAM::ShowPointPrompt(bool second) {
  // Tie beams have no prompt text of their own, and the beam's would name the wrong member.
  if (type_ == TEV_TYPE_TIE_BEAM) return;
  bool panel = subtype_ == TEV_BEAM_SUBTYPE_PANEL;
  if (second) TevShowPrompt(panel ? TEV_STR_PANEL_SECOND : TEV_STR_BEAM_SECOND);
  else TevShowPrompt(panel ? TEV_STR_PANEL_FIRST : TEV_STR_BEAM_FIRST);
}

void TEV_DRAW_BEAM::ShowNamePrompt() {
  std::string text;
  TevLoadStringId(text, TEV_STR_BEAM_NAME);
  TevShowPromptText(text + beam_->entityId.str());
}

// -- the clicks

void TEV_DRAW_BEAM::FirstPoint() {
  step_ = TEV_BEAM_DRAW_SECOND;
  pointCount = 1;
  // The clicked point is kept apart from the member, so the test for equal points compares click
  // with click.
  first_ = current;
  beam_ = std::make_unique<TEV_BEAM_ENTITY>(&View()->Drawing(), type_, subtype_);
  beam_->AssignHandle();
  beam_->SetPointXY(0, current.x, current.y);
  // Both ends start at the click; Track then moves the second one with the cursor.
  beam_->SetPointXY(1, current.x, current.y);
  TevTieEndToColumn(*beam_, 0);
  beam_->AttachPointToNode(0);
  nameEdited_ = false;
  ShowPointPrompt(true);
}

void TEV_DRAW_BEAM::Track() {
  if (step_ != TEV_BEAM_DRAW_SECOND || !beam_) return;
  // The old feedback has to be erased while the member still has its old end, since it is drawn by
  // inverting pixels.
  EraseFeedback();
  beam_->SetPointXY(1, current.x, current.y);
  ShowFeedback();
}

bool TEV_DRAW_BEAM::SameAsFirst(const GeoPoint2& p) const {
  return GeoTolEqual(p.x, first_.x) && GeoTolEqual(p.y, first_.y);
}

// While a name is being asked for, a click accepts it as Enter does; the place of that click is
// not used as a point.
void TEV_DRAW_BEAM::NextPoint() {
  if (step_ == TEV_BEAM_DRAW_NAMING) Commit();
  else if (step_ == TEV_BEAM_DRAW_SECOND) SecondPoint();
}

// Checks and fixes the second end, then draws the member and asks for its name. Each refusal
// returns before step_ changes, so the user can click another second point.
void TEV_DRAW_BEAM::SecondPoint() {
  if (SameAsFirst(current)) {
    TevShowPrompt(TEV_STR_BEAM_SAME_POINTS);
    return;
  }
  beam_->SetPointXY(1, current.x, current.y);
  if (TevFindDuplicateEntity(*beam_, View()->Drawing())) return;
  last_ = current;
  int32_t tied = TevTieEndToColumn(*beam_, 1);
  // Both clicks may differ and still fall on the same column. The member would then join a node to
  // itself, so the end offset is cleared and the click refused. Zero means that no column was
  // found, and it is not compared.
  if (tied != 0 && tied == beam_->nodeIds[0]) {
    TevShowPrompt(TEV_STR_BEAM_SAME_NODES);
    beam_->SetEndOffset(1, 0, 0);
    return;
  }
  // The feedback goes before UpdateFromNodes can reorder the ends, while the member still matches
  // what is on the screen.
  EraseFeedback();
  step_ = TEV_BEAM_DRAW_NAMING;
  beam_->AttachPointToNode(1);
  beam_->UpdateFromNodes();  // stored left to right: the chosen face keeps its side
  // DrawFeedback may have left the mirrored offset in delta; the chosen one is put back for the
  // stored direction.
  beam_->delta = beam_->chosenOffset;
  beam_->ComputeExtents();
  beam_->RebuildOutline();
  beam_->Regenerate();
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  beam_->Draw(View()->Output());
  screen.EndDraw();
  ShowNamePrompt();
  // Quick drawing takes the proposed name without waiting for a key.
  if (BeamDrawQuick()) Commit();
}

int TEV_DRAW_BEAM::NameCounter() const {
  if (type_ == TEV_TYPE_TIE_BEAM) return TEV_NAME_TIE_BEAM;
  return subtype_ == TEV_BEAM_SUBTYPE_PANEL ? TEV_NAME_PANEL : TEV_NAME_BEAM;
}

// The member and the splits its clicks made become one undo step; the next
// member's edit opens at once, since its first click may make nodes.
void TEV_DRAW_BEAM::Commit() {
  TevShowPromptText("");  // the name is given: its question goes with this step
  TevDrawing& drawing = View()->Drawing();
  // The counter advances only when the proposed name was kept, so a name typed by hand does not
  // use up a number.
  if (!nameEdited_) drawing.SetNamingCounter(NameCounter(), drawing.NamingCounter(NameCounter()) + 1);
  // Panels pass this test as well, since they carry the beam type; tie beams do not.
  edit_->SplitSnapped([](const TEV_ENTITY& entity) { return entity.typeCode == TEV_TYPE_BEAM; });
  // beam_ gives up the member here so that resetting it later cannot delete what the edit now
  // holds. The plain pointer is still read below.
  TEV_BEAM_ENTITY* beam = beam_.release();
  beam->delta = beam->chosenOffset;
  edit_->Edit().Add(beam);
  edit_->Settle();
  step_ = TEV_BEAM_DRAW_IDLE;
  pointCount = 0;
  if (!continuous_) {
    finished = true;
    return;
  }
  // The chosen offset is written to the settings before FirstPoint makes the next member.
  beam->GetKindSettings().SetDouble(TevBeamSettings::Offset, beam->delta);
  // The next member begins where this one ended, whatever the cursor's position; the point is
  // snapped again before it serves as the first click.
  current = last_;
  SnapPoint(false);
  FirstPoint();
}

// -- keys and cancelling

void TEV_DRAW_BEAM::OnChar(int ch) {
  if (ch == kBeamDrawCancelChar) {
    Cancel();
    return;
  }
  // While naming, every character except the cancel one goes to the name, so a space no longer
  // changes the reference face.
  if (step_ == TEV_BEAM_DRAW_NAMING) {
    TypeName(ch);
    return;
  }
  // Space steps to the next reference face. The feedback is erased first because its shape depends
  // on the offset; before the first click there is no member, and the key goes to the base mode.
  if (ch == kBeamDrawSpace && beam_) {
    EraseFeedback();
    beam_->chosenOffset = TevCycleMemberReference(&referenceState_, beam_->thickness);
    ShowFeedback();
    return;
  }
  TEV_BASE_MODE::OnChar(ch);
}

// Handles one key of the name; Enter commits. A key that does not change the name returns before
// anything is redrawn.
void TEV_DRAW_BEAM::TypeName(int ch) {
  if (ch == TEV_KEY_ENTER) {
    Commit();
    return;
  }
  std::string typed = beam_->entityId.str();
  if (!TevTypeIntoMemberName(typed, ch, kBeamTypedNameChars)) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  // The labels are erased while they still show the old name; after SetEntityId the old text could
  // no longer be drawn over.
  beam_->DrawLabelsErased(View()->Output());
  beam_->SetEntityId(typed);
  beam_->Regenerate();
  ShowNamePrompt();
  nameEdited_ = true;
  beam_->Draw(View()->Output());
  screen.EndDraw();
}

void TEV_DRAW_BEAM::Cancel() {
  TevScreenOutput& screen = View()->Screen();
  // In the naming step the member has been drawn normally and must be erased as such; before that
  // only feedback can be on the screen. Both need the member, so it is released afterwards.
  if (step_ == TEV_BEAM_DRAW_NAMING) {
    screen.BeginDraw();
    beam_->Erase(View()->Output());
    screen.EndDraw();
  } else {
    EraseFeedback();
  }
  beam_.reset();
  // The nodes the clicks made go with the edit.
  edit_->Drop();
  step_ = TEV_BEAM_DRAW_IDLE;
  pointCount = 0;
  finished = true;
}

// -- feedback

// The member as it will look once stored left to right: drawn the other
// way, its chosen face is on the other side of the axis.
void TEV_DRAW_BEAM::DrawFeedback() {
  if (!beam_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  double angle = TevLineAngle(beam_->X[0], beam_->Y[0], beam_->X[1], beam_->Y[1]);
  double chosen = beam_->chosenOffset;
  // With a thickness of 0.25 and a chosen offset of 0, a member drawn backwards is shown with
  // 0.25, which puts the body on the side it will have after its ends are swapped.
  beam_->delta = TevMemberRunsBackwards(angle) ? beam_->thickness - chosen : chosen;
  beam_->DrawGeometry(View()->Output());
  // The previous raster mode is restored, or later drawing would go on inverting.
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

// Registers the mode under its class name with a function that makes a new mode object, owned by
// the caller, for the given window.
void TevRegisterBeamDrawMode() {
  TevRegisterModeClass("TEV_DRAW_BEAM", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_BEAM>(&window, keyword);
  });
}
