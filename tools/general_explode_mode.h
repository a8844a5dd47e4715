#pragma once
// The general explode ("GENEXPLODE", command 1191): every selected entity
// is replaced by what its own drawing makes (lines, arcs, circles, texts
// and hatches; a block gives copies of the entities it owns), all of them
// as one undo step (3720). An entity whose drawing makes nothing is still
// removed.
#include <string>
#include <vector>

#include "view/base_mode.h"

class TEV_ENTITY;
class TevDrawing;
class TevDrawingOutput;

// The undo text of an explode (its redo's is 3730).
constexpr int TEV_STR_UNDO_EXPLODE = 3720;  // "Obje parçalama geri alındı"

// Draws each entity of the drawing once into a transfer back into the
// same drawing (looking as look does, when given), then erases the
// entities; one undo step. The number of entities made, or -1, nothing
// changed, while no transfer target is installed.
int TevExplodeEntities(TevDrawing& drawing, const std::vector<TEV_ENTITY*>& entities,
                       TevDrawingOutput* look = nullptr);

class TEV_GENERAL_EXPLODE_MODE final : public TEV_BASE_MODE {
 public:
  TEV_GENERAL_EXPLODE_MODE(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  // Explodes the selection as it stands.
  void FirstPoint() override;
  void RightButton() override { finished = true; }
  void OnSelectionDone() override;
};

// Registers the mode with the mode factory (command 1191).
void TevRegisterGeneralExplodeMode();
