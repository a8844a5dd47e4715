#pragma once
// The plot command (1023) of story and general drawing windows: a one-shot
// command that opens the plotter settings on the window. When they end for
// a mouse pick of the print window, the window takes the two corners with
// its selection box and starts the command again, which reopens them.
class CTevGraphWindow;
class CTevPrintView;

void TevRunPlotCommand(CTevPrintView& view, CTevGraphWindow& window);
// Puts the command in place with the print view (null takes it away).
void TevInstallPlotCommand(CTevPrintView* view);
