#pragma once
// The polygon column editor: the plan section of a polygon column drawn
// with the mouse. Without a column it manages the definitions of the KOLON
// folder and OK makes the selected one the settings' polygon column; with a
// column it edits that column's own points.
#include "platform/user_interface.h"

class TEV_COLUMN_ENTITY;

// Returns TEV_IDOK or TEV_IDCANCEL.
int TevRunPolyEditDialog(TevWindowHandle parent, TEV_COLUMN_ENTITY* column);
