/*
 * Draws a new text in three phases held in pointCount: waiting, direction, typing. The first click
 * creates a text the mode owns, the second fixes its angle and hands it to the drawing inside an
 * open edit transaction, and from then on keys change it in place. While sizing by mouse is on,
 * Track sets the height and OnChar passes keys to the base mode. Finish commits the transaction
 * and Cancel cancels it; both end the mode.
 */
#include "annotation/text_draw_mode.h"

#include <cmath>

#include "annotation/text_change_mode.h"
#include "annotation/text_import_mode.h"
#include "annotation/text_entity.h"
#include "core/angles.h"
#include "core/prompt_line.h"
#include "core/thick_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_TEXT = 1012,
  TEV_CMD_TEXT_SETTINGS = 1018,
  TEV_TEXT_CURSOR = 24070,
  TEV_STR_TEXT_PLACE = 21940,   // "Yazının yerleştirileceği noktayı belirleyin."
  TEV_STR_TEXT_ANGLE = 21950,   // "Yazının açısını belirleyin."
  TEV_STR_TEXT_HEIGHT = 23160,  // "Yazının yüksekliğini belirleyin ve yazıyı girin."
};

enum : int { kTextKeyCancel = 3, kTextKeyBackspace = 8, kTextKeyEnter = 13 };
enum : int { kTextWaiting = 0, kTextDirection = 1, kTextTyping = 2 };

}  // namespace

TEV_DRAW_TEXT::TEV_DRAW_TEXT(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_TEXT_CURSOR;
  commandId = TEV_CMD_TEXT;
  inputConstrained = true;
  feedbackHidden = true;
  AddModeButtons();
}

// Defined here because the header only forward declares the types its unique_ptr members delete.
TEV_DRAW_TEXT::~TEV_DRAW_TEXT() = default;

void TEV_DRAW_TEXT::AddModeButtons() {
  AddModeButton(TEV_CMD_TEXT);
  AddModeButton(TEV_CMD_TEXT_SETTINGS);
}

const TEV_TEXT_ENTITY* TEV_DRAW_TEXT::PendingText() const { return placed_ ? placed_ : text_.get(); }

void TEV_DRAW_TEXT::Begin() {
  typeFilter = TEV_TYPE_TEXT;
  if (TevModeWord(1, name) == "SETTINGS") {
    TevRunKindSettingsDialog(TEV_TYPE_TEXT, TevUI().MainWindow(), nullptr, nullptr, &View()->Drawing());
    commandId = TEV_CMD_TEXT;
    View()->Modes().SetLastCommand(TEV_CMD_TEXT);
  }
  text_.reset();
  placed_ = nullptr;
  TevShowPrompt(TEV_STR_TEXT_PLACE);
}

void TEV_DRAW_TEXT::FirstPoint() {
  pointCount = kTextDirection;
  first_ = current;
  text_ = std::make_unique<TEV_TEXT_ENTITY>(&View()->Drawing());
  text_->SetPointXY(0, current.x, current.y);
  text_->SetPointXY(1, current.x, current.y);
  feedbackHidden = true;
  ShowFeedback();
  TevShowPrompt(TEV_STR_TEXT_ANGLE);
}

void TEV_DRAW_TEXT::Track() {
  if (pointCount == kTextDirection && text_) {
    EraseFeedback();
    text_->SetPointXY(1, current.x, current.y);
    ShowFeedback();
    return;
  }
  if (pointCount != kTextTyping || !sizing_) return;
  const TevInputLocks& locks = View()->Input().InputLocks();
  // A locked length wins over the mouse. Otherwise, with the insertion point at (10, 20) and the
  // cursor at (13, 24), the height becomes 5.
  double h = locks.locked[TEV_INPUT_L] ? locks.Metres(TEV_INPUT_L) : GeoDistance2(first_, current);
  EraseFeedback();
  height_ = h;
  placed_->SetHeight(h);
  showSquare_ = true;
  ShowFeedback();
}

void TEV_DRAW_TEXT::NextPoint() {
  if (pointCount == kTextDirection) {
    Place();
    return;
  }
  // A click before the first character switches sizing by mouse.
  if (pointCount == kTextTyping && placed_ && placed_->Text().empty()) sizing_ = !sizing_;
}

void TEV_DRAW_TEXT::Place() {
  TevShowPrompt(TEV_STR_TEXT_HEIGHT);
  // Must come before pointCount changes: DrawFeedback picks the direction line by that phase and
  // would no longer draw the line to be erased.
  EraseFeedback();
  pointCount = kTextTyping;
  // The entity's constructor takes colour, height and spacing from the settings but not the font,
  // so it is set here.
  text_->SetFont(TevGS().DrawingAids().Font(TevDrawingAidsSettings::TextFont));
  text_->SetPointXY(1, current.x, current.y);
  text_->SetPlanAngle(TevLineAngle(first_.x, first_.y, current.x, current.y));
  text_->AssignHandle();
  edit_ = std::make_unique<TevEditTransaction>(View()->Drawing(), TEV_STR_UNDO_CREATE);
  // Ownership leaves text_ here, so PendingText answers with placed_ from now on and the mode must
  // not delete the text.
  placed_ = text_.release();
  edit_->Add(placed_);
  placed_->SetCaret(true);
  sizing_ = false;
  height_ = placed_->Height();
  ShowSquare(true);
}

void TEV_DRAW_TEXT::ShowSquare(bool show) {
  if (show == showSquare_) return;
  // Erased while the old flag still stands, since DrawFeedback reads it to decide what to draw.
  EraseFeedback();
  showSquare_ = show;
  if (show) ShowFeedback();
}

// -- typing

void TEV_DRAW_TEXT::OnChar(int ch) {
  if (pointCount != kTextTyping || sizing_ || !placed_) {
    TEV_BASE_MODE::OnChar(ch);
    return;
  }
  if (ch == kTextKeyCancel) {
    Cancel();
  } else if (ch == kTextKeyBackspace) {
    Backspace();
  } else if (ch == kTextKeyEnter) {
    Enter();
  } else {
    placed_->Type(ch);
    placed_->SetCaret(true);
    DrawText();
    ShowSquare(false);
  }
}

void TEV_DRAW_TEXT::Backspace() {
  if (!placed_->RemoveLast()) return;
  // Set before drawing: the next draw paints the line plus the remembered character in the
  // background colour. Going from "AB" to "A", it wipes "AB" and then draws "A".
  placed_->SetEraseLast(true);
  placed_->SetCaret(true);
  DrawText();
  if (!placed_->Text().empty()) return;
  // With the text empty again the mouse sets the height, and keys type nothing until a click turns
  // sizing off. EraseAll removes the lone caret left by the draw above.
  sizing_ = true;
  placed_->EraseAll(View()->Output());
  placed_->SetCaret(false);
}

void TEV_DRAW_TEXT::Enter() {
  const std::string& text = placed_->Text();
  if (text.empty()) return;
  // The first Enter after "AB" makes "AB\r"; a second one finds the break at the end and finishes.
  // An empty line between two others thus cannot be typed.
  if (text.back() == '\r') {
    Finish();
    return;
  }
  placed_->Type('\r');
  DrawText();
}

void TEV_DRAW_TEXT::Finish() {
  placed_->RemoveTrailingBreak();
  // The caret is wiped at its remembered place, which still lies on the line just dropped. Its
  // flag is a stored field of the text, so it goes off before the commit.
  placed_->EraseAll(View()->Output());
  placed_->SetCaret(false);
  pointCount = kTextWaiting;
  placed_->ComputeExtents();
  edit_->Commit();
  edit_.reset();
  DrawText();
  // Cleared only after the last DrawText, which draws through this pointer.
  placed_ = nullptr;
  finished = true;
}

void TEV_DRAW_TEXT::DrawText() {
  View()->Screen().BeginDraw();
  placed_->Draw(View()->Output());
  View()->Screen().EndDraw();
}

void TEV_DRAW_TEXT::Cancel() {
  if (pointCount == kTextTyping && placed_) {
    // Comes before the pointers are reset, because DrawFeedback reads them to repeat the lines it
    // takes away.
    EraseFeedback();
    if (!sizing_) placed_->EraseAll(View()->Output());
    edit_->Cancel();  // takes the text out of the drawing
  } else if (pointCount == kTextDirection) {
    EraseFeedback();
  }
  edit_.reset();
  placed_ = nullptr;
  text_.reset();
  pointCount = kTextWaiting;
  finished = true;
}

// -- feedback

void TEV_DRAW_TEXT::DrawFeedback() {
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  // Inverting the same pixels twice restores them, so the points, angle and height must not change
  // between showing and erasing.
  screen.SetRasterMode(TEV_ROP_INVERT);
  if (placed_ && (sizing_ || showSquare_)) {
    double a = placed_->planAngle * 0.017453292519943295;
    // The base side is as long as the text is high: from (10, 20) at angle 0 with height 2 it ends
    // at (12, 20). A band of the same thickness makes it a square.
    GeoPoint2 end{first_.x + height_ * std::cos(a), first_.y + height_ * std::sin(a)};
    auto band = TevThickLineBand(first_, end, height_, height_);
    for (int i = 0; i < 4; ++i) screen.DrawWorldLine(band[i].x, band[i].y, band[(i + 1) % 4].x, band[(i + 1) % 4].y);
  } else if (pointCount == kTextDirection && text_) {
    screen.DrawWorldLine(first_.x, first_.y, text_->X[1], text_->Y[1]);
  }
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterTextModes() {
  TevRegisterModeClass("TEV_DRAW_TEXT", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_TEXT>(&window, keyword);
  });
  // The change and import modes are registered from here, so calling their own functions as well
  // would register them twice.
  TevRegisterTextChangeMode();
  TevRegisterTextImportMode();
}
