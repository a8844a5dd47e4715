#pragma once
// A circular column: a polygon column whose points lie on a circle around
// its origin, as many as the column settings ask for. The settings block
// comes from settings and project files as it was written, so the count is
// held to the range the settings dialog allows wherever a circle is made.
#include "structure/column_entity.h"

constexpr int TEV_COLUMN_CIRCLE_MIN_POINTS = 10;
constexpr int TEV_COLUMN_CIRCLE_MAX_POINTS = 120;

// A point count limited to 10 ... 120.
int TevLimitCirclePoints(int count);
// The circle point count of the column settings, limited.
int TevColumnCirclePoints();

// Makes the column a circular polygon column of the radius: n points
// (r cos(360 i / n), r sin(360 i / n)) around the origin, counter-clockwise
// from the x axis, with CIRCLECOLUMN set; then its outline.
void TevMakeCircularColumn(TEV_COLUMN_ENTITY& column, double radius);
