#pragma once
// Required longitudinal steel of columns over the load combinations, kept
// in the column's extreme record: each combination's axial force and two
// moments at both ends through the curve-fitted column formula (polygon
// columns through their equivalent rectangle). A skewed column takes 30 %
// of the other direction's earthquake moments, a column on a beam takes
// its forces × 1.5, and the capacity design divides the earthquake
// moments by the story's shear-share factors.
#include "model/structural_settings.h"
#include "structure/design_extremes.h"

class TEV_COLUMN_ENTITY;
class TevProject;
class TevStory;

// Polygon columns: the curve fit on the rectangle of equal principal
// inertias at the angle; M1, M2 in tf·cm, N in tf, result cm².
double TevColumnDesignSteel(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column, double m1, double m2,
                            double n, double angle);

// One case: the record holds M1, M2 (tf·m) and N (tf); its value becomes
// the steel (the larger of both orientations for a square section), and it
// takes the combination and the member end (1 or 2). Sides in cm.
void TevDesignColumnSection(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column, int end,
                            TEV_COLUMN_DESIGN_EXTREME* record, int combination, double angle, double side1,
                            double side2);

// A column state bit the bars' limits leave alone: the column's design
// could not be made as asked, because its section or materials give no
// steel or because the capacity design met a story shear-share factor of
// 0 and took the least share instead. Cleared by each envelope.
constexpr int TEV_COLUMN_DESIGN_REFUSED = 0x40000;
// The least share of a story's shear that the earthquake code lets the
// strong columns carry.
constexpr double TEV_LEAST_SHEAR_SHARE = 0.70;

// The envelope of the column into record. With the capacity flag the
// earthquake moments are divided by the shear-share factors of the
// column's story; a factor not above 0 is taken as the least share and
// flags the column.
void TevDesignColumn(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column, TEV_COLUMN_DESIGN_EXTREME* record,
                     bool capacity, const TevProject& project);

// The story of the project whose drawing holds the member; null for none.
TevStory* TevStoryOfMember(const TevProject& project, const class TEV_ENTITY& member);
