#pragma once
// What the roof and roof plane drawing modes share: their mode buttons, the
// settings bar with its slope box, the settings dialog run first when the
// mode's name asks for it, and the rubber band from the last corner clicked
// to the mouse, drawn inverted.
#include <memory>
#include <string>

#include "core/geometry2d.h"
#include "model/byte_block.h"
#include "stairs_roofs/roof_slope_box.h"
#include "view/base_mode.h"

class CTevTextGadget;
class TevScreenOutput;

// How one of the modes is set up.
struct TevRoofOutlineSetup {
  int command;           // the mode's own command
  int settingsCommand;   // its "... SETTINGS" command, the third mode button
  int typeCode;          // the kind it draws
  TevByteView (*settings)();
  TevRoofSlopeRule slope;  // the box, and how its slope is taken
  int lowestChoice;      // the box's list runs from here to 90 by tens
};

class TEV_ROOF_OUTLINE_MODE : public TEV_BASE_MODE {
 public:
  ~TEV_ROOF_OUTLINE_MODE() override;

  void AddModeButtons() override;
  void FillSettingsBar() override;
  void Track() override;
  // The slope box's edits: a refused text is answered by its prompt and
  // the box shows the slope in force again.
  void OnCommand(int command) override;

 protected:
  TEV_ROOF_OUTLINE_MODE(CTevGraphWindow* view, const std::string& keyword, const TevRoofOutlineSetup& setup);

  // The mode's kind as the filter, and its settings dialog first when the
  // mode was started as "... SETTINGS".
  void BeginKind();
  // The slope the next edge or plane takes, read from the box (the
  // settings' when there is no bar).
  double NextSlope();
  // Starts inverted drawing with a pen that draws on every layer; the
  // raster mode in force before is handed back to EndFeedback.
  int BeginFeedback(TevScreenOutput& screen);
  void EndFeedback(TevScreenOutput& screen, int previousRasterMode);
  void DrawBand(TevScreenOutput& screen);

  GeoPoint2 previous_{0, 0};
  // Where the rubber band ends as drawn: the erase draws it there again,
  // wherever the mouse went since.
  GeoPoint2 bandEnd_{0, 0};

 private:
  const TevRoofOutlineSetup& setup_;
  std::shared_ptr<CTevTextGadget> label_;
};
