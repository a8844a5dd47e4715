/*
 * Translates a stored axis offset into a dialog choice and back, comparing within the geometry
 * tolerance.
 */
#include "model/member_alignment.h"

#include "core/geo_tolerance.h"

TevMemberAlignment TevMemberAlignmentOf(double offset, double width) {
  if (GeoIsZero(offset)) return TEV_MEMBER_ALIGN_TOP;
  if (GeoTolEqual(offset, width)) return TEV_MEMBER_ALIGN_BOTTOM;
  if (GeoTolEqual(offset, width * 0.5)) return TEV_MEMBER_ALIGN_MIDDLE;
  return TEV_MEMBER_ALIGN_DEFINED;
}

// A width of 0.5 gives 0.5 for the bottom and 0.25 for the middle, whatever offset is passed.
double TevAlignedMemberOffset(TevMemberAlignment alignment, double width, double offset) {
  switch (alignment) {
    case TEV_MEMBER_ALIGN_TOP: return 0;
    case TEV_MEMBER_ALIGN_BOTTOM: return width;
    case TEV_MEMBER_ALIGN_MIDDLE: return width * 0.5;
    case TEV_MEMBER_ALIGN_DEFINED: break;
  }
  return offset;
}
