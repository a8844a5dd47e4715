#pragma once
// CalculiX (ccx) as the outside finite-element reader of the analysis
// tests: a deck is solved in a fresh temporary folder and the tables of
// its .dat print file are read back by their headings.
#include <map>
#include <string>
#include <vector>

struct TevCalculixRun {
  bool ran = false;     // ccx started and finished with status 0
  std::string dat;      // the .dat print file (the *NODE PRINT / *EL PRINT tables)
  std::string message;  // why it did not run, or ccx's own output when it failed
};

// Solves `deck` (the text of a .inp file) with the ccx on the path. The
// program is started with a fixed argument list, never through a shell.
TevCalculixRun TevRunCalculix(const std::string& deck);

// The rows of the first table in `dat` whose heading starts with `heading`
// (e.g. "displacements", "forces", "stresses"), keyed by their first number
// (node or element); each row holds the numbers after it. Rows repeated under
// the same key (integration points) are appended in order.
std::map<int, std::vector<double>> TevCalculixTable(const std::string& dat, const std::string& heading);
