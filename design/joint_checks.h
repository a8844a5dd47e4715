#pragma once
// The shear of the joint zone on top of every column: 1.25 times the yield
// force of the beam bars framing in, less the column shear, against
// 0.45 bj h fcd, or 0.75 bj h fcd where beams confine the joint on every
// face (3/4 of each face covered, continuing through the joint and nested
// in depth and plan). A joint that fails sets state bit 2048 on the column.
#include <vector>

#include "design/check_stories.h"
#include "core/geometry2d.h"

class TEV_NODE;

// One beam (with the beam continuing it through the joint) of a check.
struct TevJointCheckEntry {
  double width = 0, depth = 0;  // column width across the beam, joint depth h (m)
  const TEV_BEAM_ENTITY* beam = nullptr;
  double beamWidth = 0;
  const TEV_BEAM_ENTITY* continuing = nullptr;
  double continuingWidth = 0;
  double bj = 0;
  double steelTop = 0, steelBottom = 0;  // of the beam and the continuing one (cm²)
  bool confined = false;
  double columnShear[4] = {}, shearTop[4] = {}, shearBottom[4] = {}, limit[4] = {};
};
// Every beam entry of a joint, however many meet there.
struct TevJointCheckRecord {
  std::vector<TevJointCheckEntry> entries;
};

struct TevJointGeometryResult {
  double width = 0;   // the column's width across the beam
  double depth = 0;   // h: the length of the beam's centre line inside the column
  double d1 = 0, d2 = 0;  // from the beam's centre line to the two faces
};
TevJointGeometryResult TevJointGeometry(const TEV_BEAM_ENTITY& beam, const TEV_ENTITY& column, const TEV_NODE& node);

// Exactly one of the beam's edge lines lies above the point (or, failing
// that test, to its right).
bool TevPointInBeamBand(const GeoPoint2& point, const TEV_BEAM_ENTITY& beam);
// Beams on every face of the column at the node (its own node for none),
// each continuing through the joint, nested in depth and plan, covering
// 3/4 of every face.
bool TevIsJointConfined(const TEV_COLUMN_ENTITY& column, const TEV_NODE* node);
// The smaller top shear of the column and bottom shear of the one above
// (none: the column's alone), projected on the beam's angle.
double TevJointColumnShear(const TEV_COLUMN_ENTITY& column, const TEV_ENTITY* above, int loadCase, double beamAngle);

void TevCheckJointShear(const TevCheckStories& scope, TEV_COLUMN_ENTITY& column, TevJointCheckRecord* record);
// Every column that is not wall-like, with the message window 24460.
void TevCheckBeamColumnJoints(const TevCheckStories& scope, TevAnalysisProgress* progress);

// The drawing's node at the plan point of the node; null for none.
TEV_NODE* TevNodeAtSamePoint(const TEV_NODE* node, const TevDrawing& drawing);
// State bit 4096 on every entity at the drawing's node at the entity's
// plan point.
void TevMarkEntitiesAtNode(const TEV_ENTITY& entity, const TevDrawing& drawing);
