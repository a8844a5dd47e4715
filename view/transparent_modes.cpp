#include "view/transparent_modes.h"

#include <memory>
#include <string>

#include "view/mode_factory.h"
#include "view/zoom_modes.h"

namespace {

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
}
