/*
 * Runs the quantity take-off as a mode that is over as soon as it has begun. Begin passes on the
 * view's drawing, ignores the result and sets finished, whether or not a report came out. An empty
 * drawing ends the work before a report writer is made.
 */
#include "elements/quantity_report_mode.h"

#include <memory>
#include <string>

#include "core/list.h"
#include "core/messages.h"
#include "core/report_writer.h"
#include "model/drawing.h"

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

bool TevRunQuantityTakeoff(const TevDrawing& drawing) {
  const TevList* entities = drawing.Entities();
  if (!entities || ListCount(entities) == 0) return false;
  TEV_REPORT_WRITER writer;
  // The writer can have failed in its construction already, so it is asked before any row is
  // written.
  if (writer.Failed()) {
    std::string text;
    TevLoadStringId(text, TEV_STR_REPORT_FAILED);
    TevMessageBoxText(text + "\n" + writer.Path(), TEV_MB_OK | TEV_MB_ICONINFORMATION);
    return false;
  }
  TevWriteQuantityTakeoff(drawing, writer);
  return writer.EndReport(false);
}
