#pragma once
// State bits the design sets on members, in the entity's state word.
#include <cstdint>

enum : int32_t {
  TEV_STATE_SHEAR_LIMIT = 8,            // a design shear exceeds the section's shear limit
  TEV_STATE_SECTION_CHECK_FAILED = 16,  // a beam section's steel ratios exceed a limit
  TEV_STATE_HIGH_AXIAL = 256,           // a column's axial force reaches half of fck Ac
  TEV_STATE_STEEL_LIMIT = 512,          // a maximum steel ratio is exceeded, or no design
  TEV_STATE_NEGLIGIBLE_COMPRESSION = 1024,  // continuous foundations: compression steel from nothing
  TEV_STATE_JOINT_SHEAR = 2048,         // the joint on top of a column fails its shear check
  TEV_STATE_ON_BEAM = 4096,             // a column on a beam, or the beam under it
  TEV_STATE_REBAR_LOCKED = 0x20000,     // keeps its bars through every design run
};
