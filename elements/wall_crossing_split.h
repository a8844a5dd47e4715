#pragma once
// The command that splits every pair of crossing walls at their crossing.
class CTevGraphWindow;

enum : int { TEV_CMD_SPLIT_CROSSING_WALLS = 1093 };  // "TRIMINT"

// Asks for the minimum wall length, then splits each pair of crossing
// walls that carry no doors, windows or other children at the crossing,
// unless an arm would come out shorter than the minimum (a T-junction is
// split only with a minimum of 0). One undo step holds every split between
// two "Kesişen duvarları böl" messages; nodes made at crossings that were
// not split are purged. Cancel changes nothing. Returns the number of
// walls split.
int TevSplitCrossingWalls(CTevGraphWindow& window);
