#pragma once
// Drawing continuous foundations with the mouse in the architectural plan:
// two clicks give a foundation's axis, which follows the mouse with its
// whole section; then it is shown with its name on the prompt line, where
// the name can be retyped, and a third click or Enter adds it to the story
// (at once in the fast drawing mode). Drawing goes on from its end point
// until the user cancels. Existing foundations whose midpoint or nearest
// point a click snapped to are split there, in the same undo step.
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_FOUNDATION_ENTITY;
class TevMemberDrawEdit;

class TEV_DRAW_FOUNDATION final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_FOUNDATION(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_FOUNDATION() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  // The continuous foundation settings dialog on the main window; the mode
  // and the window's repeat then become the plain foundation command,
  // whatever the dialog's answer.
  void OpenSettings();

  int ReferenceState() const { return referenceState_; }
  bool NameEdited() const { return nameEdited_; }
  // The foundation in the rubber band or shown for naming, or null.
  const TEV_FOUNDATION_ENTITY* PendingFoundation() const { return foundation_.get(); }

 private:
  // The second click: the foundation is shown and waits for its name.
  void PlaceFoundation();
  // The third click, Enter or the fast drawing mode: the foundation and
  // the splits become one undo step and the next one starts at its end.
  void CommitFoundation();
  void TypeName(int ch);
  void ShowNamePrompt();
  void CycleReference();
  void SwapProjections();

  // The edit of the next foundation, open from before its first click.
  std::unique_ptr<TevMemberDrawEdit> edit_;
  std::unique_ptr<TEV_FOUNDATION_ENTITY> foundation_;
  GeoPoint2 first_{0, 0};   // A
  GeoPoint2 second_{0, 0};  // B
  bool nameEdited_ = false;
  int referenceState_ = 0;
};

// Registers the foundation drawing mode with the mode factory (commands
// 1077, 1078 and 1079).
void TevRegisterFoundationDrawMode();
