#pragma once
// Drawing a section line in plan ("SECTION"; "SECTION ST" and "SECTION
// FND" make the structural and foundation sections at once). The clicks
// give a stepped line: after the first segment, steps run square to the
// cuts and every further cut runs in the first one's direction; Enter (or
// the mode's button) ends the points, dropping a step left dangling at the
// end, and the next click picks the side looked at. The plain section is
// then named by the next section number, filled in the section dialog and
// on OK stored in the project; the other two
// are generated as a block into the copy buffer and not stored.
#include <memory>
#include <string>

#include "model/section_definition.h"
#include "view/base_mode.h"

enum : int {
  TEV_CMD_SECTION = 1099,
  TEV_CMD_SECTION_DONE = 1100,
};

class TEV_GET_SECTION final : public TEV_BASE_MODE {
 public:
  TEV_GET_SECTION(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_GET_SECTION() override;

  void Begin() override;
  void SetCursor() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;
  void OnCommand(int command) override;

  int Variant() const { return variant_; }
  // The line being drawn (its last point follows the mouse), or null.
  const TevSectionDefinition* Pending() const { return definition_.get(); }
  bool ChoosingSide() const { return directionPhase_; }

 private:
  // The cursor point held to the line's rules from the third point on.
  GeoPoint2 Constrained(const GeoPoint2& cursor) const;
  void EndPoints();
  void ChooseSide(const GeoPoint2& point);

  int variant_ = 0;
  std::unique_ptr<TevSectionDefinition> definition_;
  bool directionPhase_ = false;
  double firstAngle_ = 0, secondAngle_ = 0, alternatingAngle_ = 0;
};

// Registers the mode class with the mode factory.
void TevRegisterSectionMode();
