#pragma once
// The quantity take-off command (1233, "QREPORT"): writes the take-off of
// the window's drawing (elements/quantity_takeoff.h) and starts the report
// program on it, all in its start, then ends; it takes no mouse input.
#include <string>

#include "view/base_mode.h"

class TevDrawing;

class TEV_QUANTITY_REPORT_MODE final : public TEV_BASE_MODE {
 public:
  TEV_QUANTITY_REPORT_MODE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_QUANTITY_REPORT_MODE() override;

  void Begin() override;
};

// The command: writes the take-off of the drawing and starts the report
// program on it. Nothing happens for an empty drawing; message 31000 when
// the file cannot be written or the program not started. True when the
// program was started.
bool TevRunQuantityTakeoff(const TevDrawing& drawing);

// Joins the mode to the mode table.
void TevRegisterQuantityReportMode();
