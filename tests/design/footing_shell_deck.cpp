/*
 * Writes a plate on springs as CalculiX input text, with nodes numbered row by row on a grid of
 * half-cell steps. The deck function adds up the springs while it writes the shells, groups them
 * by stiffness, then writes one load step per entry of loads. The two node functions repeat its
 * numbering, so all three must change together.
 */
#include "tests/design/footing_shell_deck.h"

#include <cmath>
#include <map>
#include <sstream>

// Cell corners lie on even half-steps and ids start at 1: with nx = 2, corner (1, 1) is 2 * 5 + 2
// + 1 = 13.
int TevFootingShellNode(int i, int j, int nx) { return 2 * j * (2 * nx + 1) + 2 * i + 1; }

void TevFootingShellNodePlace(int id, double width, double length, int nx, int ny, double* x, double* y) {
  const int sx = 2 * nx + 1;
  *x = (id - 1) % sx * width / (2 * nx) - width / 2;
  *y = (id - 1) / sx * length / (2 * ny) - length / 2;
}

std::string TevFootingShellDeck(double width, double length, double t, double e, double ks, double columnX,
                                double columnY, const std::vector<TevColumnFootForces>& loads, int nx, int ny,
                                std::map<int, double>* springs) {
  const int sx = 2 * nx + 1, sy = 2 * ny + 1;
  const double hx = width / (2 * nx), hy = length / (2 * ny);
  auto id = [sx](int i, int j) { return j * sx + i + 1; };
  // Odd-odd points are cell middles, where S8R has no node; their ids stay unused.
  auto exists = [](int i, int j) { return i % 2 == 0 || j % 2 == 0; };
  std::ostringstream deck;
  deck.precision(12);
  deck << "*NODE, NSET=NALL\n";
  for (int j = 0; j < sy; ++j)
    for (int i = 0; i < sx; ++i)
      if (exists(i, j)) deck << id(i, j) << ", " << i * hx - width / 2 << ", " << j * hy - length / 2 << ", 0\n";
  deck << "*ELEMENT, TYPE=S8R, ELSET=EALL\n";
  std::map<int, double> spring;
  const double cell = 4 * hx * hy;
  for (int ej = 0; ej < ny; ++ej)
    for (int ei = 0; ei < nx; ++ei) {
      const int i = 2 * ei, j = 2 * ej;
      // S8R order: the corners around the cell, then the mid-sides. The n < 4 test below relies on
      // it.
      const int nodes[8] = {id(i, j),         id(i + 2, j),     id(i + 2, j + 2), id(i, j + 2),
                            id(i + 1, j),     id(i + 2, j + 1), id(i + 1, j + 2), id(i, j + 1)};
      deck << ej * nx + ei + 1;
      for (int n = 0; n < 8; ++n) {
        deck << ", " << nodes[n];
        // The weights add up to 4 * 3 + 4 * 16 = 76, so a cell hands out exactly ks * cell; a
        // corner shared by four cells gathers 12/76.
        spring[nodes[n]] += ks * cell * (n < 4 ? 3.0 : 16.0) / 76;
      }
      deck << "\n";
    }
  if (springs) *springs = spring;
  // One spring set per stiffness.
  std::map<double, std::vector<int>> bySpring;
  // Rounding keeps sums that differ only in their last digits in one set.
  for (const auto& [node, k] : spring) bySpring[std::round(k * 1e6) / 1e6].push_back(node);
  int element = 100000, set = 0;
  for (const auto& [k, nodes] : bySpring) {
    deck << "*ELEMENT, TYPE=SPRING1, ELSET=ES" << ++set << "\n";
    for (int node : nodes) deck << ++element << ", " << node << "\n";
    deck << "*SPRING, ELSET=ES" << set << "\n3\n" << k << "\n";
  }
  std::vector<int> loaded;
  int centre = 0;
  // A corner falls on the centre only when nx and ny are even.
  for (int j = 0; j < sy; j += 2)
    for (int i = 0; i < sx; i += 2) {
      const double x = i * hx - width / 2, y = j * hy - length / 2;
      if (std::fabs(x) <= columnX / 2 + 1e-9 && std::fabs(y) <= columnY / 2 + 1e-9) loaded.push_back(id(i, j));
      if (std::fabs(x) <= 1e-9 && std::fabs(y) <= 1e-9) centre = id(i, j);
    }
  deck << "*MATERIAL, NAME=CONCRETE\n*ELASTIC\n" << e << ", 0.2\n"
       << "*SHELL SECTION, ELSET=EALL, MATERIAL=CONCRETE\n" << t << "\n"
       << "*BOUNDARY\nNALL, 1, 2\n";
  for (const TevColumnFootForces& load : loads) {
    // OP=NEW drops the previous step's forces, so loads do not accumulate.
    deck << "*STEP\n*STATIC\n*CLOAD, OP=NEW\n";
    for (int node : loaded) deck << node << ", 3, " << -load.down / static_cast<double>(loaded.size()) << "\n";
    if (load.aboutX != 0) deck << centre << ", 4, " << load.aboutX << "\n";
    if (load.aboutY != 0) deck << centre << ", 5, " << load.aboutY << "\n";
    deck << "*NODE PRINT, NSET=NALL\nU\n*END STEP\n";
  }
  return deck.str();
}
