#pragma once
// Whether the bars a member holds fall short of the steel its design
// requires: the six sections of a beam or foundation chain against the
// areas after limits of its extreme records, a column's two bar groups
// against its required longitudinal steel. The detail sheets and lists
// mark such members. Areas in cm²; a shortfall counts beyond 0.01 cm².
#include "model/structural_settings.h"
class TEV_BEAM_ENTITY;
class TEV_ENTITY;
class TEV_FOUNDATION_ENTITY;

// For the first member of a chain only (false for any other): a section
// (supports 0 and 1 and the span, top and bottom) whose provided steel
// (TevBeamEndSteelArea) is short of its extreme record's area after limits.
bool TevBeamSteelShort(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam);
// The same for a foundation chain (TevFoundationEndSteelArea).
bool TevFoundationSteelShort(TEV_FOUNDATION_ENTITY& foundation);
// A column (a rectangular wall-like one is designed as a wall: false) or a
// column-like panel taken as a column: the governing required steel of its
// extreme record, at least the column minimum, exceeds its two bar groups.
// False for any other member.
bool TevColumnSteelShort(const TevStructSettings& settings, const TEV_ENTITY& member);
