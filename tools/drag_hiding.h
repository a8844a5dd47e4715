#pragma once
// The entities a tool drags leave the selection and the screen: hidden, so
// the paints skip them until the commit, and the window painted anew
// without them. Drawing them in the background colour instead would wipe
// the grid and whatever lies under them.
#include <vector>

class CTevGraphWindow;
class TEV_ENTITY;
class TevDrawingView;

void TevHideForDrag(CTevGraphWindow& window, const std::vector<TEV_ENTITY*>& entities);
// Their bare geometry as the feedback draws it: hidden only from the
// ordinary redraws, so kinds that draw nothing of a hidden entity show it.
void TevDrawDraggedGeometry(TevDrawingView& out, const std::vector<TEV_ENTITY*>& entities);
