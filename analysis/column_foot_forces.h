#pragma once
// What a column puts on its foundation in one load case, read from the
// end forces the frame stores at its foot: row 1 the axial force, tension
// positive; rows 3 and 5 the moments about the section's principal axes 1
// and 3, axis 3 a right angle anticlockwise from axis 1 in plan. The
// foundations take them in their own plan axes, z up.
class TEV_COLUMN_ENTITY;

struct TevColumnFootForces {
  double down = 0;                // t, the column's compression
  double aboutX = 0, aboutY = 0;  // t·m, right-handed about the axes' x and y
};

// Case `loadCase` (0..13) in axes from whose x the section's axis 1 lies
// `degrees` anticlockwise: the section's principal angle less the axes' own
// angle.
TevColumnFootForces TevColumnFoot(const TEV_COLUMN_ENTITY& column, int loadCase, double degrees);
