#pragma once
// Where a member's axis lies across its band, as the settings dialogs of
// beams and continuous foundations offer it: on the upper face (offset 0),
// on the lower face (offset = width), in the middle, or at an offset typed
// by the user.
enum TevMemberAlignment : int {
  TEV_MEMBER_ALIGN_TOP = 0,
  TEV_MEMBER_ALIGN_BOTTOM = 1,
  TEV_MEMBER_ALIGN_MIDDLE = 2,
  TEV_MEMBER_ALIGN_DEFINED = 3,
};

// The choice a stored offset of a band of that width shows; the first
// match wins (a zero width with a zero offset is the top).
TevMemberAlignment TevMemberAlignmentOf(double offset, double width);
// The offset the choice gives a band of that width; defined keeps the
// offset given.
double TevAlignedMemberOffset(TevMemberAlignment alignment, double width, double offset);
