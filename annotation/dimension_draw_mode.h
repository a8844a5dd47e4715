#pragma once
// Making dimensions with the mouse: an inside dimension from a line drawn
// across walls ("DIMENSION INSIDE"), an outside dimension from a selection
// of walls, columns and slab edges and one or two clicks for its line
// ("DIMENSION OUTSIDE"), a free dimension from picked points and two
// clicks for its line ("DIMENSION FREE"); "DIMENSION SETTINGS" runs the
// settings and goes on as a free dimension in a general drawing, as an
// outside one in a story. Each dimension made is one edit step; every
// refusal is silent and leaves nothing behind.
#include <memory>
#include <string>
#include <vector>

#include "view/base_mode.h"

class TEV_DIMENSION_ENTITY;
class TevEditTransaction;

class TEV_DRAW_DIMENSION final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_DIMENSION(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_DIMENSION() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;
  void LocalUndo() override;
  void OnSelectionDone() override;

  // The dimension under construction, or null.
  const TEV_DIMENSION_ENTITY* Pending() const { return dimension_.get(); }
  int Kind() const { return kind_; }

 private:
  void Start(int kind);
  void FinishInside();
  void FinishOutside();
  // Gathers the selection into the dimension; false when offset placement
  // finds no reference wall.
  bool BuildFromSelection();
  void Complete();
  void Drop();

  int kind_ = 0;
  std::unique_ptr<TEV_DIMENSION_ENTITY> dimension_;
  std::unique_ptr<TevEditTransaction> edit_;
  std::vector<int32_t> selected_;  // handles of the outside selection
};

// Registers the dimension mode with the mode factory (commands 1096, 1097,
// 1098 and 1213).
void TevRegisterDimensionDrawMode();
