#include "elements/quantity_report_mode.h"

#include <memory>

#include "elements/quantity_takeoff.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

TEV_QUANTITY_REPORT_MODE::TEV_QUANTITY_REPORT_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  repeatable = false;
}

TEV_QUANTITY_REPORT_MODE::~TEV_QUANTITY_REPORT_MODE() = default;

void TEV_QUANTITY_REPORT_MODE::Begin() {
  TevRunQuantityTakeoff(View()->Drawing());
  finished = true;
}

void TevRegisterQuantityReportMode() {
  TevRegisterModeClass("TEV_QUANTITY_REPORT_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_QUANTITY_REPORT_MODE>(&window, keyword);
  });
}
