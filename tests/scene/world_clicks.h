#pragma once
// Scripted input at world points of the view test's window (a metre a
// pixel, pixel y = 50 - world y), for the scene's mode tests.
#include <cmath>
#include <string>

// One step of the script at the world point ("m", "l", "r").
inline std::string TevSceneAt(const char* step, double x, double y) {
  return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
         std::to_string(int(std::lround(50 - y))) + ";";
}
// The mouse moved there and a left click.
inline std::string TevSceneClick(double x, double y) { return TevSceneAt("m", x, y) + TevSceneAt("l", x, y); }
