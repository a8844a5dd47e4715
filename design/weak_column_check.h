#pragma once
// The strong-column rule of the earthquake code: at the joint on top of a
// column the moment capacities of the columns above and below it must
// exceed 1.2 times those of the beams framing in. A joint that fails marks
// the two column ends that meet there with the weak-joint bits; columns
// whose axial force stays at most 0.1 Ac fck are exempt.
#include "core/geometry2d.h"
#include "design/check_stories.h"
#include "model/structural_settings.h"

class TEV_NODE;

// Weak-joint bits of a column's or panel's state word; the first direction
// bends about the principal angle + 90, the second about the angle itself.
enum : int32_t {
  TEV_STATE_WEAK_BOTTOM1 = 0x2000,
  TEV_STATE_WEAK_TOP1 = 0x4000,
  TEV_STATE_WEAK_BOTTOM2 = 0x8000,
  TEV_STATE_WEAK_TOP2 = 0x10000,
  TEV_STATE_WEAK_JOINT = 0x2000 | 0x4000 | 0x8000 | 0x10000,
};

// What one check found (tf·m, tf); direction 0 the first, 1 the second.
// The beam sums per direction: sway 0 near, sway 1 near, sway 0 far,
// sway 1 far.
struct TevWeakColumnRecord {
  struct Direction {
    double capacityAbove = 0, capacity = 0;
    double beamSums[4] = {0, 0, 0, 0};
    double demand = 0;  // 1.2 x the governing beam sum
  } direction[2];
  double nd = 0, limit = 0, ndAbove = 0, limitAbove = 0;
  bool hasAbove = false;
};

// The rule at one joint and direction (tf·m): weak when 1.2 ΣMb > ΣMc.
bool TevJointIsWeak(double beamSum, double columnSum);
// The exemption: Nd <= 0.1 Ac fck (Ac m², fck kgf/cm², Nd tf).
bool TevAxialForceExempt(double nd, double area, double fck);

// The column standing at p in the drawing (the first column of its node
// there), else a panel whose first axis point is a and second b; null.
TEV_ENTITY* TevColumnAtPoint(const TevDrawing& drawing, const GeoPoint2& p, const GeoPoint2& a, const GeoPoint2& b);
// The end (0, 1) of the beam at the node: by the node itself when the
// column is of the beam's drawing, else by the plan point of its second node.
int TevBeamEndAtJoint(const TEV_BEAM_ENTITY& beam, const TEV_ENTITY& column, const TEV_NODE& node);
// The beam leaves the node at 90 degrees or more from the reference angle.
bool TevBeamOnFarSide(const TEV_BEAM_ENTITY& beam, const TEV_NODE& node, double reference);

// Adds the beam capacities at the node, projected on the reference
// direction, into sums[sway][side] (side 0 near, 1 far): in sway 0 a
// near beam counts its bottom capacity and a far one its top, in sway 1 the
// other way round. found, when given, becomes true when a beam is there.
void TevAddJointBeamCapacities(const TevStructSettings& settings, const TEV_NODE& node, const TEV_ENTITY& column,
                               double reference, double sums[2][2], bool* found);

// The joint on top of the column (a panel's column at the middle of n1 and
// n2): without a record it sets or clears the bits, with one it only fills
// the record.
void TevCheckColumnJoint(const TevCheckStories& scope, TEV_COLUMN_ENTITY& column, const TEV_NODE* n1,
                         const TEV_NODE* n2, TevWeakColumnRecord* record);
// Every column that is not wall-like and every column-like panel of the
// stories, top first, with the message window 24460.
void TevCheckWeakColumns(const TevCheckStories& scope, TevAnalysisProgress* progress);
// One column or panel into the record; a panel's bits follow its column.
void TevWeakColumnReport(const TevCheckStories& scope, TEV_ENTITY& member, TevWeakColumnRecord* record);
// No weak-joint bit, or an axial force of at most 0.1 Ac fck.
bool TevColumnCountsAsStrong(const TevCheckStories& scope, const TEV_ENTITY& member);
