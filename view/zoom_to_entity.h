#pragma once
// Showing one entity: its window zoomed onto it with a margin around it,
// as the tables and checks do for the member a user asks about.
#include <functional>

class CTevGraphWindow;
class TEV_ENTITY;

// Zooms the entity's window onto its box widened on each side by 3 times
// the box's size (a column: a kind of the nodes' column list) or 0.6
// times (any other kind); with withUndo the zoom is one undo step; with
// activate the window is brought to the front through the activator.
// False when the entity has no window or the rectangle cannot be shown.
bool TevZoomToEntity(TEV_ENTITY& entity, bool withUndo, bool activate);

// What brings a drawing window to the front; the shell installs it.
void TevSetWindowActivator(std::function<void(CTevGraphWindow&)> activator);
