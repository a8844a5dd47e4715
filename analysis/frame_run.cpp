// The solve of a built frame (TEV_FRAME_ANALYZER::Assemble, SolveOnly):
// matrices, floor loads, the beams' end values for their fixity, the
// members' loads and weights and their stiffness into the band, then the
// banded solution.
#include "analysis/frame_analyzer.h"

bool TEV_FRAME_ANALYZER::Assemble() {
  unfiniteMember = nullptr;
  if (nodes.empty() || equationCount <= 0 || !MakeMatrices()) return false;
  PutFloorLoads();
  for (auto& member : members) AdjustForEndFixity(*member);
  for (auto& member : members) {
    std::unique_ptr<TEV_MATRIX> k = MemberStiffness(*member);
    // A length or section no analysis can use; the model check refuses
    // what it knows of, this whatever slipped by.
    if (!k->Finite(k->rows, k->columns)) {
      unfiniteMember = member.get();
      return false;
    }
    AddBeamLoads(*member);
    AddMemberWeights(*member);
    AssembleMember(*k, *member);
  }
  return true;
}

TevBandResult TEV_FRAME_ANALYZER::SolveOnly() {
  TevBandResult result;
  result.ok = false;
  if (!Assemble()) return result;
  return SolveBanded();
}
