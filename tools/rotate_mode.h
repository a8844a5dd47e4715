#pragma once
// Command 1028: turns the selected entities about a centre. The user gives
// the centre, then a reference direction; the entities then turn with the
// cursor by the angle it sweeps about the centre since that direction, and
// the final click commits them as one undo step. A right click or Ctrl+C
// puts them back exactly. Space switches the input bar between global
// coordinates and coordinates along the reference direction.
#include <memory>
#include <string>
#include <vector>

#include "tools/tool_prompts.h"
#include "view/base_mode.h"

class TevEditTransaction;

enum : int {
  TEV_CMD_ROTATE = 1028,
  TEV_ROTATE_CURSOR = 24230,
  TEV_STR_GLOBAL_COORDINATES = 20590,      // "Global koordinatlar."
  TEV_STR_LOCAL_COORDINATES = 20600,       // "Lokal koordinatlar."
  TEV_STR_PICK_TO_ROTATE = 22580,          // "Döndürülecek objeleri seçin."
  TEV_STR_ROTATE_REFERENCE = 23230,        // "Baz açıyı belirleyin."
  TEV_STR_ROTATE_FINISH = 23240,           // "Döndürme işlemini bitirin."
};

class TEV_ROTATE_MODE : public TEV_BASE_MODE {
 public:
  TEV_ROTATE_MODE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_ROTATE_MODE() override;

  void Begin() override;
  // The centre.
  void FirstPoint() override;
  // Step 1: the rubber line follows the cursor. Step 2: the entities turn
  // by the cursor's angle about the centre since the last move.
  void Track() override;
  // Step 1: the reference direction; the selection is taken off the screen
  // and turns from now on. Step 2: committed unless a turned axis would
  // land on another.
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void RedrawFeedback() override;
  void OnSelectionDone() override;

  const std::vector<TEV_ENTITY*>& Turning() const { return turning_; }
  // The turn applied so far, degrees counter-clockwise, in (-360, 360).
  double AccumulatedAngle() const { return accumulated_; }
  // Direction of the reference point seen from the centre, degrees.
  double BaseDirection() const { return baseDirection_; }
  bool LocalCoordinates() const { return localCoordinates_; }

 private:
  // The feedback of a step, inverted: drawn again, it is erased.
  void DrawStepFeedback(int step);
  // Takes the rotation's feedback and the reference line off the screen.
  void EraseFeedback();
  void Commit();
  void ToggleLocalCoordinates();

  double previousAngle_ = 0;  // direction from the last cursor point to the centre
  double accumulated_ = 0;
  GeoPoint2 reference_{0, 0};  // the rubber line's end, then the clicked reference
  GeoPoint2 centre_{0, 0};
  GeoPoint2 second_{0, 0};  // the cursor during the turn
  bool localCoordinates_ = false;
  double baseDirection_ = 0;
  // The line from the centre to the reference stays on the screen while
  // the entities turn, so the arc shows the angle between it and the cursor.
  bool referenceLineDrawn_ = false;
  std::vector<TEV_ENTITY*> turning_;
  std::unique_ptr<TevEditTransaction> edit_;
};

// Makes command 1028 start the mode.
void TevRegisterRotateMode();
