#pragma once
// Which structural members act as something else: a rectangular column
// long enough to act as a wall, and a panel short enough to act as a
// column; both by the ratio k of the structural settings given (7 by
// default).
#include "model/structural_settings.h"

class TEV_BEAM_ENTITY;
class TEV_COLUMN_ENTITY;
class TEV_ENTITY;

// False for a section that is not rectangular; otherwise one side is at
// least k times the other.
bool TevColumnIsWallLike(const TevStructSettings& settings, const TEV_COLUMN_ENTITY& column);
// Neither the chain length is at least k times the thickness nor the
// thickness at least k times the chain length.
bool TevPanelIsColumnLike(const TevStructSettings& settings, const TEV_BEAM_ENTITY& panel, double chainLength);
// Where the member's top stands against the story: a panel's elevation
// plus its height less the story height; any other member's elevation.
double TevMemberTopOffset(const TEV_BEAM_ENTITY& member, double storyHeight);

// The structural kind of a column (4, or 17 when wall-like) and of a beam
// or panel (5; a panel 17, or 4 when column-like), for their kinds' records.
int TevColumnStructuralKind(const TevStructSettings& settings, const TEV_ENTITY& column);
int TevBeamStructuralKind(const TevStructSettings& settings, const TEV_ENTITY& beam);
