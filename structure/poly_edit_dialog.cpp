#include "structure/poly_edit_dialog.h"

int TevRunPolyEditDialog(TevWindowHandle, TEV_COLUMN_ENTITY*) { return TEV_IDCANCEL; }
