#pragma once
// The reinforcement detail makers: each call makes one bar
// (annotation/steel_entity.h) in a drawing, gives it its shape (vertex
// count, anchor, segment lengths and directions), its place and plan
// angle, and its labels (each leg's length in centimetres, the total
// length "L=%d", and the caller's bar text in the face "Symbol"), and
// appends it at the tail of the drawing's entity list (no undo, no nodes,
// no redraw). A detail generator then takes the bar into its block.
//
// Lengths are world units (metres); angles degrees, counter-clockwise in
// the bar's own frame and turned by its plan angle. "Zero" is an absolute
// value of at most 1e-7.
#include <cstdint>
#include <vector>

class TEV_STEEL_ENTITY;
class TevDrawing;

// The parameters of the two loop-bar makers, in their stored order.
struct TEV_LOOP_BAR_PARAMS {
  double planAngle = 0;
  double hook = 0;        // c
  double leg1 = 0;        // l1
  double leg2 = 0;        // l2
  double leg3 = 0;        // l3
  double x = 0, y = 0;    // the reference point
  double textHeight = 0.1;
  const char* barText = nullptr;
  int32_t barColor = 5;
  int32_t totalColor = 5;  // of "L=%d"
  int32_t labelColor = 5;
  uint8_t fixedVertex = 0;  // set: the reference point is the anchor vertex itself
  uint8_t secondLoop = 0;
  double leg4 = 0;  // l4
  double leg5 = 0;  // l5
};

// A bar of n vertices (n + 2 with hooks, the anchor then a + 1) with the
// anchor vertex at (x, y); no segments set.
TEV_STEEL_ENTITY* TevNewSteelEntity(TevDrawing& drawing, int n, double x, double y, int anchor, bool hooks,
                                    double planAngle);
// As TevNewSteelEntity with the vertex count of the shape kind 1 to 8
// (2, 3, 4, 6, 8, 7, 5, 5); null for another kind.
TEV_STEEL_ENTITY* TevNewSteelEntityOfKind(TevDrawing& drawing, int kind, double x, double y, int anchor, bool hooks,
                                          double planAngle);
// The kind's segment angles (alpha its bend angle), with hook angles at
// both ends when hooks is set, turned by the orientation q; the lengths
// are the caller's. Null for another kind.
TEV_STEEL_ENTITY* TevMakeKindBarEntity(TevDrawing& drawing, int kind, int orientation, double x, double y,
                                       int anchor, double alpha, bool hooks, double planAngle);
// The angle list TevMakeKindBarEntity sets; empty for another kind.
std::vector<double> TevKindBarAngles(int kind, int orientation, double alpha, bool hooks);

// A straight bar: 45-degree hooks c, legs d and f (up when legsUp), main
// length e starting at (x, y); the drawn main segment is e + 2 allowance
// when it has a leg. Labels with showLengths as the legs and hooks ask.
TEV_STEEL_ENTITY* TevMakeBarEntity(TevDrawing& drawing, double planAngle, double hook, double startLeg,
                                   double mainLength, double endLeg, bool legsUp, double x, double y,
                                   double legAllowance, double textHeight, const char* barText, int barColor,
                                   int labelColor, int totalColor, bool showLengths);
// A cranked bar: hooks c, legs d and h (scaled by legScale), straights e,
// f, g joined by two inclined segments of rise m at crankAngle degrees,
// flipped with flip. Null, nothing made, for a crank angle that is a
// multiple of 180 degrees (within 1e-7), whose inclined length has no
// value.
TEV_STEEL_ENTITY* TevMakeBentBarEntity(TevDrawing& drawing, double planAngle, double hook, double startLeg,
                                       double firstStraight, double middleStraight, double lastStraight,
                                       double endLeg, double rise, double crankAngle, bool flip, double x, double y,
                                       double legAllowance, double middleReduction, double textHeight,
                                       const char* barText, int barColor, int labelColor, int totalColor,
                                       bool showLengths, double legScale);
// A stirrup a wide and b high with hooks c, of type 0, 1 or 2 (the anchor
// of type 0 is its bottom-left corner at (x, y)); only type 0 is labelled.
// Null for another type.
TEV_STEEL_ENTITY* TevMakeHookedBarEntity(TevDrawing& drawing, double x, double y, double width, double height,
                                         double hook, int type, int barColor, int labelColor, double textHeight,
                                         bool closing);
// U-shaped bars with the hooks turned down, resp. up, optionally with a
// second loop.
TEV_STEEL_ENTITY* TevMakeLoopBarEntity(TevDrawing& drawing, const TEV_LOOP_BAR_PARAMS& params);
TEV_STEEL_ENTITY* TevMakeLoopBarEntityUp(TevDrawing& drawing, const TEV_LOOP_BAR_PARAMS& params);
