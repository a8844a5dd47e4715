#pragma once
// The quantity take-off command (1233, "QREPORT"): writes the take-off of
// the window's drawing (elements/quantity_takeoff.h) and starts the report
// program on it, all in its start, then ends; it takes no mouse input.
#include <string>

#include "view/base_mode.h"

class TEV_QUANTITY_REPORT_MODE final : public TEV_BASE_MODE {
 public:
  TEV_QUANTITY_REPORT_MODE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_QUANTITY_REPORT_MODE() override;

  void Begin() override;
};

// Joins the mode to the mode table.
void TevRegisterQuantityReportMode();
