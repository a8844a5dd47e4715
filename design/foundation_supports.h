#pragma once
// The continuous-foundation counterparts of the beam support operations
// (design/beam_supports.h): the end length of a foundation chain, the
// width overlap of two foundations meeting in line and the steel a section
// of the chain holds with the neighbour's bars that run over a support.
// Lengths in metres, areas in cm².
#include "model/structural_settings.h"
class TEV_ENTITY;
class TEV_FOUNDATION_ENTITY;

// The chain's span (between its supports) x 0.09 where a foundation goes
// on in line beyond that end (0 start, 1 end), else x 0.07; 0 when the
// settings take no lengths from the zero-moment points; then at least
// 0.25 HEIGHT and at least 0.25.
double TevFoundationEndLength(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& chain, int end);

// The share of the foundation's stem width (THICKNESS) the neighbour's
// stem covers: 0 when the faces (tops for face 3, else bottoms, HEIGHT
// below the top) are not at one level within 1e-7 or the stems do not
// overlap.
double TevBeamEndOverlapFactorB(const TEV_ENTITY& foundation, const TEV_ENTITY& neighbour, int face);

// The steel of a section (0 start support, 1 end support, 2 span; face 3
// top, else bottom) of the foundation's chain from the bar groups of its
// first member, as the beam's (TevBeamOwnSteelArea); at a support the
// neighbouring chain's bars that run over it (top: its bent-up and top
// span bars, bottom: its straight bottom bars) count by their overlap.
// The neighbour is the foundation in line at that end of the chain; at a
// cantilever end with a foundation going on at the other, that one.
double TevFoundationEndSteelArea(TEV_FOUNDATION_ENTITY& foundation, int section, int face);
