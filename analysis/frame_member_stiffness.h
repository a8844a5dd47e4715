#pragma once
// The 12 x 12 stiffness of one frame member in global axes, from a handful
// of scalars: Timoshenko bending with the shear factor 1 / (1 + 34.56 I /
// (A L²)) (E / G = 2.4, shear area 5/6), end fixity factors, axial and
// torsion terms, each 6 x 6 block turned as Tᵀ B T. Rows and columns 1..6
// are node i (u_x, u_y, u_z, rotation about x, y, z), 7..12 node j. A
// column's sideways terms ride on its floor's translations and rotation,
// carried to the section centroid; a beam's rigid end zones are applied
// after, as Eᵀ K E.
class TEV_MATRIX;

// E of a concrete of strength fck (kgf/cm²), t/m².
double TevConcreteModulus(double fck);

struct TevFrameStiffnessInput {
  bool beam = false;  // else a column or panel
  double e = 0;       // modulus, t/m²
  double area = 0, length = 0, torsion = 0;
  double i1 = 0, i2 = 0;
  double gammaI = 1, gammaJ = 1;  // end fixity, 1 fixed, 0 pinned (beams)
  double cosine = 1, sine = 0;    // the orientation (columns) or plan angle (beams)
  double centroidX = 0, centroidY = 0;  // columns: the section centroid, from the point the floor turns about
  bool shear = false;
};

// Fills k (12 x 12, addressed from 1).
void TevFrameMemberStiffness(const TevFrameStiffnessInput& in, TEV_MATRIX& k);
// The end zones (dxi, dyi) and (dxj, dyj) from the nodes to the flexible
// length: k becomes Eᵀ k E, the vertical displacement at each end of the
// flexible length being w + rotation_x dy - rotation_y dx.
void TevApplyRigidZones(TEV_MATRIX& k, double dxi, double dyi, double dxj, double dyj);
