#include "structure/singular_foundation_mode.h"

#include <utility>

#include "controls/text_gadget.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "core/typed_name.h"
#include "model/program_settings.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "structure/column_entity.h"
#include "structure/singular_foundation_entity.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_FOOTING = 1135,
  TEV_CMD_FOOTING_CENTRED = 1136,
  TEV_CMD_FOOTING_CORNER = 1137,
  TEV_CMD_FOOTING_EDGE = 1138,
  TEV_CMD_FOOTING_SETTINGS = 1139,
  TEV_FOOTING_MODE_CURSOR = 24410,
  TEV_FOOTING_COLUMN_CURSOR = TEV_CAPTURE_CURSOR,
};

enum : int {
  TEV_STR_FOOTING_NAME = 21180,    // "OBJENİN ADI:"
  TEV_STR_FOOTING_COLUMN = 22940,  // "Kolonu seçin."
  TEV_STR_FOOTING_FINISH = 22950,  // "Tekil temeli son haline getirin."
};

enum : int { kFootingModeCancel = 3, kFootingModeSpace = 32 };

constexpr size_t kFootingNameChars = 4;
constexpr int kFootingPositions = 4;

bool FootingModeQuick() { return TevGS().DrawingAids().Flag(TevDrawingAidsSettings::FastDrawing); }

bool FootingModeIsColumn(const TEV_ENTITY* entity) { return entity && entity->typeCode == TEV_TYPE_COLUMN; }

}  // namespace

TEV_DRAW_SINGULAR_FOUNDATION::TEV_DRAW_SINGULAR_FOUNDATION(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword),
      xLabel_(std::make_shared<CTevTextGadget>()),
      yLabel_(std::make_shared<CTevTextGadget>()) {
  cursorId = TEV_FOOTING_MODE_CURSOR;
  commandId = TEV_CMD_FOOTING;
  hasSettingsBar = true;
  // A column is picked where the mouse is, not at a grid point beside it.
  gridSnapApplies = false;
  orthogonalAllowed = false;
  feedbackHidden = true;
  AddModeButtons();
}

// The mode owns a footing only between a pick and its commit; Cancel, run
// by the window before the mode goes, has freed it.
TEV_DRAW_SINGULAR_FOUNDATION::~TEV_DRAW_SINGULAR_FOUNDATION() = default;

void TEV_DRAW_SINGULAR_FOUNDATION::AddModeButtons() {
  for (int command : {TEV_CMD_FOOTING_CENTRED, TEV_CMD_FOOTING_CORNER, TEV_CMD_FOOTING_EDGE, TEV_CMD_FOOTING_SETTINGS})
    AddModeButton(command);
}

void TEV_DRAW_SINGULAR_FOUNDATION::Begin() {
  typeFilter = TEV_TYPE_SINGLE_FOOTING;
  footing_.reset();
  column_ = nullptr;
  nameEdited_ = false;
  step_ = TEV_FOOTING_STEP_COLUMN;
  placement_ = TEV_FOOTING_FROM_SETTINGS;
  position_ = 0;
  std::string rule = TevModeWord(1, name);
  if (rule == "SETTINGS") {
    TevRunKindSettingsDialog(TEV_TYPE_SINGLE_FOOTING, TevUI().MainWindow(), nullptr, nullptr, &View()->Drawing());
    // Whatever the answer, the repeat places without the dialog.
    commandId = TEV_CMD_FOOTING;
    View()->Modes().SetLastCommand(TEV_CMD_FOOTING);
  } else if (rule == "CENTER") {
    placement_ = TEV_FOOTING_CENTRED;
  } else if (rule == "CORNER") {
    placement_ = TEV_FOOTING_AT_CORNER;
  } else if (rule == "MID") {
    placement_ = TEV_FOOTING_AT_EDGE;
  }
  // A point is held from the start, so every move reaches Track and every
  // click NextPoint.
  pointCount = 1;
  TevShowPrompt(TEV_STR_FOOTING_COLUMN);
}

// -- picking the column

void TEV_DRAW_SINGULAR_FOUNDATION::Track() {
  if (step_ != TEV_FOOTING_STEP_COLUMN) return;
  if (FootingModeIsColumn(entityUnderCursor)) cursorId = TEV_FOOTING_COLUMN_CURSOR;
  else if (!entityUnderCursor) cursorId = TEV_FOOTING_MODE_CURSOR;
  SetCursor();
}

void TEV_DRAW_SINGULAR_FOUNDATION::FirstPoint() {
  step_ = TEV_FOOTING_STEP_COLUMN;
  if (!FootingModeIsColumn(entityUnderCursor)) return;
  auto& column = static_cast<TEV_COLUMN_ENTITY&>(*entityUnderCursor);
  // A column carries one footing.
  if (TEV_SINGULAR_FOUNDATION_ENTITY::FootingOf(column)) return;
  cursorId = TEV_FOOTING_MODE_CURSOR;
  SetCursor();
  if (!ShowUnder(column)) return;
  step_ = TEV_FOOTING_STEP_SHOWN;
  TevShowPrompt(TEV_STR_FOOTING_FINISH);
}

// A column without points has no box, and a footing no larger than the
// column's box is none: the mode then waits for another column.
bool TEV_DRAW_SINGULAR_FOUNDATION::ShowUnder(TEV_COLUMN_ENTITY& column) {
  auto footing = std::make_unique<TEV_SINGULAR_FOUNDATION_ENTITY>(&View()->Drawing());
  footing->AssignHandle();
  footing->AddPoints(3);
  footing->SetPosition(position_);
  footing->SetPlacement(placement_);
  if (!footing->TakeColumnFrame(column) || !TevColumnLocalBox(column, columnBox_)) return false;
  TevByteView s = TevGS().SingleFooting();
  footing->SetSize(s.Double(TevSingleFootingSettings::SizeX), s.Double(TevSingleFootingSettings::SizeY));
  footing->ComputeEccentricity();
  if (!footing->IsLargerThan(BoxWidth(), BoxHeight())) return false;
  footing->RelinkNodes();
  footing_ = std::move(footing);
  column_ = &column;
  ShowFeedback();
  return true;
}

double TEV_DRAW_SINGULAR_FOUNDATION::BoxWidth() const { return columnBox_[TEV_BOX_RIGHT] - columnBox_[TEV_BOX_LEFT]; }
double TEV_DRAW_SINGULAR_FOUNDATION::BoxHeight() const { return columnBox_[TEV_BOX_TOP] - columnBox_[TEV_BOX_BOTTOM]; }

// -- the clicks after the pick

void TEV_DRAW_SINGULAR_FOUNDATION::NextPoint() {
  switch (step_) {
    case TEV_FOOTING_STEP_COLUMN: FirstPoint(); break;
    case TEV_FOOTING_STEP_SHOWN: ShowName(); break;
    case TEV_FOOTING_STEP_NAME: Commit(); break;
    default: break;
  }
}

void TEV_DRAW_SINGULAR_FOUNDATION::ShowName() {
  if (!footing_) return;
  footing_->PlaceTexts();
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  footing_->Draw(View()->Output());
  screen.EndDraw();
  ShowNamePrompt();
  step_ = TEV_FOOTING_STEP_NAME;
  if (FootingModeQuick()) Commit();
}

// The footing joins the drawing as its column's child: one undo step that
// takes both back.
void TEV_DRAW_SINGULAR_FOUNDATION::Commit() {
  if (!footing_ || !column_) return;
  TevShowPromptText("");  // the name is given: its question goes with this step
  TevDrawing& drawing = View()->Drawing();
  if (!nameEdited_)
    drawing.SetNamingCounter(TEV_NAME_SINGLE_FOOTING, drawing.NamingCounter(TEV_NAME_SINGLE_FOOTING) + 1);
  EraseFeedback();
  footing_->RelinkNodes();
  footing_->ComputeExtents();
  TevEditTransaction edit(drawing, TEV_STR_UNDO_CREATE);
  edit.Change(*column_);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = footing_.release();
  footing->AddParent(column_, true);
  edit.Add(footing);
  footing->RebuildOutline();
  footing->UpdateFromRelated();
  footing->Regenerate();
  footing->PlaceTexts();
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  footing->Draw(View()->Output());
  screen.EndDraw();
  edit.Commit();
  column_ = nullptr;
  step_ = TEV_FOOTING_STEP_COLUMN;
  pointCount = 0;
  finished = true;
}

// -- keys

void TEV_DRAW_SINGULAR_FOUNDATION::OnChar(int ch) {
  if (ch == kFootingModeCancel) {
    Cancel();
    return;
  }
  switch (step_) {
    case TEV_FOOTING_STEP_SHOWN:
      if (ch == kFootingModeSpace) {
        EraseFeedback();
        footing_->SetSize(footing_->height, footing_->width);
        Recompute();
      } else if (ch == 'S' || ch == 's') {
        EraseFeedback();
        position_ = (position_ + 1) % kFootingPositions;
        footing_->SetPosition(position_);
        Recompute();
      } else {
        TEV_BASE_MODE::OnChar(ch);
      }
      break;
    case TEV_FOOTING_STEP_NAME: TypeName(ch); break;
    default: break;  // nothing to type into while a column is awaited
  }
}

// A swap is not weighed against the column; the settings bar's boxes are
// where a size is.
void TEV_DRAW_SINGULAR_FOUNDATION::Recompute() {
  footing_->ComputeEccentricity();
  ShowFeedback();
}

void TEV_DRAW_SINGULAR_FOUNDATION::TypeName(int ch) {
  if (ch == TEV_KEY_ENTER) {
    Commit();
    return;
  }
  std::string typed = footing_->entityId.str();
  if (!TevTypeIntoMemberName(typed, ch, kFootingNameChars)) return;
  nameEdited_ = true;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  footing_->Erase(View()->Output());
  footing_->SetEntityId(typed);
  footing_->Draw(View()->Output());
  screen.EndDraw();
  ShowNamePrompt();
}

void TEV_DRAW_SINGULAR_FOUNDATION::ShowNamePrompt() {
  std::string text;
  TevLoadStringId(text, TEV_STR_FOOTING_NAME);
  TevShowPromptText(text + footing_->entityId.str());
}

// -- cancelling

void TEV_DRAW_SINGULAR_FOUNDATION::Cancel() {
  TevScreenOutput& screen = View()->Screen();
  if (footing_ && step_ == TEV_FOOTING_STEP_NAME) {
    screen.BeginDraw();
    footing_->Erase(View()->Output());
    screen.EndDraw();
  }
  EraseFeedback();
  footing_.reset();
  column_ = nullptr;
  step_ = TEV_FOOTING_STEP_COLUMN;
  pointCount = 0;
  finished = true;
}

// -- feedback

void TEV_DRAW_SINGULAR_FOUNDATION::DrawFeedback() {
  if (!footing_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  footing_->ComputeInnerFrame();
  footing_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterSingularFoundationMode() {
  TevRegisterModeClass("TEV_DRAW_SINGULAR_FOUNDATION", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_SINGULAR_FOUNDATION>(&window, keyword);
  });
}
