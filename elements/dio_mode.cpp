#include "elements/dio_mode.h"

#include <cmath>

#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "elements/dio_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_DIO = 1053,
  TEV_CMD_DIO_SETTINGS = 1054,
  TEV_DIO_SETTINGS_IMAGE = 54,
  TEV_DIO_CURSOR = 24160,
};

enum : int {
  TEV_STR_DIO_NEEDS_WALL = 20180,   // "Kapı / pencere için bir duvar gerekli."
  TEV_STR_DIO_FROM_MIDDLE = 20460,  // "Duvar ortasina göre."
  TEV_STR_DIO_FROM_START = 20470,   // "Duvar soluna göre."
  TEV_STR_DIO_FROM_END = 20480,     // "Duvar sağına göre."
  TEV_STR_DIO_PICK_WALL = 21970,    // "Kapı/Pencere çizilecek duvara tıklayın."
  TEV_STR_DIO_FINISH = 21980,       // "Kapı/Pencere çizimini bitirin."
};

enum : int { kDioKeyCancel = 3, kDioKeySpace = 32 };

void DioModeShowChoice(int32_t from) {
  if (from == TEV_DIO_FROM_START) TevShowPrompt(TEV_STR_DIO_FROM_START);
  else if (from == TEV_DIO_FROM_END) TevShowPrompt(TEV_STR_DIO_FROM_END);
  else TevShowPrompt(TEV_STR_DIO_FROM_MIDDLE);
}

}  // namespace

int32_t TevDioDistanceFromClick(const GeoPoint2& s, const GeoPoint2& e, const GeoPoint2& p, int32_t previous) {
  double third = GeoDistance2(s, e) / 3;
  double fromStart = GeoDistance2(p, s), fromEnd = GeoDistance2(p, e);
  if (GeoTolAbove(fromStart, third) && GeoTolBelow(fromStart, 2 * third)) return TEV_DIO_FROM_MIDDLE;
  if (GeoTolBelow(fromStart, third)) return TEV_DIO_FROM_START;
  if (GeoTolBelow(fromEnd, third)) return TEV_DIO_FROM_END;
  return previous;
}

TEV_DRAW_DIO::TEV_DRAW_DIO(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_DIO_CURSOR;
  commandId = TEV_CMD_DIO;
  nodeCaptureAllowed = true;
  advancedCaptureAllowed = false;
  hasSettingsBar = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_DIO::~TEV_DRAW_DIO() = default;

void TEV_DRAW_DIO::AddModeButtons() { modeButtons.push_back({TEV_CMD_DIO_SETTINGS, TEV_DIO_SETTINGS_IMAGE}); }

void TEV_DRAW_DIO::FillSettingsBar() {
  TevModeFrame* frame = View()->Modes().Frame();
  if (!frame) return;
  std::vector<TEV_GADGET> buttons;
  for (int command : {TEV_CMD_DIO_FLIP_LABEL, TEV_CMD_DIO_FLIP_ACROSS, TEV_CMD_DIO_FLIP_ALONG})
    buttons.push_back({.command = command, .style = TEV_GADGET_BUTTON, .image = command - 1000});
  frame->SetSettingsBarButtons(buttons);
}

void TEV_DRAW_DIO::Begin() {
  typeFilter = TEV_TYPE_DIO;
  if (TevModeWord(1, name) == "SETTINGS") {
    TevRunKindSettingsDialog(TEV_TYPE_DIO, TevUI().MainWindow(), nullptr, nullptr, &View()->Drawing());
    commandId = TEV_CMD_DIO;
    View()->Modes().SetLastCommand(TEV_CMD_DIO);
  }
  dio_ = nullptr;
  edit_.reset();
  pointCount = 0;
  TevShowPrompt(TEV_STR_DIO_PICK_WALL);
}

// -- the clicks

TEV_WALL_ENTITY* TEV_DRAW_DIO::WallAt(const GeoPoint2& point) const {
  return dynamic_cast<TEV_WALL_ENTITY*>(View()->PickEntityAt(point, {TEV_TYPE_WALL}));
}

void TEV_DRAW_DIO::FirstPoint() {
  TEV_WALL_ENTITY* wall = WallAt(current);
  if (!wall) {
    TevMessageBoxId(TEV_STR_DIO_NEEDS_WALL, TEV_MB_ICONERROR);
    return;
  }
  // The third the click falls in stays chosen for later openings too; a
  // click on a third's border keeps the choice made before.
  int32_t from = TevDioDistanceFromClick({wall->X[0], wall->Y[0]}, {wall->X[1], wall->Y[1]}, current, -1);
  if (from >= 0) {
    TevGS().Dio().SetInt(TevDioSettings::DistanceFrom, from);
    DioModeShowChoice(from);
  }
  Place(*wall);
}

// The opening goes into the drawing through the edit, whose regeneration
// places it and cuts the wall as the commit will.
void TEV_DRAW_DIO::Place(TEV_WALL_ENTITY& wall) {
  TevDrawing& drawing = View()->Drawing();
  edit_ = std::make_unique<TevEditTransaction>(drawing, TEV_STR_UNDO_CREATE);
  edit_->Change(wall);
  auto* dio = new TEV_DIO_ENTITY(&drawing);
  dio->AssignHandle();
  dio->AddParent(&wall, true);
  edit_->Add(dio);
  edit_->Refresh();
  // Placed, it is refused on an opening with the same ends (its kind's
  // rule for an added one).
  if (dio->FindDuplicate(&drawing)) {
    // The wall gets its children and outline back, the opening goes; the
    // mode waits for another wall.
    edit_->Cancel();
    edit_.reset();
    return;
  }
  dio_ = dio;
  feedbackHidden = true;
  pointCount = 1;
  ShowFeedback();
  TevShowPrompt(TEV_STR_DIO_FINISH);
}

void TEV_DRAW_DIO::NextPoint() {
  if (!dio_ || !edit_) return;
  EraseFeedback();
  dio_ = nullptr;
  edit_->Commit();
  edit_.reset();
  pointCount = 0;
  finished = true;
}

// -- keys, flips and cancelling

void TEV_DRAW_DIO::Replace() {
  dio_->ComputePlacement();
  dio_->LoadSymbol();
  ShowFeedback();
}

void TEV_DRAW_DIO::OnChar(int ch) {
  if (ch == kDioKeyCancel) {
    Cancel();
    return;
  }
  if (ch == kDioKeySpace) {
    if (!dio_) return;
    EraseFeedback();
    dio_->snap = dio_->snap >= TEV_DIO_SNAP_RIGHT ? TEV_DIO_SNAP_LEFT : dio_->snap + 1;
    Replace();
    return;
  }
  TEV_BASE_MODE::OnChar(ch);
}

void TEV_DRAW_DIO::OnCommand(int command) {
  if (command != TEV_CMD_DIO_FLIP_LABEL && command != TEV_CMD_DIO_FLIP_ACROSS && command != TEV_CMD_DIO_FLIP_ALONG) {
    TEV_BASE_MODE::OnCommand(command);
    return;
  }
  if (!dio_) return;
  EraseFeedback();
  if (command == TEV_CMD_DIO_FLIP_LABEL) dio_->labelDirection = !dio_->labelDirection;
  else if (command == TEV_CMD_DIO_FLIP_ACROSS) dio_->horizMirror = !dio_->horizMirror;
  else dio_->vertMirror = !dio_->vertMirror;
  Replace();
}

// The edit puts back exactly what the placing changed: the opening it
// added, by its handle, and the wall's children and outline.
void TEV_DRAW_DIO::Cancel() {
  EraseFeedback();
  dio_ = nullptr;
  if (edit_) {
    edit_->Cancel();
    edit_.reset();
  }
  pointCount = 0;
  finished = true;
}

// -- feedback

void TEV_DRAW_DIO::DrawFeedback() {
  if (!dio_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  dio_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterDioMode() {
  TevRegisterModeClass("TEV_DRAW_DIO", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_DIO>(&window, keyword);
  });
}
