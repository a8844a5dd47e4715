#pragma once
// A single footing as CalculiX sees it, for the tests that hold the plate
// analysis against it: S8R shells of one mesh cell each on the plate's node
// grid (with mid-side nodes), a spring under every node for the soil (the
// row sums of the element's lumped area: 3/76 of the cell at a corner,
// 16/76 at a mid-side), held in plane. The column stands at the centre:
// its force is shared by the corner nodes within its box, its moments go
// to the centre node. One static step per load, each printing the
// displacements of every node (the corner (i, j) of the nx x ny grid of
// cells is node TevFootingShellNode(i, j, nx)).
#include <map>
#include <string>
#include <vector>

#include "analysis/column_foot_forces.h"

// width along x, length along y, thickness t (m); modulus e and soil
// modulus ks (t/m², t/m³); the column's sides along x and y (m).
// `springs`, when given, receives each node's spring (t/m).
std::string TevFootingShellDeck(double width, double length, double t, double e, double ks, double columnX,
                                double columnY, const std::vector<TevColumnFootForces>& loads, int nx, int ny,
                                std::map<int, double>* springs = nullptr);
int TevFootingShellNode(int i, int j, int nx);
// Where node `id` of the deck lies, from the footing's centre (x, y).
void TevFootingShellNodePlace(int id, double width, double length, int nx, int ny, double* x, double* y);
