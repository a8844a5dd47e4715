#pragma once
// CalculiX (ccx) as the outside finite-element reader of the analysis
// tests: a deck is solved in a fresh temporary folder and the tables of
// its .dat print file are read back by their headings.
#include <map>
#include <string>
#include <utility>
#include <vector>

struct TevCalculixRun {
  bool ran = false;     // ccx started and finished with status 0
  std::string dat;      // the .dat print file (the *NODE PRINT / *EL PRINT tables)
  std::string message;  // why it did not run, or ccx's own output when it failed
};

// A number for a deck, with a fixed decimal point: ccx reads a value
// without one (a spring constant of 100) as an integer field.
std::string TevCalculixNumber(double value);

// Solves `deck` (the text of a .inp file) with the ccx on the path. The
// program is started with a fixed argument list, never through a shell.
TevCalculixRun TevRunCalculix(const std::string& deck);

// The rows of the first table in `dat` whose heading starts with `heading`
// (e.g. "displacements", "forces", "stresses"), keyed by their first number
// (node or element); each row holds the numbers after it. Rows repeated under
// the same key (integration points) are appended in order. A deck of several
// steps prints its tables once per step: `occurrence` picks the table of
// that heading counted from 0.
std::map<int, std::vector<double>> TevCalculixTable(const std::string& dat, const std::string& heading,
                                                    int occurrence = 0);

// The curvatures at the first and the last joint of a straight member with
// no load along it, from the displacement `component` (0 x, 1 y, 2 z) of its
// evenly spaced joints `line` over its `length`: with the moment running
// straight and the shear constant, the deflection of a shear-deformable
// member is a cubic whose second derivative is M / EI, whatever the shear
// strain adds. A least-squares cubic through the joints gives it with its
// sign. (Read from the section's stresses instead, the sign is lost, and an
// end read from two points on either side of where the moment changes sign
// comes out wrong.)
std::pair<double, double> TevCalculixEndCurvatures(const std::vector<int>& line,
                                                   const std::map<int, std::vector<double>>& displacements,
                                                   int component, double length);
