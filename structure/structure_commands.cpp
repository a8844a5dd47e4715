#include "structure/structure_commands.h"

#include "structure/column_sizes.h"
#include "view/graph_window.h"
#include "view/window_commands.h"

void TevRegisterStructureCommands() {
  TevRegisterWindowCommand(
      TEV_CMD_COLUMN_SIZES,
      [](CTevGraphWindow& window) {
        // The dialog and the change run inside the window's drawing bracket.
        window.BeginDraw();
        TevEditSelectedColumnSizes(window);
        window.EndDraw();
      },
      [](const CTevGraphWindow& window) { return window.IsStoryWindow(); });
}
