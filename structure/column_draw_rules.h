#pragma once
// The rules a column follows while it is placed with the mouse: which of
// its node's two defining entities it lines up with, how a turn with the
// mouse snaps to them, how a size typed on the settings bar moves its
// offsets, and which sides may grow once its offsets are known.
#include <optional>
#include <string>
#include <vector>

class TEV_COLUMN_ENTITY;

// The node's defining entity a new column takes as its reference axis, from
// their plan angles (absent when the node has no such entity): 0 the first,
// 1 the second, -1 none. A horizontal one wins; then, in the first quadrant
// the smaller angle, in the fourth the greater; else the first unless it is
// vertical.
int TevChooseColumnAxis(std::optional<double> first, std::optional<double> second);

// The direction of a column turned with the mouse, pulled onto a0, a0 + 180,
// a1 and a1 + 180 in that order whenever it lies within 15 degrees of one
// (across 0/360 too). Each try starts from the angle the one before left.
double TevSnapColumnAngle(double angle, double a0, double a1);

// The offset of a side (DELTAX or DELTAY) after the column's size along it
// grows by d: the edge the offset measures moves when only its side may
// grow, both edges move half when both may, neither when only the other may.
double TevColumnOffsetAfterResize(double offset, double d, bool offsetSideGrows, bool otherSideGrows);

// The growth flags a placed column keeps: an edge on the node may not grow
// towards it, the opposite one may; offsets strictly inside keep the flags.
void TevColumnGrowthFromOffsets(TEV_COLUMN_ENTITY& column);

// A size in metres as the settings bar shows it: whole centimetres and the
// decimals that are not zero.
std::string TevColumnSizeText(double metres);
// The sizes the settings bar offers, "20" to "95" centimetres in fives.
std::vector<std::string> TevColumnSizeChoices();
