#pragma once
// What a beam chain finds at its supports: whether a column or panel
// carries it, how long its end zones are, whether its end bars can be
// anchored in the support, the steel a support section holds with the
// neighbour's bars that run over it, and the width the support bars have.
// Lengths in metres, areas in cm², diameters in mm.
#include "model/structural_settings.h"
class TEV_BEAM_ENTITY;
class TEV_ENTITY;
class TEV_NODE;
class TevDrawing;

// A column, or a panel in the node's beam list, stands at the node.
bool TevNodeHoldsColumnOrPanel(const TEV_NODE& node, const TevDrawing* drawing);

// max(the chain's zero-moment distance at that end when the settings take
// support bar lengths from it, 0.5 HEIGHT), and at least 0.3.
double TevBeamEndZoneLength(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, int end);

// The end bars of the beam (face 3 top, any other the bottom) need more
// than the support's length along the beam axis: max(development length,
// 50 d) × 2 where a member continues beyond the end, × 1.1 where none does.
// False where the beam continues in line or there is no support to cross.
bool TevBeamBarAnchorageFails(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, int end, int face);

// The steel of a section (0 start support, 1 end support, 2 span) of the
// beam's chain from the bars of its first member; at a support the bars of
// the neighbouring chain that run over it count by their width overlap.
double TevBeamEndSteelArea(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, int section, int face);

// The chain (its first member) whose bars run over a support (0 start, 1
// end) of the beam's chain: the chain in line at that end, or, at a
// cantilever end with a chain going on at the other, that one. atStart
// tells it meets the beam's chain at the start.
struct TevSupportNeighbour {
  TEV_BEAM_ENTITY* beam = nullptr;
  bool atStart = false;
};
TevSupportNeighbour TevSupportNeighbourAt(TEV_BEAM_ENTITY& beam, int support);

// The width the support bars of an end may take: the mean of the flange
// and the web width, the smaller of both beams' where another chain goes on
// in line at the same level, the web alone where it goes on at another.
double TevSupportBarWidth(TEV_BEAM_ENTITY& beam, int end);
// The beam's width plus half the sum of its two lateral end offsets (m).
double TevBeamMeanOffsetWidth(const TEV_BEAM_ENTITY& beam);
