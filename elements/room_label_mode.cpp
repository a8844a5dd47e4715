/*
 * Drives the placing of a room label through the stages held in pointCount. The first click finds
 * the slab and creates a pending label owned by the mode, mouse moves lay it out again, the second
 * click fixes it, and typed characters then edit its name until Commit or Cancel. Until Commit the
 * slab does not list the label as a child, so dropping the pending object is enough to abandon it.
 * What is on the screen is erased by drawing it again, so each change to the label must come after
 * the erase and before the new drawing.
 */
#include "elements/room_label_mode.h"

#include "core/messages.h"
#include "core/prompt_line.h"
#include "core/utf8_text.h"
#include "elements/room_label_entity.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/undo_action.h"
#include "model/user_policy.h"
#include "platform/canvas.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_ROOM_LABEL = 1118,
  TEV_ROOM_LABEL_CURSOR = 24140,
  TEV_STR_ROOM_NAME_PROMPT = 21190,  // "MAHALİN ADI:"
  TEV_STR_ROOM_LABEL_THERE = 22840,  // "Burada zaten bir mahal adı var."
};

enum : int { kRoomKeyCancel = 3, kRoomKeyBackspace = 8, kRoomKeyEnter = 13, kRoomKeySpace = 32 };

}  // namespace

bool TevAppendRoomNameCharacter(std::string& name, int ch) {
  std::string bytes = ch > 0 ? TevUtf8Of(ch) : std::string();
  if (bytes.empty()) return false;
  // Both limits count: 49 characters, and the bytes of the stored field.
  if (TevUtf8Length(name) >= TEV_ROOM_NAME_CHARS) return false;
  // The byte limit can bite first: a 48-byte name refuses a two-byte letter even when it has fewer
  // than 49 characters.
  if (name.size() + bytes.size() > TEV_ROOM_NAME_FIELD - 1) return false;
  name += bytes;
  return true;
}

TEV_DRAW_SARCHI_TEXT::TEV_DRAW_SARCHI_TEXT(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_ROOM_LABEL_CURSOR;
  commandId = TEV_CMD_ROOM_LABEL;
  inputConstrained = true;
  feedbackHidden = true;
}

TEV_DRAW_SARCHI_TEXT::~TEV_DRAW_SARCHI_TEXT() = default;

void TEV_DRAW_SARCHI_TEXT::Begin() {
  typeFilter = TEV_TYPE_ROOM_LABEL;
  label_.reset();
}

TEV_SLAB_ENTITY* TEV_DRAW_SARCHI_TEXT::PickedSlab() const {
  if (slabHandle_ == 0) return nullptr;
  // The cast also covers a handle that no longer leads to a slab.
  return dynamic_cast<TEV_SLAB_ENTITY*>(View()->Drawing().GetEntityById(slabHandle_));
}

// -- the clicks

void TEV_DRAW_SARCHI_TEXT::FirstPoint() {
  auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(View()->PickEntityAt(current, {TEV_TYPE_SLAB}));
  // A click that misses, or hits a slab of another work type, ends the mode without a message.
  if (!slab || slab->workType != 0) {
    finished = true;
    return;
  }
  // This check is what keeps a slab to one label in this mode.
  if (TevRoomLabelOf(*slab)) {
    View()->UserPolicy().Tell({.textId = TEV_STR_ROOM_LABEL_THERE, .text = "", .kind = TevNoticeKind::kWarning});
    finished = true;
    return;
  }
  StartLabel(*slab);
}

void TEV_DRAW_SARCHI_TEXT::StartLabel(TEV_SLAB_ENTITY& slab) {
  slabHandle_ = slab.handle;
  // Linked to the slab only when it is recorded: a cancel leaves the slab
  // as it was.
  label_ = std::make_unique<TEV_SARCHI_TEXT_ENTITY>(&View()->Drawing());
  // A one-way link: the label can reach the slab for its area text, while the slab's child list
  // stays untouched.
  label_->AddParent(&slab, false);
  label_->SetLabelPoint(current);
  label_->UpdateTexts();
  feedbackHidden = true;  // nothing to erase before the first move
  pointCount = kDragging;
}

void TEV_DRAW_SARCHI_TEXT::Track() {
  if (!label_ || pointCount != kDragging) return;
  // Must run while the label still has its old point, or the rectangle erased would not be the one
  // on the screen.
  EraseFeedback();
  label_->SetLabelPoint(current);
  label_->UpdateTexts();
  ShowFeedback();
}

// While dragging a click fixes the place; while typing it records the label, just as Enter does.
void TEV_DRAW_SARCHI_TEXT::NextPoint() {
  if (!label_) return;
  if (pointCount == kDragging) {
    FixPlace();
    return;
  }
  label_->MeasureTexts();
  Commit();
}

void TEV_DRAW_SARCHI_TEXT::FixPlace() {
  EraseFeedback();
  label_->SetLabelPoint(current);
  label_->UpdateTexts();
  // The box is needed from here on: Cancel redraws that area if the typing is abandoned.
  label_->ComputeExtents();
  DrawLabel(false);
  pointCount = kTyping;
  ShowName();
}

// -- the name

void TEV_DRAW_SARCHI_TEXT::ShowName() {
  std::string prompt;
  TevLoadStringId(prompt, TEV_STR_ROOM_NAME_PROMPT);
  TevShowPromptText(prompt + label_->roomName);
}

void TEV_DRAW_SARCHI_TEXT::DrawLabel(bool erase) {
  if (erase) label_->Erase(View()->Output());
  else label_->Draw(View()->Output());
}

void TEV_DRAW_SARCHI_TEXT::TypeCharacter(int ch) {
  // Works on a copy, so a refused character changes neither the label nor the screen. The erase
  // below draws the label in its present state and so has to precede the new name.
  std::string name = label_->roomName;
  if (!TevAppendRoomNameCharacter(name, ch)) return;
  DrawLabel(true);
  label_->roomName = name;
  label_->UpdateTexts();
  ShowName();
  DrawLabel(false);
}

void TEV_DRAW_SARCHI_TEXT::RemoveLastCharacter() {
  std::string& name = label_->roomName;
  if (name.empty()) return;
  DrawLabel(true);
  // Steps back over UTF-8 continuation bytes to the start of the last character. For "AĞ", bytes
  // 41 C4 9E, keep goes from 2 to 1 and "A" remains.
  size_t keep = name.size() - 1;
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  name.resize(keep);
  label_->UpdateTexts();
  ShowName();
  DrawLabel(false);
}

void TEV_DRAW_SARCHI_TEXT::OnChar(int ch) {
  if (ch == kRoomKeyCancel) {
    Cancel();
    finished = true;
    return;
  }
  // Takes every key but cancel while typing, so a space goes into the name here instead of
  // stepping the alignment.
  if (label_ && pointCount == kTyping) {
    // Names are typed in the architectural plan only.
    if (View()->Drawing().WorkingMode() != 0) return;
    if (ch == kRoomKeyBackspace) RemoveLastCharacter();
    else if (ch == kRoomKeyEnter) Commit();
    else TypeCharacter(ch);
    return;
  }
  if (ch == kRoomKeySpace) {
    if (!label_) return;
    EraseFeedback();
    label_->StepAlignment();
    label_->UpdateTexts();
    ShowFeedback();
    return;
  }
  TEV_BASE_MODE::OnChar(ch);
}

// -- recording

void TEV_DRAW_SARCHI_TEXT::Commit() {
  TEV_SLAB_ENTITY* slab = PickedSlab();
  if (!slab) {  // undone while the label was placed
    Cancel();
    finished = true;
    return;
  }
  TevEditTransaction edit(View()->Drawing(), TEV_STR_UNDO_CREATE);
  // The slab takes the place and the name before it is noted: an undo of
  // the label keeps them, as the name given stays given.
  GeoPoint2 at = label_->LabelPoint();
  // The offset is measured from the chosen node, so the node comes first. Rebuild finds the
  // label's place from these two, which is why the slab must have them.
  slab->SelectNearestNode(at);
  slab->SetTextOffset(at);
  slab->SetEntityId(label_->roomName);
  edit.Change(*slab);
  // The mode gives up ownership here, and the label goes to the drawing through the transaction.
  // The provisional parent is cleared before AttachToSlab makes the two-way link and assigns a
  // handle if there is none.
  TEV_SARCHI_TEXT_ENTITY* label = label_.release();
  label->ClearParents();
  label->AttachToSlab(slab);
  label->ComputeExtents();
  edit.Add(label);
  edit.Commit();
  pointCount = kIdle;
  finished = true;
}

void TEV_DRAW_SARCHI_TEXT::Cancel() {
  // Starts as an inverted box, x1 greater than x2, which encloses nothing. Only a label in the
  // typing stage has been drawn as text and supplies a real area; a dragged one just has its
  // rectangle erased.
  GeoBox shown{1, 1, 0, 0};
  if (label_) {
    if (pointCount == kTyping) shown = label_->box;
    else EraseFeedback();
  }
  label_.reset();
  View()->Viewport().RedrawArea(shown);
  pointCount = kIdle;
  finished = true;
}

// -- feedback

void TEV_DRAW_SARCHI_TEXT::DrawFeedback() {
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  // Inverting the same pixels twice restores them, so a second identical drawing removes the
  // rectangle. The previous mode is put back for whatever draws next.
  screen.SetRasterMode(TEV_ROP_INVERT);
  if (label_) label_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterRoomLabelMode() {
  TevRegisterModeClass("TEV_DRAW_SARCHI_TEXT", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_SARCHI_TEXT>(&window, keyword);
  });
}
