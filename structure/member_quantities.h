#pragma once
// Quantities of one entity that the load analysis and the quantity reports
// share: plan area, net area or volume, self weight and live load, in
// metres and tonnes. Kinds without a rule give 0.
class TEV_ENTITY;

// The area (m²) inside the entity's outline points, positive.
double TevEntityPlanArea(const TEV_ENTITY& entity);
// A column's plan area times its height; a beam's, panel's or tie beam's
// axis length times width times height; a continuous foundation's axis
// length times its section; a wall's face (axis length times height) less
// its doors and windows. m³ for members, m² for walls.
double TevEntityNetArea(const TEV_ENTITY& entity);
// Self weight (t): members by the concrete unit weight of the structural
// settings; walls by their own unit weight (kg/m³) and thickness; a
// structural slab its area times its dead load G; a slab load its dead part.
double TevEntityWeight(const TEV_ENTITY& entity);
// Live load (t): an analysed floor slab (WORKTYPE 1) its area times
// LIVELOAD; a point slab load its live part, a line load its live part
// times its length.
double TevEntityLiveLoadTotal(const TEV_ENTITY& entity);
// The length of the member's own axis, and the distance between its first
// two points.
double TevEntityLength(const TEV_ENTITY& entity);
double TevEntitySpan(const TEV_ENTITY& entity);
// The distance from the start of the first member of the member's chain to
// the end of its last one.
double TevChainAxisLength(TEV_ENTITY& member);
