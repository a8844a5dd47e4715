/*
 * Ties structural command ids to their handlers, each of which receives the graph window it is to
 * work on. Window commands are registered with a second function that tests the window's document,
 * while small commands are given a handler alone.
 */
#include "structure/structure_commands.h"

#include "platform/user_interface.h"
#include "structure/axis_border_dialog.h"
#include "structure/column_sizes.h"
#include "structure/declaration_dialog.h"
#include "structure/define_axis_dialog.h"
#include "structure/geometry_check.h"
#include "structure/polygon_column_command.h"
#include "structure/structural_contour_command.h"
#include "view/graph_window.h"
#include "view/small_modes.h"
#include "view/window_commands.h"

namespace {

enum : int {
  TEV_CMD_AXIS_BORDER = 1059,     // "AXISBORDER"
  TEV_CMD_GEOMETRY_CHECK = 1187,  // "GCHECK"
};

}  // namespace

void TevRegisterStructureCommands() {
  TevRegisterWindowCommand(
      TEV_CMD_COLUMN_SIZES,
      [](CTevGraphWindow& window) {
        // The dialog and the change run inside the window's drawing bracket.
        window.Screen().BeginDraw();
        TevEditSelectedColumnSizes(window);
        // Every path through this handler has to reach this call, as nothing else here closes the
        // bracket.
        window.Screen().EndDraw();
      },
      [](const CTevGraphWindow& window) { return window.Document().IsStory(); });
  // Same condition as for the column sizes: false when the window's document is not a story.
  TevRegisterWindowCommand(
      TEV_CMD_POLYGON_COLUMN, [](CTevGraphWindow& window) { TevMakePolygonColumn(window); },
      [](const CTevGraphWindow& window) { return window.Document().IsStory(); });
  TevSetSmallCommand(TEV_CMD_GEOMETRY_CHECK, [](CTevGraphWindow& window) {
    // A named local, so it lives until the handler returns and spans the whole check.
    TevWaitCursor wait;
    TevRunGeometryCheck(window);
  });
  TevSetSmallCommand(TEV_CMD_STRUCTURAL_CONTOUR, TevComputeContourOfOpenStories);
  TevSetSmallCommand(TEV_CMD_AXIS_BORDER, TevEditAxisBorder);
  TevSetSmallCommand(TEV_CMD_DEFINE_AXIS, TevDefineAxisByTable);
  TevRegisterDeclarationTables();
}
