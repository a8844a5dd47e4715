#pragma once
// Splitting a roof into roof planes ("EXPROOF"): a click on a roof replaces
// it by one independent plane per face, as one undo step, and ends the
// mode; a click where no roof is warns and waits for another.
#include <string>

#include "view/base_mode.h"

class TEV_ROOF_ENTITY;

// The undo text of the split (its redo's is 3670).
constexpr int TEV_STR_UNDO_ROOF_SPLIT = 3660;  // "Çatı parçalama geri alındı."

class TEV_EXPLODE_ROOF_MODE final : public TEV_BASE_MODE {
 public:
  TEV_EXPLODE_ROOF_MODE(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  void FirstPoint() override;
  void RightButton() override { finished = true; }
};

// Replaces the roof by its planes in one undo step; the roof is freed. The
// planes' count.
int TevSplitRoof(TEV_ROOF_ENTITY& roof);

// Registers the split with the mode factory (command 1182).
void TevRegisterRoofExplodeMode();
