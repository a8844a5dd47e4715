#pragma once
// What the chamfer and fillet modes share: the two objects picked one
// after the other (the second neither nothing nor the first again), shown
// selected while the mode works; the settings command that first opens the
// fillet and chamfer dialog and then runs as the plain command, which is
// also what Enter and the right click repeat; and the end without a record
// that puts the objects back as they were shown.
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "view/base_mode.h"

enum : int {
  TEV_STR_PICK_FIRST_OBJECT = 24350,   // "İlk objeyi seçin."
  TEV_STR_PICK_SECOND_OBJECT = 24360,  // "İkinci objeyi seçin."
};

class TEV_CORNER_MODE : public TEV_BASE_MODE {
 public:
  // The dialog first for the settings command, then the first prompt.
  void Begin() override;
  // The first object picked and shown selected.
  void FirstPoint() override;
  // The second object (then OnPair), or the third click (OnThirdClick).
  void NextPoint() override;
  // Ends without a record: both objects deselected.
  void Cancel() override;
  void AddModeButtons() override;

  // The picked objects still in the drawing, or null.
  TEV_ENTITY* FirstObject() const;
  TEV_ENTITY* SecondObject() const;

 protected:
  // command: the plain command (its settings command is command + 2);
  // types: the type codes the objects are picked among.
  TEV_CORNER_MODE(CTevGraphWindow* view, const std::string& keyword, int command, std::vector<int> types);
  // Both objects picked; the picks are firstPick_ and secondPick_.
  virtual void OnPair() = 0;
  virtual void OnThirdClick() {}
  // Both objects deselected and the mode done.
  void Finish();
  // Exchanges the two objects with their picks.
  void SwapObjects();

  int32_t first_ = 0, second_ = 0;  // handles
  GeoPoint2 firstPick_{0, 0}, secondPick_{0, 0};

 private:
  int plainCommand_;
  std::vector<int> types_;
};
