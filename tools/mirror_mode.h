#pragma once
// Commands 1183 and 1184: mirror images of selected lines, circles, arcs,
// texts, hatches, free dimensions and library objects across an axis of
// two points. While the second point is sought the images follow the
// cursor; the click commits them, the selection erased when the options
// say so, as one undo step. Each kind mirrors itself (its Transform): arcs
// run the other way round, texts are written to read upright, library
// objects are turned over. 1184 first shows the options dialog
// (tools/mirror_dialog.h), then works as 1183, which becomes the command
// that repeats.
#include <optional>
#include <string>

#include "tools/image_transform_mode.h"

enum : int {
  TEV_CMD_MIRROR = 1183,
  TEV_CMD_MIRROR_SETTINGS = 1184,
  TEV_MIRROR_AXIS_CURSOR = 24100,
  TEV_STR_MIRROR_SAME_POINTS = 20360,  // "Başlangıç ve bitiş noktaları aynı olamaz !"
  TEV_STR_PICK_TO_MIRROR = 22700,      // "Simetrisi alınacak objeleri seçin."
  TEV_STR_MIRROR_FIRST_POINT = 22710,  // "Simetri ekseninin ilk noktasını seçin."
  TEV_STR_MIRROR_SECOND_POINT = 22720, // "Simetri ekseninin ikinci noktasını seçin."
};

class TEV_MIRROR_MODE : public TEV_IMAGE_TRANSFORM_MODE {
 public:
  TEV_MIRROR_MODE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_MIRROR_MODE() override;

  void Begin() override;
  // The axis's first point.
  void FirstPoint() override;
  // The second point: committed unless it is the first.
  void NextPoint() override;
  void AddModeButtons() override;

 private:
  std::optional<GeoAffine2> Preview() override;
  void DrawGuide(TevScreenOutput& screen) override;
};

// Makes commands 1183 and 1184 start the mode.
void TevRegisterMirrorMode();
