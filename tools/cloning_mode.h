#pragma once
// Command 1227: copies of a selection placed click by click. After the
// selection the user gives a base point and then a target; the copies,
// dragged with the cursor, land so that the first base point given lies on
// the target, and the mode asks for the next base point until a right
// click. Each placement is one undo step. The copies go through
// TevEntityTransfer (model/entity_transfer.h) like a paste: new handles,
// nodes found or made where they land so members join what stands there,
// links inside the selection renumbered and links outside dropped, and a
// copy refused where its kind finds a duplicate.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "tools/tool_prompts.h"
#include "view/base_mode.h"

class TevDrawing;

enum : int {
  TEV_CMD_CLONE = 1227,
  TEV_CLONE_TARGET_CURSOR = 24100,
  TEV_STR_PICK_TO_CLONE = 22660,  // "Kopyalanacak objeleri seçin."
};

class TEV_CLONING_MODE : public TEV_BASE_MODE {
 public:
  TEV_CLONING_MODE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_CLONING_MODE() override;

  void Begin() override;
  void OnSelectionDone() override;
  // The base point of a placement: the copies appear on the cursor.
  void FirstPoint() override;
  void Track() override;
  // The target: the copies are placed as one step; the next base point
  // is asked for.
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  void RedrawFeedback() override;

 private:
  // The selected entities still in the drawing, in its order.
  std::vector<const TEV_ENTITY*> Sources() const;

  std::vector<int32_t> chosen_;  // handles of the selection
  GeoPoint2 firstBase_{0, 0};
  bool firstBaseSet_ = false;
  GeoPoint2 base_{0, 0}, cursor_{0, 0};
  bool feedbackDrawn_ = false;
  // Copies that follow the cursor, in a drawing of their own.
  std::unique_ptr<TevDrawing> dragged_;
};

// Makes command 1227 start the mode.
void TevRegisterCloningMode();
