#pragma once
// Joining two walls where their axes meet ("WALLTRIM"): the user picks a
// first and a second wall; a wall is split at the meeting point when the
// point lies on it and extended to it when it does not, so L corners, T
// junctions and crossings close in one undo step. Walls that already share
// an end, the same wall twice and parallel walls are refused (20800) and
// the mode waits for another second wall.
#include <cstdint>
#include <string>

#include "view/base_mode.h"

class TEV_WALL_ENTITY;
class TevEditTransaction;
class TEV_NODE;

class TEV_WALL_TRIM_MODE final : public TEV_BASE_MODE {
 public:
  TEV_WALL_TRIM_MODE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_WALL_TRIM_MODE() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override {}
  void NextPoint() override;  // the second wall and the join
  void Cancel() override;
  void DrawFeedback() override {}

  // Whether an end point of a equals one of b (each coordinate within
  // 1e-7); true for the same wall twice.
  static bool ShareEndPoint(const TEV_WALL_ENTITY& a, const TEV_WALL_ENTITY& b);

  int32_t FirstWall() const { return first_; }

 private:
  void TrimWalls(TEV_WALL_ENTITY& first, TEV_WALL_ENTITY& second);
  // Splits the wall at the node when the meeting point lies on it, else
  // moves its nearer end onto the node with that end's offsets cleared.
  void SplitOrExtend(TevEditTransaction& edit, TEV_WALL_ENTITY& wall, TEV_NODE& node, bool split);
  void Forget();

  int32_t first_ = 0;  // the first wall's handle
};

// Registers the mode with the mode factory (command 1214).
void TevRegisterWallTrimMode();
