#pragma once
// The DXF file of a drawing window, written through the program's one save
// routine: the old file of that name stays whole unless every write, the
// flush and the commit succeeded.
#include <string>

class CTevGraphWindow;

// Writes the window's drawing (TevDxfWriteDrawing) as the file at path,
// through a DXF output that follows the window's screen. False when it
// could not be written; with report the failure is shown, naming the file.
bool TevExportDxfFile(CTevGraphWindow& window, const std::string& path, bool report);
// The window's DXF export command: the options dialog, the file name, then
// the file; Cancel in either writes nothing, a failure is shown and leaves
// any old file of that name.
void TevExportDxfCommand(CTevGraphWindow& window);
