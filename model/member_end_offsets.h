#pragma once
// The end offsets of a two-node member (walls, beams, tie beams, continuous
// foundations): how far each end lies from its node ("DELTAX0"/"DELTAY0" at
// the first end, "DELTAX1"/"DELTAY1" at the second). End edits exchange
// them on undo and redo. The kinds offer this by deriving from the interface
// besides TEV_ENTITY.
class TevMemberEndOffsets {
 public:
  virtual ~TevMemberEndOffsets() = default;

  // end 0 is the first end, 1 the second.
  virtual void GetEndOffset(int end, double* dx, double* dy) const = 0;
  virtual void SetEndOffset(int end, double dx, double dy) = 0;
};

class TEV_ENTITY;

// Writes the end offset of a member whose code's record keeps them
// (TevKindCode::endOffsets: walls, beams, panels, tie beams, continuous
// foundations); other kinds keep none and are left alone.
void TevSetMemberEndOffset(TEV_ENTITY& member, int end, double dx, double dy);
// Reads it back; (0, 0) and false for kinds that keep none.
bool TevGetMemberEndOffset(const TEV_ENTITY& member, int end, double* dx, double* dy);
