#pragma once
// Drawing beams, panels and tie beams with the mouse: two clicks give a
// member, which the user may then name by typing before a further click or
// Enter commits it ("BEAM" one beam; "BEAM MULTI", "PANEL" and the tie
// beams a chain, each member starting where the last ended). The settings
// commands run the kind's settings dialog first. Space chooses which face
// of the member lies on the clicked line. Members the clicks snapped onto
// are split there, in the new member's undo step.
#include <memory>
#include <string>

#include "view/base_mode.h"
#include "view/member_space_cycle.h"

class TEV_BEAM_ENTITY;
class TevMemberDrawEdit;

// The steps of one member.
enum : int {
  TEV_BEAM_DRAW_IDLE = 0,    // waiting for the first point
  TEV_BEAM_DRAW_SECOND = 1,  // the member follows the mouse
  TEV_BEAM_DRAW_NAMING = 2,  // both points given: the name may be typed
};

class TEV_DRAW_BEAM final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_BEAM(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_BEAM() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  int Step() const { return step_; }
  bool Continuous() const { return continuous_; }
  int ReferenceState() const { return referenceState_; }
  // The member being drawn, or null.
  const TEV_BEAM_ENTITY* PendingBeam() const { return beam_.get(); }

 private:
  // The settings dialog of the kind (beam, panel or tie beam); Enter then
  // repeats the chain of that kind, whatever the dialog's button.
  void RunSettingsDialog(int kind, int repeatCommand);
  void ChooseKind(const std::string& kind, bool settingsRun);
  void ShowPointPrompt(bool second);
  void ShowNamePrompt();
  void SecondPoint();
  void TypeName(int ch);
  void Commit();
  int NameCounter() const;
  bool SameAsFirst(const GeoPoint2& point) const;

  std::unique_ptr<TevMemberDrawEdit> edit_;
  std::unique_ptr<TEV_BEAM_ENTITY> beam_;
  int type_ = 0;
  int subtype_ = 0;
  int step_ = TEV_BEAM_DRAW_IDLE;
  bool continuous_ = false;
  bool nameEdited_ = false;
  GeoPoint2 first_{0, 0};
  GeoPoint2 last_{0, 0};
  int referenceState_ = TEV_MEMBER_REFERENCE_UNSET;
};

// Registers the beam drawing mode with the mode factory (commands 1045,
// 1046, 1090, 1087 and 1298).
void TevRegisterBeamDrawMode();
