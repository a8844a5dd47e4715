/*
 * Turns a chosen text file into one text entity and places it with two clicks. Begin reads the
 * file and goes on to FirstPoint, which makes the pending text; Track then moves it, the first
 * NextPoint fixes its place, and the second hands over to Create. pointCount tells which click is
 * awaited. text_ holds the pending text, and while it is null Track, NextPoint and DrawFeedback do
 * nothing.
 */
#include "annotation/text_import_mode.h"

#include "annotation/text_entity.h"
#include "core/angles.h"
#include "core/dos_text.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "core/text_file_lines.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "model/user_policy.h"
#include "platform/canvas.h"
#include "platform/file_dialog_folders.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_IMPORT_TEXT = 1306,
  TEV_CMD_IMPORT_TEXT_SETTINGS = 1018,
  TEV_IMPORT_TEXT_CURSOR = 24070,
  TEV_IMPORT_READING_CURSOR = 24470,
  TEV_STR_IMPORT_BAD_FILE = 20130,      // "Hatalı dosya."
  TEV_STR_IMPORT_FILE_FILTER = 24190,   // "Text Dosyaları (*.txt)|*.txt|"
  TEV_STR_IMPORT_FILE_TITLE = 24200,    // "Import edilecek text dosyasını belirleyin"
  TEV_STR_IMPORT_TEXT_PLACE = 21940,    // "Yazının yerleştirileceği noktayı belirleyin."
  TEV_STR_IMPORT_TEXT_ANGLE = 21950,    // "Yazının açısını belirleyin."
};

enum : int { kImportNothingPlaced = 0, kImportFollowing = 1, kImportTurning = 2 };

double ImportTextHeight() { return TevGS().DrawingAids().Double(TevDrawingAidsSettings::TextHeight); }

}  // namespace

bool TevReadImportedText(const std::string& path, bool convertTurkish, std::string* text) {
  std::string bytes;
  if (!TevReadFileBytes(path, &bytes)) return false;
  // Every line ending becomes the text's line break; a CR LF pair is one.
  size_t kept = 0;
  // Compacts in place: kept never passes i, so no unread byte is overwritten. For example "a", CR,
  // LF, "b", LF becomes "a", CR, "b", CR, and the last CR is dropped below. A lone CR stays a line
  // break.
  for (size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    bytes[kept++] = c == '\n' ? '\r' : c;
  }
  bytes.resize(kept);
  // Only one trailing break goes, so a blank line before it survives. An empty file gives an empty
  // text and still counts as read.
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  *text = TevImportedTextToUtf8(bytes, convertTurkish);
  return true;
}

TEV_IMPORT_TEXT::TEV_IMPORT_TEXT(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_IMPORT_TEXT_CURSOR;
  commandId = TEV_CMD_IMPORT_TEXT;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_IMPORT_TEXT::~TEV_IMPORT_TEXT() = default;

void TEV_IMPORT_TEXT::AddModeButtons() {
  AddModeButton(TEV_CMD_IMPORT_TEXT);
  AddModeButton(TEV_CMD_IMPORT_TEXT_SETTINGS);
}

void TEV_IMPORT_TEXT::Begin() {
  typeFilter = TEV_TYPE_TEXT;
  text_.reset();
  TevFileDialogSpec spec;
  TevLoadStringId(spec.title, TEV_STR_IMPORT_FILE_TITLE);
  TevLoadStringId(spec.filter, TEV_STR_IMPORT_FILE_FILTER);
  spec.defaultExtension = "TXT";
  std::string path;
  if (!TevChooseFile(spec, &path)) {
    finished = true;
    return;
  }
  cursorId = TEV_IMPORT_READING_CURSOR;
  SetCursor();
  bool read = false;
  {
    // The block limits the wait cursor to the read, so it is gone before the mode's own cursor is
    // set again.
    TevWaitCursor wait;
    read = TevReadImportedText(path, TevGS().DrawingAids().Flag(TevDrawingAidsSettings::TurkishLetters), &loaded_);
  }
  cursorId = TEV_IMPORT_TEXT_CURSOR;
  SetCursor();
  if (!read) {
    View()->UserPolicy().Tell({TEV_STR_IMPORT_BAD_FILE, {}, TevNoticeKind::kInformation});
    finished = true;
    return;
  }
  FirstPoint();
}

void TEV_IMPORT_TEXT::FirstPoint() {
  feedbackHidden = true;
  pointCount = kImportFollowing;
  text_ = std::make_unique<TEV_TEXT_ENTITY>(&View()->Drawing());
  text_->SetText(loaded_);
  // Swapping with a temporary frees the buffer and leaves loaded_ empty, so the file must be read
  // again before another text can be made from it.
  std::string().swap(loaded_);
  text_->SetFont(TevGS().DrawingAids().Font(TevDrawingAidsSettings::TextFont));
  text_->SetHeight(ImportTextHeight());
  text_->SetPlanAngle(0);
  TevShowPrompt(TEV_STR_IMPORT_TEXT_PLACE);
}

GeoPoint2 TEV_IMPORT_TEXT::InsertionAt(const GeoPoint2& point) const {
  // With a height of 0.5, a cursor at (10, 5) puts the text at (10, 4.5).
  return {point.x, point.y - ImportTextHeight()};
}

void TEV_IMPORT_TEXT::Track() {
  if (!text_) return;
  // The outline must be erased while the text still has the place and angle it was drawn with.
  EraseFeedback();
  if (pointCount == kImportFollowing) {
    GeoPoint2 at = InsertionAt(current);
    text_->SetPointXY(0, at.x, at.y);
  } else {
    second_ = current;
  }
  ShowFeedback();
}

void TEV_IMPORT_TEXT::NextPoint() {
  if (!text_) return;
  EraseFeedback();
  if (pointCount == kImportFollowing) {
    // The clicked point itself is kept, not the lowered insertion point, because the direction is
    // measured from the click.
    first_ = current;
    GeoPoint2 at = InsertionAt(current);
    text_->SetPointXY(0, at.x, at.y);
    pointCount = kImportTurning;
    TevShowPrompt(TEV_STR_IMPORT_TEXT_ANGLE);
    return;
  }
  second_ = current;
  Create();
}

void TEV_IMPORT_TEXT::Create() {
  text_->SetPlanAngle(TevLineAngle(first_.x, first_.y, second_.x, second_.y));
  // The second point, like a typed text's, gives the direction.
  text_->SetPointXY(1, second_.x, second_.y);
  text_->AssignHandle();
  // Ownership leaves the mode here. text_ becomes null, so a later cursor move cannot touch a text
  // that now belongs to the drawing.
  TEV_TEXT_ENTITY* text = text_.release();
  TevEditTransaction edit(View()->Drawing(), TEV_STR_UNDO_CREATE);
  edit.Add(text);
  text->ComputeCorners();
  text->ComputeExtents();
  edit.Commit();
  View()->Screen().BeginDraw();
  text->Draw(View()->Output());
  View()->Screen().EndDraw();
  pointCount = kImportNothingPlaced;
  finished = true;
}

void TEV_IMPORT_TEXT::Cancel() {
  // This must come before the reset, since DrawFeedback draws nothing once text_ is null.
  EraseFeedback();
  text_.reset();
  std::string().swap(loaded_);
  pointCount = kImportNothingPlaced;
  finished = true;
}

void TEV_IMPORT_TEXT::DrawFeedback() {
  if (!text_) return;
  // Until the first click the text keeps the zero angle from FirstPoint.
  if (pointCount == kImportTurning) text_->SetPlanAngle(TevLineAngle(first_.x, first_.y, second_.x, second_.y));
  text_->ComputeCorners();
  const auto& c = text_->Corners();
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  // Inverting lets a second pass over the same outline restore the pixels. The earlier raster mode
  // is put back afterwards for whatever draws next.
  screen.SetRasterMode(TEV_ROP_INVERT);
  for (size_t i = 0; i < c.size(); ++i) {
    const GeoPoint2& a = c[i];
    // The modulo closes the outline: with four corners, the last line joins c[3] to c[0].
    const GeoPoint2& b = c[(i + 1) % c.size()];
    screen.DrawWorldLine(a.x, a.y, b.x, b.y);
  }
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterTextImportMode() {
  TevRegisterModeClass("TEV_IMPORT_TEXT", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_IMPORT_TEXT>(&window, keyword);
  });
}
