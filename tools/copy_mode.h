#pragma once
// Commands 1140 COPY, 1142 COPY FILE and 1122 COPY CONTOUR: fill the
// program's copy buffer (model/copy_buffer.h). The entity variants take
// the selection, with every entity reachable through the child links
// (a stair edge brings its stair) and without the kinds that serve as
// animation paths, and then a base point; COPY FILE also writes the
// buffer to a block file (model/block_file.h). A right click instead of
// the base point keeps the copy by the drawing's origin. COPY CONTOUR
// copies the window's contour polygon. Copying changes no drawing and
// records no undo step.
#include <cstdint>
#include <string>
#include <vector>

#include "view/base_mode.h"

class TevDrawing;

enum : int {
  TEV_CMD_COPY = 1140,
  TEV_CMD_COPY_FILE = 1142,
  TEV_CMD_COPY_CONTOUR = 1122,
  TEV_STR_PICK_TO_COPY = 22660,     // "Kopyalanacak objeleri seçin."
  TEV_STR_BLOCK_FILE_FILTER = 20930,
  TEV_STR_BLOCK_SAVE_TITLE = 20940,
  TEV_BASE_POINT_CURSOR = 24100,
};

class TEV_COPY_MODE : public TEV_BASE_MODE {
 public:
  TEV_COPY_MODE(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  // The base point: the buffer takes the copy by it (and the file is
  // written).
  void FirstPoint() override;
  // No base point: the copy is kept by the drawing's origin.
  void RightButton() override;
  void OnSelectionDone() override;

 private:
  // The entities picked: their handles, in the drawing.
  std::vector<TEV_ENTITY*> Picked() const;
  void TakeCopy(const GeoPoint2& basePoint);

  bool toFile_ = false;
  bool wantBasePoint_ = false;
  std::vector<int32_t> picked_;
};

// The entities of the selection that a copy takes: the selected ones but
// the animation paths, and every entity of the drawing their child links
// reach; in no particular order.
std::vector<TEV_ENTITY*> TevEntitiesToCopy(const TevDrawing& drawing, const std::vector<TEV_ENTITY*>& selected);

// Makes the three commands start the mode.
void TevRegisterCopyMode();
