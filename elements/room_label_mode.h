#pragma once
// Placing a room label ("SLAB_ARCHITEXT"): a click in an architectural
// slab without a label starts the label, which follows the mouse (Space
// steps its alignment); the second click sets its place, the room's name is
// typed and Enter (or a third click) records it in one undo step, giving
// the slab the name too. The mode then ends.
#include <cstdint>
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_SARCHI_TEXT_ENTITY;
class TEV_SLAB_ENTITY;

class TEV_DRAW_SARCHI_TEXT final : public TEV_BASE_MODE {
 public:
  // The stages of pointCount.
  enum : int { kIdle = 0, kDragging = 1, kTyping = 2 };

  TEV_DRAW_SARCHI_TEXT(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_SARCHI_TEXT() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override {}

  // The label being placed, or null.
  const TEV_SARCHI_TEXT_ENTITY* PendingLabel() const { return label_.get(); }
  // The slab the first click picked, while it is in the drawing.
  TEV_SLAB_ENTITY* PickedSlab() const;

 private:
  void StartLabel(TEV_SLAB_ENTITY& slab);
  void FixPlace();
  void TypeCharacter(int ch);
  void RemoveLastCharacter();
  void ShowName();
  // Draws the label as it is now; with erase, in the background colour.
  void DrawLabel(bool erase);
  void Commit();

  std::unique_ptr<TEV_SARCHI_TEXT_ENTITY> label_;
  int32_t slabHandle_ = 0;  // found again by handle: the slab may be replaced
};

// Registers the mode with the mode factory (command 1118).
void TevRegisterRoomLabelMode();

// The name with the typed character (a code point) appended, when the
// room name field holds it: at most 49 characters in 49 bytes. False, the
// name unchanged, when it would not fit.
bool TevAppendRoomNameCharacter(std::string& name, int ch);
