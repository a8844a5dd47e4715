#pragma once
// The DXF file of a drawing window, written through the program's one save
// routine: the old file of that name stays whole unless every write, the
// flush and the commit succeeded.
#include <string>

class CTevGraphWindow;

// Writes the window's drawing (TevDxfWriteDrawing) as the file at path.
// False when it could not be written; with report the failure is shown,
// naming the file. The window's DXF output is detached on every path out.
bool TevExportDxfFile(CTevGraphWindow& window, const std::string& path, bool report);
