#pragma once
// The structural commands the drawing window serves itself: the column
// sizes (1285) and the polygon column (1275) as window commands, and as
// one-shot commands the geometry check (1187), the structural contour of
// every open story (1326), the axis border (1059) and the axis table
// (1319); and the declaration tables of a story window (1127 to 1132,
// 1279). The program registers them at start, beside the kinds.
void TevRegisterStructureCommands();
