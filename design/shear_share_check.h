#pragma once
// The share of each story's shear that goes through vertical members
// passing the strong-column rule (or walls, or lightly loaded columns):
// the story's four shear-share factors the capacity design of its columns
// divides by, and the per-direction sums of walls of the same family.
#include "design/check_stories.h"
#include "model/structural_settings.h"

class TEV_WALL_ENTITY;
class TevStory;

// The sums of one story for a record's story index (cases 0 to 3).
struct TevShearShareRecord {
  int32_t story = -1;
  double share[4] = {0, 0, 0, 0};
  double total[4] = {0, 0, 0, 0};
};
// Sets the four factors of every story: 1.0, then share / total while
// both earthquake-design switches are 1 (1.0 for a total of 0).
void TevCheckColumnShearShare(const TevCheckStories& scope, TevShearShareRecord* record);

// The walls' share of the column bottom moments of a load case: wall sums,
// totals and ratios of the two moment components.
struct TevWallMomentShare {
  double wall[2] = {0, 0};
  double total[2] = {0, 0};
  double ratio[2] = {0, 0};
};
// Walls by the wall-like ratio of the settings given.
TevWallMomentShare TevStoryWallMomentShare(const TevStructSettings& settings, const TevDrawing& drawing,
                                           int loadCase);

// A wall's length times thickness less its doors and windows, on X or Y.
double TevWallNetAreaInDirection(TEV_WALL_ENTITY& wall, bool x);
// The wall thickness a beam's wall load stands for times its length, on
// X or Y, over the height of its story; 0 without a unit weight or height.
double TevBeamWallLoadArea(const TevStructSettings& settings, const TEV_BEAM_ENTITY& beam, double storyHeight, bool x);
