#pragma once
// Quantities of one entity that the load analysis and the quantity reports
// share: plan area, net area or volume, self weight and live load, in
// metres and tonnes. Kinds without a rule give 0. Only the slab weight and
// live load change their entity: the slab's stored area is measured again.
#include <cstddef>

#include "model/structural_settings.h"

struct GeoPoint2;
class TEV_ENTITY;
class TEV_WALL_ENTITY;
class TEV_COLUMN_ENTITY;
class TEV_BEAM_ENTITY;
class TEV_SLAB_ENTITY;
class TEV_FOUNDATION_ENTITY;
class TEV_SINGULAR_FOUNDATION_ENTITY;

// The area inside the n points taken as a closed ring; 0 below three.
double TevPolygonArea(const GeoPoint2* points, size_t n);
// The volume a plan area A gains from two end offsets a and b of a line
// that slopes between them: A × (a + b) / 2.
double TevWedgeVolume(double a, double b, double area);

// Volumes (m³) by kind; every other kind, tie beams and slab edges
// included, has none.
double TevEntityVolume(const TEV_ENTITY& entity);
// The body's plan area times its mean height, less each door or window's
// opening (its span times its height) through the wall's thickness.
double TevWallVolume(const TEV_WALL_ENTITY& wall);
double TevColumnVolume(const TEV_COLUMN_ENTITY& column);
double TevBeamVolume(const TEV_BEAM_ENTITY& beam);
// The stored net area times the thickness; the area is not refreshed.
double TevSlabVolume(const TEV_SLAB_ENTITY& slab);
double TevStripFoundationVolume(const TEV_FOUNDATION_ENTITY& foundation);
// The box at the edge depth plus the sloped part up to the column: a
// frustum of a pyramid, or a prism when the column covers the whole plan
// (where the frustum's apex would lie at infinity).
double TevFootingVolume(const TEV_SINGULAR_FOUNDATION_ENTITY& footing);

// The area (m²) inside the entity's outline points, positive.
double TevEntityPlanArea(const TEV_ENTITY& entity);
// A column's plan area times its height; a beam's, panel's or tie beam's
// axis length times width times height; a continuous foundation's axis
// length times its section; a wall's face (axis length times height) less
// its doors and windows. m³ for members, m² for walls.
double TevEntityNetArea(const TEV_ENTITY& entity);
// Self weight (t): members by the concrete unit weight of the structural
// settings given; walls by their own unit weight (kg/m³) and volume; a
// slab as TevSlabWeight; a slab load its dead part.
double TevEntityWeight(const TevStructSettings& settings, TEV_ENTITY& entity);
// A column's, beam's, panel's or continuous foundation's net volume times
// the concrete unit weight; 0 for any other kind.
double TevConcreteMemberWeight(const TevStructSettings& settings, const TEV_ENTITY& entity);
// The slab first measures its area again (ComputeArea), so a stale stored
// area counts for nothing. An analysed floor slab (WORKTYPE 1) weighs its
// area times its dead load G, plus the weight of its ribs when it is
// ribbed or waffle; any other slab weighs nothing.
double TevSlabWeight(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab);
// Each rib axis (elements/slab_rib_axes.h) as a bar of the rib's width and
// its whole height (NERVURH, CASETTEH), at the concrete unit weight; where
// the two waffle families cross, both count in full. 0 for a plain slab.
double TevRibWeight(const TevStructSettings& settings, const TEV_SLAB_ENTITY& slab);
// Live load (t): an analysed floor slab (WORKTYPE 1) its area, measured
// again, times LIVELOAD; a point slab load its live part, a line load its
// live part times its length.
double TevEntityLiveLoadTotal(TEV_ENTITY& entity);
double TevSlabLiveLoad(TEV_SLAB_ENTITY& slab);
// The length of the member's own axis, and the distance between its first
// two points.
double TevEntityLength(const TEV_ENTITY& entity);
double TevEntitySpan(const TEV_ENTITY& entity);
// The distance from the start of the first member of the member's chain to
// the end of its last one.
double TevChainAxisLength(TEV_ENTITY& member);
