/*
 * Makes a new slab out of clicks and keys, inside one edit transaction that stays open from the
 * first click until Commit or Cancel. FirstPoint adds the slab to the edit, lets SplitWallsAtTees
 * and TraceChain settle its parents, and leaves a label following the mouse. NextPoint then leads
 * from placing to naming, and from naming to Commit. slab_ and label_ are plain pointers to
 * entities handed to edit_, so both are cleared when the edit ends. structural_, read when the
 * slab is made, decides in the later steps whether the slab's own label or a separate room label
 * is worked on.
 */
#include "elements/slab_draw_mode.h"

#include <cmath>
#include <vector>

#include "core/geo_tolerance.h"
#include "core/list.h"
#include "core/messages.h"
#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "core/prompt_line.h"
#include "core/typed_name.h"
#include "core/utf8_text.h"
#include "elements/room_label_entity.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "model/user_policy.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_SLAB_DRAW = 1212,
  TEV_CMD_SLAB_DRAW_SETTINGS = 1019,
  TEV_CMD_SLAB_DRAW_HOLE = 1052,
  TEV_CMD_SLAB_DRAW_EDGES = 1109,
  TEV_SLAB_DRAW_CURSOR = 24140,
};

enum : int {
  TEV_STR_SLAB_NOT_MADE = 20190,       // "Döşeme oluşturulamadı !..."
  TEV_STR_SLAB_NAME = 21180,           // "OBJENİN ADI:"
  TEV_STR_ROOM_NAME = 21190,           // "MAHALİN ADI:"
  TEV_STR_SLAB_HERE_GO_ON = 21820,     // "Burada zaten bir döşeme var.\n Devam etmek istiyor musumuz?"
  TEV_STR_SLAB_HERE = 21830,           // "Burada zaten bir döşeme var !"
  TEV_STR_SLAB_AREA_PROMPT = 22030,    // "Döşemenin oluşturulacağı alanı tıklayın."
  TEV_STR_ROOM_LABEL_PROMPT = 23010,   // "Mahal adı ve metrekaresinin yerini belirleyin."
};

// Character codes as OnChar gets them. Code 3 is Ctrl+C; codes below the space are control
// characters, which TypeRoomName refuses as text.
constexpr int kSlabDrawCancelChar = 3;
constexpr int kSlabDrawBackspace = 8;
constexpr int kSlabDrawEnter = 13;
constexpr int kSlabDrawSpace = 32;

bool SlabDrawQuick() { return TevGS().DrawingAids().Flag(TevDrawingAidsSettings::FastDrawing); }

}  // namespace

TEV_DRAW_SLAB::TEV_DRAW_SLAB(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_SLAB_DRAW_CURSOR;
  commandId = TEV_CMD_SLAB_DRAW;
  feedbackHidden = true;
  AddModeButtons();
}

// An edit still open takes the slab in the making with it.
TEV_DRAW_SLAB::~TEV_DRAW_SLAB() = default;

// The constructor calls this virtual method. The class is final, so the version here is the one
// that runs.
void TEV_DRAW_SLAB::AddModeButtons() {
  for (int command : {TEV_CMD_SLAB_DRAW_EDGES, TEV_CMD_SLAB_DRAW, TEV_CMD_SLAB_DRAW_HOLE, TEV_CMD_SLAB_DRAW_SETTINGS})
    AddModeButton(command);
}

// workType is compared with the working mode directly, so the two must keep using the same
// numbers.
bool TEV_DRAW_SLAB::AcceptsEntity(const TEV_ENTITY& entity) const {
  auto* slab = dynamic_cast<const TEV_SLAB_ENTITY*>(&entity);
  return slab && slab->workType == View()->Drawing().WorkingMode();
}

void TEV_DRAW_SLAB::RunSettingsDialog() {
  bool slabDialog = raft_ || View()->Drawing().WorkingMode() == TEV_MODE_FORMWORK;
  // The drawing given, the slab dialog shows its next slab number.
  TevRunKindSettingsDialog(slabDialog ? TEV_TYPE_SLAB : TEV_TYPE_ROOM_LABEL, TevUI().MainWindow(), nullptr, nullptr,
                           &View()->Drawing());
  // Set after the dialog in the mode and in the mode list alike, so the command remembered is
  // plain drawing and not the settings.
  commandId = TEV_CMD_SLAB_DRAW;
  View()->Modes().SetLastCommand(TEV_CMD_SLAB_DRAW);
}

void TEV_DRAW_SLAB::Begin() {
  typeFilter = TEV_TYPE_SLAB;
  // Read before the settings word is acted on, because RunSettingsDialog chooses its dialog by
  // raft_.
  raft_ = TevModeWord(0, name) == "FOUNDATION_SLAB";
  if (TevModeWord(1, name) == "SETTINGS") RunSettingsDialog();
  slab_ = nullptr;
  label_ = nullptr;
  excluded_.clear();
  stage_ = TEV_SLAB_DRAW_IDLE;
  TevShowPrompt(TEV_STR_SLAB_AREA_PROMPT);
}

// -- the first click: the slab and its chain

void TEV_DRAW_SLAB::FirstPoint() {
  TevDrawing& drawing = View()->Drawing();
  // Leaving here happens before StartSlab, so no edit is open and there is nothing to cancel.
  if (ListCount(drawing.Entities()) == 0 || !ExistingSlabAllows(current)) return;
  first_ = current;
  bounds_ = TevSlabBoundsFor(raft_, drawing.WorkingMode());
  // Looked for before the slab joins the drawing, on the index as painted.
  CTevGraphWindow& window = *View();
  auto near = [&window](double x1, double y1, double x2, double y2) -> const std::vector<TEV_ENTITY*>& {
    return window.EntitiesIn(x1, y1, x2, y2);
  };
  StartSlab();
  // The pieces of split walls are not in the painted index yet.
  std::vector<TEV_ENTITY*> all;
  // Ignores the box it is asked for and hands out the whole list. It refers to the list instead of
  // copying it, so filling the list further down is early enough.
  auto everyEntity = [&all](double, double, double, double) -> const std::vector<TEV_ENTITY*>& { return all; };
  // The splitting works through edit_, so StartSlab must have run. The tests in front keep walls
  // from being split for a raft or outside the architectural plan.
  bool split = !raft_ && drawing.WorkingMode() == TEV_MODE_ARCHITECTURAL && SplitWallsAtTees();
  if (split)
    for (TevListNode* n = drawing.Entities()->head; n; n = n->next) all.push_back(static_cast<TEV_ENTITY*>(n->item));
  TEV_ENTITY* start = split ? TevNearestSlabMember(drawing, everyEntity, bounds_, first_)
                            : TevNearestSlabMember(drawing, near, bounds_, first_);
  // The slab is already in the open edit; a plain return would leave it there without a chain.
  if (!start) {
    Cancel();
    return;
  }
  // On false the trace has already cancelled and slab_ is null, so nothing below may run.
  if (!TraceChain(start)) return;
  if (structural_) slab_->SetTextOffset(first_);
  else StartRoomLabel();
  ShowFeedback();
}

bool TEV_DRAW_SLAB::ExistingSlabAllows(const GeoPoint2& point) {
  TevDrawing& drawing = View()->Drawing();
  TEV_SLAB_ENTITY* existing = nullptr;
  // The box asked for is the single point. Of several visible slabs hit, the last one in the list
  // is the one judged.
  for (TEV_ENTITY* entity : View()->EntitiesIn(point.x, point.y, point.x, point.y)) {
    auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(entity);
    if (slab && !slab->HiddenInWorkingMode() && slab->HitTest(point, View()->Viewport().PickAperture())) existing = slab;
  }
  if (!existing) return true;
  TevUserPolicy& policy = View()->UserPolicy();
  if (drawing.WorkingMode() == TEV_MODE_ARCHITECTURAL) return policy.Ask({TEV_STR_SLAB_HERE_GO_ON, {}, false});
  // Outside the architectural plan only a slab at the same level is in the way. With the setting
  // at 3.00, a slab at 0.00 lets the click through without a word, while one at 3.00 refuses it.
  double level = TevSlabSettingsView().Double(TevSlabSettings::RibbedElevation);
  if (!GeoTolEqual(existing->elevation, level)) return true;
  policy.Tell({TEV_STR_SLAB_HERE, {}, TevNoticeKind::kError});
  return false;
}

void TEV_DRAW_SLAB::StartSlab() {
  TevDrawing& drawing = View()->Drawing();
  stage_ = TEV_SLAB_DRAW_PLACING;
  pointCount = 1;
  edit_ = std::make_unique<TevEditTransaction>(drawing, TEV_STR_UNDO_CREATE);
  slab_ = new TEV_SLAB_ENTITY(&drawing, raft_ ? TEV_SLAB_RAFT : TEV_SLAB_FLOOR);
  slab_->AssignHandle();
  bool formwork = !raft_ && drawing.WorkingMode() == TEV_MODE_FORMWORK;
  // A raft gets 0 even when drawn in the formwork plan. The line below then bars it from that
  // plan, while a formwork slab is barred from the architectural one.
  slab_->workType = formwork ? 1 : 0;
  slab_->notAllowedWorkingMode = formwork ? TEV_MODE_ARCHITECTURAL : TEV_MODE_FORMWORK;
  structural_ = slab_->IsStructural();
  // The colour and level of its plan, besides what the slab took when made.
  slab_->ApplyCurrentSettings();
  edit_->Add(slab_);
}

// Looks for a node of another wall lying on a wall's axis between its ends, and splits the wall
// there. For a wall from (0,0) to (10,0), a node at (4,0) is its own foot on the axis and causes a
// split; a node at (4,1) has its foot at (4,0), which is a different point, and is passed over.
bool TEV_DRAW_SLAB::SplitWallsAtTees() {
  TevDrawing& drawing = View()->Drawing();
  auto walls = [&drawing] {
    std::vector<TEV_ENTITY*> found;
    for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
      auto* e = static_cast<TEV_ENTITY*>(n->item);
      // The search reads nodeIds[0] and nodeIds[1] of each wall, so walls with fewer nodes are
      // kept out.
      if (e->typeCode == TEV_TYPE_WALL && e->nodeIds.size() >= 2) found.push_back(e);
    }
    return found;
  };
  bool any = false;
  // A split wall's pieces may meet further ends: go on until none does.
  for (bool again = true; again;) {
    again = false;
    std::vector<TEV_ENTITY*> all = walls();
    for (TEV_ENTITY* wall : all) {
      // A wall carrying doors, windows or slabs keeps its length.
      if (!wall->children.empty()) continue;
      GeoSegment2 axis{{wall->X[0], wall->Y[0]}, {wall->X[1], wall->Y[1]}};
      for (TEV_ENTITY* other : all) {
        if (other == wall) continue;
        for (int32_t id : other->nodeIds) {
          TEV_NODE* node = drawing.GetNodeById(id);
          // A node the wall already has at one of its ends is an ordinary corner and needs no
          // split.
          if (!node || id == wall->nodeIds[0] || id == wall->nodeIds[1]) continue;
          GeoPoint2 at{node->x, node->y}, foot = at;
          double t = TevPointToSegmentEx(axis, &foot);
          if (!GeoParamInside(t) || !GeoPointsEqual2(foot, at)) continue;
          // When the split is refused, again stays false and the search goes on with the next
          // wall, so a refusal cannot keep the outer loop running.
          if (edit_->SplitAtNode(*wall, *node, View()->UserPolicy())) again = any = true;
          break;
        }
        // After a split the collected list and the axis are out of date. Both loops are left and
        // the walls gathered afresh.
        if (again) break;
      }
      if (again) break;
    }
  }
  return any;
}

bool TEV_DRAW_SLAB::TraceChain(TEV_ENTITY* start) {
  int side = TevSlabSideOfMember(*start, first_);
  slab_->refSide = side;
  slab_->refNode = start->nodeIds.empty() ? 0 : start->nodeIds[0];
  TevSlabTrace trace(View()->Drawing(), bounds_, slab_->elevation);
  bool closed = trace.Run(start, side);
  // Copied before the result is looked at, so that Excluded() can answer after a failed trace too.
  // Handles are kept, not pointers.
  excluded_.clear();
  for (const TEV_ENTITY* member : trace.Excluded()) excluded_.push_back(member->handle);
  if (!closed) {
    Cancel();
    View()->UserPolicy().Tell({TEV_STR_SLAB_NOT_MADE, {}, TevNoticeKind::kWarning});
    return false;
  }
  // The members list the slab only when it is recorded (Commit).
  slab_->ClearParents();
  for (TEV_ENTITY* member : trace.Chain()) slab_->parents.push_back(member->handle);
  slab_->AttachToNodes();
  edit_->Refresh();  // the slab's outline along the chain, as the commit builds it
  // Meaningful only after parents, nodes and refresh, in that order, because the outline is built
  // from them.
  std::vector<GeoPoint2> outline = slab_->PlanPoints();
  // A click beside a building can find a closed chain running round its outer walls. That outline
  // does not contain the click, and the slab is dropped, here without a message.
  if (!TevPointInPolygon(first_, outline.data(), static_cast<int>(outline.size()))) {
    Cancel();  // the chain ran round the outside
    return false;
  }
  return true;
}

void TEV_DRAW_SLAB::StartRoomLabel() {
  label_ = new TEV_SARCHI_TEXT_ENTITY(&View()->Drawing());
  label_->AttachToSlab(slab_);
  label_->SetLabelPoint(first_);
  label_->UpdateTexts();
  edit_->Add(label_);
  TevShowPrompt(TEV_STR_ROOM_LABEL_PROMPT);
}

// -- the label follows the mouse

void TEV_DRAW_SLAB::Track() {
  if (stage_ != TEV_SLAB_DRAW_PLACING || !slab_) return;
  // Comes before the label moves: the feedback is drawn by inverting, so only the same figure at
  // the old place takes it off.
  EraseFeedback();
  if (structural_) {
    slab_->SetTextOffset(current);
  } else {
    label_->SetLabelPoint(current);
    label_->UpdateTexts();
  }
  ShowFeedback();
}

void TEV_DRAW_SLAB::NextPoint() {
  if (stage_ == TEV_SLAB_DRAW_PLACING) {
    PlaceLabel();
    // With fast drawing on, placing also commits. The call goes one level deep, since PlaceLabel
    // has already set the naming stage.
    if (SlabDrawQuick()) NextPoint();
  } else if (stage_ == TEV_SLAB_DRAW_NAMING) {
    Commit();
  }
}

void TEV_DRAW_SLAB::PlaceLabel() {
  EraseFeedback();
  // Track moves only the offset; the final place also picks its nearest node first. Both are done
  // for an architectural slab as well, next to its room label.
  slab_->SelectNearestNode(current);
  slab_->SetTextOffset(current);
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  if (structural_) {
    edit_->Refresh();
    slab_->Draw(View()->Output());
  } else {
    label_->SetLabelPoint(current);
    label_->UpdateTexts();
    label_->ComputeExtents();
    label_->Draw(View()->Output());
  }
  screen.EndDraw();
  stage_ = TEV_SLAB_DRAW_NAMING;
  ShowNamePrompt();
}

void TEV_DRAW_SLAB::ShowNamePrompt() {
  std::string text;
  TevLoadStringId(text, structural_ ? TEV_STR_SLAB_NAME : TEV_STR_ROOM_NAME);
  TevShowPromptText(text + (structural_ ? slab_->entityId.str() : label_->roomName));
}

// -- the commit: the slab and its room label in one undo step

void TEV_DRAW_SLAB::Commit() {
  TevShowPromptText("");  // the name is given: its question goes with this step
  TevDrawing& drawing = View()->Drawing();
  if (structural_) {
    int counter = raft_ ? TEV_NAME_RAFT : TEV_NAME_SLAB;
    // Raised only here, so a cancelled slab uses up no number. It goes up by one even when another
    // name was typed.
    drawing.SetNamingCounter(counter, drawing.NamingCounter(counter) + 1);
  } else {
    label_->MeasureTexts();
    label_->ComputeExtents();
    slab_->SetEntityId(label_->roomName);
  }
  std::vector<TEV_ENTITY*> members;
  for (int i = 0; i < static_cast<int>(slab_->parents.size()); ++i)
    if (TEV_ENTITY* member = slab_->GetParent(i)) members.push_back(member);
  // Handed to the edit before AddChild alters them; otherwise the edit would first see them with
  // the slab already listed.
  edit_->Change(members);
  for (TEV_ENTITY* member : members) member->AddChild(slab_);
  edit_->Commit();
  edit_.reset();
  slab_ = nullptr;
  label_ = nullptr;
  Finish();
}

// -- keys

void TEV_DRAW_SLAB::OnChar(int ch) {
  // Tested before the stage, so cancelling works while a name is typed. A space, in contrast,
  // changes the layout only during placing and is ordinary input during naming.
  if (ch == kSlabDrawCancelChar) {
    Cancel();
    return;
  }
  if (stage_ == TEV_SLAB_DRAW_NAMING) {
    if (structural_) TypeName(ch);
    else TypeRoomName(ch);
    return;
  }
  if (stage_ == TEV_SLAB_DRAW_PLACING && ch == kSlabDrawSpace) {
    ToggleLayout();
    return;
  }
  TEV_BASE_MODE::OnChar(ch);
}

void TEV_DRAW_SLAB::TypeName(int ch) {
  if (ch == kSlabDrawEnter) {
    NextPoint();
    return;
  }
  std::string name = slab_->entityId.str();
  if (!TevTypeIntoMemberName(name, ch, TEV_SLAB_TYPED_NAME_CHARS)) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  // Must come before SetEntityId: erasing redraws the name the slab still has, at the place it
  // still has.
  EraseSlabName();
  slab_->SetEntityId(name);
  slab_->LayoutLabel();
  slab_->Draw(View()->Output());
  screen.EndDraw();
  ShowNamePrompt();
}

void TEV_DRAW_SLAB::EraseSlabName() { slab_->DrawNameErased(View()->Output()); }

void TEV_DRAW_SLAB::TypeRoomName(int ch) {
  if (ch == kSlabDrawEnter) {
    NextPoint();
    return;
  }
  std::string name = label_->roomName;
  if (ch == kSlabDrawBackspace) {
    if (name.empty()) return;
    name = TevUtf8DropLast(name);
  } else {
    // Two limits hold, one in characters and one in bytes. In UTF-8 a letter such as "ş" counts
    // once for the first and twice for the second, and one byte of the field stays free.
    std::string typed = TevUtf8Of(ch);
    // Stops before a character its field would not hold.
    if (ch < kSlabDrawSpace || TevUtf8Length(name) >= TEV_ROOM_NAME_CHARS ||
        name.size() + typed.size() > TEV_ROOM_NAME_FIELD - 1)
      return;
    name += typed;
  }
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  label_->Erase(View()->Output());
  label_->SetRoomName(name);
  label_->UpdateTexts();
  label_->ComputeExtents();
  label_->Draw(View()->Output());
  screen.EndDraw();
  ShowNamePrompt();
}

void TEV_DRAW_SLAB::ToggleLayout() {
  EraseFeedback();
  if (structural_) {
    // Any value but 1 becomes 1, so the key swaps the texts below the circle (0) with those beside
    // it (1).
    slab_->labelLayout = slab_->labelLayout == 1 ? 0 : 1;
  } else {
    label_->StepAlignment();
    label_->UpdateTexts();
  }
  ShowFeedback();
}

// -- cancelling

void TEV_DRAW_SLAB::Cancel() {
  // Done while slab_ and label_ are still set, because DrawFeedback draws from them. Without an
  // open edit the rest only resets the mode.
  EraseFeedback();
  if (edit_) {
    // The slab and its room label leave the drawing; nothing else changed.
    edit_->Cancel();
    edit_.reset();
  }
  slab_ = nullptr;
  label_ = nullptr;
  Finish();
}

void TEV_DRAW_SLAB::Finish() {
  stage_ = TEV_SLAB_DRAW_IDLE;
  pointCount = 0;
  finished = true;
}

// -- feedback

void TEV_DRAW_SLAB::DrawFeedback() {
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  // Inverting the same pixels twice restores them, so one routine can both show and remove the
  // figure. The earlier raster mode is put back for whoever draws next.
  screen.SetRasterMode(TEV_ROP_INVERT);
  if (structural_ && slab_) slab_->DrawGeometry(View()->Output());
  else if (label_) label_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterSlabDrawMode() {
  TevRegisterModeClass("TEV_DRAW_SLAB", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_SLAB>(&window, keyword);
  });
}
