/*
 * Enters the modes that run over another command into the mode class table, each under its class
 * name with a function that builds it.
 */
#include "view/transparent_modes.h"

#include <memory>
#include <string>

#include "view/mode_factory.h"
#include "view/node_select_mode.h"
#include "view/reference_modes.h"
#include "view/zoom_modes.h"

namespace {

// The lambda captures nothing; the window and keyword arrive when a mode is made, so one
// registration serves every window.
template <class Mode>
void Register(const char* className) {
  TevRegisterModeClass(className, [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<Mode>(&window, keyword);
  });
}

}  // namespace

void TevRegisterTransparentModes() {
  Register<TEV_ZOOMING_MODE>("TEV_ZOOMING_MODE");
  Register<TEV_PANNING_MODE>("TEV_PANNING_MODE");
  Register<TEV_GET_REFERENCE>("TEV_GET_REFERENCE");
  Register<TEV_DEFINE_LOCAL_PNT>("TEV_DEFINE_LOCAL_PNT");
  Register<TEV_NODE_SELECT_MODE>("TEV_NODE_SELECT_MODE");
}
